/*
 * Names the car layers in a layer table and finds hidden layers by name, not by slot number, so
 * lookups still work where a layer sits in another slot.
 */
#include "car/driving/car_layers.hpp"

namespace {

constexpr int kPlayerSlot = 8;
constexpr int kMiniMapSlot = 9;
constexpr int kFirstChildHidenSlot = 26;

// A name already defined or a slot already taken leaves the table unchanged.
void DefineIfMissing(eng::Layers& layers, int slot, const std::string& name) {
  if (layers.NameToLayer(name) < 0 && layers.LayerToName(slot).empty()) layers.Define(slot, name);
}

}  // namespace

void DefineCarLayers(eng::Layers& layers) {
  DefineIfMissing(layers, kPlayerSlot, "Player");
  DefineIfMissing(layers, kMiniMapSlot, "tagetMiniMap");
  // Areas 1 to 6 take slots 26 to 31.
  for (int n = 1; n <= kHidingAreas; ++n) DefineIfMissing(layers, kFirstChildHidenSlot + n - 1, ChildHidenName(n));
}

int ChildHidenLayerOf(const eng::Layers& layers, int areaLayer) {
  const std::string name = layers.LayerToName(areaLayer);
  for (int n = 1; n <= kHidingAreas; ++n)
    if (name == "Hiden" + std::to_string(n)) return layers.NameToLayer(ChildHidenName(n));
  return -1;
}

bool IsChildHidenLayer(const eng::Layers& layers, int layer) {
  // The layer >= 0 test keeps -1 from matching a name the table lacks.
  for (int n = 1; n <= kHidingAreas; ++n)
    if (layer >= 0 && layers.NameToLayer(ChildHidenName(n)) == layer) return true;
  return false;
}
