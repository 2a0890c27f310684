#pragma once
// What one client knows of its device and installation: folders, device
// information (given by settings, the runner or tests), opened addresses and
// the quit request.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/settings.hpp"

namespace eng {

struct DeviceInfo {
  // The advertising id the device reports; empty means none. It arrives
  // advertisingIdDelay seconds after it is asked for.
  std::string advertisingId;
  double advertisingIdDelay = 0;
  std::string systemLanguage = "English";
  bool reachable = true;
  bool isIPhone = false;
  std::string platform = "Android";
  std::string appVersion = "1.0.0";
  std::string appIdentifier = "com.carbattle.client";
  std::string deviceModel = "Headless";
};

struct Application {
  std::filesystem::path persistentDataPath;  // the client's own data folder
  std::filesystem::path contentPath;         // shipped resources
  DeviceInfo device;
  Settings settings;
  std::vector<std::string> openedUrls;
  bool quitRequested = false;
  bool logEnabled = true;
  int targetFrameRate = -1;
  int vSyncCount = 1;

  void OpenURL(std::string url) { openedUrls.push_back(std::move(url)); }
};

}  // namespace eng
