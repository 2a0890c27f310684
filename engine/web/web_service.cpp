/*
 * Starts web requests and completes them later on the same thread. The request methods fill a
 * TransferRequest; Submit checks it, hands it to the worker and keeps the operation in pending_
 * under the request's id. Deliver, run by the network phase hook, completes refused requests,
 * matches finished results to operations by id and refreshes the progress of the rest. pending_
 * and refused_ have no lock, so calls must stay on the thread that runs the hook.
 */
#include "engine/web/web_service.hpp"

#include <algorithm>
#include <exception>
#include <variant>

#include "engine/core/log.hpp"
#include "engine/web/detail/http_worker.hpp"
#include "engine/web/detail/transfer.hpp"
#include "engine/web/url.hpp"

namespace eng {
namespace {

using web::detail::TransferKind;
using web::detail::TransferRequest;

constexpr std::uint64_t kMiB = 1024 * 1024;

// A missing, zero or negative setting gives the fallback. As maxBytes 0 means unbounded to the
// transfer, no setting can lift the limit by being 0.
std::uint64_t SettingBytes(const Settings& settings, const char* key, std::uint64_t fallback) {
  const long long value = settings.GetInt(key, 0);
  return value > 0 ? static_cast<std::uint64_t>(value) : fallback;
}

long Seconds(double value, double fallback, double most) {
  if (!(value > 0)) value = fallback;  // also NaN
  return static_cast<long>(std::clamp(value, 1.0, most));
}

std::filesystem::path Normal(const std::filesystem::path& path) {
  // Makes spellings of one path compare equal, such as "a/../b" and "b". It works on the text, so
  // symbolic links are not followed.
  std::error_code ec;
  auto absolute = std::filesystem::absolute(path, ec);
  return (ec ? path : absolute).lexically_normal();
}

}  // namespace

WebService::WebService(World& world) : world_(world) {
  hook_ = world_.AddFrameHook(FramePhase::Network, [this] { Deliver(); });
}

WebService::~WebService() {
  // The hook captures this, so it goes before anything Deliver uses.
  world_.RemoveFrameHook(hook_);
  worker_.reset();  // stops the thread before the operations go
}

std::string WebService::CheckAddress(const std::string& url) {
  auto parsed = web::ParseUrl(url);
  if (auto* problem = std::get_if<std::string>(&parsed)) return *problem;
  return {};
}

std::shared_ptr<TextRequest> WebService::GetText(std::string url, WebRequestOptions options) {
  auto op = std::make_shared<TextRequest>(url);
  TransferRequest request;
  request.kind = TransferKind::Text;
  request.url = std::move(url);
  request.maxBytes =
      options.maxBytes ? options.maxBytes : SettingBytes(world_.app().settings, WebSettings::kTextMaxBytes, 32 * kMiB);
  request.timeoutSeconds = static_cast<long>(options.timeoutSeconds);
  Submit(op, std::move(request));
  return op;
}

std::shared_ptr<FileDownload> WebService::DownloadFile(std::string url, std::filesystem::path path,
                                                       std::string expectedSha256, WebRequestOptions options) {
  auto op = std::make_shared<FileDownload>(url, path);
  TransferRequest request;
  request.kind = TransferKind::File;
  request.url = std::move(url);
  request.destination = std::move(path);
  request.expectedSha256 = std::move(expectedSha256);
  request.maxBytes =
      options.maxBytes ? options.maxBytes : SettingBytes(world_.app().settings, WebSettings::kFileMaxBytes, 512 * kMiB);
  request.timeoutSeconds = static_cast<long>(options.timeoutSeconds);
  Submit(op, std::move(request));
  return op;
}

std::shared_ptr<PictureDownload> WebService::GetPicture(std::string url, WebRequestOptions options) {
  auto op = std::make_shared<PictureDownload>(url);
  TransferRequest request;
  request.kind = TransferKind::Picture;
  request.url = std::move(url);
  request.maxBytes = options.maxBytes ? options.maxBytes
                                      : SettingBytes(world_.app().settings, WebSettings::kPictureMaxBytes, 4 * kMiB);
  request.timeoutSeconds = static_cast<long>(options.timeoutSeconds);
  Submit(op, std::move(request));
  return op;
}

void WebService::Refuse(std::shared_ptr<WebOperation> op, std::string error) {
  Log::Warning("Web request to \"" + AddressForLog(op->url()) + "\" refused: " + error);
  // Completion waits for the next Deliver; by then the request method has returned the operation
  // to its caller.
  refused_.emplace_back(std::move(op), std::move(error));
}

void WebService::Submit(std::shared_ptr<WebOperation> op, TransferRequest request) {
  if (auto problem = CheckAddress(request.url); !problem.empty()) return Refuse(std::move(op), std::move(problem));
  std::filesystem::path destination;
  if (request.kind == TransferKind::File) {
    if (request.destination.empty() || !request.destination.has_filename())
      return Refuse(std::move(op), "no file to download to");
    destination = Normal(request.destination);
    // Text and picture requests store an empty destination, which never equals this one.
    for (const auto& [id, p] : pending_)
      if (p.destination == destination)
        return Refuse(std::move(op), "a download to " + destination.string() + " is already running");
  }
  const auto& settings = world_.app().settings;
  request.id = nextId_++;
  // Zero or less takes the setting, then the value is held between 1 and 3600: with no setting 0
  // gives 120, and 7200 gives 3600.
  request.timeoutSeconds =
      Seconds(static_cast<double>(request.timeoutSeconds), settings.GetDouble(WebSettings::kTimeoutSeconds, 120), 3600);
  request.connectTimeoutSeconds = Seconds(settings.GetDouble(WebSettings::kConnectTimeoutSeconds, 15), 15, 120);
  request.caFile = settings.GetString(WebSettings::kCaFile);

  op->control_ = std::make_shared<web::detail::TransferControl>();
  if (!worker_) worker_ = std::make_unique<web::detail::HttpWorker>();
  worker_->Submit(std::move(request), op->control_);
  // The request has been moved from, so its id is taken from the counter. A transfer that finishes
  // before this line is not lost, because only Deliver collects results, on this same thread.
  pending_.emplace(nextId_ - 1, Pending{std::move(op), std::move(destination)});
}

void WebService::Deliver() {
  // An exception from one completion is logged here, so that it does not keep the remaining
  // operations from completing.
  auto complete = [](WebOperation& op, std::string error) {
    try {
      op.Complete(std::move(error));
    } catch (const std::exception& e) {
      Log::Error(std::string("web request completion failed: ") + e.what());
    } catch (...) {
      Log::Error("web request completion failed");
    }
  };

  // Swapped out first: a request refused while these complete goes into the new list, which leaves
  // this loop's iterators valid, and waits for the next Deliver.
  auto refused = std::exchange(refused_, {});
  for (auto& [op, error] : refused) complete(*op, std::move(error));

  if (!worker_) return;
  for (auto& result : worker_->TakeFinished()) {
    // Taken out before completing, so a new download to the same file is accepted from then on.
    auto node = pending_.extract(result.id);
    if (node.empty()) continue;
    auto op = std::move(node.mapped().op);
    op->responseCode_ = result.status;
    op->downloadedBytes_ = result.bytes;
    std::string error = op->Take(result);
    if (!error.empty()) Log::Warning("Web request to \"" + AddressForLog(op->url()) + "\" failed: " + error);
    complete(*op, std::move(error));
  }

  for (auto& [id, p] : pending_) {
    auto& op = *p.op;
    // Relaxed order is enough: these counters only show progress, and the results themselves come
    // through TakeFinished.
    op.downloadedBytes_ = op.control_->received.load(std::memory_order_relaxed);
    op.expectedBytes_ = op.control_->total.load(std::memory_order_relaxed);
    // Skips -1 (unknown) and 0, which would divide by zero; the cap covers a count above the
    // announced length.
    if (op.expectedBytes_ > 0)
      op.SetProgress(std::min(1.0f, static_cast<float>(op.downloadedBytes_) / static_cast<float>(op.expectedBytes_)));
  }
}

}  // namespace eng
