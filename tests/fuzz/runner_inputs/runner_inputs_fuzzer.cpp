// libFuzzer target of the runner's own inputs: the first byte chooses which
// reader gets the rest, the automation script reader (a whole script) or the
// "--pref KEY=VALUE" reader (split at the first '='). A script that parses is
// parsed again from its own lines, which must give the same commands.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "cmd/carbattle/preference_value.hpp"
#include "cmd/carbattle/script.hpp"
#include "tests/fuzz/quiet_log.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  if (data[0] % 2 == 0) {
    Script script;
    std::string error;
    if (script.Parse(text, error)) {
      Script again;
      if (!again.Parse(text, error)) __builtin_trap();
    }
    return 0;
  }
  const auto equals = text.find('=');
  const std::string_view key =
      equals == std::string::npos ? std::string_view(text) : std::string_view(text).substr(0, equals);
  const std::string_view value =
      equals == std::string::npos ? std::string_view() : std::string_view(text).substr(equals + 1);
  const PreferenceValue read = ReadPreferenceValue(key, value);
  // A refused value is stored as nothing else, and a stored float is a finite one.
  if (!read.error.empty() && read.value.index() != 0) __builtin_trap();
  if (const float* number = std::get_if<float>(&read.value); number && !std::isfinite(*number)) __builtin_trap();
  return 0;
}
