#pragma once
// The offer-rule store: the rules text of the package-offer suggestions as
// downloaded from the game server, kept on the device in "condition.axc" in
// the offer-condition folder so that every start has them without a download.
#include <filesystem>
#include <string>
#include <string_view>

class ConditionData {
 public:
  virtual ~ConditionData() = default;
  // Writes the downloaded rules to the device, then keeps them; throws when
  // the file cannot be written (the rules in memory stay as they were).
  virtual void SaveContent(std::string_view jsonData);
  // Loads the rules saved on the device; false (the current rules kept) when
  // there is no readable file.
  bool AddDataSuggest();
  const std::string& content() const { return content_; }

  static std::filesystem::path FilePath();

 private:
  std::string content_;
};
