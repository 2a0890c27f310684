#pragma once
// The localized texts of the whole run: lookups by language position (the
// stored "KV_indexlanguage") or by language id (position + 1), the tutorial's
// texts and the choice of its language, and the change-of-language event.
// The first manager lives for the whole run; later copies destroy themselves.
#include <string>
#include <string_view>
#include <vector>

#include "common/localization_data.hpp"
#include "common/static_event.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

class LocalizationManager : public eng::Component {
 public:
  using ChangeLanguageEventHandler = StaticEvent<int>;

  static inline eng::PerWorld<eng::Ref<LocalizationManager>> instance;
  // Raised with the language id chosen on the settings screen.
  static inline eng::PerWorld<ChangeLanguageEventHandler> OnChangeLanguage;

  static constexpr const char* kTextFile = "JsonConfig/localizedText";
  static constexpr const char* kTutorialFile = "JsonConfig/localizedTutorial";
  static constexpr float kLanguageWaitSeconds = 2;

  std::vector<LocalizationData> listLocalizedText;
  std::vector<LocalizationData> listLocalizedTextTut;
  bool isTutReady = false;
  const std::string missingTextString = "nor";
  int indexTutorial = 1;
  float countTime = 0;
  std::string languageCode = "en";

  void Awake() override;

  void Initialize();
  void LoadLocalizedText(std::string_view fileName);
  // Loads the tutorial texts and settles the tutorial's language, then begins
  // the tutorial. A call while an earlier language wait runs does nothing.
  void LoadLocalizeTextTut();
  void CheckSupportLanguage(const std::string& code);
  void ChangeLanguage(int ilanguagueID);

  std::string GetLocalizedValue(int languageID, std::string_view key) const;
  std::string GetLocalizedValueByIndex(int index, std::string_view key) const;
  // Nullptr when the language or the rank has no description.
  const GameRankDescription* GetLocalizedRankDescription(int languageID, int rankID) const;
  std::string GetLocalizedGameIOFinishDescription(int index);
  std::string GetLocalizeTut(std::string_view key) const;
  bool GetIsReady() const { return isReady; }
  bool languageWaitRunning() const { return languageWait_.running(); }

  // Set once the main language file was loaded.
  bool isReady = false;

  // The tutorial code of the device language: "vi", "en" or empty.
  static std::string DeviceLanguageCode(std::string_view systemLanguage);

 private:
  const LocalizationData* ById(int languageID) const;
  void SettleWithoutMatch();
  void SendLanguage() const;
  void BeginTutorial();
  eng::Routine CountLanguageWait();
  eng::Routine WaitSupportedLanguages(std::string deviceCode);

  eng::RoutineHandle languageWait_;
};
