#pragma once
// Client messages of start-up, login and connection upkeep: asset check,
// login, register, logout, keep-alive pings, push token, languages and the
// social sign-in link. Tokens and the device id (the login token is its
// SHA-256) are SECRET: they travel but are never logged.
#include "net/cs_message.hpp"

namespace OSNet {

#include "net/messages/cs_startup.def"

}  // namespace OSNet
