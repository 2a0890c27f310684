// libFuzzer target of the scene and template descriptions: the input is one
// description file read with the game's (the shipped descriptions and every
// component type registered first, so that it may name them and include
// them). A scene or template it registers is built in the world, one frame.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/scenes/game_scenes.hpp"
#include "engine/core/bounded_json.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/description.hpp"
#include "tests/fuzz/quiet_log.hpp"
#include "tests/fuzz/scratch_folder.hpp"

namespace {

// The names the description registers, when it reads as an object at all.
std::vector<std::string> NamesIn(const nlohmann::json& root, const char* key) {
  std::vector<std::string> names;
  if (!root.is_object()) return names;
  const auto it = root.find(key);
  if (it == root.end()) return names;
  if (it->is_string()) names.push_back(it->get<std::string>());
  if (it->is_array())
    for (const auto& entry : *it)
      if (entry.is_object() && entry.contains("template") && entry["template"].is_string())
        names.push_back(entry["template"].get<std::string>());
  return names;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto& folder = fuzz::Scratch().Fresh();
  fuzz::WriteBytes(folder / "descriptions" / "fuzz.json", data, size);
  eng::World world(eng::WorldConfig{.dataFolder = folder, .contentFolder = CB_CONTENT_DIR});
  world.MakeCurrent();
  RegisterGameScenes(CB_CONTENT_DIR);
  (void)eng::scene::RegisterDescriptions(folder / "descriptions");
  const auto root = eng::ParseJson(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!root) return 0;
  for (const char* key : {"template", "templates"})
    for (const std::string& name : NamesIn(*root, key)) (void)world.Instantiate(eng::Template{name});
  for (const std::string& scene : NamesIn(*root, "scene"))
    if (eng::SceneExists(scene)) world.LoadScene(scene);
  world.Step(0.02f);
  return 0;
}
