#pragma once
// Server messages of the car collection, the garage and its repair slots, the
// car upgrade, the idle auto bonus, the daily login, the rewarded-video
// counter and the gift code.
#include "data/records/car_records.hpp"
#include "net/sc_message.hpp"

#include <optional>
#include <string_view>

#include "data/json_reader.hpp"

namespace OSNet {

#include "net/messages/sc_garage.def"

}  // namespace OSNet
