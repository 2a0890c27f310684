#pragma once
// Settings from a parsed JSON object, for the few callers that hold one.
#include <nlohmann/json_fwd.hpp>

namespace eng {

class Settings;

// Merges the keys of a JSON object into settings (later keys win); anything
// but an object is ignored.
void MergeJson(Settings& settings, const nlohmann::json& object);

}  // namespace eng
