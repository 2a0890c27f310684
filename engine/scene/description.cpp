#include "engine/scene/description.hpp"

#include <algorithm>

#include "engine/anim/animator_controller_registry.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/description_model.hpp"

namespace eng::scene {
namespace {

// "content/scenes/Menu.json" for a file of the folder content/scenes.
std::string ShownName(const std::filesystem::path& file, const std::filesystem::path& folder) {
  const auto base = folder.lexically_normal().parent_path().parent_path();
  return (base.empty() ? file : file.lexically_normal().lexically_relative(base)).generic_string();
}

std::vector<std::filesystem::path> DescriptionFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
  std::sort(files.begin(), files.end());
  return files;
}

void Register(std::shared_ptr<const detail::Description> d) {
  const std::string name = d->name;
  if (d->kind == detail::Description::Kind::Animator)
    RegisterAnimatorController(name, d->controller);
  else if (d->kind == detail::Description::Kind::Scene)
    RegisterScene(name, [d](World& world) { detail::BuildDescription(*d, world); });
  else
    RegisterTemplate(name, [d](World& world) { return detail::BuildDescription(*d, world); });
}

}  // namespace

std::vector<std::string> RegisterDescriptions(std::initializer_list<std::filesystem::path> folders) {
  std::vector<std::string> errors;
  struct FileDescriptions {
    std::string shown;
    std::vector<std::shared_ptr<detail::Description>> descriptions;
  };
  std::vector<FileDescriptions> read;
  for (const auto& folder : folders) {
    if (!std::filesystem::is_directory(folder)) {
      errors.push_back(folder.generic_string() + ": (folder): is missing");
      continue;
    }
    for (const auto& file : DescriptionFiles(folder)) {
      std::string shown = ShownName(file, folder);
      try {
        read.push_back({shown, detail::ReadDescriptionFile(file, shown)});
      } catch (const detail::Refusal& r) {
        errors.push_back(r.text());
      }
    }
  }
  // Template handles may name any template of this batch, whatever the order.
  // So may animator controller references.
  std::vector<std::string> templates, controllers;
  for (const auto& f : read)
    for (const auto& d : f.descriptions) {
      if (d->kind == detail::Description::Kind::Template) templates.push_back(d->name);
      if (d->kind == detail::Description::Kind::Animator) controllers.push_back(d->name);
    }
  for (const auto& f : read) {
    try {
      for (const auto& d : f.descriptions) detail::CheckDescription(*d, templates, controllers);
    } catch (const detail::Refusal& r) {
      errors.push_back(r.text());
      continue;
    }
    for (const auto& d : f.descriptions) Register(d);
  }
  return errors;
}

std::vector<std::string> RegisterDescriptions(const std::filesystem::path& folder) {
  return RegisterDescriptions({folder});
}

}  // namespace eng::scene
