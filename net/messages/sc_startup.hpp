#pragma once
// Server messages of start-up, login and connection upkeep: the asset check,
// login, re-login, logout, register, keep-alive answer, notices, languages
// and the social sign-in link. Handlers act only on what lives in the
// current scene.
#include <memory>

#include "data/records/account_records.hpp"
#include "net/sc_message.hpp"

namespace OSNet {

#include "net/messages/sc_startup.def"

}  // namespace OSNet
