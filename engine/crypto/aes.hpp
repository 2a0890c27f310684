#pragma once
// AES-128 in CBC mode with PKCS#7 padding (OpenSSL EVP). The key and the IV
// are 16 bytes each; any other length is an error. Decrypting with the wrong
// key or corrupt data is an error (bad padding or length), never a crash.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/crypto/result.hpp"

namespace eng::crypto {

using Bytes = std::vector<std::uint8_t>;

// Always a whole number of 16-byte blocks; empty input gives one block.
Result<Bytes> Aes128CbcEncrypt(std::span<const std::uint8_t> plain, std::span<const std::uint8_t> key,
                               std::span<const std::uint8_t> iv);
Result<Bytes> Aes128CbcDecrypt(std::span<const std::uint8_t> cipher, std::span<const std::uint8_t> key,
                               std::span<const std::uint8_t> iv);

}  // namespace eng::crypto
