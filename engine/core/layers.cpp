/*
 * Keeps a fixed table of layer names by index and turns names into indexes and bit masks, with an
 * empty string marking an undefined slot.
 */
#include "engine/core/layers.hpp"

#include <string>

namespace eng {
namespace {
constexpr int kHideLayers = 20;
}  // namespace

Layers::Layers() {
  names_[0] = "Default";
  names_[1] = "TransparentFX";
  names_[2] = "Ignore Raycast";
  names_[4] = "Water";
  names_[5] = "UI";
  // The arena's hide areas, one layer each.
  for (int i = 0; i < 6; ++i) names_[static_cast<size_t>(kHideLayers + i)] = "Hiden" + std::to_string(i + 1);
}

void Layers::Define(int index, std::string name) {
  if (index >= 0 && index < 32) names_[static_cast<size_t>(index)] = std::move(name);
}

int Layers::NameToLayer(std::string_view name) const {
  // Without this check an empty name would match the first undefined slot, which is 3 after
  // construction.
  if (name.empty()) return -1;
  // When two layers share a name, the lowest index wins.
  for (size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name) return static_cast<int>(i);
  return -1;
}

std::string Layers::LayerToName(int index) const {
  return index >= 0 && index < 32 ? names_[static_cast<size_t>(index)] : std::string();
}

std::uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) const {
  std::uint32_t mask = 0;
  for (auto n : names) {
    int l = NameToLayer(n);
    // "Water" and "UI" give 1u << 4 | 1u << 5, which is 48. The unsigned 1 keeps the shift valid
    // for layer 31.
    if (l >= 0) mask |= 1u << l;
  }
  return mask;
}

}  // namespace eng
