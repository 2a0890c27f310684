#include "engine/scene/component_type.hpp"

#include <map>
#include <mutex>

namespace eng::scene {
namespace {
struct Registry {
  std::mutex mutex;
  std::map<std::string, ComponentTypePtr, std::less<>> types;
};
Registry& registry() {
  static Registry r;
  return r;
}
void EnsureEngineComponents() {
  static std::once_flag once;
  std::call_once(once, RegisterEngineComponents);
}
}  // namespace

const Value* DescribedComponent::Field(std::string_view name) const {
  if (fields)
    for (const auto& [field, value] : *fields)
      if (field->name == name) return &value;
  return nullptr;
}

const FieldInfo* ComponentType::Field(std::string_view n) const {
  for (const auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

const MethodInfo* ComponentType::Method(std::string_view n) const {
  for (const auto& m : methods)
    if (m.name == n) return &m;
  return nullptr;
}

void PublishComponentType(std::shared_ptr<ComponentType> type) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  std::string name = type->name;
  r.types[std::move(name)] = std::move(type);
}

ComponentTypePtr FindComponentType(std::string_view name) {
  EnsureEngineComponents();
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  auto it = r.types.find(name);
  return it == r.types.end() ? nullptr : it->second;
}

}  // namespace eng::scene
