// The car catalogue file and the offer-condition rules that the connection
// manager fetches after a login.
#include <filesystem>
#include <system_error>

#include "common/prefs_keys.hpp"
#include "engine/core/log.hpp"
#include "engine/device/device.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/web/retry.hpp"
#include "engine/web/web_service.hpp"
#include "net/menu_shell.hpp"
#include "net/netwowk_data.hpp"
#include "net/start_up_screen.hpp"

namespace {

bool IsLowerHexDigest(const std::string& text) {
  return text.size() == 64 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

void RemoveFile(const std::string& path) {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}

bool FileExists(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

void DecodeCarProfiles(const std::string& path) {
  if (MenuShell* menu = MenuShell::Current()) menu->LoadingGenericCarsProfiles(path);
}

}  // namespace

std::string NetwowkData::CarProfilePath() { return (eng::device::PersistentDataPath() / "car_profile.json").string(); }

void NetwowkData::CheckFileConfigFinished(const std::string& fileHash, const std::string& fileUrl) {
  const std::string path = CarProfilePath();
  teamID = 0;
  if (FileExists(path)) {
    if (SHA256Encode(path) == fileHash) {
      DecodeCarProfiles(path);
      return;
    }
    RemoveFile(path);
  }
  if (carProfileRoutine_) StopCoroutine(carProfileRoutine_);
  carProfileRoutine_ = StartCoroutine(IEGetCarProfileFile(path, fileUrl, fileHash));
}

// Downloads until the file has the announced digest, a bounded number of
// times with growing waits; after the last failure the connection-error
// panel shows and the menu stays without a car catalogue.
eng::Routine NetwowkData::IEGetCarProfileFile(std::string filePath, std::string fileUrl, std::string strFileHash) {
  const auto& settings = world().app().settings;
  eng::RetryPolicy retry;
  retry.maxAttempts =
      static_cast<int>(std::clamp<long long>(settings.GetInt(NetSettings::kCarProfileAttempts, 3), 1, 10));
  retry.firstWaitSeconds = settings.GetDouble(NetSettings::kCarProfileFirstWait, 1.0);
  // The download checks the digest itself when it is one it can compare.
  const std::string expected = IsLowerHexDigest(strFileHash) ? strFileHash : std::string();
  for (int attempt = 1;; ++attempt) {
    auto download = eng::Web::DownloadFile(fileUrl, filePath, expected);
    co_await eng::WaitFor(download);
    if (FileExists(filePath) && SHA256Encode(filePath) == strFileHash) {
      DecodeCarProfiles(filePath);
      co_return;
    }
    RemoveFile(filePath);
    eng::Log::Warning("car_profile.json: download " + std::to_string(attempt) + " failed (" +
                      (download->error().empty() ? std::string("digest mismatch") : download->error()) + ")");
    if (!retry.CanRetry(attempt)) break;
    co_await eng::WaitSeconds(retry.WaitAfter(attempt));
  }
  eng::Log::Error("car_profile.json: no copy with the announced digest; giving up");
  ShowPopupConnectError();
}

void NetwowkData::ReloadDataCondition(const std::string& url, const std::string& hash) {
  StartCoroutine(GetRequestDataGame(url, hash));
}

// One attempt. The rules are saved only from a successful response, and the
// announced digest is stored only once they were saved, so a failed download
// is tried again at the next announcement.
eng::Routine NetwowkData::GetRequestDataGame(std::string uri, std::string hash) {
  auto request = eng::Web::GetText(uri);
  struct Release {
    std::shared_ptr<eng::TextRequest> op;
    ~Release() {
      if (op && !op->isDone()) op->Abort();
    }
  } release{request};
  co_await eng::WaitFor(request);
  if (!request->error().empty() || request->responseCode() >= 400 || request->text().empty()) {
    eng::Log::Warning("Offer conditions: download failed (" +
                      (request->error().empty() ? std::string("empty body") : request->error()) + ")");
    co_return;
  }
  try {
    // The controller is made when missing: the rules are kept.
    StartUpScreen* start = StartUpScreen::Registered();
    if (!start || !start->SaveConditionContent(request->text())) co_return;
    if (!hash.empty()) eng::PlayerPrefs::SetString(PrefsKeys::hashDataCondition, hash);
  } catch (const std::exception& e) {
    eng::Log::Error(std::string("Exception: ") + e.what());
  }
}
