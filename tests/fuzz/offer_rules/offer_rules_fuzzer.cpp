// libFuzzer target of the offer rules: the first byte chooses where the rest
// comes from, the kept file "condition.axc" (found on the device and loaded at
// start-up) or a downloaded rule text (saved, then loaded back). Either way
// the rules fill the asset and its offers reach the offer engine's map.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "engine/core/world.hpp"
#include "shop/condition_data.hpp"
#include "tests/fuzz/quiet_log.hpp"
#include "tests/fuzz/scratch_folder.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  eng::World world(eng::WorldConfig{.dataFolder = fuzz::Scratch().Fresh()});
  world.MakeCurrent();
  ConditionData& rules = *ConditionData::Asset();
  if (data[0] % 2 == 0) {
    fuzz::WriteBytes(rules.Path(), data + 1, size - 1);
    (void)rules.AddDataSuggest();
  } else {
    try {
      rules.SaveContent(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    } catch (const std::exception&) {
      // Refused: the kept rules stay.
    }
    // What was kept reads back as it was saved.
    (void)ConditionData().AddDataSuggest();
  }
  world.Step(0.02f);
  return 0;
}
