/*
 * Serves bundle requests from a folder of files, with index_ recording which version each key
 * holds, and downloads what is missing. Download tries ServeCached first; otherwise the file
 * arrives under a temporary name, and Downloaded parses it, renames it into place and records its
 * version. Cache hits and requests made while the cache is not ready wait in served_ until the
 * Network frame hook runs DeliverServed. Changes to cached entries are written to the index file
 * at once, for the next run to load.
 */
#include "engine/assets/bundle_cache.hpp"

#include <algorithm>
#include <exception>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/bounded_json.hpp"
#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "engine/crypto/sha256.hpp"
#include "engine/web/web_service.hpp"

namespace eng {
namespace {

constexpr long long kDefaultMaxBytes = 64LL * 1024 * 1024;

std::string ForLog(const std::string& url) { return WebService::AddressForLog(url); }

void Remove(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::remove(path, ec);
}

}  // namespace

// The count comes live from the download until the request is done, then from the figure that
// Downloaded or ServeCached stored.
std::uint64_t BundleRequest::downloadedBytes() const {
  if (download_ && !isDone()) return download_->downloadedBytes();
  return downloadedBytes_;
}

BundleCache::BundleCache(World& world) : world_(world) {
  world_.service<WebService>();  // made first, so that it outlives this cache
  folder_ = world_.app().persistentDataPath / kFolderName;
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  if (ec) {
    Log::Error("Bundle cache folder " + folder_.string() + " cannot be made: " + ec.message());
  } else {
    LoadIndex();
    ready_ = true;
  }
  // Hooked even when the folder could not be made, because requests are then queued in served_ and
  // fail through DeliverServed.
  hook_ = world_.AddFrameHook(FramePhase::Network, [this] { DeliverServed(); });
}

BundleCache::~BundleCache() { world_.RemoveFrameHook(hook_); }

// A key may be an address, so its hash gives a plain file name; 32 hex digits keep 128 bits of it.
// The version is not part of the name, so a new version takes over the old one's file.
std::filesystem::path BundleCache::FileFor(std::string_view key) const {
  return folder_ / (crypto::Sha256Hex(key).substr(0, 32) + ".bundle");
}

void BundleCache::LoadIndex() {
  index_.clear();
  const auto text = ReadFile(folder_ / kIndexName);
  if (!text) return;
  const auto json = ParseJson(*text).value_or(nlohmann::json());
  if (!json.is_object()) {
    Log::Warning("Bundle cache index is unreadable; starting empty");
    return;
  }
  for (const auto& [url, version] : json.items()) {
    if (!version.is_number_integer()) continue;
    const auto v = version.get<long long>();
    // Checked as long long, since narrowing first could turn 4294967297 into version 1.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) continue;
    index_[url] = static_cast<int>(v);
  }
}

void BundleCache::SaveIndex() const {
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [url, version] : index_) json[url] = version;
  if (!WriteFileAtomically(folder_ / kIndexName, json.dump(2))) Log::Warning("Bundle cache index could not be written");
}

void BundleCache::Forget(const std::string& key) {
  if (index_.erase(key) == 0) return;
  Remove(FileFor(key));
  SaveIndex();
}

// Versions must be equal, not just recent enough: with 3 cached, asking for 2 is a miss as well.
bool BundleCache::IsCached(std::string_view key, int version) const {
  const auto it = index_.find(key);
  return it != index_.end() && it->second == version;
}

void BundleCache::Retain(const std::vector<std::string>& keys) {
  if (!ready_) return;
  const std::size_t before = index_.size();
  std::erase_if(index_,
                [&keys](const auto& entry) { return std::find(keys.begin(), keys.end(), entry.first) == keys.end(); });
  std::set<std::filesystem::path> kept = {folder_ / kIndexName};
  for (const auto& [key, version] : index_) kept.insert(FileFor(key));
  std::error_code ec;
  // Collected first and removed afterwards, so the folder does not change while the iterator walks
  // it.
  std::vector<std::filesystem::path> stray;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, ec))
    if (entry.is_regular_file() && !kept.contains(entry.path())) stray.push_back(entry.path());
  for (const auto& path : stray) Remove(path);
  if (index_.size() != before) SaveIndex();
  if (!stray.empty())
    Log::Info("Bundle cache: removed " + std::to_string(stray.size()) + " file(s) that no bundle list names");
}

void BundleCache::ClearCache() {
  for (const auto& [key, version] : index_) Remove(FileFor(key));
  index_.clear();
  SaveIndex();
}

void BundleCache::Fail(BundleRequest& request, std::string error) {
  Log::Error("Asset bundle \"" + ForLog(request.url()) + "\" version " + std::to_string(request.version()) + ": " +
             error);
  request.Complete(std::move(error));
}

// A missing or corrupt file is forgotten and reported as not cached, so Download goes on to fetch
// it again.
bool BundleCache::ServeCached(const std::shared_ptr<BundleRequest>& request) {
  if (!IsCached(request->key(), request->version())) return false;
  const auto text = ReadFile(FileFor(request->key()));
  auto parsed = text ? AssetBundle::Parse(*text) : AssetBundle::Parsed{nullptr, "cached file is missing"};
  if (!parsed.bundle) {
    Log::Warning("Cached asset bundle \"" + ForLog(request->url()) + "\" dropped: " + parsed.error);
    Forget(request->key());
    return false;
  }
  request->fromCache_ = true;
  request->downloadedBytes_ = text->size();
  request->bundle_ = std::move(parsed.bundle);
  // Queued rather than completed here, so the caller can attach callbacks to the returned request
  // first.
  served_.emplace_back(request, std::string{});
  return true;
}

std::shared_ptr<BundleRequest> BundleCache::Download(std::string url, int version, std::string key) {
  if (key.empty()) key = url;
  auto request = std::make_shared<BundleRequest>(std::move(url), version, std::move(key));
  if (!ready_) {
    served_.emplace_back(request, "bundle cache is not ready");
    return request;
  }
  if (ServeCached(request)) return request;

  // Arrives beside the cached file and replaces it only once it reads as a bundle.
  auto incoming = FileFor(request->key());
  incoming += ".download";
  const long long maxBytes = world_.app().settings.GetInt(kMaxBytesSetting, kDefaultMaxBytes);
  WebRequestOptions options;
  // Zero or a negative setting means the default; cast directly, -1 would become a huge limit.
  options.maxBytes = static_cast<std::uint64_t>(maxBytes > 0 ? maxBytes : kDefaultMaxBytes);
  request->download_ = world_.service<WebService>().DownloadFile(request->url(), incoming, {}, options);
  // The request owns the download, so a strong reference to it in this callback would form a
  // cycle. The alive_ check covers a cache destroyed before the download ends.
  request->download_->OnCompleted([this, alive = std::weak_ptr<bool>(alive_),
                                   weak = std::weak_ptr<BundleRequest>(request), incoming](AsyncOperation&) {
    auto held = weak.lock();
    if (!alive.expired() && held) Downloaded(*held, incoming);
  });
  return request;
}

void BundleCache::Downloaded(BundleRequest& request, const std::filesystem::path& incoming) {
  const auto& download = *request.download_;
  request.downloadedBytes_ = download.downloadedBytes();
  if (!download.error().empty()) return Fail(request, "download failed: " + download.error());

  const auto text = ReadFile(incoming);
  auto parsed = text ? AssetBundle::Parse(*text) : AssetBundle::Parsed{nullptr, "downloaded file cannot be read"};
  if (!parsed.bundle) {
    Remove(incoming);
    return Fail(request, "corrupt bundle: " + parsed.error);
  }
  std::error_code ec;
  // Renamed before the index is updated, so a new version is recorded only once its file is in
  // place. If renaming fails, the caller still gets the bundle parsed above and only the caching
  // is lost.
  std::filesystem::rename(incoming, FileFor(request.key()), ec);
  if (ec) {
    Log::Warning("Asset bundle \"" + ForLog(request.url()) + "\" not cached: " + ec.message());
    Remove(incoming);
  } else {
    index_[request.key()] = request.version();
    SaveIndex();
  }
  request.bundle_ = std::move(parsed.bundle);
  request.Complete();
}

void BundleCache::DeliverServed() {
  // Taken out of served_ first: a callback may call Download and append to it, which could
  // invalidate a loop over the member. Such additions wait for the next run.
  auto served = std::exchange(served_, {});
  for (auto& [request, error] : served) {
    try {  // a throwing callback must not hold back the other requests
      if (!error.empty()) {
        Fail(*request, std::move(error));
      } else {
        request->Complete();
      }
    } catch (const std::exception& e) {
      Log::Error(std::string("asset bundle completion failed: ") + e.what());
    } catch (...) {
      Log::Error("asset bundle completion failed");
    }
  }
}

}  // namespace eng
