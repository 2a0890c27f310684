#include "engine/core/registry.hpp"

#include <map>
#include <memory>
#include <mutex>

namespace eng {
namespace {
struct Tables {
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<SceneBuilder>, std::less<>> scenes;
  std::map<std::string, std::shared_ptr<TemplateBuilder>, std::less<>> templates;
};
Tables& tables() {
  static Tables t;
  return t;
}
}  // namespace

void RegisterScene(std::string name, SceneBuilder builder) {
  auto& t = tables();
  std::lock_guard lock(t.mutex);
  t.scenes[std::move(name)] = std::make_shared<SceneBuilder>(std::move(builder));
}

bool SceneExists(std::string_view name) { return FindScene(name) != nullptr; }

const SceneBuilder* FindScene(std::string_view name) {
  auto& t = tables();
  std::lock_guard lock(t.mutex);
  auto it = t.scenes.find(name);
  return it == t.scenes.end() ? nullptr : it->second.get();
}

void RegisterTemplate(std::string name, TemplateBuilder builder) {
  auto& t = tables();
  std::lock_guard lock(t.mutex);
  t.templates[std::move(name)] = std::make_shared<TemplateBuilder>(std::move(builder));
}

const TemplateBuilder* FindTemplate(std::string_view name) {
  auto& t = tables();
  std::lock_guard lock(t.mutex);
  auto it = t.templates.find(name);
  return it == t.templates.end() ? nullptr : it->second.get();
}

std::vector<std::string> TemplateNames() {
  auto& t = tables();
  std::lock_guard lock(t.mutex);
  std::vector<std::string> names;
  for (auto& [n, b] : t.templates) names.push_back(n);
  return names;
}

}  // namespace eng
