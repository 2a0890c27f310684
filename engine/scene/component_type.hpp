#pragma once
// The process-wide component registry: a type name, how to add the component
// to an object, and its field table (fields a description may set and
// methods an event may call). Filled once before worlds start, like scenes.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/value.hpp"

namespace eng {
class Component;
class GameObject;
}  // namespace eng

namespace eng::scene {

struct ComponentType;

// What a field's codec needs from the loader. While validating, references
// are only checked (outputs stay empty); while building they are resolved.
class Resolver {
 public:
  virtual ~Resolver() = default;
  // Records why the value is refused; the codec then returns false.
  virtual void Fail(std::string message) = 0;
  // "@path": the object there (nullptr while validating).
  virtual bool Object(std::string_view ref, GameObject*& out) = 0;
  // "@path": the first component on the object there for which `is` holds of
  // its type and `find` finds it on the built object.
  virtual bool ComponentAt(std::string_view ref, bool (*is)(const ComponentType&), Component* (*find)(GameObject&),
                           Component*& out) = 0;
  virtual bool TemplateKnown(std::string_view name) = 0;
  // An animator controller of that name (registered, or read in the same batch).
  virtual bool ControllerKnown(std::string_view name) = 0;
  // {"target": "@path", "call": "Type.Method"}: the bound call (empty while validating).
  virtual bool Call(const Value& entry, std::function<void()>& out) = 0;
};

struct FieldInfo {
  std::string name;
  // Checks the value and, when `target` is given, sets it on that component.
  std::function<bool(const Value&, Resolver&, Component* target)> apply;
};

struct MethodInfo {
  std::string name;
  std::function<void(Component&)> call;              // a no-argument method
  std::function<void(Component&, int)> callWithInt;  // a method taking one integer (the event's "argument")
};

// A component as a description writes it, for a rule over the whole
// description: its type, the fields written and where it stands.
struct DescribedComponent {
  const ComponentType* type = nullptr;
  const std::vector<std::pair<const FieldInfo*, Value>>* fields = nullptr;
  const std::string* file = nullptr;   // the file it is written in
  const std::string* entry = nullptr;  // "objects/A/B"
  // The value written for that field, or null.
  const Value* Field(std::string_view name) const;
};

// What a rule finds wrong, and at which component (null: the rule's own).
struct RuleFault {
  const DescribedComponent* at = nullptr;
  std::string message;
};
// Runs for each component of the rule's type in a checked description, with
// every component of that description in order; nothing when it is sound.
using DescriptionRule =
    std::function<std::optional<RuleFault>(const DescribedComponent& self, const std::vector<DescribedComponent>& all)>;

struct ComponentType {
  std::string name;
  std::function<Component*(GameObject&)> add;
  Component* (*find)(GameObject&) = nullptr;     // the first of this type on an object
  void (*throwNull)() = nullptr;                 // throws a null pointer of the type (for is-a checks)
  bool (*catches)(void (*thrower)()) = nullptr;  // is the thrown pointer one of this type?
  bool single = false;                           // one per object: a second entry sets the one there
  std::vector<std::string> required;             // types added first when the object lacks them
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  DescriptionRule rule;  // empty: none

  const FieldInfo* Field(std::string_view n) const;
  const MethodInfo* Method(std::string_view n) const;
  // True when `other` is this type or derives from it.
  bool Accepts(const ComponentType& other) const { return catches(other.throwNull); }
};
using ComponentTypePtr = std::shared_ptr<const ComponentType>;

// Adds or replaces a type (descriptions read earlier keep the table they read).
void PublishComponentType(std::shared_ptr<ComponentType> type);
// nullptr when no type of that name is registered.
ComponentTypePtr FindComponentType(std::string_view name);

// Registers the engine's own components (called by the registry on first use).
void RegisterEngineComponents();

}  // namespace eng::scene
