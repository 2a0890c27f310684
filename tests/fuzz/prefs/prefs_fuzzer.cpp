// libFuzzer target of the stored preferences: the input is the preferences
// file a client finds in its data folder, opened by the store as at start-up.
// What the store then saves it must load again as it is: a saved file that
// the next start treats as damaged would lose every preference.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "engine/core/files.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "tests/fuzz/quiet_log.hpp"
#include "tests/fuzz/scratch_folder.hpp"

namespace {

void Open(const std::filesystem::path& folder) {
  eng::World world(eng::WorldConfig{.dataFolder = folder});
  auto& store = world.service<eng::PreferenceStore>();
  (void)store.GetInt("Step");
  (void)store.GetFloat("");
  (void)store.GetString("KV_namePlayer");
  store.SetInt("fuzz", 1);  // a change, so that the store saves
  if (!store.Flush()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto& folder = fuzz::Scratch().Fresh();
  const auto file = folder / eng::PreferenceStore::kFileName;
  fuzz::WriteBytes(file, data, size);
  Open(folder);
  const auto saved = eng::ReadFile(file);
  Open(folder);
  // The second start found the first one's file sound and saved the same.
  if (!saved || eng::ReadFile(file) != saved) std::abort();
  return 0;
}
