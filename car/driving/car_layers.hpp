#pragma once
// The render layers of the cars: "Player", "tagetMiniMap" and the hidden
// layers "ChildHiden1".."ChildHiden6" that a car takes inside the hiding
// area on layer "Hiden1".."Hiden6".
#include <string>

#include "engine/core/layers.hpp"

inline constexpr int kHidingAreas = 6;

inline std::string ChildHidenName(int area) { return "ChildHiden" + std::to_string(area); }
// Names the car layers the world's table lacks, each in its usual free slot.
void DefineCarLayers(eng::Layers& layers);
// The hidden layer for a hiding area's layer; -1 for any other layer.
int ChildHidenLayerOf(const eng::Layers& layers, int areaLayer);
bool IsChildHidenLayer(const eng::Layers& layers, int layer);
