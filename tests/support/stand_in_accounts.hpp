#pragma once
// The user the stand-in game server gave a device. Its ids are its own (it
// counts its users; nothing of the device's login token goes into them), so
// the tests read a device's id from what the client sent after logging in.
#include <string>
#include <vector>

#include "tests/support/stand_in_server.hpp"

namespace cbtest {

// The "uid" of the first request that names one on the connection of the
// last "login2" with `deviceId`; empty when there is none yet.
inline std::string StandInUid(const std::vector<ReceivedEvent>& received, const std::string& deviceId) {
  std::string sid, uid;
  for (const ReceivedEvent& e : received) {
    if (!e.data.is_object()) continue;
    if (e.event == "login2") {
      if (e.data.value("deviceId", "") == deviceId) {
        sid = e.sid;
        uid.clear();
      }
      continue;
    }
    if (uid.empty() && !sid.empty() && e.sid == sid) {
      const auto named = e.data.find("uid");
      if (named != e.data.end() && named->is_string()) uid = named->get<std::string>();
    }
  }
  return uid;
}

// The name the stand-in gives a new user of id `uid` ("u" and its number):
// "Player" and the same number.
inline std::string StandInNameOf(const std::string& uid) { return "Player" + uid.substr(uid.empty() ? 0 : 1); }

}  // namespace cbtest
