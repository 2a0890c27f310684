// libFuzzer target of the car catalogue file: the input is the downloaded
// "car_profile.json", found in the data folder with the digest the server
// announced, so the connection manager hands it to the menu shell, which
// decodes it into the menu's store (skills, car profiles, car classes) and
// fills the player's summary, in a scene with the store and the menu shell.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/in_app_purchase.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "menu/ui_control.hpp"
#include "net/netwowk_data.hpp"
#include "tests/fuzz/quiet_log.hpp"
#include "tests/fuzz/scratch_folder.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  eng::World world(eng::WorldConfig{.dataFolder = fuzz::Scratch().Fresh()});
  eng::GameObject* storeObject = world.CreateObject("MenuData");
  storeObject->AddComponent<MenuData>();
  storeObject->AddComponent<InAppPurchase>()->SetEnabled(false);
  auto* net = world.CreateObject("Net")->AddComponent<NetwowkData>();
  net->SetEnabled(false);
  NetwowkData::instance_ = net;
  world.CreateObject("UIcontrol")->AddComponent<UIcontrol>();
  world.Step(0.02f);

  const std::string path = NetwowkData::CarProfilePath();
  fuzz::WriteBytes(path, data, size);
  const std::string digest =
      NetwowkData::SHA256Encode_String(std::string_view(reinterpret_cast<const char*>(data), size));
  net->CheckFileConfigFinished(digest, "http://127.0.0.1:9/car_profile.json");
  for (int i = 0; i < 3; ++i) world.Step(0.5f);
  return 0;
}
