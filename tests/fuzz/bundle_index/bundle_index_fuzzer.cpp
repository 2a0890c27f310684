// libFuzzer target of the bundle cache's index: the input is the index file
// found in the cache folder, opened by the cache as at start-up, then asked
// about the start-up scene's bundles and cleared (which rewrites the index).
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "engine/assets/bundle_cache.hpp"
#include "engine/core/world.hpp"
#include "tests/fuzz/quiet_log.hpp"
#include "tests/fuzz/scratch_folder.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto& folder = fuzz::Scratch().Fresh();
  fuzz::WriteBytes(folder / eng::BundleCache::kFolderName / eng::BundleCache::kIndexName, data, size);
  eng::World world(eng::WorldConfig{.dataFolder = folder});
  auto& cache = world.service<eng::BundleCache>();
  world.Step(0.02f);
  for (const char* url : {"http://127.0.0.1/bundles/cars", "", "http://127.0.0.1/bundles/maps"}) {
    for (int version : {0, 1, -1}) (void)cache.IsCached(url, version);
  }
  cache.ClearCache();
  world.Step(0.02f);
  return 0;
}
