// libFuzzer target of the menu's data store. The first byte picks the path:
// - one of the store's decoders, fed fuzzed reply texts and numbers;
// - the handler of one menu reply, the message's fields filled from the input.
// Each input gets a fresh menu scene (menu_fuzz.cpp), so every finding
// reproduces alone. Nothing may crash.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/menu/menu_fuzz.hpp"
#include "tests/fuzz/quiet_log.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  FuzzedDataProvider input(data + 1, size - 1);
  if (data[0] % 2 == 0) {
    fuzz::MenuDecoders(input);
  } else {
    fuzz::MenuReplies(input);
  }
  return 0;
}
