/*
 * Stores colours and floats in two separate maps, so one name can hold a value in each. Reads
 * never insert, which keeps HasProperty false for a property that was only read.
 */
#include "engine/render/material.hpp"

namespace eng {

Material::Material(std::string name, std::string shader) : name_(std::move(name)), shader_(std::move(shader)) {}

void Material::SetColor(std::string_view property, Color c) {
  // The map compares with std::less<>, so the string_view is looked up directly and a std::string
  // is built only for a new property.
  auto it = colors_.find(property);
  if (it == colors_.end())
    colors_.emplace(std::string(property), c);
  else
    it->second = c;
}

Color Material::GetColor(std::string_view property) const {
  auto it = colors_.find(property);
  return it == colors_.end() ? Color::white() : it->second;
}

void Material::SetFloat(std::string_view property, float value) {
  auto it = floats_.find(property);
  if (it == floats_.end())
    floats_.emplace(std::string(property), value);
  else
    it->second = value;
}

float Material::GetFloat(std::string_view property) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? 0.0f : it->second;
}

bool Material::HasProperty(std::string_view property) const {
  return colors_.find(property) != colors_.end() || floats_.find(property) != floats_.end();
}

}  // namespace eng
