#pragma once
// Client messages of the car profile, wallet refresh, home chest slots,
// profile history and favourites, rename and the skill list.
#include "net/cs_message.hpp"

#include <cstdint>
#include <utility>

namespace OSNet {

#include "net/messages/cs_profile.def"

}  // namespace OSNet
