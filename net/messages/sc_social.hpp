#pragma once
// Server messages of tasks, trophies, rankings, mail and friends.
#include "data/records/account_records.hpp"
#include "net/sc_message.hpp"

#include <memory>
#include <string_view>

namespace OSNet {

#include "net/messages/sc_social.def"

}  // namespace OSNet
