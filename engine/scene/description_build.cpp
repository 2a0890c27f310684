// Builds a checked description: every object first, then every component,
// then the field values (so that references in any order find their
// objects), then the inactive flags; all inside the world's Build, so that
// lifecycle calls wait until the whole tree exists.
#include <map>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/description_model.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace eng::scene::detail {
namespace {

// Ties a description to the object made from it. The description is pointed to, not copied, so the
// Description must stay unchanged until the build ends.
struct Built {
  const ObjectDesc* desc;
  GameObject* object;
};

// Answers the references in field values with live objects. It relies on Checker having accepted
// the same description, so it repeats few of the checks.
class Binder final : public Resolver {
 public:
  explicit Binder(const std::string* templateRoot) : templateRoot_(templateRoot) {}

  // Full path of each created object, such as "Panel/Title", filled by CreateObjects before any
  // value is applied.
  std::map<std::string, GameObject*, std::less<>> paths;

  // Outer context goes in front of the earlier message: Fail("x") and then Fail("item 2") leave
  // "item 2: x".
  void Fail(std::string message) override { error = error.empty() ? message : message + ": " + error; }
  bool Object(std::string_view ref, GameObject*& out) override {
    out = Find(ref);
    return out != nullptr;
  }
  // The type predicate is ignored here because a live object can be searched directly with `find`;
  // Checker does the reverse.
  bool ComponentAt(std::string_view ref, bool (*)(const ComponentType&), Component* (*find)(GameObject&),
                   Component*& out) override {
    GameObject* o = Find(ref);
    out = o ? find(*o) : nullptr;
    return out != nullptr;
  }
  bool TemplateKnown(std::string_view) override { return true; }
  bool ControllerKnown(std::string_view) override { return true; }
  bool Call(const Value& entry, std::function<void()>& out) override {
    const std::string& call = entry.Find("call")->string();
    // "Door.Open" splits at the first dot into component type "Door" and method "Open".
    const auto dot = call.find('.');
    auto type = FindComponentType(call.substr(0, dot));
    const MethodInfo* method = type ? type->Method(call.substr(dot + 1)) : nullptr;
    GameObject* target = Find(entry.Find("target")->string());
    Component* component = target && type ? type->find(*target) : nullptr;
    if (!method || !component) return Fail("call \"" + call + "\" has no target"), false;
    if (method->callWithInt) {
      // The cast loses nothing, since Checker refuses arguments outside the 32-bit range.
      const int argument = static_cast<int>(entry.Find("argument")->integer());
      // The callback outlives this binder, so it captures a Ref by value and does nothing once
      // that yields null.
      out = [ref = Ref<Component>(component), fn = method->callWithInt, argument] {
        if (Component* c = ref.get()) fn(*c, argument);
      };
      return true;
    }
    out = [ref = Ref<Component>(component), fn = method->call] {
      if (Component* c = ref.get()) fn(*c);
    };
    return true;
  }
  std::string error;

 private:
  GameObject* Find(std::string_view ref) {
    // FindPath drops the first character unseen, so `ref` must not be empty; Checker has already
    // insisted on the leading '@'.
    auto it = FindPath(paths, ref, templateRoot_);
    return it == paths.end() ? nullptr : it->second;
  }

  const std::string* templateRoot_;  // a template's root name: its paths start there
};

// Walks depth first, parent before children: roots A (with child B) and C are built as A, B, C.
// Index in the checker walks in the same order.
void CreateObjects(const std::vector<ObjectDesc>& objects, Transform* parent, const std::string& prefix, World& world,
                   Binder& binder, std::vector<Built>& built) {
  for (const auto& d : objects) {
    GameObject* o = world.CreateObject(d.name, parent);
    const std::string path = prefix.empty() ? d.name : prefix + "/" + d.name;
    // emplace keeps the first object of a repeated path, the same one that the checker's index
    // answers with.
    binder.paths.emplace(path, o);
    built.push_back({&d, o});
    if (d.tag) o->SetTag(*d.tag);
    if (d.layer) o->SetLayer(*d.layer);
    if (d.layerName) {
      // Layer names are resolved only now because they belong to the world; an unknown one costs a
      // warning and puts the object on layer 0.
      const int layer = world.layers().NameToLayer(*d.layerName);
      if (layer < 0) Log::Warning(d.file + ": " + d.entry + ": no layer named \"" + *d.layerName + "\"");
      o->SetLayer(layer < 0 ? 0 : layer);
    }
    if (d.position) o->transform().SetLocalPosition(*d.position);
    if (d.rotation) o->transform().SetLocalRotation(*d.rotation);
    if (d.scale) o->transform().SetLocalScale(*d.scale);
    if (d.rect) {
      ui::RectTransform& rt = ui::RequireRect(*o);
      if (d.rect->anchorMin) rt.SetAnchorMin(*d.rect->anchorMin);
      if (d.rect->anchorMax) rt.SetAnchorMax(*d.rect->anchorMax);
      if (d.rect->pivot) rt.SetPivot(*d.rect->pivot);
      if (d.rect->size) rt.SetSizeDelta(*d.rect->size);
      if (d.rect->position) rt.SetAnchoredPosition(*d.rect->position);
    }
    CreateObjects(d.children, &o->transform(), path, world, binder, built);
  }
}

// Appends exactly one entry to `added` per described component, in order, so that its index
// matches the description's. Components added only because they are required get no entry.
void AddComponents(const ObjectDesc& d, GameObject& o, std::vector<Component*>& added) {
  for (const auto& c : d.components) {
    for (const auto& name : c.type->required)
      if (auto required = FindComponentType(name); required && !required->find(o)) required->add(o);
    // A single component may already be there, for instance as an earlier one's requirement; it is
    // then reused and receives the described fields.
    Component* existing = c.type->single ? c.type->find(o) : nullptr;
    added.push_back(existing ? existing : c.type->add(o));
  }
}

}  // namespace

GameObject* BuildDescription(const Description& d, World& world) {
  return world.Build([&]() -> GameObject* {
    Binder binder(d.kind == Description::Kind::Template && !d.roots.empty() ? &d.roots.front().name : nullptr);
    std::vector<Built> built;
    CreateObjects(d.roots, nullptr, "", world, binder, built);
    std::vector<std::vector<Component*>> components(built.size());
    // Finishes the components of the whole tree before any value is applied, so a field on the
    // first object can refer to a component on the last.
    for (std::size_t i = 0; i < built.size(); ++i) AddComponents(*built[i].desc, *built[i].object, components[i]);
    for (std::size_t i = 0; i < built.size(); ++i) {
      const auto& descs = built[i].desc->components;
      for (std::size_t c = 0; c < descs.size(); ++c)
        for (const auto& [field, value] : descs[c].fields) {
          // Fail prepends to whatever is left in `error`, so text from an earlier field would leak
          // into this one's message.
          binder.error.clear();
          // Checked before building: a refusal here means the tree changed under us.
          if (!field->apply(value, binder, components[i][c]))
            Log::Error(d.file + ": " + built[i].desc->entry + ": " + descs[c].type->name + "." + field->name + ": " +
                       binder.error);
        }
    }
    // Inactive objects have received their components and values like the others by now.
    for (const auto& b : built)
      if (!b.desc->active) b.object->SetActive(false);
    // A scene may have several roots, and only the first is returned; without roots the result is
    // null.
    return built.empty() ? nullptr : built.front().object;
  });
}

}  // namespace eng::scene::detail
