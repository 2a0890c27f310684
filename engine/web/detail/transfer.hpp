#pragma once
// What the main thread and the transfer thread exchange about one request.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>

namespace eng::web::detail {

enum class TransferKind { Text, File, Picture };

struct TransferRequest {
  std::uint64_t id = 0;
  TransferKind kind = TransferKind::Text;
  std::string url;
  std::filesystem::path destination;  // File: the final path
  std::string expectedSha256;         // File: empty for no check
  std::uint64_t maxBytes = 0;         // 0: unbounded
  long timeoutSeconds = 60;
  long connectTimeoutSeconds = 15;
  std::string caFile;  // empty: the system's certificate store
};

// Shared by the operation (main thread) and the transfer (worker thread).
struct TransferControl {
  std::atomic<std::uint64_t> received{0};
  std::atomic<std::int64_t> total{-1};
  std::atomic<bool> cancel{false};
};

struct TransferResult {
  std::uint64_t id = 0;
  long status = 0;     // HTTP status, 0 when no response
  std::string error;   // transport or file error; empty when none
  std::string body;    // Text and Picture
  std::string sha256;  // File: digest of the received bytes
  std::uint64_t bytes = 0;
};

}  // namespace eng::web::detail
