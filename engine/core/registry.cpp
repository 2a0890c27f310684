/*
 * Stores scene and template builders by name and routes the free functions to the table of the
 * current world, or of the thread when there is none. Builders are held through shared pointers,
 * so a caller that keeps the result of Scene or Template can go on using a builder after its name
 * is registered again.
 */
#include "engine/core/registry.hpp"

#include "engine/core/world.hpp"

namespace eng {

void Registry::AddScene(std::string name, SceneBuilder builder) {
  scenes_[std::move(name)] = std::make_shared<const SceneBuilder>(std::move(builder));
}

std::shared_ptr<const SceneBuilder> Registry::Scene(std::string_view name) const {
  auto it = scenes_.find(name);
  return it == scenes_.end() ? nullptr : it->second;
}

void Registry::AddTemplate(std::string name, TemplateBuilder builder) {
  templates_[std::move(name)] = std::make_shared<const TemplateBuilder>(std::move(builder));
}

std::shared_ptr<const TemplateBuilder> Registry::Template(std::string_view name) const {
  auto it = templates_.find(name);
  return it == templates_.end() ? nullptr : it->second;
}

std::vector<std::string> Registry::TemplateNames() const {
  std::vector<std::string> names;
  names.reserve(templates_.size());
  // The map is ordered, so the names come out sorted.
  for (const auto& entry : templates_) names.push_back(entry.first);
  return names;
}

Registry& CurrentRegistry() {
  // Builders registered here while no world is current are not found by lookups made once a world
  // is current, because those go to the world's own table.
  thread_local Registry withoutWorld;
  World* world = World::Current();
  return world ? world->registry() : withoutWorld;
}

void RegisterScene(std::string name, SceneBuilder builder) {
  CurrentRegistry().AddScene(std::move(name), std::move(builder));
}

bool SceneExists(std::string_view name) { return FindScene(name) != nullptr; }

// The raw pointer does not keep the builder alive: it is good only while the entry stays in the
// table. Code that may register the same name while using it should hold the shared pointer from
// Scene instead.
const SceneBuilder* FindScene(std::string_view name) { return CurrentRegistry().Scene(name).get(); }

void RegisterTemplate(std::string name, TemplateBuilder builder) {
  CurrentRegistry().AddTemplate(std::move(name), std::move(builder));
}

// The lookup follows the current world, so the same Template value can be valid in one world and
// not in another.
const TemplateBuilder* FindTemplate(std::string_view name) { return CurrentRegistry().Template(name).get(); }

std::vector<std::string> TemplateNames() { return CurrentRegistry().TemplateNames(); }

}  // namespace eng
