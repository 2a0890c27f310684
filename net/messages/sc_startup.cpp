/*
 * Routes re-login, logout and notification replies to the live NetwowkData instance, and does
 * nothing when there is none.
 */
#include "net/messages/sc_startup.hpp"

#include "net/reactions.hpp"

#include "common/manage_event_log.hpp"
#include "net/netwowk_data.hpp"

namespace OSNet {

void SCReLogin2::OnData() {
  NetwowkData* net = NetwowkData::instance_.get();
  if (!net) return;
  // Success resumes the login; any other status starts the reconnect path, and each outcome is
  // logged as its own event.
  if (status == 1) {
    net->LoginStart(false);
    if (ManageEventLog* log = ManageEventLog::Instance()) log->SendReconnectQelServer();
  } else {
    net->ReConnectData();
    if (ManageEventLog* log = ManageEventLog::Instance()) log->SendReconnectQelServerFailed();
  }
}

// Whatever the status: only a notice naming the own user logs out.
void SCLogout2::OnData() {
  NetwowkData* net = NetwowkData::instance_.get();
  if (net && uId && *uId == *NetwowkData::uid) net->LoggedOut();
}

void SCNotification::OnData() {
  if (status != 1) return;
  // A notice without content is passed on as an empty string.
  if (NetwowkData* net = NetwowkData::instance_.get()) net->OnNotification(type, content.value_or(std::string()));
}

}  // namespace OSNet
