/*
 * Logs why the push token was refused. Status 0 is the failure case here, and unlisted error types
 * are dropped silently.
 */
#include "net/messages/sc_upkeep.hpp"

#include "net/reactions.hpp"

#include "engine/core/log.hpp"

namespace OSNet {

void SCNotiToken::OnData() {
  if (status != 0) return;
  switch (typeError) {
    case 1: eng::Log::Info("noti_token: the sent data is malformed"); break;
    case 2: eng::Log::Info("noti_token: the user's device was not found"); break;
    case 3: eng::Log::Info("noti_token: server error"); break;
    default: break;
  }
}

}  // namespace OSNet
