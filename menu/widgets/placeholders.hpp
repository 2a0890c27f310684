#pragma once
// Components that only give the menu scene a named object to attach to.
#include "common/singleton.hpp"
#include "engine/core/world.hpp"

class ControlTabHome : public eng::Component {};
class ControlSetting : public eng::Component {};
class PositionObject : public Singleton<PositionObject> {};
