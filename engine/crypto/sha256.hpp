#pragma once
// SHA-256 digests as lowercase hexadecimal text (64 characters).
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/crypto/result.hpp"

namespace eng::crypto {

using Sha256Digest = std::array<std::uint8_t, 32>;

std::string ToHex(std::span<const std::uint8_t> bytes);  // lowercase

std::string Sha256Hex(std::span<const std::uint8_t> bytes);
std::string Sha256Hex(std::string_view text);  // of the text's bytes (UTF-8)
// Reads the file in pieces; a missing or unreadable file is an error.
Result<std::string> Sha256FileHex(const std::filesystem::path& path);

// Incremental hashing, e.g. of a download while it is written to disk.
class Sha256Hasher {
 public:
  Sha256Hasher();
  ~Sha256Hasher();
  Sha256Hasher(Sha256Hasher&&) noexcept;
  Sha256Hasher& operator=(Sha256Hasher&&) noexcept;

  void Update(std::span<const std::uint8_t> bytes);
  void Update(std::string_view text);
  // Ends the hash and starts a new one for further use.
  Sha256Digest Finish();
  std::string FinishHex() { return ToHex(Finish()); }

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace eng::crypto
