#include "engine/crypto/sha256.hpp"

#include <nettle/sha2.h>

#include <fstream>

namespace eng::crypto {

// Nettle's SHA-256 (its library already comes with the download library's
// dependencies): a plain function over its own state. OpenSSL's digests would
// first set the whole library up (its configuration and algorithm providers),
// about 2 MB of memory and a few milliseconds at the client's first bundle
// lookup.
struct Sha256Hasher::State {
  sha256_ctx ctx{};

  State() { sha256_init(&ctx); }
};

Sha256Hasher::Sha256Hasher() : state_(std::make_unique<State>()) {}
Sha256Hasher::~Sha256Hasher() = default;
Sha256Hasher::Sha256Hasher(Sha256Hasher&&) noexcept = default;
Sha256Hasher& Sha256Hasher::operator=(Sha256Hasher&&) noexcept = default;

void Sha256Hasher::Update(std::span<const std::uint8_t> bytes) {
  if (state_ && !bytes.empty()) sha256_update(&state_->ctx, bytes.size(), bytes.data());
}

void Sha256Hasher::Update(std::string_view text) {
  Update(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

Sha256Digest Sha256Hasher::Finish() {
  Sha256Digest digest{};
  if (!state_) state_ = std::make_unique<State>();
  sha256_digest(&state_->ctx, digest.size(), digest.data());  // also starts the next hash
  return digest;
}

std::string ToHex(std::span<const std::uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (std::uint8_t b : bytes) {
    out += kDigits[b >> 4];
    out += kDigits[b & 0x0F];
  }
  return out;
}

std::string Sha256Hex(std::span<const std::uint8_t> bytes) {
  Sha256Hasher hasher;
  hasher.Update(bytes);
  return hasher.FinishHex();
}

std::string Sha256Hex(std::string_view text) {
  Sha256Hasher hasher;
  hasher.Update(text);
  return hasher.FinishHex();
}

Result<std::string> Sha256FileHex(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return Result<std::string>::Fail("cannot open " + path.string());
  Sha256Hasher hasher;
  std::array<char, 64 * 1024> buffer;
  while (file) {
    file.read(buffer.data(), buffer.size());
    const auto got = file.gcount();
    if (got > 0) hasher.Update(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
  }
  if (file.bad()) return Result<std::string>::Fail("cannot read " + path.string());
  return Result<std::string>::Ok(hasher.FinishHex());
}

}  // namespace eng::crypto
