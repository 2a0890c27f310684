#pragma once
// JSON text parsed with a nesting bound. Arrays and objects nested deeper
// than the bound are refused while parsing, before any tree of that depth
// exists: copying, printing or comparing such a tree recurses once per level
// and would run out of stack. Every JSON text the client reads (settings,
// preferences, bundles, descriptions, server replies) goes through here.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

// The most arrays and objects a text may nest.
inline constexpr int kMaxJsonDepth = 64;

// NumberOutOfRange: well-formed JSON, but a number in it lies beyond the
// range of a double (say, 5,000 digits).
enum class JsonFault { None, Malformed, TooDeep, NumberOutOfRange };

// What went wrong, as the end of a sentence: "is not valid JSON", ...
std::string DescribeJsonFault(JsonFault fault, int maxDepth = kMaxJsonDepth);

// The tree, or nothing for text that is not JSON or nests deeper than
// `maxDepth`; the reason goes to `fault` when given, and for a number out of
// range the key it stands under (the last key read before it) to `numberKey`.
// Never throws.
std::optional<nlohmann::json> ParseJson(std::string_view text, JsonFault* fault = nullptr, int maxDepth = kMaxJsonDepth,
                                        std::string* numberKey = nullptr);
// As ParseJson, except that a number out of range reads as null, and the key
// it stands under is added to `refusedKeys` (a few at most: past them the text
// is refused as NumberOutOfRange).
std::optional<nlohmann::json> ParseJsonRefusingHugeNumbers(std::string_view text, std::vector<std::string>& refusedKeys,
                                                           JsonFault* fault = nullptr, int maxDepth = kMaxJsonDepth);
std::optional<nlohmann::ordered_json> ParseOrderedJson(std::string_view text, JsonFault* fault = nullptr,
                                                       int maxDepth = kMaxJsonDepth);

}  // namespace eng
