#pragma once
// Server messages of free-for-all placement, rooms, bots, the master client,
// team rooms, team battles and invitations. Their handlers hand the data to
// the room launcher, the match manager, the match rosters, the mode choice,
// the team lobby and the menu shell, each only when it exists in the scene.
#include "data/records/account_records.hpp"
#include "net/sc_message.hpp"

#include <cstdint>
#include <memory>

namespace OSNet {

#include "net/messages/sc_match.def"

}  // namespace OSNet
