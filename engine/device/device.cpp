/*
 * Answers device questions from the current world's Application, or from defaults when the thread
 * has no world. The advertising id takes a longer path: the first request makes a per-world
 * service, which keeps each request with its due time and answers it from a network hook once that
 * time has come.
 */
#include "engine/device/device.hpp"

#include <cmath>
#include <exception>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace eng::device {
namespace {

Application* App() {
  World* world = World::Current();
  return world ? &world->app() : nullptr;
}

const DeviceInfo& Info() {
  static const DeviceInfo kDefaults;
  const Application* app = App();
  return app ? app->device : kDefaults;
}

// Holds the pending advertising id requests of one world until they are due.
class AdvertisingIdService : public Service {
 public:
  explicit AdvertisingIdService(World& world) : world_(world) {
    hook_ = world_.AddFrameHook(FramePhase::Network, [this] { DeliverDue(); });
  }
  // The hook captures this, so it must not outlive the service.
  ~AdvertisingIdService() override { world_.RemoveFrameHook(hook_); }

  void Add(std::shared_ptr<AdvertisingIdRequest> request, AdvertisingIdCallback callback) {
    double delay = world_.app().device.advertisingIdDelay;
    // An infinite delay would keep the request pending for ever, so such values count as 0. Asked
    // at time 10 with a delay of 0.5, a request is due at 10.5.
    if (!std::isfinite(delay) || delay < 0) delay = 0;
    pending_.push_back({world_.clock().time + delay, std::move(request), std::move(callback)});
  }

 private:
  struct Pending {
    double due;
    std::shared_ptr<AdvertisingIdRequest> request;
    AdvertisingIdCallback callback;
  };

  // Due requests are answered in the frame after they were asked at the
  // earliest, never inside the request call.
  void DeliverDue() {
    const double now = world_.clock().time;
    // Due requests move to a local list first: a listener may ask for the id again, and Add would
    // then grow pending_ during the walk. That new request waits for a later run.
    std::vector<Pending> due;
    std::erase_if(pending_, [&](Pending& p) {
      if (p.due > now) return false;
      due.push_back(std::move(p));
      return true;
    });
    const std::string& id = world_.app().device.advertisingId;
    for (auto& p : due) {
      p.request->advertisingId = id;
      p.request->trackingEnabled = !id.empty();
      try {  // one failing listener must not hold back the others
        // The fields are filled in before Complete, so whoever it notifies can read them. If it
        // throws, this request's own callback is skipped.
        p.request->Complete();
        if (p.callback) p.callback(p.request->advertisingId, p.request->trackingEnabled);
      } catch (const std::exception& e) {
        Log::Error(std::string("advertising id listener failed: ") + e.what());
      } catch (...) {
        Log::Error("advertising id listener failed");
      }
    }
  }

  World& world_;
  int hook_ = 0;
  std::vector<Pending> pending_;
};

}  // namespace

std::shared_ptr<AdvertisingIdRequest> RequestAdvertisingId(AdvertisingIdCallback callback) {
  auto request = std::make_shared<AdvertisingIdRequest>();
  World* world = World::Current();
  // With no world there is no frame to deliver in: the request completes at once and the callback
  // is not called.
  if (!world) {
    request->Complete("no world");
    return request;
  }
  world->service<AdvertisingIdService>().Add(request, std::move(callback));
  return request;
}

Reachability InternetReachability() {
  // The device description has one yes-or-no flag, so the carrier network value is not given here.
  return Info().reachable ? Reachability::ReachableViaLocalAreaNetwork : Reachability::NotReachable;
}

std::string Platform() { return Info().platform; }
bool IsIPhone() { return Info().isIPhone; }
std::string AppVersion() { return Info().appVersion; }
std::string AppIdentifier() { return Info().appIdentifier; }
std::string DeviceModel() { return Info().deviceModel; }
std::string SystemLanguage() { return Info().systemLanguage; }

std::filesystem::path PersistentDataPath() {
  const Application* app = App();
  return app ? app->persistentDataPath : std::filesystem::path{};
}

void OpenURL(std::string url) {
  if (Application* app = App()) app->OpenURL(std::move(url));
}

void Quit() {
  if (World* world = World::Current()) world->Quit();
}

void SetLogEnabled(bool enabled) {
  // The flag is kept only when there is a world; the Log switch is set either way.
  if (Application* app = App()) app->logEnabled = enabled;
  Log::SetEnabled(enabled);
}

void DisableVSync() {
  if (Application* app = App()) app->vSyncCount = 0;
}

void SetTargetFrameRate(int framesPerSecond) {
  if (Application* app = App()) app->targetFrameRate = framesPerSecond;
}

}  // namespace eng::device
