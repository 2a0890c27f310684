/*
 * Turns a bundle's JSON text into a list of template names and hands out registered templates by
 * that list. Parse checks the whole text before any bundle leaves it, so a caller gets either a
 * complete bundle or an error. Loading then depends on the loaded flag, the list and the template
 * registry, in that order.
 */
#include "engine/assets/asset_bundle.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/bounded_json.hpp"
#include "engine/core/log.hpp"

namespace eng {

AssetBundle::Parsed AssetBundle::Parse(std::string_view text) {
  JsonFault fault = JsonFault::None;
  const auto parsed = ParseJson(text, &fault);
  if (!parsed) return {nullptr, "bundle " + DescribeJsonFault(fault)};
  const nlohmann::json& json = *parsed;
  if (!json.is_object()) return {nullptr, "bundle is not a JSON object"};
  auto bundle = std::make_shared<AssetBundle>();
  if (auto it = json.find("name"); it != json.end()) {
    if (!it->is_string()) return {nullptr, "bundle \"name\" is not a text"};
    bundle->name_ = it->get<std::string>();
  }
  const auto list = json.find("templates");
  if (list == json.end() || !list->is_array()) return {nullptr, "bundle has no \"templates\" array"};
  for (const auto& entry : *list) {
    if (!entry.is_string() || entry.get_ref<const std::string&>().empty())
      return {nullptr, "bundle \"templates\" holds an entry that is not a template name"};
    bundle->templates_.push_back(entry.get<std::string>());
  }
  return {std::move(bundle), {}};
}

bool AssetBundle::Contains(std::string_view templateName) const {
  return std::find(templates_.begin(), templates_.end(), templateName) != templates_.end();
}

Template AssetBundle::LoadAsset(std::string_view templateName) const {
  if (!loaded_) {
    Log::Warning("Asset bundle \"" + name_ + "\" is unloaded; \"" + std::string(templateName) + "\" not loaded");
    return {};
  }
  if (!Contains(templateName)) {
    Log::Warning("Asset bundle \"" + name_ + "\" has no \"" + std::string(templateName) + "\"");
    return {};
  }
  // A template registered under "<bundle>/<name>" is this bundle's own
  // version of a name that other bundles also list.
  Template found{name_ + "/" + std::string(templateName)};
  // In a bundle "cars", "Car_Ice" is tried as "cars/Car_Ice" first and then as plain "Car_Ice". A
  // bundle without a name goes straight to the plain one, as its prefix would be a bare slash.
  if (name_.empty() || !found.valid()) found = Template{std::string(templateName)};
  if (!found.valid()) {
    Log::Warning("Asset bundle \"" + name_ + "\" names \"" + found.name + "\", which is not a registered template");
    return {};
  }
  return found;
}

std::shared_ptr<AssetLoadRequest> AssetBundle::LoadAssetAsync(std::string_view templateName) const {
  auto request = std::make_shared<AssetLoadRequest>();
  request->asset = LoadAsset(templateName);
  // LoadAsset reports failure as an empty Template, so the empty name is what marks the request as
  // failed.
  request->Complete(request->asset.name.empty() ? "asset not found" : "");
  return request;
}

// Only the flag changes: the name and the list stay, so Contains still answers after unloading.
void AssetBundle::Unload(bool /*keepLoadedObjects*/) { loaded_ = false; }

}  // namespace eng
