#pragma once
// Server messages of the car-profile check, the wallet, the chest slots, the
// profile tab, renaming, level-up, the skill list and the task badges.
#include "data/records/account_records.hpp"
#include "data/records/car_records.hpp"
#include "engine/core/per_world.hpp"
#include "net/sc_message.hpp"

#include <memory>

namespace OSNet {

#include "net/messages/sc_profile.def"

}  // namespace OSNet
