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

// Hands a catalogue file to the menu; false when the menu is up and could not
// decode it. Without a menu there is nothing to fill, and a file with the
// right digest is kept for the next check.
bool DecodeCarProfiles(const std::string& path) {
  MenuShell* menu = MenuShell::Current();
  return !menu || menu->LoadingGenericCarsProfiles(path);
}

// Where a download waits until its digest and content were checked.
std::string IncomingPath(const std::string& path) { return path + ".download"; }

}  // namespace

std::string NetwowkData::CarProfilePath() { return (eng::device::PersistentDataPath() / "car_profile.json").string(); }

void NetwowkData::CheckFileConfigFinished(const std::string& fileHash, const std::string& fileUrl) {
  const std::string path = CarProfilePath();
  teamID = 0;
  if (FileExists(path) && SHA256Encode(path) == fileHash && DecodeCarProfiles(path)) return;
  // A copy with another digest stays until a download with the announced one
  // replaces it, so a bad announcement never costs the good catalogue.
  if (carProfileRoutine_) StopCoroutine(carProfileRoutine_);
  carProfileRoutine_ = StartCoroutine(IEGetCarProfileFile(path, fileUrl, fileHash));
}

// Downloads beside the kept copy until a file has the announced digest and
// decodes, a bounded number of times with growing waits; only such a file is
// renamed over the copy. After the last failure the connection-error panel
// shows, and the copy kept from an earlier run, if any, still fills the
// catalogue.
eng::Routine NetwowkData::IEGetCarProfileFile(std::string filePath, std::string fileUrl, std::string strFileHash) {
  const auto& settings = world().app().settings;
  eng::RetryPolicy retry;
  retry.maxAttempts =
      static_cast<int>(std::clamp<long long>(settings.GetInt(NetSettings::kCarProfileAttempts, 3), 1, 10));
  retry.firstWaitSeconds = settings.GetDouble(NetSettings::kCarProfileFirstWait, 1.0);
  // The download checks the digest itself when it is one it can compare.
  const std::string expected = IsLowerHexDigest(strFileHash) ? strFileHash : std::string();
  const std::string incoming = IncomingPath(filePath);
  for (int attempt = 1;; ++attempt) {
    auto download = eng::Web::DownloadFile(fileUrl, incoming, expected);
    co_await eng::WaitFor(download);
    std::string failure = download->error();
    if (failure.empty() && !(FileExists(incoming) && SHA256Encode(incoming) == strFileHash))
      failure = "digest mismatch";
    if (failure.empty() && !DecodeCarProfiles(incoming)) failure = "not a car catalogue";
    if (failure.empty()) {
      std::error_code ec;
      std::filesystem::rename(incoming, filePath, ec);
      if (ec) eng::Log::Error("car_profile.json: the new copy cannot replace the old one: " + ec.message());
      co_return;
    }
    RemoveFile(incoming);
    eng::Log::Warning("car_profile.json: download " + std::to_string(attempt) + " failed (" + failure + ")");
    if (!retry.CanRetry(attempt)) break;
    co_await eng::WaitSeconds(retry.WaitAfter(attempt));
  }
  eng::Log::Error("car_profile.json: no usable copy with the announced digest; giving up");
  if (FileExists(filePath) && SHA256Encode(filePath) != strFileHash) {
    eng::Log::Warning("car_profile.json: the catalogue is read from the copy kept on the device");
    DecodeCarProfiles(filePath);
  }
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
