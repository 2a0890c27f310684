#include "app/condition_data.hpp"

void ConditionData::SaveContent(std::string_view jsonData) { content_ = std::string(jsonData); }
