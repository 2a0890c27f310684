#pragma once
// The health component of a player's car; its presence marks an object
// tagged "Player" as a player car (the battle report counts those).
#include "engine/core/world.hpp"

class HealthPlayer : public eng::Component {};
