#pragma once
// Analytics kit stand-in: records every event (with 64-bit integer or text
// parameters), the user id and user properties, in call order. The start-up
// dependency check is answered on a worker thread and its continuation is
// handed to the main loop.
//
// Settings: "kits.analytics.dependencyStatus" (text, one of the status
// names below, default "Available").
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "engine/core/world.hpp"
#include "platform/kits/main_loop.hpp"

namespace plat::kits {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdating,
  UnavailableUpdaterequired,
  UnavailableOther,
};
const char* ToString(DependencyStatus s);
DependencyStatus DependencyStatusFromString(std::string_view s);  // unknown names: UnavailableOther

struct AnalyticsParameter {
  std::string name;
  std::variant<std::int64_t, std::string> value;
  AnalyticsParameter(std::string n, std::int64_t v) : name(std::move(n)), value(v) {}
  AnalyticsParameter(std::string n, int v) : name(std::move(n)), value(std::int64_t{v}) {}
  AnalyticsParameter(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
  AnalyticsParameter(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}
  bool operator==(const AnalyticsParameter&) const = default;
};

struct AnalyticsRecord {
  enum class Kind { Event, UserId, UserProperty, PushToken };
  Kind kind = Kind::Event;
  std::string name;  // event or property name
  std::vector<AnalyticsParameter> parameters;
  std::string value;  // user id, property value (push tokens are not kept in clear)
};

class AnalyticsKit : public eng::Service {
 public:
  explicit AnalyticsKit(eng::World& world);
  ~AnalyticsKit() override;

  // Starts the check on a worker thread; the continuation runs on the main loop.
  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation);
  // The kit's default application object, made by the continuation when all is available.
  void CreateDefaultApp() { appCreated_ = true; }
  bool appCreated() const { return appCreated_; }

  void LogEvent(std::string name);
  void LogEvent(std::string name, std::string parameter, std::int64_t value);
  void LogEvent(std::string name, std::string parameter, std::string value);
  void LogEvent(std::string name, std::vector<AnalyticsParameter> parameters);
  void SetUserId(std::string id);
  void SetUserProperty(std::string name, std::string value);
  // The push-token service: the token arrives on the main loop after a frame.
  void RequestPushToken(std::function<void(const std::string&)> onToken);

  const std::vector<AnalyticsRecord>& journal() const { return journal_; }
  std::vector<AnalyticsRecord> events() const;
  const std::string& userId() const { return userId_; }
  const std::map<std::string, std::string>& userProperties() const { return properties_; }
  void ClearJournal() { journal_.clear(); }
  // Every record as it is made (the runner's event log).
  std::function<void(const AnalyticsRecord&)> onRecord;
  // The thread that answered the last dependency check (tests).
  std::thread::id lastCheckThread() const { return checkThread_; }

 private:
  void Record(AnalyticsRecord r);
  eng::World& world_;
  MainLoop& loop_;
  std::vector<AnalyticsRecord> journal_;
  std::string userId_;
  std::map<std::string, std::string> properties_;
  bool appCreated_ = false;
  std::vector<std::thread> workers_;
  std::thread::id checkThread_;
};

}  // namespace plat::kits
