/*
 * Loads the localized texts, answers lookups in them and settles the tutorial's language.
 * LoadLocalizeTextTut matches the device language against the supported list, at once or after a
 * short wait for that list; either way the chosen position is stored, the language code is sent
 * and the tutorial begins. Positions count from 0 and language ids are one higher, so callers must
 * know which of the two they hold. Lookups that find nothing return a fallback: missingTextString,
 * an empty string or null.
 */
#include "common/localization_manager.hpp"

#include "common/localization_links.hpp"
#include "common/prefs_keys.hpp"
#include "engine/assets/resources.hpp"
#include "engine/prefs/player_prefs.hpp"

namespace {

const std::vector<LanguageEntry>* SupportedLanguages() { return LocalizationLinks::Get().SupportedLanguages(); }

bool HasSupportedLanguages() {
  const auto* list = SupportedLanguages();
  return list && !list->empty();
}

}  // namespace

void LocalizationManager::Awake() {
  if (!instance) {
    Initialize();
  } else if (instance.get() != this) {
    world().Destroy(&gameObject());
  }
  world().DontDestroyOnLoad(&gameObject());
}

void LocalizationManager::Initialize() {
  LoadLocalizedText(kTextFile);
  // Set even when the load gave nothing; isReady is what tells that texts are there.
  instance = this;
}

void LocalizationManager::LoadLocalizedText(std::string_view fileName) {
  // Cleared before the load, so after a failure lookups find nothing instead of the earlier texts.
  listLocalizedText.clear();
  const auto text = eng::Resources::LoadText(fileName);
  if (!text) return;
  auto languages = ParseLocalizationFile(*text, /*withExtras=*/true);
  if (!languages) return;
  listLocalizedText = std::move(*languages);
  eng::Log::Info("Data loaded, dictionary contains: " + std::to_string(listLocalizedText.size()) + " entries");
  isReady = true;
}

void LocalizationManager::LoadLocalizeTextTut() {
  // A second wait would settle the language and begin the tutorial twice.
  if (languageWait_.running()) return;
  listLocalizedTextTut.clear();
  const auto text = eng::Resources::LoadText(kTutorialFile);
  if (!text) return;
  auto languages = ParseLocalizationFile(*text, /*withExtras=*/false);
  if (!languages) return;
  listLocalizedTextTut = std::move(*languages);

  std::string deviceCode = DeviceLanguageCode(world().app().device.systemLanguage);
  if (HasSupportedLanguages()) {
    CheckSupportLanguage(deviceCode);
    return;
  }
  // Must be reset before the wait starts: a count left over from an earlier wait would already be
  // past the limit and end this one at once.
  countTime = 0;
  StartCoroutine(CountLanguageWait());
  languageWait_ = StartCoroutine(WaitSupportedLanguages(std::move(deviceCode)));
}

eng::Routine LocalizationManager::CountLanguageWait() {
  // Counts on through exactly 2 seconds, while the waiting routine already gives up at 2, so the
  // count cannot stop short of the value that ends the wait.
  while (countTime <= kLanguageWaitSeconds) {
    co_await eng::NextFrame();
    countTime += eng::Time().deltaTime;
  }
}

// The code is taken by value because the routine goes on after its caller has returned, when a
// reference to the caller's string would dangle.
eng::Routine LocalizationManager::WaitSupportedLanguages(std::string deviceCode) {
  co_await eng::WaitUntil([this] { return HasSupportedLanguages() || countTime >= kLanguageWaitSeconds; });
  // Tested again because the wait ends for either reason; a list that arrives just as the time
  // runs out is still used.
  if (HasSupportedLanguages()) {
    CheckSupportLanguage(deviceCode);
  } else {
    SettleWithoutMatch();
  }
}

void LocalizationManager::SettleWithoutMatch() {
  // Position 1, language id 2, is also what CheckSupportLanguage falls back to. languageCode is
  // left as it is, "en" unless an earlier match changed it.
  eng::PlayerPrefs::SetInt(PrefsKeys::userlanguageindex, 1);
  eng::PlayerPrefs::Save();
  SendLanguage();
  isTutReady = true;
  BeginTutorial();
}

void LocalizationManager::CheckSupportLanguage(const std::string& code) {
  // The fallback for a code that no entry has, such as the empty code of a device language other
  // than Vietnamese or English.
  indexTutorial = 1;
  if (const auto* list = SupportedLanguages()) {
    for (const auto& language : *list) {
      if (language.code == code) {
        languageCode = code;
        // From id to position: an entry with id 1 is stored as 0.
        indexTutorial = language.id - 1;
        break;
      }
    }
  }
  eng::PlayerPrefs::SetInt(PrefsKeys::userlanguageindex, indexTutorial);
  eng::PlayerPrefs::Save();
  SendLanguage();
  // Set before the tutorial begins, so that whatever starts there already finds the texts ready.
  isTutReady = true;
  BeginTutorial();
}

void LocalizationManager::SendLanguage() const { LocalizationLinks::Get().SendLanguage(languageCode); }

void LocalizationManager::BeginTutorial() { LocalizationLinks::Get().BeginTutorial(); }

void LocalizationManager::ChangeLanguage(int ilanguagueID) {
  eng::Log::Info("OnLanguageValueChange");
  // Listeners receive a language id, not a position, and the choice is not stored here.
  OnChangeLanguage->Invoke(ilanguagueID);
}

// The pointer leads into listLocalizedText and is invalid once the texts are loaded again.
const LocalizationData* LocalizationManager::ById(int languageID) const {
  for (const auto& language : listLocalizedText)
    if (language.id == languageID) return &language;
  return nullptr;
}

std::string LocalizationManager::GetLocalizedValue(int languageID, std::string_view key) const {
  const LocalizationData* language = ById(languageID);
  const std::string* value = language ? language->Find(key) : nullptr;
  return value ? *value : missingTextString;
}

std::string LocalizationManager::GetLocalizedValueByIndex(int index, std::string_view key) const {
  if (index < 0 || static_cast<std::size_t>(index) >= listLocalizedText.size()) return missingTextString;
  const std::string* value = listLocalizedText[static_cast<std::size_t>(index)].Find(key);
  return value ? *value : missingTextString;
}

const GameRankDescription* LocalizationManager::GetLocalizedRankDescription(int languageID, int rankID) const {
  const LocalizationData* language = ById(languageID);
  if (!language) return nullptr;
  for (const auto& rank : language->listGameRanksDescription)
    if (rank.type == rankID) return &rank;
  return nullptr;
}

std::string LocalizationManager::GetLocalizedGameIOFinishDescription(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= listLocalizedText.size()) return {};
  const auto& tips = listLocalizedText[static_cast<std::size_t>(index)].listGameIOFinishDescription;
  if (tips.empty()) return {};
  // Relies on Range leaving out its upper bound: with 3 tips the index must be 0, 1 or 2. The
  // check for an empty list has to come first, as there would be nothing to pick.
  return tips[static_cast<std::size_t>(world().random().Range(0, static_cast<int>(tips.size())))];
}

std::string LocalizationManager::GetLocalizeTut(std::string_view key) const {
  for (const auto& language : listLocalizedTextTut) {
    // indexTutorial is a position, so its starting value 1 selects the language with id 2. A key
    // missing there gives an empty string, not missingTextString.
    if (language.id != indexTutorial + 1) continue;
    const std::string* value = language.Find(key);
    return value ? *value : std::string();
  }
  return {};
}

std::string LocalizationManager::DeviceLanguageCode(std::string_view systemLanguage) {
  if (systemLanguage == "Vietnamese") return "vi";
  if (systemLanguage == "English") return "en";
  return {};
}
