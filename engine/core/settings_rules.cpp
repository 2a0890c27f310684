/*
 * Checks stored settings against a table of rules and words the first fault it meets, in table
 * order, so one call reports at most one fault. Kind is tested before range, which means the range
 * check reads a value already known to be numeric and GetDouble has no mismatch to log. Keys
 * without a rule are not looked at.
 */
#include "engine/core/settings_rules.hpp"

#include <cmath>
#include <sstream>
#include <variant>

namespace eng {

namespace {

std::string_view KindName(SettingKind kind) {
  switch (kind) {
    case SettingKind::Text: return "text";
    case SettingKind::Integer: return "an integer";
    case SettingKind::Number: return "a number";
    case SettingKind::Flag: return "true or false";
  }
  return "?";
}

bool Fits(const Settings::Value& value, SettingKind kind) {
  switch (kind) {
    case SettingKind::Text: return std::holds_alternative<std::string>(value);
    case SettingKind::Integer: return std::holds_alternative<long long>(value);
    // A whole number such as 5 fits Number, while 5.0 held as a double does not fit Integer.
    case SettingKind::Number: return std::holds_alternative<long long>(value) || std::holds_alternative<double>(value);
    case SettingKind::Flag: return std::holds_alternative<bool>(value);
  }
  return false;
}

std::string Plain(double number) {
  std::ostringstream out;
  // Ten digits show 1234567.5 in full; the stream's default of six would give 1.23457e+06.
  out.precision(10);
  out << number;
  return out.str();
}

std::string RangeOf(const SettingRule& rule) {
  // An open end is left out of the text: min 0 without a max reads "at least 0".
  if (std::isinf(rule.max)) return "at least " + Plain(rule.min);
  if (std::isinf(rule.min)) return "at most " + Plain(rule.max);
  return "from " + Plain(rule.min) + " to " + Plain(rule.max);
}

}  // namespace

std::string_view DescribeSettingValue(const Settings::Value& value) {
  return std::visit(
      [](const auto& v) -> std::string_view {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::string>) return "text";
        if constexpr (std::is_same_v<V, long long>) return "an integer";
        if constexpr (std::is_same_v<V, double>) return "a number";
        if constexpr (std::is_same_v<V, bool>) return "true or false";
        // Reached for Opaque, the one alternative left. The views returned here point to literals,
        // so they outlive the value.
        return "a list, an object or null";
      },
      value);
}

std::string CheckSettings(const Settings& settings, std::span<const SettingRule> rules) {
  for (const SettingRule& rule : rules) {
    const Settings::Value* value = settings.Find(rule.key);
    if (!value) continue;
    const std::string name = "setting \"" + std::string(rule.key) + "\"";
    if (!Fits(*value, rule.kind)) {
      return name + " must be " + std::string(KindName(rule.kind)) + ", not " +
             std::string(DescribeSettingValue(*value));
    }
    if (rule.kind == SettingKind::Integer || rule.kind == SettingKind::Number) {
      const double number = settings.GetDouble(rule.key);
      // Written as a negation so that NaN, which fails every comparison, is refused too. With a
      // range of 0 to 1, 1.5 gives "must be from 0 to 1, not 1.5".
      if (!(number >= rule.min && number <= rule.max)) {
        // An integer is shown as written, not rounded through a double.
        const auto* whole = std::get_if<long long>(value);
        return name + " must be " + RangeOf(rule) + ", not " + (whole ? std::to_string(*whole) : Plain(number));
      }
    }
  }
  return {};
}

}  // namespace eng
