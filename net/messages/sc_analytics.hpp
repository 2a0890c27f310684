#pragma once
// Analytics events logged by the server-message handlers.
// Minimal: the events are written to the engine log until the analytics
// event log (ManageEventLog) offers them; replace the body then.
#include <string>
#include <string_view>

#include "engine/core/log.hpp"

namespace OSNet {

inline void LogAnalyticsEvent(std::string_view name, std::string_view details = {}) {
  eng::Log::Info("analytics event " + std::string(name) + (details.empty() ? "" : " " + std::string(details)));
}

}  // namespace OSNet
