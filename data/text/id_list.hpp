#pragma once
// Id lists inside text fields: "[" + the ids joined by "," + "]", with no
// spaces and no quotes ("[3,7,12]", "[a1,b2]", "[]" when empty).
#include <string>
#include <string_view>
#include <vector>

namespace rec {

std::string IdListText(const std::vector<int>& ids);
std::string IdListText(const std::vector<std::string>& ids);

}  // namespace rec
