#include "common/write_to_file.hpp"

#include <charconv>
#include <optional>

#include "common/prefs_keys.hpp"
#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "engine/crypto/aes.hpp"
#include "engine/text/utf.hpp"

namespace {

std::vector<std::uint8_t> KeyBytes(const std::string& text) { return eng::text::EncodeUtf16Le(text); }

std::filesystem::path DataFolder() {
  auto* world = eng::World::Current();
  return world ? world->app().persistentDataPath : std::filesystem::path(".");
}

}  // namespace

std::filesystem::path WriteToFile::PurchaseFilePath() {
  return DataFolder() / std::string(PrefsKeys::PurchaseFileName).substr(1);
}

bool WriteToFile::WriteFileLog(std::string_view strInput, std::string_view nameFileLog) {
  const std::filesystem::path name{std::string(nameFileLog)};
  if (nameFileLog.empty() || name != name.filename() || name == "." || name == "..") {
    eng::Log::Warning("A log file name with a folder part was refused: " + std::string(nameFileLog));
    return false;
  }
  if (!eng::AppendLine(DataFolder() / name, strInput)) {
    eng::Log::Error("The log file " + std::string(nameFileLog) + " cannot be written");
    return false;
  }
  return true;
}

bool WriteToFile::IsStorableToken(std::string_view token) {
  return token.find(';') == std::string_view::npos && token.find(',') == std::string_view::npos;
}

namespace {

// The file's plain bytes; an error when it cannot be decrypted, nothing when
// it is missing.
std::optional<eng::crypto::Result<eng::crypto::Bytes>> ReadPlain(const std::filesystem::path& path) {
  auto stored = eng::ReadFile(path);
  if (!stored) return std::nullopt;
  std::vector<std::uint8_t> cipher(stored->begin(), stored->end());
  return eng::crypto::Aes128CbcDecrypt(cipher, KeyBytes(PrefsKeys::Password()), KeyBytes(PrefsKeys::InitVectorKey()));
}

// The entries of the plain text in order; false when a piece of it is no
// entry (the file is damaged).
bool ParseEntries(const std::string& text, std::vector<IAPTransaction>& list) {
  if (text.empty()) return true;
  // The text starts with a separator: skip that first character whole, so a
  // damaged file whose first character is not one byte leaves no broken text.
  std::size_t first = 0;
  eng::text::DecodeUtf8(text, first);
  bool whole = text[0] == ';';
  std::string_view rest = std::string_view(text).substr(first);
  while (true) {
    auto end = rest.find(';');
    std::string_view piece = rest.substr(0, end);
    auto comma = piece.find(',');
    bool parsed = false;
    if (comma != std::string_view::npos && piece.find(',', comma + 1) == std::string_view::npos) {
      std::string_view idText = piece.substr(comma + 1);
      int id = 0;
      auto [ptr, ec] = std::from_chars(idText.data(), idText.data() + idText.size(), id);
      if (ec == std::errc() && ptr == idText.data() + idText.size()) {
        list.emplace_back(std::string(piece.substr(0, comma)), id);
        parsed = true;
      }
    }
    whole = whole && parsed;
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return whole;
}

// Whether the file at `path` exists and cannot be decrypted or parsed.
bool Damaged(const std::filesystem::path& path) {
  auto plain = ReadPlain(path);
  if (!plain) return false;
  if (!plain->ok()) return true;
  std::vector<IAPTransaction> entries;
  return !ParseEntries(eng::text::DecodeUtf16Le(plain->value()), entries);
}

// A damaged file is moved aside before a new one replaces it, never
// overwritten, so whatever tokens it held can still be recovered by hand.
void KeepDamagedFileAside(const std::filesystem::path& path) {
  if (!Damaged(path)) return;
  auto aside = path;
  aside += ".bad";
  std::error_code ec;
  std::filesystem::rename(path, aside, ec);
  if (ec)
    eng::Log::Error("The damaged pending-purchase file cannot be moved aside: " + ec.message());
  else
    eng::Log::Warning("The damaged pending-purchase file was moved to " + aside.string());
}

}  // namespace

std::vector<IAPTransaction> WriteToFile::ReadFilePurchase() {
  std::vector<IAPTransaction> list;
  auto plain = ReadPlain(PurchaseFilePath());
  if (!plain) {
    eng::Log::Info("File Data Purchase not found");
    return list;
  }
  if (!plain->ok()) {
    eng::Log::Warning("The pending-purchase file cannot be read: " + plain->error());
    return list;
  }
  if (!ParseEntries(eng::text::DecodeUtf16Le(plain->value()), list))
    eng::Log::Warning("The pending-purchase file holds pieces that are no purchase; they are skipped");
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
  // The old file stays whole until the new one is on disk: a failed write or
  // a crash never loses a token the server has not confirmed.
  const auto path = PurchaseFilePath();
  KeepDamagedFileAside(path);
  const auto& bytes = cipher.value();
  std::string error;
  if (!eng::WriteFileAtomically(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                                &error)) {
    eng::Log::Error("The pending-purchase file cannot be written (" + error + "); the previous file is kept");
    return false;
  }
  return true;
}

bool WriteToFile::AddFilePurchase(const IAPTransaction& transaction) {
  auto list = ReadFilePurchase();
  list.push_back(transaction);
  return WriteFilePurchase(list);
}
