/*
 * Collects one response body, in memory or in a ".part" file beside the destination, and turns it
 * into a result. Open comes first, Append takes the chunks in order, and Complete checks, renames
 * and cleans up. The part path doubles as state: while it is set, Discard deletes that file.
 */
#include "engine/web/detail/body_sink.hpp"

#include <unistd.h>

#include <span>

namespace eng::web::detail {

std::string BodySink::Open() {
  if (request_.kind != TransferKind::File) return {};
  std::error_code ec;
  const auto parent = request_.destination.parent_path();
  // The error is not looked at: if the folder is still missing, the fopen below fails and is
  // reported.
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  part_ = request_.destination;
  part_ += ".part";
  file_.reset(std::fopen(part_.c_str(), "wb"));
  if (!file_) {
    part_.clear();  // not ours to remove
    return "could not write " + request_.destination.string() + ".part";
  }
  return {};
}

bool BodySink::Append(const char* data, std::size_t size) {
  // Tested before anything is stored. With a bound of 100 and 90 received, a chunk of 10 passes
  // and one of 11 is refused; a bound of 0 means none.
  if (request_.maxBytes != 0 && received_ + size > request_.maxBytes) {
    error_ = TooLarge();
    return false;
  }
  if (file_) {
    if (std::fwrite(data, 1, size, file_.get()) != size) {
      error_ = "could not write " + part_.string();
      return false;
    }
    hasher_.Update(std::span(reinterpret_cast<const std::uint8_t*>(data), size));
  } else {
    body_.append(data, size);
  }
  received_ += size;
  return true;
}

bool BodySink::CloseFile() {
  if (!file_) return true;
  bool ok = std::fflush(file_.get()) == 0;
  ok = ::fsync(::fileno(file_.get())) == 0 && ok;
  // "&& ok" stands last so that each step runs even after an earlier one failed.
  ok = std::fclose(file_.release()) == 0 && ok;
  return ok;
}

std::string BodySink::Complete(long status, std::string error, TransferResult& result) {
  result.bytes = received_;
  if (request_.kind != TransferKind::File) {
    result.body = std::move(body_);
    return error;
  }
  if (part_.empty()) return error;  // the part file never opened
  if (!CloseFile() && error.empty()) error = "could not write " + part_.string();
  result.sha256 = hasher_.FinishHex();
  if (error.empty() && (status < 200 || status >= 300)) error = "HTTP " + std::to_string(status);
  if (error.empty() && !request_.expectedSha256.empty() && result.sha256 != request_.expectedSha256)
    error = "SHA-256 mismatch: expected " + request_.expectedSha256 + ", received " + result.sha256;
  if (error.empty()) {
    std::error_code ec;
    std::filesystem::rename(part_, request_.destination, ec);
    if (ec) error = "could not replace " + request_.destination.string() + ": " + ec.message();
    // After a failed rename the path stays set, so the Discard below removes the part file.
    if (!ec) part_.clear();
  }
  Discard();
  return error;
}

void BodySink::Discard() {
  file_.reset();
  std::error_code ec;
  if (!part_.empty()) std::filesystem::remove(part_, ec);
  part_.clear();
}

}  // namespace eng::web::detail
