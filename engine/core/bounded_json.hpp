#pragma once
// JSON text parsed with a nesting bound. Arrays and objects nested deeper
// than the bound are refused while parsing, before any tree of that depth
// exists: copying, printing or comparing such a tree recurses once per level
// and would run out of stack. Every JSON text the client reads (settings,
// preferences, bundles, descriptions, server replies) goes through here.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {

// The most arrays and objects a text may nest.
inline constexpr int kMaxJsonDepth = 64;

enum class JsonFault { None, Malformed, TooDeep };

// What went wrong, as the end of a sentence: "is not valid JSON", ...
std::string DescribeJsonFault(JsonFault fault, int maxDepth = kMaxJsonDepth);

// The tree, or nothing for text that is not JSON or nests deeper than
// `maxDepth`; the reason goes to `fault` when given. Never throws.
std::optional<nlohmann::json> ParseJson(std::string_view text, JsonFault* fault = nullptr,
                                        int maxDepth = kMaxJsonDepth);
std::optional<nlohmann::ordered_json> ParseOrderedJson(std::string_view text, JsonFault* fault = nullptr,
                                                       int maxDepth = kMaxJsonDepth);

}  // namespace eng
