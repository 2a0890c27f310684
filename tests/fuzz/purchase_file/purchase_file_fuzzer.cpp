// libFuzzer target of the pending-purchase file. The first byte picks what
// the rest is: the file as found on the device (cipher text), or its plain
// text, which the target encrypts as the client does so that the fuzzer
// reaches the list parser. The list read must survive a rewrite: writing it
// and reading it back gives the same pending purchases (tokens the format
// cannot hold left out), so no purchase is lost or changed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "common/prefs_keys.hpp"
#include "common/write_to_file.hpp"
#include "engine/core/world.hpp"
#include "engine/crypto/aes.hpp"
#include "engine/text/utf.hpp"
#include "tests/fuzz/quiet_log.hpp"
#include "tests/fuzz/scratch_folder.hpp"

namespace {

std::vector<std::uint8_t> Encrypted(std::span<const std::uint8_t> plain) {
  auto cipher = eng::crypto::Aes128CbcEncrypt(plain, eng::text::EncodeUtf16Le(PrefsKeys::Password()),
                                              eng::text::EncodeUtf16Le(PrefsKeys::InitVectorKey()));
  return cipher.ok() ? cipher.value() : std::vector<std::uint8_t>{};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  eng::World world(eng::WorldConfig{.dataFolder = fuzz::Scratch().Fresh()});
  const std::span<const std::uint8_t> rest(data + 1, size - 1);
  if (data[0] & 1) {
    const auto cipher = Encrypted(rest);
    fuzz::WriteBytes(WriteToFile::PurchaseFilePath(), cipher.data(), cipher.size());
  } else {
    fuzz::WriteBytes(WriteToFile::PurchaseFilePath(), rest.data(), rest.size());
  }
  const std::vector<IAPTransaction> read = WriteToFile::ReadFilePurchase();
  std::vector<IAPTransaction> storable;
  for (const auto& entry : read)
    if (WriteToFile::IsStorableToken(entry.token)) storable.push_back(entry);
  if (!WriteToFile::WriteFilePurchase(read)) std::abort();
  if (WriteToFile::ReadFilePurchase() != storable) std::abort();
  return 0;
}
