#pragma once
// The objects of one level of the arena, as the scene lists them.
#include <vector>

#include "engine/core/world.hpp"

struct ObjectLevel {
  std::vector<eng::Ref<eng::GameObject>> listObject;
};
