#include "common/write_to_file.hpp"

#include <charconv>
#include <fstream>
#include <iterator>

#include "common/prefs_keys.hpp"
#include "engine/core/log.hpp"
#include "engine/crypto/aes.hpp"
#include "engine/text/utf.hpp"

namespace {

std::vector<std::uint8_t> KeyBytes(const std::string& text) { return eng::text::EncodeUtf16Le(text); }

}  // namespace

std::filesystem::path WriteToFile::PurchaseFilePath() {
  auto* world = eng::World::Current();
  std::filesystem::path folder = world ? world->app().persistentDataPath : std::filesystem::path(".");
  return folder / std::string(PrefsKeys::PurchaseFileName).substr(1);
}

bool WriteToFile::IsStorableToken(std::string_view token) {
  return token.find(';') == std::string_view::npos && token.find(',') == std::string_view::npos;
}

std::vector<IAPTransaction> WriteToFile::ReadFilePurchase() {
  std::vector<IAPTransaction> list;
  std::ifstream in(PurchaseFilePath(), std::ios::binary);
  if (!in) {
    eng::Log::Info("File Data Purchase not found");
    return list;
  }
  std::vector<std::uint8_t> cipher((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto plain =
      eng::crypto::Aes128CbcDecrypt(cipher, KeyBytes(PrefsKeys::Password()), KeyBytes(PrefsKeys::InitVectorKey()));
  if (!plain.ok()) {
    eng::Log::Warning("The pending-purchase file cannot be read: " + plain.error());
    return list;
  }
  std::string text = eng::text::DecodeUtf16Le(plain.value());
  if (text.empty()) return list;
  // The text starts with a separator: skip that first character whole, so a
  // damaged file whose first character is not one byte leaves no broken text.
  std::size_t first = 0;
  eng::text::DecodeUtf8(text, first);
  std::string_view rest = std::string_view(text).substr(first);
  while (true) {
    auto end = rest.find(';');
    std::string_view piece = rest.substr(0, end);
    auto comma = piece.find(',');
    if (comma != std::string_view::npos && piece.find(',', comma + 1) == std::string_view::npos) {
      std::string_view idText = piece.substr(comma + 1);
      int id = 0;
      auto [ptr, ec] = std::from_chars(idText.data(), idText.data() + idText.size(), id);
      if (ec == std::errc() && ptr == idText.data() + idText.size()) {
        list.emplace_back(std::string(piece.substr(0, comma)), id);
      }
    }
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return list;
}

bool WriteToFile::WriteFilePurchase(const std::vector<IAPTransaction>& listIAP) {
  std::string text;
  for (const auto& entry : listIAP) {
    if (!IsStorableToken(entry.token)) {
      eng::Log::Warning("A purchase token that the pending file cannot hold was left out");
      continue;
    }
    text += ";" + entry.token + "," + std::to_string(entry.purchaseID);
  }
  auto cipher = eng::crypto::Aes128CbcEncrypt(eng::text::EncodeUtf16Le(text), KeyBytes(PrefsKeys::Password()),
                                              KeyBytes(PrefsKeys::InitVectorKey()));
  if (!cipher.ok()) {
    eng::Log::Error("The pending-purchase file cannot be encrypted: " + cipher.error());
    return false;
  }
  const auto path = PurchaseFilePath();
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  const auto& bytes = cipher.value();
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    eng::Log::Error("The pending-purchase file cannot be written");
    return false;
  }
  return true;
}

bool WriteToFile::AddFilePurchase(const IAPTransaction& transaction) {
  auto list = ReadFilePurchase();
  list.push_back(transaction);
  return WriteFilePurchase(list);
}
