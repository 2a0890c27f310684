#pragma once
// Value kinds of the records and messages: text that may be null, lists that
// may be null, and a date-time. Records are plain data; these aliases keep the
// difference between "absent" and "empty" that the server data relies on.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rec {

// Text that may be null: a null text travels as JSON null, an empty one as "".
using Text = std::optional<std::string>;

// A growable list that may be null (absent): a null list does not travel.
template <class T>
using List = std::optional<std::vector<T>>;

// A date and time value; the default-constructed value is the zero date.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

// The text of a Text, empty for null (for labels and comparisons).
inline std::string_view TextView(const Text& text) { return text ? std::string_view(*text) : std::string_view(); }
// The same as an owned string.
inline std::string TextString(const Text& text) { return std::string(TextView(text)); }

}  // namespace rec
