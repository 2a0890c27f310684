#pragma once
// One thread running a libcurl multi handle: requests go in from the main
// thread, finished results come back to it. No callback of the main thread
// ever runs here.
#include <memory>
#include <vector>

#include "engine/web/detail/transfer.hpp"

namespace eng::web::detail {

class CurlWorker {
 public:
  CurlWorker();
  // Stops the thread; unfinished file downloads leave no partial file.
  ~CurlWorker();
  CurlWorker(const CurlWorker&) = delete;
  CurlWorker& operator=(const CurlWorker&) = delete;

  void Submit(TransferRequest request, std::shared_ptr<TransferControl> control);
  // Results finished since the last call, in the order they finished.
  std::vector<TransferResult> TakeFinished();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng::web::detail
