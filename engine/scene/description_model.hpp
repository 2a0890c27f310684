#pragma once
// The checked form of a description, shared by its reader, checker and
// builder (internal to engine/scene).
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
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
};

// Reads one file: its scenes and templates (several for a group file, none
// for a piece that is only included). Throws Refusal.
std::vector<std::shared_ptr<Description>> ReadDescriptionFile(const std::filesystem::path& file,
                                                              const std::string& shownName);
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
