#pragma once
// Where a response body goes: memory for text and pictures, or a file
// download's "<destination>.part" (flushed to disk, with the SHA-256 of its
// bytes), which becomes the destination only on a whole, good download.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/crypto/sha256.hpp"
#include "engine/web/detail/transfer.hpp"

namespace eng::web::detail {

class BodySink {
 public:
  explicit BodySink(const TransferRequest& request) : request_(request) {}
  ~BodySink() { Discard(); }
  BodySink(const BodySink&) = delete;
  BodySink& operator=(const BodySink&) = delete;

  // File downloads: creates the folder and the part file. The error, or empty.
  std::string Open();
  // False when the bytes would pass the bound or cannot be written
  // (error() says which).
  bool Append(const char* data, std::size_t size);
  std::uint64_t received() const { return received_; }
  const std::string& error() const { return error_; }
  std::string TooLarge() const { return "response larger than " + std::to_string(request_.maxBytes) + " bytes"; }

  // Fills the result's body, digest and byte count. A file download with no
  // error so far is checked (status, expected digest) and renamed into place;
  // on any error its part file is removed. Returns the request's error.
  std::string Complete(long status, std::string error, TransferResult& result);
  // Removes the part file, if any.
  void Discard();

 private:
  struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  bool CloseFile();

  const TransferRequest& request_;
  std::unique_ptr<std::FILE, FileCloser> file_;
  std::filesystem::path part_;
  crypto::Sha256Hasher hasher_;
  std::string body_;
  std::uint64_t received_ = 0;
  std::string error_;
};

}  // namespace eng::web::detail
