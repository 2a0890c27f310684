#pragma once
// Renderers: what an object would draw, kept as state. A renderer holds a list
// of materials that may be shared with other renderers (a template's
// materials). material()/materials() give this renderer its own copies on
// first use, so changing them touches only this renderer; sharedMaterial()
// and the setters work on the list itself.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/math/color.hpp"
#include "engine/render/material.hpp"

namespace eng {

class Renderer : public Component {
 public:
  Renderer() = default;
  explicit Renderer(std::vector<MaterialPtr> materials) : materials_(std::move(materials)) {}

  // The first material, copied for this renderer on first use (created when the list is empty).
  Material& material();
  // Every material, each copied for this renderer on first use.
  const std::vector<MaterialPtr>& materials();
  // The first material as it is in the list; nullptr when the list is empty.
  MaterialPtr sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }
  const std::vector<MaterialPtr>& sharedMaterials() const { return materials_; }
  // Replace the list (shared, not copied). Null entries are dropped.
  void SetMaterials(std::vector<MaterialPtr> materials);
  void SetSharedMaterial(MaterialPtr material);
  void SetMaterial(MaterialPtr material) { SetSharedMaterial(std::move(material)); }

  int sortingOrder = 0;
  std::string sortingLayerName = "Default";
  bool visibleToCameras = true;  // set false to mark a renderer culled by game logic

 private:
  std::vector<MaterialPtr> materials_;
  std::vector<bool> owned_;  // entry i is this renderer's own copy
};

class MeshRenderer : public Renderer {
 public:
  using Renderer::Renderer;
  std::string mesh;  // mesh identity by name
};

class SkinnedMeshRenderer : public Renderer {
 public:
  using Renderer::Renderer;
  std::string mesh;
  Transform* rootBone = nullptr;
};

class SpriteRenderer : public Renderer {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::string spriteName) : sprite(std::move(spriteName)) {}
  std::string sprite;  // sprite identity by name; empty: none
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;
};

}  // namespace eng
