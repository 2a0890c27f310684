#pragma once
// A material without pixels: a name, a shader name, a main texture (by name)
// and named colour and float properties ("_Color" is the main colour).
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/color.hpp"

namespace eng {

class Material {
 public:
  explicit Material(std::string name = "Default-Material", std::string shader = "Standard");

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& shader() const { return shader_; }
  // Empty when the material has none.
  const std::string& mainTexture() const { return mainTexture_; }
  void SetMainTexture(std::string texture) { mainTexture_ = std::move(texture); }

  // Colours: a property read before any write gives white (the engine's
  // default for colour slots) and counts as absent for HasProperty.
  Color color() const { return GetColor("_Color"); }
  void SetColor(Color c) { SetColor("_Color", c); }
  void SetColor(std::string_view property, Color c);
  Color GetColor(std::string_view property) const;
  void SetFloat(std::string_view property, float value);
  float GetFloat(std::string_view property) const;
  // True when the shader declares the property (DeclareColor/DeclareFloat) or code set it.
  bool HasProperty(std::string_view property) const;
  void DeclareColor(std::string_view property, Color initial = Color::white()) { SetColor(property, initial); }
  void DeclareFloat(std::string_view property, float initial = 0) { SetFloat(property, initial); }
  const std::map<std::string, Color, std::less<>>& colors() const { return colors_; }

 private:
  std::string name_;
  std::string shader_;
  std::string mainTexture_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, float, std::less<>> floats_;
};

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr MakeMaterial(std::string name, std::string shader = "Standard") {
  return std::make_shared<Material>(std::move(name), std::move(shader));
}

}  // namespace eng
