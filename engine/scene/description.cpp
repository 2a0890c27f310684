#include "engine/scene/description.hpp"

#include <algorithm>
#include <map>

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

// Makes each template that names a base whole: its base's object (its base
// made whole first) with its changes. A template whose base is missing,
// refused, or leads back to itself is refused.
class Bases {
 public:
  using DescriptionPtr = std::shared_ptr<detail::Description>;

  Bases(const std::vector<DescriptionPtr>& read, std::vector<std::string>& errors) : errors_(errors) {
    for (const auto& d : read)
      if (d->kind == detail::Description::Kind::Template) templates_[d->name] = d;
  }

  // The whole template, or nullptr when it is refused.
  DescriptionPtr Whole(const DescriptionPtr& d) {
    if (d->refused) return nullptr;
    if (d->base.empty()) return d;
    if (auto it = whole_.find(d.get()); it != whole_.end()) return it->second;
    auto base = templates_.find(d->base);
    if (base == templates_.end()) return Refuse(*d, "no template named \"" + d->base + "\"");
    if (auto loop = std::find(chain_.begin(), chain_.end(), base->second.get());
        loop != chain_.end() || base->second == d)
      return RefuseLoop(loop, *d);
    chain_.push_back(d.get());
    DescriptionPtr wholeBase = Whole(base->second);
    chain_.pop_back();
    if (auto it = whole_.find(d.get()); it != whole_.end()) return it->second;  // refused as part of a loop
    if (!wholeBase) return Refuse(*d, "base \"" + d->base + "\" is refused");
    try {
      return whole_[d.get()] = detail::ApplyBase(*wholeBase, *d);
    } catch (const detail::Refusal& r) {
      errors_.push_back(r.text());
      return whole_[d.get()] = nullptr;
    }
  }

 private:
  DescriptionPtr Refuse(const detail::Description& d, const std::string& message) {
    errors_.push_back(detail::InTemplate({d.file, "base", message}, d.name).text());
    return whole_[&d] = nullptr;
  }
  // Every template of the loop from `first` on the chain to `last` is refused.
  DescriptionPtr RefuseLoop(std::vector<const detail::Description*>::iterator first, const detail::Description& last) {
    std::vector<const detail::Description*> loop(first, chain_.end());
    loop.push_back(&last);
    std::string names;
    for (const auto* d : loop) names += d->name + " -> ";
    names += loop.front()->name;
    for (const auto* d : loop) Refuse(*d, "its bases form a loop: " + names);
    return nullptr;
  }

  std::vector<std::string>& errors_;
  std::map<std::string, DescriptionPtr, std::less<>> templates_;
  std::map<const detail::Description*, DescriptionPtr> whole_;
  std::vector<const detail::Description*> chain_;  // the templates whose base is being made whole
};

}  // namespace

std::vector<std::string> RegisterDescriptions(std::initializer_list<std::filesystem::path> folders) {
  std::vector<std::string> errors;
  std::vector<std::shared_ptr<detail::Description>> read;
  for (const auto& folder : folders) {
    if (!std::filesystem::is_directory(folder)) {
      errors.push_back(folder.generic_string() + ": (folder): is missing");
      continue;
    }
    for (const auto& file : DescriptionFiles(folder)) {
      std::vector<detail::Refusal> refused;
      try {
        auto descriptions = detail::ReadDescriptionFile(file, ShownName(file, folder), refused);
        read.insert(read.end(), descriptions.begin(), descriptions.end());
      } catch (const detail::Refusal& r) {
        refused.push_back(r);
      }
      for (const auto& r : refused) errors.push_back(r.text());
    }
  }
  // A refused template leaves the others of its file: each description is
  // made whole, checked and registered on its own.
  Bases bases(read, errors);
  std::vector<std::shared_ptr<detail::Description>> whole;
  for (const auto& d : read)
    if (auto w = bases.Whole(d)) whole.push_back(std::move(w));
  // Template handles may name any template of this batch, whatever the order.
  // So may animator controller references.
  std::vector<std::string> templates, controllers;
  for (const auto& d : whole) {
    if (d->kind == detail::Description::Kind::Template) templates.push_back(d->name);
    if (d->kind == detail::Description::Kind::Animator) controllers.push_back(d->name);
  }
  for (const auto& d : whole) {
    try {
      detail::CheckDescription(*d, templates, controllers);
    } catch (const detail::Refusal& r) {
      errors.push_back((d->kind == detail::Description::Kind::Template ? detail::InTemplate(r, d->name) : r).text());
      continue;
    }
    Register(d);
  }
  return errors;
}

std::vector<std::string> RegisterDescriptions(const std::filesystem::path& folder) {
  return RegisterDescriptions({folder});
}

}  // namespace eng::scene
