#pragma once
// Keys of the stored preferences, scene names and shared constants, with the
// package-suggestion counters, and the table of every stored preference the
// game reads with the kind it reads it as.
#include <span>
#include <string>
#include <string_view>

// How the game reads a stored preference.
enum class PrefKind { Int, Float, Text };

struct PrefKey {
  std::string_view name;
  PrefKind kind;
  // A family of keys: the name, and the name followed by "_" and any suffix
  // (one key per package suggestion, per caller of the day marker).
  bool family = false;
};

struct PrefsKeys {
  static constexpr const char* playerName = "KV_playerName";
  static constexpr const char* activeCar = "KV_activeCar";
  static constexpr const char* gamesound = "KV_gamesound";
  static constexpr const char* gamemusic = "KV_gamemusic";
  static constexpr const char* gamenotification = "KV_gamenotification";
  static constexpr const char* userlogintype = "KV_userlogintype";
  static constexpr const char* usergoogleid = "KV_usergoogleid";
  static constexpr const char* userlanguageindex = "KV_indexlanguage";
  static constexpr const char* activeMenu = "KV_activeMenu";
  static constexpr const char* indexGarageFilter = "KV_indexGarageFilter";
  static constexpr const char* autoBonus_Get_Time = "KV_autoBonus_Get_Time";
  static constexpr const char* Key_Time_Old = "Key_Time_Old";
  static constexpr const char* AssetsVerion = "AssetsVerion";
  static constexpr const char* DefaultAssetsVerion = "0.0.0";
  static constexpr const char* OldCarTeam = "ListOldCars";
  static constexpr const char* PurchaseID = "IAPPurchaseID";
  static constexpr const char* hashDataCondition = "";
  static constexpr const char* PREFS_TIMESUGGEST_PACKAGE = "time_suggest_package";
  static constexpr const char* PREFS_NUMBER_SUGGEST_IN_DAY = "number_suggest_in_day";
  // Read elsewhere under the same names: the tutorial's progress, the team
  // room to rejoin, the device id generated when the device gives none.
  static constexpr const char* FinishTut = "FinishTut";
  static constexpr const char* TutorialStep = "Step";
  static constexpr const char* TeamModeRoomID = "TeamModeRoomID";
  static constexpr const char* TeamModeIsMaster = "TeamModeIsMaster";
  static constexpr const char* GeneratedDeviceId = "KV_generatedDeviceId";

  static constexpr const char* SceneDownloadAssetsName = "DownloadAsset";
  static constexpr const char* SceneLoadingName = "Loading";
  static constexpr const char* SceneMenuName = "Menu";
  static constexpr const char* SceneModeIOName = "GamePlayIO";
  static constexpr const char* SceneModeTeamName = "GamePlayTeamMatch";
  static constexpr const char* CreateBot = "createbot";
  static constexpr const char* DestroyBot = "destroybot";
  static constexpr const char* PurchaseFileName = "/DataFile.dat";
  static constexpr int MaxScore = 200;

  // Cipher key and initialisation vector of the pending-purchase file, and the
  // store page address: settings "purchase_file_key", "purchase_file_iv" and
  // "store_page_link", with the shipped values as defaults.
  static std::string Password();
  static std::string InitVectorKey();
  static std::string GameStoreLink();

  // Last showing of a package suggestion; the current local time
  // ("dd MMMM yyyy hh:mm:ss tt") when never stored. Stores nothing.
  // Every stored preference the game reads, with its kind: the one list a
  // preference given from outside (the runner's "--pref") is checked against.
  static std::span<const PrefKey> Table();
  // The table's entry for `key`; nullptr when the game reads no such key.
  static const PrefKey* Find(std::string_view key);
  // "an integer", "a number", "text".
  static std::string_view KindName(PrefKind kind);

  static std::string GetTimeSuggestPackage(std::string_view namesuggest);
  // Whether a showing time of the suggestion is stored.
  static bool HasTimeSuggestPackage(std::string_view namesuggest);
  static void SetTimeSuggestPackage(std::string_view namesuggest, std::string_view time);
  static int GetNumberSuggestInDay(std::string_view namesuggest);
  static void SetNumberSuggestInDay(std::string_view namesuggest, int value);
};
