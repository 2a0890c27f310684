#pragma once
// The checked form of a description, shared by its reader, checker and
// builder (internal to engine/scene).
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector.hpp"
#include "engine/scene/component_type.hpp"
#include "engine/scene/value.hpp"

namespace eng {
class World;
}

namespace eng::scene::detail {

// A refusal: where (file and entry) and why. Thrown inside engine/scene
// only; the entry points turn it into an error line.
struct Refusal {
  std::string file;
  std::string entry;
  std::string message;
  std::string text() const { return file + ": " + entry + ": " + message; }
};

struct ComponentDesc {
  ComponentTypePtr type;
  std::vector<std::pair<const FieldInfo*, Value>> fields;
};

struct RectDesc {
  std::optional<Vector2> anchorMin, anchorMax, pivot, size, position;
};

struct ObjectDesc {
  std::string name;
  bool active = true;
  std::optional<std::string> tag;
  std::optional<int> layer;
  std::optional<std::string> layerName;
  std::optional<Vector3> position, scale;
  std::optional<Quaternion> rotation;
  std::optional<RectDesc> rect;
  std::vector<ComponentDesc> components;
  std::vector<ObjectDesc> children;
  std::string file;   // the file it is written in (shown in errors)
  std::string entry;  // "objects/A/B"
};

struct Description {
  enum class Kind { Scene, Template, Animator };
  Kind kind = Kind::Scene;
  std::string name;
  std::vector<ObjectDesc> roots;     // a template has exactly one; an animator none
  AnimatorControllerPtr controller;  // an animator's
  std::string file;
  std::filesystem::path path;  // the file read: includes in a template's changes are found beside it
  std::string base;            // a template's base: its roots come from the base with `changes` applied
  Value changes;               // such a template's "object": what it changes in the base's object
  bool refused = false;        // a template read with a fault: kept only so that its variants know it
};

// The object a "@path" names in a description's index of paths. A scene's
// paths start with one of its roots' names; a template's start at its root
// ("@" is the root itself), or with the root's own name as the pieces shared
// with scenes write them.
template <class Paths>
auto FindPath(const Paths& paths, std::string_view ref, const std::string* templateRoot) {
  const std::string_view path = ref.substr(1);
  if (!templateRoot) return paths.find(path);
  if (path.empty()) return paths.find(*templateRoot);
  if (auto it = paths.find(path); it != paths.end()) return it;
  return paths.find(*templateRoot + "/" + std::string(path));
}

// Reads one file: its scenes and templates (several for a group file, none
// for a piece that is only included). Throws Refusal for a fault of the whole
// file; a template at fault comes back marked refused, its refusal added to
// `refused` (a group's entry without a name is left out).
std::vector<std::shared_ptr<Description>> ReadDescriptionFile(const std::filesystem::path& file,
                                                              const std::string& shownName,
                                                              std::vector<Refusal>& refused);
// The template `variant` as a whole: the base's (already whole) object with
// the variant's changes. Throws Refusal.
std::shared_ptr<Description> ApplyBase(const Description& base, const Description& variant);
// A template's refusal names the template after the file.
Refusal InTemplate(Refusal r, const std::string& name);
// An {"animator": ...} file's controller (its states, events and transitions
// checked whole). Throws Refusal.
std::shared_ptr<Description> ReadControllerDescription(const Value& top, const std::string& shownName);
// Checks every value and reference (templates and animator controllers:
// registered or in the batch). Throws Refusal.
void CheckDescription(const Description& d, const std::vector<std::string>& batchTemplates,
                      const std::vector<std::string>& batchControllers = {});
// Builds the objects (inside the world's Build); returns the first root.
GameObject* BuildDescription(const Description& d, World& world);

}  // namespace eng::scene::detail
