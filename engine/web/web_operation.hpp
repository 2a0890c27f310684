#pragma once
// Results of asynchronous web requests. Each is an AsyncOperation: routines
// wait on it with `co_await eng::WaitFor(op)`, and its fields are filled on
// the world's main thread (in the network phase of a frame) before it
// completes. Progress fields are refreshed there once a frame as well.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/async_operation.hpp"

namespace eng {

namespace web::detail {
struct TransferControl;
struct TransferResult;
}  // namespace web::detail

class WebService;

class WebOperation : public AsyncOperation {
 public:
  const std::string& url() const { return url_; }
  // The HTTP status of the last response; 0 when none arrived.
  long responseCode() const { return responseCode_; }
  std::uint64_t downloadedBytes() const { return downloadedBytes_; }
  // The announced body length; -1 while unknown.
  std::int64_t expectedBytes() const { return expectedBytes_; }
  bool succeeded() const { return isDone() && error().empty(); }

  // Stops the transfer; the operation then completes with the error "aborted"
  // (a file download leaves no partial file behind). No effect once done.
  void Abort();

 protected:
  explicit WebOperation(std::string url) : url_(std::move(url)) {}
  // Takes the kind's result fields; returns the error text to complete with.
  virtual std::string Take(web::detail::TransferResult& result) = 0;

 private:
  friend class WebService;
  std::string url_;
  long responseCode_ = 0;
  std::uint64_t downloadedBytes_ = 0;
  std::int64_t expectedBytes_ = -1;
  std::shared_ptr<web::detail::TransferControl> control_;
};

// A text GET. The body is delivered whatever the HTTP status; a status of 400
// or more also sets error() to "HTTP <status>".
class TextRequest : public WebOperation {
 public:
  explicit TextRequest(std::string url) : WebOperation(std::move(url)) {}
  const std::string& text() const { return text_; }

 private:
  std::string Take(web::detail::TransferResult& result) override;
  std::string text_;
};

// A download streamed to `<path>.part`, hashed while written, and renamed over
// `path` only when the response was a success and, when an expected SHA-256
// was given, the digest matches it exactly (64 lowercase hex digits). On any
// failure the partial file is deleted and a previous file at `path` is kept.
class FileDownload : public WebOperation {
 public:
  FileDownload(std::string url, std::filesystem::path path) : WebOperation(std::move(url)), path_(std::move(path)) {}
  const std::filesystem::path& path() const { return path_; }
  // Digest of the received bytes (lowercase hex), also when it did not match.
  const std::string& sha256() const { return sha256_; }

 private:
  std::string Take(web::detail::TransferResult& result) override;
  std::filesystem::path path_;
  std::string sha256_;
};

enum class PictureFormat { None, Png, Jpeg };

// A picture from an address (an avatar, say). Only http and https addresses
// are fetched, and the body is bounded in size. There is no image decoder:
// "decoded" means the bytes carry a PNG or JPEG header with a size; anything
// else fails, and the caller keeps its default picture.
class PictureDownload : public WebOperation {
 public:
  explicit PictureDownload(std::string url) : WebOperation(std::move(url)) {}
  bool decoded() const { return decoded_; }
  PictureFormat format() const { return format_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // The received bytes; empty unless decoded.
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  std::string Take(web::detail::TransferResult& result) override;
  bool decoded_ = false;
  PictureFormat format_ = PictureFormat::None;
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace eng
