#pragma once
// The pending-purchase file: store purchases whose token the game server has
// not yet confirmed. One UTF-16LE text ";token,id;token,id...", encrypted
// whole with AES-128-CBC (PKCS#7) under the key and IV of the settings, always
// rewritten whole and atomically (a temporary file renamed over the old one),
// so a failed or interrupted write keeps the previous tokens. A token holding
// ";" or "," cannot be stored in this format and is left out of the file (it
// is still sent to the server).
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

struct IAPTransaction {
  std::string token;
  int purchaseID = 0;
  IAPTransaction() = default;
  IAPTransaction(std::string t, int id) : token(std::move(t)), purchaseID(id) {}
  bool operator==(const IAPTransaction&) const = default;
};

class WriteToFile : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<WriteToFile>> _writeToFile;
  void Awake() override { _writeToFile = this; }

  // The file under the current client's data folder.
  static std::filesystem::path PurchaseFilePath();

  // The pending purchases in file order; empty when the file is missing or
  // cannot be decrypted, without the pieces that are no entry (logged; the
  // next write first moves such a damaged file aside to "<name>.bad").
  static std::vector<IAPTransaction> ReadFilePurchase();
  // Rewrites the file from the list; entries whose token cannot be stored are
  // left out (logged). False when the file could not be written: the error
  // is logged and the previous file kept.
  static bool WriteFilePurchase(const std::vector<IAPTransaction>& listIAP);
  static bool AddFilePurchase(const IAPTransaction& transaction);

  // Whether a token fits the file's format.
  static bool IsStorableToken(std::string_view token);

  // Appends `strInput` as one line to the text file `nameFileLog` in the
  // current client's data folder, creating it when missing. The name is a
  // plain file name: one with a folder part (or "." / "..") is refused and
  // logged, so no caller writes outside the data folder. False when nothing
  // was written.
  static bool WriteFileLog(std::string_view strInput, std::string_view nameFileLog);
  // Trace points of other subsystems; they write nothing.
  static void WriteFile(std::string_view) {}
  static void DeleteFile(std::string_view) {}
  static void CaculatorTimeLoad(std::string_view /*sState*/, bool /*isSumTime*/) {}
};
