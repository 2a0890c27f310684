#pragma once
// Shipped resources of the content folder, by path without extension
// ("JsonConfig/localizedText" reads content/JsonConfig/localizedText.json).
#include <optional>
#include <string>
#include <string_view>

namespace eng {

struct Resources {
  // The text of the resource, trying ".json", ".txt" and no extension; empty
  // when absent.
  static std::optional<std::string> LoadText(std::string_view path);
};

}  // namespace eng
