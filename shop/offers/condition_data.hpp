#pragma once
// The offer-rule asset: the rules of the package-offer suggestions as the game
// server publishes them (a JSON text whose keys are this asset's field names),
// kept on the device in "condition.axc" so that every start has them without
// a download. The file holds one serializer string, the rule text scrambled
// with the asset's key (setting "offer_rules_key"). One asset lives per
// client run (`Asset()`); the start-up controller holds it.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/fields/field_table.hpp"
#include "data/records/condition_records.hpp"

class ConditionData {
 public:
  CB_RECORD(ConditionData, F(int, commonIntervalMinutes), F(float, suggestPopupDelay),
            F(NumberAllSuggestInday, numberAllsuggestInday), F(std::vector<Suggest>, listSuggest))

  // The folder rule of the file depends on the asset's name.
  std::string name = "Condition Data";

  // The asset of the current client run (made on first use).
  static std::shared_ptr<ConditionData> Asset();

  // Writes the downloaded rules to the device, fills the asset from them, then
  // AddDataSuggest. Throws (the asset and the kept file unchanged) when the
  // text is no JSON object or the file cannot be written.
  void SaveContent(std::string_view jsonData);
  // Loads the kept file into the asset, adds its offers to the engine's map of
  // offers by name (a known name keeps its first definition) and, on a new
  // day, zeroes every offer's daily counter. With no file the asset's current
  // content is used. False when no readable file was loaded (a damaged file
  // is logged and changes nothing).
  bool AddDataSuggest();
  // The scramble of a text with the key; applying it twice gives the text back.
  std::string EncryptDecrypt(std::string_view textToEncrypt) const;

  // The rule text the asset was last filled from (empty before any).
  const std::string& content() const { return content_; }
  // Where the file of this asset is kept.
  std::filesystem::path Path() const;
  // The file of an asset with the shipped name.
  static std::filesystem::path FilePath();
  // The scramble key (setting "offer_rules_key", the shipped value when unset).
  static int Key();

 private:
  // Fills the asset from a rule text; false (nothing changed) when it is no JSON object.
  bool Fill(std::string_view json);
  void AddSuggests();
  std::string content_;
};
