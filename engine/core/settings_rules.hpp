#pragma once
// The kind and range of a known setting, and the check of a settings object
// against a table of them: a present key of another kind, or a number beyond
// its range, is a fault that names the key.
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/settings.hpp"

namespace eng {

enum class SettingKind { Text, Integer, Number, Flag };

struct SettingRule {
  std::string_view key;
  SettingKind kind;
  double min = -std::numeric_limits<double>::infinity();
  double max = std::numeric_limits<double>::infinity();
};

// The fault of the first present key the rules refuse ("setting \"KEY\" ...");
// empty when every present key fits its rule. Absent keys keep their defaults.
std::string CheckSettings(const Settings& settings, std::span<const SettingRule> rules);

// The kind a value holds, in words ("text", "an integer", ...).
std::string_view DescribeSettingValue(const Settings::Value& value);

}  // namespace eng
