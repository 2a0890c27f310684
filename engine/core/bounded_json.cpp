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

// Reads text without building a tree, to find the number a failed parse
// stopped at: one beyond the range of a double. Keys are remembered so that
// the number can be named.
class OverflowScan final : public nlohmann::json_sax<nlohmann::json> {
 public:
  struct Found {
    std::size_t begin = 0, size = 0;  // the number's bytes in the text
    std::string key;
  };
  static std::optional<Found> In(std::string_view text) {
    OverflowScan scan;
    nlohmann::json::sax_parse(text.begin(), text.end(), &scan, nlohmann::json::input_format_t::json, true, false);
    if (!scan.found_ || scan.found_->begin > text.size() ||
        text.substr(scan.found_->begin, scan.found_->size).find_first_not_of("+-.0123456789eE") != std::string::npos)
      return std::nullopt;
    return scan.found_;
  }

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t& key) override {
    key_ = key;
    return true;
  }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& error) override {
    // 406: "number overflow"; the position is just past the number.
    if (error.id == 406 && !token.empty() && position >= token.size())
      found_ = Found{position - token.size(), token.size(), key_};
    return false;
  }

 private:
  std::string key_;
  std::optional<Found> found_;
};

}  // namespace

std::string DescribeJsonFault(JsonFault fault, int maxDepth) {
  switch (fault) {
    case JsonFault::None: return "is valid JSON";
    case JsonFault::Malformed: return "is not valid JSON";
    case JsonFault::TooDeep: return "nests arrays and objects deeper than " + std::to_string(maxDepth) + " levels";
    case JsonFault::NumberOutOfRange: return "holds a number out of range";
  }
  return {};
}

std::optional<nlohmann::json> ParseJson(std::string_view text, JsonFault* fault, int maxDepth, std::string* numberKey) {
  JsonFault outcome = JsonFault::None;
  auto tree = Parse<nlohmann::json>(text, &outcome, maxDepth);
  if (outcome == JsonFault::Malformed)
    if (auto found = OverflowScan::In(text)) {
      outcome = JsonFault::NumberOutOfRange;
      if (numberKey) *numberKey = std::move(found->key);
    }
  if (fault) *fault = outcome;
  return tree;
}

std::optional<nlohmann::json> ParseJsonRefusingHugeNumbers(std::string_view text, std::vector<std::string>& refusedKeys,
                                                           JsonFault* fault, int maxDepth) {
  constexpr int kMostRefused = 16;
  std::string patched;
  for (int refused = 0;; ++refused) {
    JsonFault outcome = JsonFault::None;
    std::string key;
    auto tree = ParseJson(text, &outcome, maxDepth, &key);
    if (outcome != JsonFault::NumberOutOfRange || refused == kMostRefused) {
      if (fault) *fault = outcome;
      return tree;
    }
    // The number becomes null and the text is read again.
    const auto found = OverflowScan::In(text);
    std::string next(text.substr(0, found->begin));
    next += "null";
    next += text.substr(found->begin + found->size);
    patched = std::move(next);
    text = patched;
    refusedKeys.push_back(std::move(key));
  }
}

std::optional<nlohmann::ordered_json> ParseOrderedJson(std::string_view text, JsonFault* fault, int maxDepth) {
  return Parse<nlohmann::ordered_json>(text, fault, maxDepth);
}

}  // namespace eng
