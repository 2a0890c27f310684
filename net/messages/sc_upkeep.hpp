#pragma once
// Server messages of connection upkeep whose handlers touch nothing: the
// client sends the matching requests and ignores the answers (the push-token
// answer only writes a diagnostic line on failure).
#include "net/sc_message.hpp"

namespace OSNet {

#include "net/messages/sc_upkeep.def"

}  // namespace OSNet
