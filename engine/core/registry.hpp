#pragma once
// Scenes and object templates are builder functions registered by name in a
// world: each world holds its own table, so a new world starts with none and
// what one world registers never reaches another. The free functions work on
// the current world's table (with no current world, on a table of the thread
// itself, as per-world values do).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/quaternion.hpp"

namespace eng {

class World;
class GameObject;

using SceneBuilder = std::function<void(World&)>;
// Builds the template's root object (and its children) and returns the root.
using TemplateBuilder = std::function<GameObject*(World&)>;

// One world's scenes and templates. A name registered again is replaced; a
// builder that is running stays alive until it returns.
class Registry {
 public:
  void AddScene(std::string name, SceneBuilder builder);
  std::shared_ptr<const SceneBuilder> Scene(std::string_view name) const;
  void AddTemplate(std::string name, TemplateBuilder builder);
  std::shared_ptr<const TemplateBuilder> Template(std::string_view name) const;
  std::vector<std::string> TemplateNames() const;

 private:
  std::map<std::string, std::shared_ptr<const SceneBuilder>, std::less<>> scenes_;
  std::map<std::string, std::shared_ptr<const TemplateBuilder>, std::less<>> templates_;
};

// The current world's registry, or this thread's own when there is no current world.
Registry& CurrentRegistry();

void RegisterScene(std::string name, SceneBuilder builder);
bool SceneExists(std::string_view name);
const SceneBuilder* FindScene(std::string_view name);

void RegisterTemplate(std::string name, TemplateBuilder builder);
const TemplateBuilder* FindTemplate(std::string_view name);
std::vector<std::string> TemplateNames();

// A field that refers to a template, as an editor reference to a prefab would.
struct Template {
  std::string name;
  bool valid() const { return FindTemplate(name) != nullptr; }
  explicit operator bool() const { return valid(); }
  bool operator==(const Template&) const = default;
};

}  // namespace eng
