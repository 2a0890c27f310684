/*
 * Runs AES-128-CBC through OpenSSL's EVP calls in one shared function, with a flag that picks the
 * direction. Run checks the sizes, sets up a context, feeds it the whole input and then finishes
 * the last block; each failure comes back as a Result with an error text.
 */
#include "engine/crypto/aes.hpp"

#include <openssl/evp.h>

#include <climits>
#include <memory>
#include <string>

namespace eng::crypto {

namespace {

constexpr std::size_t kBlock = 16;

struct CtxFree {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

Result<Bytes> Run(bool encrypt, std::span<const std::uint8_t> input, std::span<const std::uint8_t> key,
                  std::span<const std::uint8_t> iv) {
  // EVP takes the key and the IV as bare pointers and reads 16 bytes from each, so a shorter span
  // would be read past its end.
  if (key.size() != kBlock) {
    return Result<Bytes>::Fail("AES-128 key must be 16 bytes, got " + std::to_string(key.size()));
  }
  if (iv.size() != kBlock) return Result<Bytes>::Fail("AES IV must be 16 bytes, got " + std::to_string(iv.size()));
  // EVP counts in int, and the output can be up to one block longer than the input.
  if (input.size() > static_cast<std::size_t>(INT_MAX) - kBlock) return Result<Bytes>::Fail("AES input too large");
  if (!encrypt && (input.empty() || input.size() % kBlock != 0)) {
    return Result<Bytes>::Fail("AES cipher text is not a whole number of blocks");
  }
  std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
  if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
    return Result<Bytes>::Fail("AES initialisation failed");
  }
  // Leaves room for the padding: 20 bytes of plain text get a 36-byte buffer, the update writes
  // 16, the final call 16 more, and the resize leaves 32.
  Bytes out(input.size() + kBlock);
  int written = 0, tail = 0;
  if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1) {
    return Result<Bytes>::Fail("AES update failed");
  }
  // On decryption this checks and strips the padding; the output is returned only if it succeeds.
  if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1) {
    return Result<Bytes>::Fail(encrypt ? "AES final block failed"
                                       : "AES decryption failed (wrong key or corrupt data)");
  }
  out.resize(static_cast<std::size_t>(written + tail));
  return Result<Bytes>::Ok(std::move(out));
}

}  // namespace

Result<Bytes> Aes128CbcEncrypt(std::span<const std::uint8_t> plain, std::span<const std::uint8_t> key,
                               std::span<const std::uint8_t> iv) {
  return Run(true, plain, key, iv);
}

Result<Bytes> Aes128CbcDecrypt(std::span<const std::uint8_t> cipher, std::span<const std::uint8_t> key,
                               std::span<const std::uint8_t> iv) {
  return Run(false, cipher, key, iv);
}

}  // namespace eng::crypto
