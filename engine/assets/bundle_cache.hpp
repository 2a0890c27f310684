#pragma once
// The versioned asset-bundle cache of one world. A bundle is downloaded by
// address and version into the client's data folder ("bundles/") and kept
// under its key: the bundle's name when the caller gives one (so a bundle
// served from another address, a new host or port, is still the same
// bundle), else its address. Asking again for a key and version that are
// cached serves the stored file with no network traffic, and a new version
// downloads again (replacing the old one only once the new file has arrived
// whole and reads as a bundle). `Retain` drops what no current list names.
//
//   auto& cache = world.service<eng::BundleCache>();
//   co_await eng::WaitUntil([&] { return cache.ready(); });
//   auto request = cache.Download(url, version, "modelcar");
//   while (!request->isDone()) { ShowKb(request->downloadedBytes() / 1024); co_await eng::NextFrame(); }
//   if (auto bundle = request->bundle()) { Use(bundle->LoadAsset("Car_Ice")); bundle->Unload(true); }
//
// Failures (network, HTTP status, a corrupt file) complete the request with
// an error text and no bundle; they are logged, never thrown.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_bundle.hpp"
#include "engine/core/world.hpp"
#include "engine/web/web_operation.hpp"

namespace eng {

class BundleRequest : public AsyncOperation {
 public:
  BundleRequest(std::string url, int version, std::string key)
      : url_(std::move(url)), key_(std::move(key)), version_(version) {}
  const std::string& url() const { return url_; }
  // What the cache keeps the bundle under: its name, or its address.
  const std::string& key() const { return key_; }
  int version() const { return version_; }
  // Bytes received so far (refreshed once a frame); a cached bundle counts its file size.
  std::uint64_t downloadedBytes() const;
  bool fromCache() const { return fromCache_; }
  // The opened bundle once done; null on error.
  const std::shared_ptr<AssetBundle>& bundle() const { return bundle_; }

 private:
  friend class BundleCache;
  std::string url_;
  std::string key_;
  int version_;
  std::uint64_t downloadedBytes_ = 0;
  bool fromCache_ = false;
  std::shared_ptr<AssetBundle> bundle_;
  std::shared_ptr<FileDownload> download_;
};

class BundleCache : public Service {
 public:
  static constexpr const char* kFolderName = "bundles";
  static constexpr const char* kIndexName = "index.json";
  // Settings key: the largest bundle file accepted, in bytes (default 64 MiB).
  static constexpr const char* kMaxBytesSetting = "bundles.maxBytes";

  explicit BundleCache(World& world);
  ~BundleCache() override;

  // True once the cache folder and its index are open.
  bool ready() const { return ready_; }
  // Completes in a later frame, also when served from the cache. `key` names
  // the bundle (empty: the address is its key).
  std::shared_ptr<BundleRequest> Download(std::string url, int version, std::string key = {});
  bool IsCached(std::string_view key, int version) const;
  // Forgets every cached bundle whose key is not listed, and deletes the
  // files of the folder that no kept entry names (old entries, leftovers).
  void Retain(const std::vector<std::string>& keys);
  // Forgets every cached bundle and deletes its files.
  void ClearCache();
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path FileFor(std::string_view key) const;
  void LoadIndex();
  void SaveIndex() const;
  void Forget(const std::string& key);
  bool ServeCached(const std::shared_ptr<BundleRequest>& request);
  void Downloaded(BundleRequest& request, const std::filesystem::path& incoming);
  void Fail(BundleRequest& request, std::string error);
  void DeliverServed();

  World& world_;
  int hook_ = 0;
  bool ready_ = false;
  std::filesystem::path folder_;
  std::map<std::string, int, std::less<>> index_;                               // key -> cached version
  std::vector<std::pair<std::shared_ptr<BundleRequest>, std::string>> served_;  // complete next frame
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace eng
