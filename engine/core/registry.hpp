#pragma once
// Scenes and object templates are builder functions registered by name, once
// for the whole process (normally before any world starts).
#include <functional>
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
