/*
 * Runs web transfers on one thread through a libcurl multi handle. Submit queues a request and
 * wakes the poll; the loop in Run takes the queue, starts the requests, drives libcurl and turns
 * ended transfers into results that TakeFinished hands over. The two queues and the stop flag are
 * shared under the mutex, while progress and cancellation pass through the TransferControl of the
 * request.
 */
#include "engine/web/detail/curl_worker.hpp"

#include <curl/curl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <span>
#include <thread>

#include "engine/crypto/sha256.hpp"

namespace eng::web::detail {
namespace {

// However many workers are made, libcurl's global setup runs once, and call_once makes a second
// caller wait until it is complete.
void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct EasyDeleter {
  void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

std::filesystem::path PartPath(const std::filesystem::path& destination) {
  auto part = destination;
  part += ".part";
  return part;
}

// libcurl holds this object's address for its callbacks and its error buffer, so a transfer must
// not move while its easy handle is in use. That is why the active list stores pointers rather
// than transfers.
struct Transfer {
  TransferRequest request;
  std::shared_ptr<TransferControl> control;
  std::unique_ptr<CURL, EasyDeleter> easy;
  std::unique_ptr<std::FILE, FileCloser> file;
  std::filesystem::path part;
  crypto::Sha256Hasher hasher;
  std::string body;
  std::uint64_t received = 0;
  bool tooLarge = false;
  bool writeFailed = false;
  char errorText[CURL_ERROR_SIZE] = {};

  // Flushes the partial file to disk and closes it; false when any step failed.
  bool CloseFile() {
    if (!file) return true;
    bool ok = std::fflush(file.get()) == 0;
    ok = ::fsync(::fileno(file.get())) == 0 && ok;
    // release() gives up ownership first, so FileCloser does not close the handle a second time.
    ok = std::fclose(file.release()) == 0 && ok;
    return ok;
  }
  void DiscardPart() {
    file.reset();
    std::error_code ec;
    if (!part.empty()) std::filesystem::remove(part, ec);
  }
};

// libcurl's write callback, run on the worker thread inside curl_multi_perform. A refusal reaches
// Finish as a general libcurl error, so the two flags record the real cause.
std::size_t OnData(char* data, std::size_t size, std::size_t count, void* user) {
  auto& t = *static_cast<Transfer*>(user);
  const std::size_t n = size * count;
  // Counts the bytes that really arrive, so the bound also holds when the response announces no
  // length.
  if (t.request.maxBytes != 0 && t.received + n > t.request.maxBytes) {
    t.tooLarge = true;
    return 0;  // anything but n stops the transfer
  }
  if (t.file) {
    if (std::fwrite(data, 1, n, t.file.get()) != n) {
      t.writeFailed = true;
      return 0;
    }
    t.hasher.Update(std::span(reinterpret_cast<const std::uint8_t*>(data), n));
  } else {
    t.body.append(data, n);
  }
  t.received += n;
  t.control->received.store(t.received, std::memory_order_relaxed);
  return n;
}

int OnProgress(void* user, curl_off_t downloadTotal, curl_off_t, curl_off_t, curl_off_t) {
  auto& t = *static_cast<Transfer*>(user);
  // libcurl passes 0 while the size is unknown; total is then left alone.
  if (downloadTotal > 0) t.control->total.store(downloadTotal, std::memory_order_relaxed);
  // A nonzero return makes libcurl abort the transfer.
  return t.control->cancel.load(std::memory_order_relaxed) ? 1 : 0;
}

}  // namespace

struct CurlWorker::Impl {
  CURLM* multi = nullptr;
  std::mutex mutex;
  std::vector<std::pair<TransferRequest, std::shared_ptr<TransferControl>>> incoming;
  std::vector<TransferResult> finished;
  bool stop = false;
  std::vector<std::unique_ptr<Transfer>> active;  // worker thread only
  std::thread thread;

  void Publish(TransferResult result) {
    std::lock_guard lock(mutex);
    finished.push_back(std::move(result));
  }

  void Fail(const TransferRequest& request, std::string error) {
    TransferResult result;
    result.id = request.id;
    result.error = std::move(error);
    Publish(std::move(result));
  }

  void Start(TransferRequest request, std::shared_ptr<TransferControl> control) {
    if (!multi) return Fail(request, "could not start the web layer");
    auto t = std::make_unique<Transfer>();
    t->request = std::move(request);
    t->control = std::move(control);
    t->easy.reset(curl_easy_init());
    if (!t->easy) return Fail(t->request, "could not create a web request");
    if (t->request.kind == TransferKind::File) {
      std::error_code ec;
      const auto parent = t->request.destination.parent_path();
      if (!parent.empty()) std::filesystem::create_directories(parent, ec);
      t->part = PartPath(t->request.destination);
      t->file.reset(std::fopen(t->part.c_str(), "wb"));
      // The part file was not opened by this transfer, so it is left alone.
      if (!t->file) return Fail(t->request, "could not write " + t->part.string());
    }
    CURL* e = t->easy.get();
    curl_easy_setopt(e, CURLOPT_URL, t->request.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    // Keeps libcurl from using signals for its timeouts, which would disturb a process with
    // several threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!t->request.caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, t->request.caFile.c_str());
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, t->request.connectTimeoutSeconds);
    curl_easy_setopt(e, CURLOPT_TIMEOUT, t->request.timeoutSeconds);
    if (t->request.maxBytes != 0)
      curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->request.maxBytes));
    curl_easy_setopt(e, CURLOPT_USERAGENT, "carbattle-client");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnData);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, t.get());
    // The progress callback, and with it cancellation during a transfer, works only with this
    // switched off.
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
    // Lets Run get from a finished easy handle back to its Transfer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    if (curl_multi_add_handle(multi, e) != CURLM_OK) {
      t->DiscardPart();
      return Fail(t->request, "could not start a web request");
    }
    active.push_back(std::move(t));
  }

  // Builds the result and publishes it. The causes are tried from the most specific to the least:
  // cancellation, size and write failures come before libcurl's own code, which would describe
  // them less exactly.
  void Finish(Transfer& t, CURLcode code) {
    TransferResult r;
    r.id = t.request.id;
    r.bytes = t.received;
    curl_easy_getinfo(t.easy.get(), CURLINFO_RESPONSE_CODE, &r.status);
    std::string error;
    if (t.control->cancel.load()) {
      error = "aborted";
    } else if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
      error = "response larger than " + std::to_string(t.request.maxBytes) + " bytes";
    } else if (t.writeFailed) {
      error = "could not write " + t.part.string();
    } else if (code != CURLE_OK) {
      error = t.errorText[0] != '\0' ? std::string(t.errorText) : std::string(curl_easy_strerror(code));
    }
    if (t.request.kind == TransferKind::File) {
      if (!t.CloseFile() && error.empty()) error = "could not write " + t.part.string();
      r.sha256 = t.hasher.FinishHex();
      // Only file downloads turn a status outside 200 to 299 into an error. Other kinds deliver
      // the body with its status, so a 404 page arrives with an empty error.
      if (error.empty() && (r.status < 200 || r.status >= 300)) error = "HTTP " + std::to_string(r.status);
      if (error.empty() && !t.request.expectedSha256.empty() && r.sha256 != t.request.expectedSha256)
        error = "SHA-256 mismatch: expected " + t.request.expectedSha256 + ", received " + r.sha256;
      if (error.empty()) {
        std::error_code ec;
        // Reached only after the file was flushed, closed and checked, so the destination name
        // never shows a half-written download.
        std::filesystem::rename(t.part, t.request.destination, ec);
        if (ec) error = "could not replace " + t.request.destination.string() + ": " + ec.message();
      }
      if (!error.empty()) t.DiscardPart();
    } else {
      r.body = std::move(t.body);
    }
    r.error = std::move(error);
    Publish(std::move(r));
  }

  void Remove(Transfer* t, CURLcode code) {
    // The easy handle must leave the multi handle before the erase below destroys the transfer and
    // cleans the handle up. After that erase, t dangles.
    curl_multi_remove_handle(multi, t->easy.get());
    Finish(*t, code);
    std::erase_if(active, [t](const auto& p) { return p.get() == t; });
  }

  void Run() {
    for (;;) {
      decltype(incoming) starting;
      {
        std::lock_guard lock(mutex);
        if (stop) break;
        // Swapping keeps the lock short: Start creates folders and files, and none of that holds
        // up Submit or TakeFinished.
        starting.swap(incoming);
      }
      for (auto& [request, control] : starting) Start(std::move(request), std::move(control));

      // Collected first because Remove erases from active, which would break a loop still walking
      // it.
      std::vector<Transfer*> cancelled;
      for (auto& t : active)
        if (t->control->cancel.load()) cancelled.push_back(t.get());
      for (auto* t : cancelled) Remove(t, CURLE_ABORTED_BY_CALLBACK);

      int running = 0;
      curl_multi_perform(multi, &running);
      int left = 0;
      while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        // Copied out before Remove, since libcurl's message is no longer valid once its handle is
        // removed.
        const CURLcode code = msg->data.result;
        if (t) Remove(t, code);
      }
      // Waits at most 100 ms, or until there is traffic or a wakeup. A failing poll returns at
      // once, as it does when the multi handle is null, and the sleep then keeps the loop from
      // spinning.
      if (curl_multi_poll(multi, nullptr, 0, 100, nullptr) != CURLM_OK)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // On shutdown the unfinished transfers publish no result; they are only detached and their
    // part files removed.
    for (auto& t : active) {
      curl_multi_remove_handle(multi, t->easy.get());
      t->DiscardPart();
    }
    active.clear();
  }
};

CurlWorker::CurlWorker() : impl_(std::make_unique<Impl>()) {
  GlobalInit();
  // Made before the thread starts, so Run sees its final value without a lock.
  impl_->multi = curl_multi_init();
  impl_->thread = std::thread([impl = impl_.get()] { impl->Run(); });
}

CurlWorker::~CurlWorker() {
  {
    std::lock_guard lock(impl_->mutex);
    impl_->stop = true;
  }
  // Cuts the poll short, so the join below need not wait out its interval.
  curl_multi_wakeup(impl_->multi);
  impl_->thread.join();
  // Only after the join, when the worker has detached its easy handles and no longer uses the
  // multi handle.
  curl_multi_cleanup(impl_->multi);
}

void CurlWorker::Submit(TransferRequest request, std::shared_ptr<TransferControl> control) {
  {
    std::lock_guard lock(impl_->mutex);
    impl_->incoming.emplace_back(std::move(request), std::move(control));
  }
  curl_multi_wakeup(impl_->multi);
}

std::vector<TransferResult> CurlWorker::TakeFinished() {
  std::lock_guard lock(impl_->mutex);
  return std::exchange(impl_->finished, {});
}

}  // namespace eng::web::detail
