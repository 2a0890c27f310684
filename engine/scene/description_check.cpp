// Checks a read description before anything is built: every field value,
// every "@path", component reference, template handle and event call.
#include <algorithm>
#include <cstdint>
#include <map>

#include "engine/anim/animator_controller_registry.hpp"
#include "engine/core/registry.hpp"
#include "engine/scene/description_model.hpp"

namespace eng::scene::detail {
namespace {

// Maps full paths such as "A" and "A/B" to their descriptions. The map points into `objects`,
// which must not change while it is in use.
void Index(const std::vector<ObjectDesc>& objects, const std::string& prefix,
           std::map<std::string, const ObjectDesc*, std::less<>>& out) {
  for (const auto& o : objects) {
    std::string path = prefix.empty() ? o.name : prefix + "/" + o.name;
    out.emplace(path, &o);  // a repeated name: the first one answers
    Index(o.children, path, out);
  }
}

// Whether the object will have a component that `is` accepts: its own
// components, the ones they require, and the rectangle of a "rect".
bool Provides(const ObjectDesc& o, bool (*is)(const ComponentType&)) {
  // A name that is not registered counts as not provided.
  auto check = [is](std::string_view name) {
    auto type = FindComponentType(name);
    return type && is(*type);
  };
  if (o.rect && check("RectTransform")) return true;
  for (const auto& c : o.components) {
    if (is(*c.type)) return true;
    // Requirements are followed one level deep, as AddComponents does when it adds them.
    for (const auto& required : c.type->required)
      if (check(required)) return true;
  }
  return false;
}

// Runs the same field `apply` functions as the build, but with a null component and null results:
// only success or the failure text matters. It keeps references to the description and both name
// lists, so these must outlive it.
class Checker final : public Resolver {
 public:
  Checker(const Description& d, const std::vector<std::string>& batch, const std::vector<std::string>& controllers)
      : batch_(batch),
        controllers_(controllers),
        templateRoot_(d.kind == Description::Kind::Template && !d.roots.empty() ? &d.roots.front().name : nullptr) {
    Index(d.roots, "", paths_);
  }

  void Fail(std::string message) override { error = error.empty() ? message : message + ": " + error; }

  // There is no object yet, so `out` stays null even on success and the return value alone tells
  // whether the path exists.
  bool Object(std::string_view ref, GameObject*& out) override {
    out = nullptr;
    return Find(ref) != nullptr;
  }
  bool ComponentAt(std::string_view ref, bool (*is)(const ComponentType&), Component* (*)(GameObject&),
                   Component*& out) override {
    out = nullptr;
    const ObjectDesc* o = Find(ref);
    // Find has already recorded the reason.
    if (!o) return false;
    if (!Provides(*o, is))
      return Fail("the object at \"" + std::string(ref) + "\" has no component of that type"), false;
    return true;
  }
  bool TemplateKnown(std::string_view name) override {
    // Names from the batch count too, so templates loaded together can refer to each other before
    // they are registered.
    return FindTemplate(name) || std::find(batch_.begin(), batch_.end(), name) != batch_.end();
  }
  bool ControllerKnown(std::string_view name) override {
    return FindAnimatorController(name) ||
           std::find(controllers_.begin(), controllers_.end(), name) != controllers_.end();
  }
  // Validates everything that Binder::Call later dereferences without testing, so a rule loosened
  // here must be matched there.
  bool Call(const Value& entry, std::function<void()>& out) override {
    out = {};
    const Value* argument = entry.isObject() ? entry.Find("argument") : nullptr;
    // Comparing the key count catches stray keys: {"target", "call", "arg"} has three members but
    // no "argument", so two are expected and it is refused.
    if (!entry.isObject() || entry.members().size() != (argument ? 3u : 2u) || !entry.Find("target") ||
        !entry.Find("call") || !entry.Find("target")->isString() || !entry.Find("call")->isString())
      return Fail("expected {\"target\": \"@path\", \"call\": \"Component.Method\"}"), false;
    const std::string& call = entry.Find("call")->string();
    const auto dot = call.find('.');
    // Without a dot there is no method part, and the call is reported as an unknown component.
    auto type = dot == std::string::npos ? nullptr : FindComponentType(call.substr(0, dot));
    if (!type) return Fail("unknown component in call \"" + call + "\""), false;
    const MethodInfo* method = type->Method(call.substr(dot + 1));
    if (!method) return Fail("unknown method \"" + call + "\""), false;
    // The method takes an int while the JSON value holds 64 bits: 2147483647 passes and 2147483648
    // is refused.
    if (method->callWithInt &&
        (!argument || !argument->isInteger() || argument->integer() < INT32_MIN || argument->integer() > INT32_MAX))
      return Fail("call \"" + call + "\" needs an integer \"argument\""), false;
    if (!method->callWithInt && argument) return Fail("call \"" + call + "\" takes no \"argument\""), false;
    const std::string& target = entry.Find("target")->string();
    const ObjectDesc* o = Find(target);
    if (!o) return false;
    // Only components listed on the object itself count here, not those brought in by a
    // requirement or by "rect".
    const bool has = std::any_of(o->components.begin(), o->components.end(),
                                 [&](const ComponentDesc& c) { return type->Accepts(*c.type); });
    if (!has) return Fail("the object at \"" + target + "\" has no " + type->name), false;
    return true;
  }

  std::string error;

 private:
  // Returns null only after recording why. The '@' test also turns away an empty reference, on
  // which the substr(1) in FindPath would throw.
  const ObjectDesc* Find(std::string_view ref) {
    if (!ref.starts_with('@')) return Fail("expected \"@path\", not \"" + std::string(ref) + "\""), nullptr;
    auto it = FindPath(paths_, ref, templateRoot_);
    if (it == paths_.end()) return Fail("no object at \"" + std::string(ref) + "\""), nullptr;
    return it->second;
  }

  const std::vector<std::string>& batch_;
  const std::vector<std::string>& controllers_;
  const std::string* templateRoot_;  // a template's root name: its paths start there
  // Filled once in the constructor and only searched afterwards.
  std::map<std::string, const ObjectDesc*, std::less<>> paths_;
};

// Checks an object's fields before its children and throws at the first fault, so a description
// yields one refusal at a time. `ruled` becomes true once a component type with a rule is met.
void CheckObjects(const std::vector<ObjectDesc>& objects, Checker& checker, bool& ruled) {
  for (const auto& o : objects) {
    for (const auto& c : o.components) {
      ruled = ruled || static_cast<bool>(c.type->rule);
      for (const auto& [field, value] : c.fields) {
        // Each field starts with an empty message, because Fail builds on the previous text.
        checker.error.clear();
        if (!field->apply(value, checker, nullptr))
          throw Refusal{o.file, o.entry, c.type->name + "." + field->name + ": " + checker.error};
      }
    }
    CheckObjects(o.children, checker, ruled);
  }
}

// Flattens the tree into one list, parents first. The entries point into the description and own
// nothing.
void Collect(const std::vector<ObjectDesc>& objects, std::vector<DescribedComponent>& out) {
  for (const auto& o : objects) {
    for (const auto& c : o.components) out.push_back({c.type.get(), &c.fields, &o.file, &o.entry});
    Collect(o.children, out);
  }
}

// The rules of the types the description holds, each over the whole description.
void CheckRules(const Description& d) {
  std::vector<DescribedComponent> all;
  Collect(d.roots, all);
  for (const auto& self : all) {
    if (!self.type->rule) continue;
    if (auto fault = self.type->rule(self, all)) {
      // A rule may blame another component than its own; the refusal then shows that one's file
      // and entry, while the message still starts with the type whose rule failed.
      const DescribedComponent& at = fault->at ? *fault->at : self;
      throw Refusal{*at.file, *at.entry, self.type->name + ": " + fault->message};
    }
  }
}

}  // namespace

void CheckDescription(const Description& d, const std::vector<std::string>& batchTemplates,
                      const std::vector<std::string>& batchControllers) {
  if (d.kind == Description::Kind::Animator) return;  // checked whole when read
  // Must hold before building too, since paths in a template are resolved against its first root
  // only.
  if (d.kind == Description::Kind::Template && d.roots.size() != 1)
    throw Refusal{d.file, "(file)", "a template has exactly one root object"};
  Checker checker(d, batchTemplates, batchControllers);
  bool ruled = false;
  CheckObjects(d.roots, checker, ruled);
  // Rules run last, so they only see fields that have each passed their own check. The list they
  // need is not collected when no type has a rule.
  if (ruled) CheckRules(d);
}

}  // namespace eng::scene::detail
