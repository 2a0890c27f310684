#pragma once
// Composite formatting in the platform's style, in the fixed English culture:
//   Format("{0:00}:{1:00}", 2, 59)          -> "02:59"
//   Format("{0:0.00%}", 0.5)                -> "50.00%"
//   Format("{0:00} hours", 7)               -> "07 hours"
//   Format("{0,-6}|{1,4}", "ab", 3)         -> "ab    |   3"
//   Format("{{{0}}}", 1)                    -> "{1}"
// Each item is {index[,alignment][:format]}; the format goes to the
// argument's own formatter (numbers, TimeSpan, DateTime; ignored for text).
// Alignment counts UTF-16 units, as the platform does. Formatting never
// throws: an item whose index has no argument, or a malformed brace, is
// written out as it stands.
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/text/date_time.hpp"
#include "engine/text/time_span.hpp"

namespace eng::text {

// One argument of Format. Holds a view of text arguments: use it only within
// the call it is made for.
class FormatArg {
 public:
  template <std::integral T>
  FormatArg(T value) {  // NOLINT(google-explicit-constructor)
    if constexpr (std::same_as<T, bool>) {
      value_ = value;
    } else if constexpr (std::same_as<T, char>) {
      text_.assign(1, value);
      value_ = std::string_view(text_);
    } else if constexpr (std::signed_integral<T>) {
      value_ = Signed{value, static_cast<int>(sizeof(T))};
    } else {
      value_ = static_cast<std::uint64_t>(value);
    }
  }
  FormatArg(float value) : value_(value) {}                                       // NOLINT(google-explicit-constructor)
  FormatArg(double value) : value_(value) {}                                      // NOLINT(google-explicit-constructor)
  FormatArg(std::string_view value) : value_(value) {}                            // NOLINT(google-explicit-constructor)
  FormatArg(const char* value) : value_(std::string_view(value ? value : "")) {}  // NOLINT
  FormatArg(const std::string& value) : value_(std::string_view(value)) {}        // NOLINT
  FormatArg(TimeSpan value) : value_(value) {}                                    // NOLINT(google-explicit-constructor)
  FormatArg(DateTime value) : value_(value) {}                                    // NOLINT(google-explicit-constructor)
  FormatArg(const FormatArg& other);
  FormatArg& operator=(const FormatArg&) = delete;

  std::string ToText(std::string_view format) const;

 private:
  struct Signed {
    std::int64_t value;
    int byteWidth;
  };
  std::variant<Signed, std::uint64_t, float, double, bool, std::string_view, TimeSpan, DateTime> value_;
  std::string text_;  // storage of a char argument
};

std::string FormatList(std::string_view composite, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view composite, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return FormatList(composite, {});
  } else {
    const FormatArg list[] = {FormatArg(args)...};
    return FormatList(composite, list);
  }
}

}  // namespace eng::text
