#pragma once
// Asynchronous web requests of one world. Transfers run on one worker thread
// (an HTTP/1.1 client on an Asio event loop) per world; results are handed
// over on the world's main thread in the network phase of a frame, where the
// operations complete.
//
//   auto op = world.service<eng::WebService>().GetText(url);
//   co_await eng::WaitFor(op);
//   if (op->responseCode() == 200) Use(op->text());
//
// Only http and https addresses are fetched (also across redirects).
// Certificates are verified; the setting "web.caFile" adds a CA bundle file.
// Every request has bounded connect and total times and a bounded body size.
// A refused request (bad address, a download already writing to the same
// file) completes with its error in the next frame, like any other.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/web/web_operation.hpp"

namespace eng {

namespace web::detail {
class HttpWorker;
struct TransferRequest;
}  // namespace web::detail

// Settings keys read by the web layer, with their defaults.
struct WebSettings {
  static constexpr const char* kCaFile = "web.caFile";                                // empty: system store
  static constexpr const char* kTimeoutSeconds = "web.timeoutSeconds";                // 120, at most 3600
  static constexpr const char* kConnectTimeoutSeconds = "web.connectTimeoutSeconds";  // 15, at most 120
  static constexpr const char* kTextMaxBytes = "web.textMaxBytes";                    // 32 MiB
  static constexpr const char* kPictureMaxBytes = "web.pictureMaxBytes";              // 4 MiB
  static constexpr const char* kFileMaxBytes = "web.fileMaxBytes";                    // 512 MiB
};

struct WebRequestOptions {
  std::uint64_t maxBytes = 0;  // 0: the setting for the request's kind
  double timeoutSeconds = 0;   // 0: the setting "web.timeoutSeconds"
};

class WebService : public Service {
 public:
  explicit WebService(World& world);
  ~WebService() override;

  std::shared_ptr<TextRequest> GetText(std::string url, WebRequestOptions options = {});
  // expectedSha256: 64 lowercase hex digits, or empty for no check.
  std::shared_ptr<FileDownload> DownloadFile(std::string url, std::filesystem::path path,
                                             std::string expectedSha256 = {}, WebRequestOptions options = {});
  std::shared_ptr<PictureDownload> GetPicture(std::string url, WebRequestOptions options = {});

  // Requests started and not yet completed.
  std::size_t inFlight() const { return pending_.size() + refused_.size(); }

  // Empty when the address is an http or https address; the reason otherwise.
  static std::string CheckAddress(const std::string& url);
  // The address without its query and fragment, for log lines (a query may
  // carry a token).
  static std::string AddressForLog(const std::string& url) { return url.substr(0, url.find_first_of("?#")); }

 private:
  struct Pending {
    std::shared_ptr<WebOperation> op;
    std::filesystem::path destination;  // file downloads only
  };
  void Submit(std::shared_ptr<WebOperation> op, web::detail::TransferRequest request);
  void Refuse(std::shared_ptr<WebOperation> op, std::string error);
  void Deliver();

  World& world_;
  int hook_ = 0;
  std::unique_ptr<web::detail::HttpWorker> worker_;  // started with the first request
  std::uint64_t nextId_ = 1;
  std::unordered_map<std::uint64_t, Pending> pending_;
  std::vector<std::pair<std::shared_ptr<WebOperation>, std::string>> refused_;
};

// Shorthands on the current world's service (a current world is required).
struct Web {
  static WebService& service() { return World::Current()->service<WebService>(); }
  static std::shared_ptr<TextRequest> GetText(std::string url) { return service().GetText(std::move(url)); }
  static std::shared_ptr<FileDownload> DownloadFile(std::string url, std::filesystem::path path,
                                                    std::string expectedSha256 = {}) {
    return service().DownloadFile(std::move(url), std::move(path), std::move(expectedSha256));
  }
  static std::shared_ptr<PictureDownload> GetPicture(std::string url) { return service().GetPicture(std::move(url)); }
};

}  // namespace eng
