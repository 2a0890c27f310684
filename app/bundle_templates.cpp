/*
 * Merges the start-up controller's three name tables into one list, keeping each name once at its
 * first place.
 */
#include "app/bundle_templates.hpp"

#include <algorithm>

#include "app/download_asset.hpp"

std::vector<std::string> BundleTemplateNames() {
  std::vector<std::string> names;
  auto add = [&names](const auto& table) {
    for (std::string_view name : table)
      if (std::find(names.begin(), names.end(), name) == names.end()) names.emplace_back(name);
  };
  add(DownLoadAsset::listnameCar);
  add(DownLoadAsset::listnameBotCar);
  add(DownLoadAsset::listBoxOpen);
  // Appended directly, without the duplicate check.
  names.emplace_back(DownLoadAsset::kPopupIap);
  return names;
}
