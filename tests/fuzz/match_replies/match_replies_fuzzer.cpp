// libFuzzer target of the match's server replies: the first line of the input
// names the scene they arrive in ("GamePlayIO", "GamePlayTeamMatch" or
// "Menu", for the team lobby; anything else: "GamePlayIO"), each further line
// is one reply, its event name, a space and its JSON payload, handled as the
// connection manager hands it over, with a frame of the world after each.
// The game's descriptions are registered in each world, so the scene is the
// shipped one. Nothing may crash.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "app/scenes/game_scenes.hpp"
#include "engine/core/bounded_json.hpp"
#include "engine/core/world.hpp"
#include "net/net_manager.hpp"
#include "tests/fuzz/quiet_log.hpp"
#include "tests/fuzz/scratch_folder.hpp"

namespace {
constexpr int kMostReplies = 16;

std::string SceneNamed(const std::string& line) {
  for (const char* scene : {"GamePlayIO", "GamePlayTeamMatch", "Menu"})
    if (line == scene) return scene;
  return "GamePlayIO";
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
  world.LoadScene(SceneNamed(line));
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
