#pragma once
// What the game asks of the device, over the current world's Application
// (engine/core/application.hpp): its description comes from DeviceInfo, and
// the requests (open an address, quit, log, frame pacing) are recorded there
// for the runner. Without a current world the queries give the defaults of
// DeviceInfo and the requests do nothing.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/async_operation.hpp"

namespace eng::device {

// The advertising id, delivered DeviceInfo::advertisingIdDelay seconds of
// game time after the request (in the network phase of a frame). An empty id
// means the device has none; trackingEnabled is then false.
class AdvertisingIdRequest : public AsyncOperation {
 public:
  std::string advertisingId;
  bool trackingEnabled = false;
};

using AdvertisingIdCallback = std::function<void(const std::string& advertisingId, bool trackingEnabled)>;

std::shared_ptr<AdvertisingIdRequest> RequestAdvertisingId(AdvertisingIdCallback callback = {});

enum class Reachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };
Reachability InternetReachability();

std::string Platform();  // "Android", "IPhonePlayer", ...
bool IsIPhone();
std::string AppVersion();
std::string AppIdentifier();
std::string DeviceModel();
std::string SystemLanguage();  // "English", "Vietnamese", ...
std::filesystem::path PersistentDataPath();

// Recorded in Application::openedUrls.
void OpenURL(std::string url);
// World::Quit: the quit request and every component's quit hook.
void Quit();
// The engine log of this client on or off.
void SetLogEnabled(bool enabled);
// Frame pacing: no vertical sync, and the target frame rate (-1: the platform's).
void DisableVSync();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace eng::device
