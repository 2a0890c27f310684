#pragma once
// A downloaded asset bundle: a JSON data file naming the object templates it
// provides. The templates themselves are builders registered with the
// process (engine/core/registry.hpp); the bundle decides which of them a
// download makes available.
//
// File format (UTF-8 JSON object):
//   {
//     "name": "modelcargameplay",            // optional text, for logs
//     "templates": ["Car_Panther", "Car_Ice"] // required array of texts
//   }
// Anything else (not JSON, not an object, "templates" missing or not an array
// of non-empty texts, "name" not a text) is a corrupt bundle. Unknown keys
// are ignored.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/async_operation.hpp"
#include "engine/core/registry.hpp"

namespace eng {

// An asynchronous asset load; complete when returned.
class AssetLoadRequest : public AsyncOperation {
 public:
  Template asset;  // empty name when nothing was found
};

class AssetBundle {
 public:
  struct Parsed {
    std::shared_ptr<AssetBundle> bundle;  // null when the text is not a bundle
    std::string error;
  };
  static Parsed Parse(std::string_view text);

  const std::string& name() const { return name_; }
  const std::vector<std::string>& templateNames() const { return templates_; }
  bool Contains(std::string_view templateName) const;
  bool loaded() const { return loaded_; }

  // The template when the bundle lists it and it is registered, preferring
  // one registered as "<bundle name>/<template name>"; an empty Template
  // (logged) otherwise, and after Unload.
  Template LoadAsset(std::string_view templateName) const;
  std::shared_ptr<AssetLoadRequest> LoadAssetAsync(std::string_view templateName) const;

  // Closes the bundle: later loads find nothing. Templates already taken from
  // it stay usable either way (a template is a registered builder, not a copy
  // owned by the bundle), so keepLoadedObjects only states the caller's intent.
  void Unload(bool keepLoadedObjects = true);

 private:
  std::string name_;
  std::vector<std::string> templates_;
  bool loaded_ = true;
};

}  // namespace eng
