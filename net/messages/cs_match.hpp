#pragma once
// Client messages of free-for-all and team matches: room placement, master
// client, bots, end of battle, team rooms and invitations. Id lists inside
// text fields are written "[3,7,12]" (see data/text/id_list.hpp); the bot and
// car lists are JSON texts built by their senders.
#include "net/cs_message.hpp"

#include <utility>

namespace OSNet {

#include "net/messages/cs_match.def"

}  // namespace OSNet
