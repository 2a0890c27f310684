// libFuzzer target of the match's server replies: the first line of the input
// names the scene they arrive in ("GamePlayIO", "GamePlayTeamMatch" or
// "Menu", for the team lobby; anything else: "GamePlayIO"), each further line
// is one reply, its event name, a space and its JSON payload, handled as the
// connection manager hands it over, with a frame of the world after each.
// The game's descriptions are registered in each world, so the scene is the
// shipped one, played in the mode it belongs to by a client that is already
// in room "1" of an in-process room server (a match without one goes back to
// the menu at once). Nothing may crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "app/scenes/game_scenes.hpp"
#include "engine/core/bounded_json.hpp"
#include "engine/core/world.hpp"
#include "match/manager/launcher.hpp"
#include "match/sync/room_custom_types.hpp"
#include "net/net_manager.hpp"
#include "platform/room/in_process.hpp"
#include "platform/room/room_client.hpp"
#include "tests/fuzz/quiet_log.hpp"
#include "tests/fuzz/scratch_folder.hpp"

namespace {
constexpr int kMostReplies = 16;

struct Scene {
  const char* name;
  ModeType mode;
};

Scene SceneNamed(const std::string& line) {
  for (Scene scene :
       {Scene{"GamePlayIO", ModeType::IO}, Scene{"GamePlayTeamMatch", ModeType::TEAM}, Scene{"Menu", ModeType::NONE}})
    if (line == scene.name) return scene;
  return {"GamePlayIO", ModeType::IO};
}

// The world's room client connects to the hub and creates room "1"; false
// when it is not in the room after a few frames.
bool EnterRoom(eng::World& world, plat::room::InProcessHub& hub) {
  auto& client = world.service<plat::room::RoomClient>();
  SetUpRoomService(client);
  client.settings().transport = hub.Factory();
  client.settings().appIdRealtime = "fuzz";
  client.ConnectUsingSettings();
  for (int i = 0; i < 10 && !client.InRoom(); ++i) {
    if (client.state() == plat::room::ClientState::ConnectedToMaster) client.CreateRoom("1");
    world.Step(0.02f);
    hub.AdvanceClock(20);
  }
  return client.InRoom();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
  std::string line;
  std::getline(lines, line);
  eng::World world(eng::WorldConfig{.dataFolder = fuzz::Scratch().Fresh(), .contentFolder = CB_CONTENT_DIR});
  world.MakeCurrent();
  RegisterGameScenes(CB_CONTENT_DIR);
  plat::room::InProcessHub hub;
  hub.UseManualClock(0);
  if (!EnterRoom(world, hub)) std::abort();  // the harness itself is broken, not the game
  const Scene scene = SceneNamed(line);
  Launcher::modeGame = scene.mode;
  world.LoadScene(scene.name);
  world.Step(0.02f);
  OSNet::NetManager& net = OSNet::NetManager::Instance();
  net.LoadEvents();
  for (int count = 0; count < kMostReplies && std::getline(lines, line); ++count) {
    const auto space = line.find(' ');
    if (space == std::string::npos) continue;
    // The socket hands over objects alone, read with the nesting bound.
    const auto payload = eng::ParseJson(std::string_view(line).substr(space + 1));
    if (!payload || !payload->is_object()) continue;
    net.HandleEvent(std::string_view(line).substr(0, space), OSNet::Dictionary(*payload));
    world.Step(0.1f);
  }
  for (int i = 0; i < 3; ++i) world.Step(0.5f);
  OSNet::NetManager::Destroy();
  return 0;
}
