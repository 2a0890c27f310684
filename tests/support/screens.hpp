#pragma once
// Screens from the shipped descriptions, and what they show read by object
// path, as the runner's automation reads them. A test builds only the
// screens it needs: each piece of content/screens/ is placed under its
// canvas root ("CanvasMenu" for the menu's screens), as its scene holds it.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <unistd.h>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/description.hpp"
#include "engine/ui/graphic.hpp"
#include "tests/support/shipped_scenes.hpp"

namespace cbtest {

// The path under the canvas root where a piece's top object sits: the menu's
// screens live in "CanvasMainMenu" (their paths say so), other pieces at the root.
struct PiecePlace {
  std::string parent;  // under the canvas root ("" for the root itself)
  std::string top;     // the piece's first object
};
inline PiecePlace PlaceOf(const std::string& file, const std::string& canvas) {
  std::ifstream in(file);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto nameAt = text.find("\"name\"");
  const auto open = nameAt == std::string::npos ? nameAt : text.find('"', text.find(':', nameAt));
  const auto close = open == std::string::npos ? open : text.find('"', open + 1);
  if (close == std::string::npos) return {};
  const std::string top = text.substr(open + 1, close - open - 1);
  const std::string nested = "@" + canvas + "/CanvasMainMenu/" + top;
  return {text.find(nested) != std::string::npos ? "CanvasMainMenu" : std::string(), top};
}

// The live root named `name`, if any.
inline eng::GameObject* RootNamed(eng::World& world, const std::string& name) {
  for (eng::GameObject* candidate : world.roots())
    if (candidate->name() == name && !candidate->destroyPending()) return candidate;
  return nullptr;
}

// Moves the children of `from` under `to`; a child named `nest` is merged
// into `to`'s child of that name when there is one.
inline void MergeChildren(eng::GameObject& from, eng::GameObject& to, const std::string& nest) {
  while (from.transform().childCount() > 0) {
    eng::Transform* child = from.transform().GetChild(0);
    eng::Transform* existing = nest.empty() || child->gameObject().name() != nest ? nullptr : to.transform().Find(nest);
    if (existing) {
      MergeChildren(child->gameObject(), existing->gameObject(), {});
      child->SetParent(nullptr, false);
      child->gameObject().world().Destroy(&child->gameObject());
      continue;
    }
    child->SetParent(&to.transform(), false);
  }
}

// Builds the screen piece content/screens/<piece> (e.g. "menu/ui_control.json")
// under the world's root named `canvas`, made when missing. Returns the root.
// The world (the current one) registers the shipped descriptions and each
// piece's wrapping template the first time it needs them.
inline eng::GameObject* AddScreen(eng::World& world, const std::string& piece,
                                  const std::string& canvas = "CanvasMenu") {
  RegisterShippedScenes();
  static eng::PerWorld<std::set<std::string>> wrapped;
  static std::atomic<int> folders{0};
  const std::string name = "Screen:" + canvas + ":" + piece;
  const auto file = (std::filesystem::path(CB_CONTENT_DIR) / "screens" / piece).string();
  const PiecePlace place = PlaceOf(file, canvas);
  // A screen the menu shell's piece already holds is not built twice.
  if (eng::GameObject* existingRoot = RootNamed(world, canvas); existingRoot && !place.top.empty())
    if (existingRoot->transform().Find(place.parent.empty() ? place.top : place.parent + "/" + place.top))
      return existingRoot;
  if (wrapped->insert(name).second) {
    // A template of one piece: the piece's paths start at "CanvasMenu".
    const auto folder = std::filesystem::temp_directory_path() /
                        ("cb_screen_" + std::to_string(++folders) + "_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string& parent = place.parent;
    std::string include = R"({"include": ")" + file + R"("})";
    if (!parent.empty()) include = R"({"name": ")" + parent + R"(", "children": [)" + include + "]}";
    std::ofstream(folder / "screen.json") << R"({"template": ")" << name << R"(", "object": {"name": ")" << canvas
                                          << R"(", "components": [{"type": "Canvas"}],)"
                                          << R"( "children": [)" << include << "]}}";
    for (const auto& e : eng::scene::RegisterDescriptions(folder)) ADD_FAILURE() << e;
    std::filesystem::remove_all(folder);
  }
  eng::GameObject* built = world.Instantiate(eng::Template{name});
  if (!built) {
    ADD_FAILURE() << "screen " << piece << " not built";
    return nullptr;
  }
  eng::GameObject* root = nullptr;
  for (eng::GameObject* candidate : world.roots())
    if (candidate->name() == canvas && !candidate->destroyPending()) {
      root = candidate;
      break;
    }
  if (!root || root == built) return built;
  MergeChildren(*built, *root, "CanvasMainMenu");
  world.Destroy(built);
  return root;
}

// The object at `path` from a root, active or not; a failure names the path
// when there is none.
inline eng::GameObject* At(const eng::World& world, const std::string& path) {
  const auto slash = path.find('/');
  const std::string first = path.substr(0, slash);
  for (eng::GameObject* root : world.roots()) {
    if (root->name() != first || root->destroyPending()) continue;
    if (slash == std::string::npos) return root;
    if (eng::Transform* found = root->transform().Find(path.substr(slash + 1))) return &found->gameObject();
  }
  ADD_FAILURE() << "no object at " << path;
  return nullptr;
}

// Whether the object at `path` is active itself (false when there is none).
inline bool ActiveAt(const eng::World& world, const std::string& path) {
  const eng::GameObject* object = At(world, path);
  return object && object->activeSelf();
}

// Whether the menu screen at `path` is showing: active, and its animator (a
// screen put away keeps its object but stops its animator) enabled.
inline bool ScreenShown(const eng::World& world, const std::string& path) {
  const eng::GameObject* object = At(world, path);
  if (!object || !object->activeSelf()) return false;
  const auto* animator = object->GetComponent<eng::Animator>();
  return !animator || animator->enabled();
}

// The text shown by the Text at `path` (empty when there is none).
inline std::string TextAt(const eng::World& world, const std::string& path) {
  const eng::GameObject* object = At(world, path);
  const auto* text = object ? object->GetComponent<eng::ui::Text>() : nullptr;
  if (object && !text) ADD_FAILURE() << "no text at " << path;
  return text ? text->text() : std::string();
}

// How many children the object at `path` holds (-1 when there is none).
inline int ChildCountAt(const eng::World& world, const std::string& path) {
  const eng::GameObject* object = At(world, path);
  return object ? object->transform().childCount() : -1;
}

// Builds the piece and opens the screen of component T in it: its object and
// the objects above it become active, so the screen binds itself.
template <class T>
T* OpenScreen(eng::World& world, const std::string& piece, const std::string& canvas = "CanvasMenu") {
  AddScreen(world, piece, canvas);
  T* found = nullptr;
  for (T* candidate : world.FindObjectsOfType<T>(true))
    if (!candidate->gameObject().destroyPending()) found = candidate;
  if (!found) {
    ADD_FAILURE() << "no screen component in " << piece;
    return nullptr;
  }
  // Opened as the menu opens it: its canvas shows too.
  for (eng::Transform* at = &found->gameObject().transform(); at; at = at->parent()) at->gameObject().SetActive(true);
  return found;
}

}  // namespace cbtest
