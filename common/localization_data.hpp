#pragma once
// One language's texts as loaded from a localized-text file, in file order.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A language the server supports, as listed on the settings screen.
struct LanguageEntry {
  int id = 0;
  std::string name;
  std::string code;
};

struct LocalizationItem {
  std::string key;
  std::string value;
  LocalizationItem(std::string k, std::string v) : key(std::move(k)), value(std::move(v)) {}
};

struct GameRankDescription {
  int type = 0;  // the rank
  std::string rank_name;
  std::string rank_description;
  GameRankDescription(int t, std::string name, std::string description)
      : type(t), rank_name(std::move(name)), rank_description(std::move(description)) {}
};

struct LocalizationData {
  int id = 0;
  std::vector<LocalizationItem> listItems;
  std::vector<GameRankDescription> listGameRanksDescription;
  std::vector<std::string> listGameIOFinishDescription;  // end-of-match tips

  // The first item of that key (exact, case-sensitive), or nothing.
  const std::string* Find(std::string_view key) const {
    for (const auto& item : listItems)
      if (item.key == key) return &item.value;
    return nullptr;
  }
};

// Parses the text of a localized-text file ({"languages": [...]}). Nothing
// when the text is empty after trimming, is not JSON or has no "languages";
// absent or mistyped arrays and fields of an entry read as empty. With
// withExtras false only "id" and "items" are read (the tutorial file).
std::optional<std::vector<LocalizationData>> ParseLocalizationFile(std::string_view text, bool withExtras);
