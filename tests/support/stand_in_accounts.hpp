#pragma once
// The user the stand-in game server (server/scenarios/default.js) gives a
// device: its id and name come from a hash of the device's login token (the
// SHA-256 of the device id), so no part of the token shows in a log.
#include <string>

#include "engine/crypto/sha256.hpp"

namespace cbtest {

inline std::string StandInUid(const std::string& deviceId) {
  return "u" + eng::crypto::Sha256Hex(eng::crypto::Sha256Hex(deviceId)).substr(0, 12);
}
inline std::string StandInName(const std::string& deviceId) {
  return "Player" + eng::crypto::Sha256Hex(eng::crypto::Sha256Hex(deviceId)).substr(0, 4);
}

}  // namespace cbtest
