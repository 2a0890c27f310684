#include "match/arena/map_control.hpp"

#include "engine/core/game_object.hpp"

void MapControl::SetstaticobjectMap() {
  for (const auto& entry : ListObjoStatic)
    if (eng::GameObject* object = entry.get()) setallstatic(object->transform());
}

void MapControl::setallstatic(eng::Transform& transform) {
  // Nothing to mark on the object itself: the engine has no static flag.
  for (eng::Transform* child : transform.children()) setallstatic(*child);
}
