#include "engine/crypto/sha256.hpp"

#include <openssl/evp.h>

#include <fstream>

namespace eng::crypto {

struct Sha256Hasher::State {
  struct Free {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
  };
  std::unique_ptr<EVP_MD_CTX, Free> ctx{EVP_MD_CTX_new()};

  void Reset() {
    if (ctx) EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr);
  }
};

Sha256Hasher::Sha256Hasher() : state_(std::make_unique<State>()) { state_->Reset(); }
Sha256Hasher::~Sha256Hasher() = default;
Sha256Hasher::Sha256Hasher(Sha256Hasher&&) noexcept = default;
Sha256Hasher& Sha256Hasher::operator=(Sha256Hasher&&) noexcept = default;

void Sha256Hasher::Update(std::span<const std::uint8_t> bytes) {
  if (state_ && state_->ctx && !bytes.empty()) EVP_DigestUpdate(state_->ctx.get(), bytes.data(), bytes.size());
}

void Sha256Hasher::Update(std::string_view text) {
  Update(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

Sha256Digest Sha256Hasher::Finish() {
  Sha256Digest digest{};
  if (!state_) state_ = std::make_unique<State>();
  if (state_->ctx) {
    unsigned int length = 0;
    EVP_DigestFinal_ex(state_->ctx.get(), digest.data(), &length);
  }
  state_->Reset();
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
