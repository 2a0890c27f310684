#include "engine/core/bounded_json.hpp"

namespace eng {
namespace {

template <class Json>
std::optional<Json> Parse(std::string_view text, JsonFault* fault, int maxDepth) {
  bool tooDeep = false;
  const typename Json::parser_callback_t bound = [&tooDeep, maxDepth](int depth, typename Json::parse_event_t event,
                                                                      Json&) {
    // `depth` counts the arrays and objects around the one that opens. A
    // refused value is skipped without being built; parsing goes on only to
    // find the end of the text.
    const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
    if (!opens || depth < maxDepth) return true;
    tooDeep = true;
    return false;
  };
  Json tree = Json::parse(text.begin(), text.end(), bound, /*allow_exceptions=*/false);
  const JsonFault outcome = tooDeep ? JsonFault::TooDeep : tree.is_discarded() ? JsonFault::Malformed : JsonFault::None;
  if (fault) *fault = outcome;
  if (outcome != JsonFault::None) return std::nullopt;
  return tree;
}

}  // namespace

std::string DescribeJsonFault(JsonFault fault, int maxDepth) {
  switch (fault) {
    case JsonFault::None: return "is valid JSON";
    case JsonFault::Malformed: return "is not valid JSON";
    case JsonFault::TooDeep: return "nests arrays and objects deeper than " + std::to_string(maxDepth) + " levels";
  }
  return {};
}

std::optional<nlohmann::json> ParseJson(std::string_view text, JsonFault* fault, int maxDepth) {
  return Parse<nlohmann::json>(text, fault, maxDepth);
}

std::optional<nlohmann::ordered_json> ParseOrderedJson(std::string_view text, JsonFault* fault, int maxDepth) {
  return Parse<nlohmann::ordered_json>(text, fault, maxDepth);
}

}  // namespace eng
