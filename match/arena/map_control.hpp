#pragma once
// An editing aid: marks the geometry under the listed objects as static.
// The engine keeps no static flag on its objects, so the walk visits every
// object depth first and marks nothing; match code never calls it.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"

class MapControl : public eng::Component {
 public:
  std::vector<eng::Ref<eng::GameObject>> ListObjoStatic;

  void SetstaticobjectMap();
  void setallstatic(eng::Transform& transform);
};
