#pragma once
// One thread running an Asio event loop that fetches http and https
// addresses over HTTP/1.1 (Beast; TLS through OpenSSL, set up with the first
// https request only): requests go in from the main thread, finished results
// come back to it. No callback of the main thread ever runs here.
//
// Asio and OpenSSL are in the client already (the game link); a general
// transfer library would add its own chain of TLS, compression, directory
// and authentication libraries to the process, about 6 MB of the client's
// resident memory at start, for protocols the client never uses.
#include <memory>
#include <vector>

#include "engine/web/detail/transfer.hpp"

namespace eng::web::detail {

class HttpWorker {
 public:
  HttpWorker();
  // Stops the thread; unfinished file downloads leave no partial file.
  ~HttpWorker();
  HttpWorker(const HttpWorker&) = delete;
  HttpWorker& operator=(const HttpWorker&) = delete;

  void Submit(TransferRequest request, std::shared_ptr<TransferControl> control);
  // Results finished since the last call, in the order they finished.
  std::vector<TransferResult> TakeFinished();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng::web::detail
