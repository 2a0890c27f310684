/*
 * Keeps a journal of events, user data and push-token requests in call order, and answers the
 * dependency check. Logging calls end in Record, which stores the entry and then tells the
 * onRecord sink. Answers to asynchronous requests are posted to the main loop. The worker thread
 * touches only its promise, and the journal has no lock, so the kit's methods belong on one
 * thread.
 */
#include "platform/kits/analytics.hpp"

#include <array>
#include <future>
#include <memory>

namespace plat::kits {

namespace {
// The order must match DependencyStatus: ToString uses the enum value as an index here, and the
// parser casts the index back.
constexpr std::array kStatusNames{"Available",
                                  "UnavailableDisabled",
                                  "UnavailableInvalid",
                                  "UnavailableMissing",
                                  "UnavailablePermission",
                                  "UnavailableUpdating",
                                  "UnavailableUpdaterequired",
                                  "UnavailableOther"};
}

const char* ToString(DependencyStatus s) { return kStatusNames[static_cast<std::size_t>(s)]; }

// The match is exact and case-sensitive, so "available" gives UnavailableOther.
DependencyStatus DependencyStatusFromString(std::string_view s) {
  for (std::size_t i = 0; i < kStatusNames.size(); ++i)
    if (s == kStatusNames[i]) return static_cast<DependencyStatus>(i);
  return DependencyStatus::UnavailableOther;
}

AnalyticsKit::AnalyticsKit(eng::World& world) : world_(world), loop_(world.service<MainLoop>()) {}

// Destroying a std::thread that is still joinable ends the program, so each worker is joined
// first. Finished workers also stay in the list until then.
AnalyticsKit::~AnalyticsKit() {
  for (auto& w : workers_)
    if (w.joinable()) w.join();
}

void AnalyticsKit::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) {
  // The setting is read on the calling thread, so the worker needs no access to the world.
  const DependencyStatus status =
      DependencyStatusFromString(world_.app().settings.GetString("kits.analytics.dependencyStatus", "Available"));
  using Answer = std::pair<DependencyStatus, std::thread::id>;
  auto answer = std::make_shared<std::promise<Answer>>();
  // Unlike std::future, a shared_future can be copied, which keeps the posted callback copyable as
  // a std::function requires.
  std::shared_future<Answer> future = answer->get_future().share();
  // The check runs on a worker thread; its answer is handed to the main loop
  // at the next network phase (waiting there for the worker if it is still
  // busy), so the frame it arrives in is the same on every run.
  workers_.emplace_back([answer, status] { answer->set_value({status, std::this_thread::get_id()}); });
  loop_.Post([this, future, fn = std::move(continuation)] {
    auto [result, worker] = future.get();
    // The worker's id travels with the answer and is stored here, so the member is not written
    // from the worker.
    checkThread_ = worker;
    SafeCall("dependency check continuation", fn, result);
  });
}

// The record is stored before the sink is called, so a sink that reads the journal finds it there.
void AnalyticsKit::Record(AnalyticsRecord r) {
  journal_.push_back(std::move(r));
  if (onRecord) SafeCall("analytics record sink", onRecord, journal_.back());
}

// The short forms all build a parameter list and go through the last overload, so its check for an
// empty name covers them too.
void AnalyticsKit::LogEvent(std::string name) { LogEvent(std::move(name), std::vector<AnalyticsParameter>{}); }

void AnalyticsKit::LogEvent(std::string name, std::string parameter, std::int64_t value) {
  LogEvent(std::move(name), std::vector<AnalyticsParameter>{{std::move(parameter), value}});
}

void AnalyticsKit::LogEvent(std::string name, std::string parameter, std::string value) {
  LogEvent(std::move(name), std::vector<AnalyticsParameter>{{std::move(parameter), std::move(value)}});
}

void AnalyticsKit::LogEvent(std::string name, std::vector<AnalyticsParameter> parameters) {
  // A nameless event reaches neither the journal nor the sink.
  if (name.empty()) {
    eng::Log::Warning("analytics: an event without a name is not logged");
    return;
  }
  Record({AnalyticsRecord::Kind::Event, std::move(name), std::move(parameters), {}});
}

void AnalyticsKit::SetUserId(std::string id) {
  // The copy must come before the move into the record below. A later id replaces this one, while
  // the journal keeps both.
  userId_ = id;
  Record({AnalyticsRecord::Kind::UserId, "user_id", {}, std::move(id)});
}

void AnalyticsKit::SetUserProperty(std::string name, std::string value) {
  // The name is copied as the key before it is moved. Setting a property again overwrites the map
  // entry but adds another record.
  properties_[name] = value;
  Record({AnalyticsRecord::Kind::UserProperty, std::move(name), {}, std::move(value)});
}

void AnalyticsKit::RequestPushToken(std::function<void(const std::string&)> onToken) {
  const std::string token = world_.app().settings.GetString("kits.push.token", "push-token-0001");
  // The journal notes the request with a mask in place of the token; the token itself goes only to
  // the callback.
  Record({AnalyticsRecord::Kind::PushToken, "push_token", {}, "***"});
  loop_.Post([token, fn = std::move(onToken)] { SafeCall("push token callback", fn, token); });
}

// Returns copies, so the result stays valid after the journal is cleared.
std::vector<AnalyticsRecord> AnalyticsKit::events() const {
  std::vector<AnalyticsRecord> out;
  for (auto& r : journal_)
    if (r.kind == AnalyticsRecord::Kind::Event) out.push_back(r);
  return out;
}

}  // namespace plat::kits
