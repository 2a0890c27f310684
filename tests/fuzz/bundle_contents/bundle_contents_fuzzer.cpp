// libFuzzer target of a cached asset bundle's contents: the input is the file
// the bundle cache keeps for "modelcar" (its index says version 1), asked for
// as at start-up; a bundle that reads is opened, each template it lists (the
// first few) taken from it and built in the world, then the bundle closed.
// The game's descriptions are registered, so the names may be real ones.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/scenes/game_scenes.hpp"
#include "engine/assets/bundle_cache.hpp"
#include "engine/core/world.hpp"
#include "engine/crypto/sha256.hpp"
#include "tests/fuzz/quiet_log.hpp"
#include "tests/fuzz/scratch_folder.hpp"

namespace {
constexpr const char* kKey = "modelcar";
constexpr const char* kIndex = R"({"modelcar": 1})";
constexpr std::size_t kMostBuilt = 4;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto& folder = fuzz::Scratch().Fresh();
  const auto cache = folder / eng::BundleCache::kFolderName;
  fuzz::WriteBytes(cache / eng::BundleCache::kIndexName, reinterpret_cast<const std::uint8_t*>(kIndex),
                   std::char_traits<char>::length(kIndex));
  fuzz::WriteBytes(cache / (eng::crypto::Sha256Hex(kKey).substr(0, 32) + ".bundle"), data, size);
  eng::World world(eng::WorldConfig{.dataFolder = folder, .contentFolder = CB_CONTENT_DIR});
  world.MakeCurrent();
  RegisterGameScenes(CB_CONTENT_DIR);
  // A bundle that does not read is forgotten and downloaded: from a port where nothing listens.
  auto request = world.service<eng::BundleCache>().Download("http://127.0.0.1:9/static/bundles/modelcar", 1, kKey);
  for (int i = 0; i < 3 && !request->isDone(); ++i) world.Step(0.02f);
  if (const auto bundle = request->bundle()) {
    const auto& names = bundle->templateNames();
    for (std::size_t i = 0; i < std::min(names.size(), kMostBuilt); ++i) {
      if (const eng::Template asset = bundle->LoadAsset(names[i]); !asset.name.empty()) (void)world.Instantiate(asset);
    }
    world.Step(0.02f);
    bundle->Unload(true);
  }
  world.Step(0.02f);
  return 0;
}
