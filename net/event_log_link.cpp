/*
 * Registers a callback, so uid is read when it runs, not at registration.
 */
#include "net/event_log_link.hpp"

#include "common/manage_event_log.hpp"
#include "net/netwowk_data.hpp"

void RegisterEventLogUserId() {
  ManageEventLog::SetUserIdSource([] { return *NetwowkData::uid; });
}
