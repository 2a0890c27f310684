#pragma once
// Server messages of connection upkeep whose handlers touch nothing: the
// client sends the matching requests and ignores the answers (the push-token
// answer only writes a diagnostic line on failure).
#include "net/sc_message.hpp"

namespace OSNet {

class SCLogout final : public SCMessage {
 public:
  CB_SC_MESSAGE(SCLogout, "logout")
  void OnData() override {}
};

class SCPingMaster final : public SCMessage {
 public:
  CB_SC_MESSAGE(SCPingMaster, "ping_master")
  void OnData() override {}
};

class SCPingPhoton final : public SCMessage {
 public:
  CB_SC_MESSAGE(SCPingPhoton, "ping_photon")
  void OnData() override {}
};

class SCLanguageUpdate final : public SCMessage {
 public:
  CB_SC_MESSAGE(SCLanguageUpdate, "language_update")
  void OnData() override {}
};

// On status 0, one diagnostic line per `typeError`: 1 malformed data, 2 the
// device was not found, 3 an unspecified server error.
class SCNotiToken final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCNotiToken, "noti_token",
    F(int, typeError))
  // clang-format on
  void OnData() override;
};

}  // namespace OSNet
