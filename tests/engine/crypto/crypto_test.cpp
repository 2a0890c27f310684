/*
 * Checks SHA-256 hashing and AES-128 in CBC mode against known values, round trips and bad input.
 * The hash is tested in one call, in pieces and over a file, and the three ways must agree.
 * Encryption and decryption return a result that holds either bytes or an error text, so the tests
 * check it before they use the value.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/crypto/aes.hpp"
#include "engine/crypto/sha256.hpp"
#include "engine/text/utf.hpp"

namespace eng::crypto {
namespace crypto_test {
namespace {

// Turns each pair of hex digits into one byte: "2b7e" gives 0x2b, 0x7e. Comparing i + 1 with the
// size keeps empty text out of the loop and drops an odd last digit.
Bytes FromHex(std::string_view hex) {
  Bytes out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  }
  return out;
}

TEST(CryptoSha256, KnownVectors) {
  struct Row {
    std::string text;
    const char* digest;
  };
  // The lengths reach different padding cases of the 64-byte block. The 56-character text leaves
  // no room for the end mark and the 8-byte length (56 + 1 + 8 = 65), so it needs a second block;
  // a million bytes fill 15625 blocks exactly.
  const Row rows[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1'000'000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const Row& r : rows) EXPECT_EQ(Sha256Hex(r.text), r.digest) << r.text.substr(0, 10);
}

TEST(CryptoSha256, StreamingMatchesOneShotAndRestarts) {
  const std::string text(100'000, 'q');
  Sha256Hasher hasher;
  // 777 is no multiple of 64, so the pieces cut across block borders and the hasher has to carry
  // the remainder over. substr shortens the last piece to the 544 bytes left.
  for (std::size_t at = 0; at < text.size(); at += 777) hasher.Update(std::string_view(text).substr(at, 777));
  EXPECT_EQ(hasher.FinishHex(), Sha256Hex(text));
  hasher.Update("abc");  // a finished hasher starts over
  EXPECT_EQ(hasher.FinishHex(), Sha256Hex("abc"));
}

TEST(CryptoSha256, Files) {
  const auto path = std::filesystem::path(CB_BINARY_DIR) / "sha256_test_file.bin";
  {
    // The inner scope closes the stream, so the text is on file before it is hashed.
    std::ofstream out(path, std::ios::binary);
    out << "abc";
  }
  const auto digest = Sha256FileHex(path);
  ASSERT_TRUE(digest) << digest.error();
  EXPECT_EQ(digest.value(), Sha256Hex("abc"));
  std::filesystem::remove(path);
  // The file is gone now: the result must be an error with a message, not the digest of empty
  // data.
  const auto missing = Sha256FileHex(path);
  EXPECT_FALSE(missing);
  EXPECT_FALSE(missing.error().empty());
}

TEST(CryptoAes128Cbc, NistVectorAndPadding) {
  // NIST SP 800-38A, F.2.1 (CBC-AES128), with a PKCS#7 block after it.
  const Bytes key = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
  const Bytes iv = FromHex("000102030405060708090a0b0c0d0e0f");
  const Bytes plain = FromHex(
      "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
      "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
  const Bytes expected = FromHex(
      "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
      "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7");
  const auto cipher = Aes128CbcEncrypt(plain, key, iv);
  ASSERT_TRUE(cipher) << cipher.error();
  // The 64 plain bytes are already a multiple of 16, and PKCS#7 then adds a whole block: 64 + 16 =
  // 80.
  ASSERT_EQ(cipher.value().size(), plain.size() + 16);
  // Only the first 64 bytes are compared, as the padding block is no part of the published vector.
  EXPECT_EQ(Bytes(cipher.value().begin(), cipher.value().begin() + 64), expected);
  const auto back = Aes128CbcDecrypt(cipher.value(), key, iv);
  ASSERT_TRUE(back) << back.error();
  EXPECT_EQ(back.value(), plain);
}

TEST(CryptoAes128Cbc, RoundTripOfUtf16TextAndEmptyInput) {
  const Bytes key = text::EncodeUtf16Le("k7wqz2pm");  // an 8-character text is 16 bytes
  const Bytes iv = text::EncodeUtf16Le("iv12ab34");
  // The "õ" lies outside ASCII, so the way through UTF-16 and back is tested with more than zero
  // high bytes around plain letters.
  const std::string pending = ";token-1,3;tõken-2,12";
  const auto cipher = Aes128CbcEncrypt(text::EncodeUtf16Le(pending), key, iv);
  ASSERT_TRUE(cipher);
  EXPECT_EQ(cipher.value().size() % 16, 0u);
  const auto plain = Aes128CbcDecrypt(cipher.value(), key, iv);
  ASSERT_TRUE(plain);
  EXPECT_EQ(text::DecodeUtf16Le(plain.value()), pending);

  const auto empty = Aes128CbcEncrypt({}, key, iv);
  ASSERT_TRUE(empty);
  // Empty input still gets one full block of padding, which decryption strips to nothing again.
  EXPECT_EQ(empty.value().size(), 16u);
  const auto emptyBack = Aes128CbcDecrypt(empty.value(), key, iv);
  ASSERT_TRUE(emptyBack);
  EXPECT_TRUE(emptyBack.value().empty());
}

TEST(CryptoAes128Cbc, BadKeysAndDataAreErrors) {
  const Bytes key(16, 0x11), iv(16, 0x22);
  const Bytes data{1, 2, 3};
  // A 32-byte key would be valid for AES-256, but these functions take 16 bytes only.
  for (const Bytes& badKey : {Bytes(15, 1), Bytes(17, 1), Bytes(32, 1), Bytes{}}) {
    const auto r = Aes128CbcEncrypt(data, badKey, iv);
    EXPECT_FALSE(r);
    EXPECT_NE(r.error().find("16 bytes"), std::string::npos);
    // The data is one whole block, so its length is no reason to fail; the key is.
    EXPECT_FALSE(Aes128CbcDecrypt(Bytes(16, 0), badKey, iv));
  }
  EXPECT_FALSE(Aes128CbcEncrypt(data, key, Bytes(8, 0)));
  const auto cipher = Aes128CbcEncrypt(data, key, iv);
  ASSERT_TRUE(cipher);
  // Three bytes encrypt to one block of 16. Cut to 15 it is no longer a multiple of the block
  // size.
  EXPECT_FALSE(Aes128CbcDecrypt(Bytes(cipher.value().begin(), cipher.value().begin() + 15), key, iv));
  // Padding makes every ciphertext at least one block long, so empty data is an error here, unlike
  // in encryption.
  EXPECT_FALSE(Aes128CbcDecrypt({}, key, iv));
  // Wrong key: the padding check fails (it could pass by chance with a 1/256
  // likelihood for random keys; this fixed key does not).
  EXPECT_FALSE(Aes128CbcDecrypt(cipher.value(), Bytes(16, 0x33), iv));
}

}  // namespace
}  // namespace crypto_test
}  // namespace eng::crypto
