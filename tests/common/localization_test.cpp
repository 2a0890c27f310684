/*
 * Tests how localized texts are loaded from JSON, looked up and followed by labels, and how the
 * tutorial's language is chosen. The fixture writes two small JSON files into the world's data
 * folder before a manager is created, because the manager reads them as it is created. For the
 * tutorial, the device language and the settings screen's language list go into
 * LoadLocalizeTextTut, which stores a position, sends a "language_update" request and begins the
 * tutorial. Managers are found through static references, so a test that needs a second one must
 * first get rid of the earlier one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "common/localization_manager.hpp"
#include "common/localize_key.hpp"
#include "common/localized_text.hpp"
#include "common/prefs_keys.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "match/tutorial_manager.hpp"
#include "menu/setting_profile.hpp"
#include "net/netwowk_data.hpp"
#include "tests/support/screens.hpp"
#include "tests/support/sent_requests.hpp"

namespace localization_test {

namespace {

// Languages at positions 0..3 with ids 1, 5, 7, 9: position 1 and id 5 are
// the same entry; id 7 has no "items"; no entry has id 3.
constexpr const char* kTexts = R"({"languages": [
  {"id": 1, "items": [{"key": "hello", "value": "Xin chao"}],
   "game_ranks": [{"type": 2, "rank_name": "Bac", "rank_description": "hang bac"}],
   "mode_io_finish_tip": [{"description": "tip vi"}]},
  {"id": 5, "items": [{"key": "hello", "value": "Hello"}, {"key": "only1", "value": "One"},
                      {"key": "hello", "value": "shadowed"}]},
  {"id": 7},
  {"id": 9, "items": [{"key": "hello", "value": "Nine"}]}
]})";

// The two entries hold different texts for the same key, so a lookup shows which entry it read.
constexpr const char* kTutorial = R"({"languages": [
  {"id": 1, "items": [{"key": "tut", "value": "tut vi"}]},
  {"id": 2, "items": [{"key": "tut", "value": "tut en"}]}
]})";

struct LocalizationTest : ::testing::Test {
  eng::World world;
  std::filesystem::path content;
  cbtest::SentRequests sent;  // what the client sends, read where it arrives
  // How many "language_update" requests NewLanguageUpdates has already handed out.
  std::size_t languageUpdatesRead = 0;

  // Must finish before MakeManager runs: a manager is expected to be ready without a frame in
  // between. The uid set here is the one LanguageUpdate expects in each request.
  void SetUp() override {
    content = world.app().persistentDataPath / "content";
    std::filesystem::create_directories(content / "JsonConfig");
    world.app().contentPath = content;
    Write("JsonConfig/localizedText.json", kTexts);
    Write("JsonConfig/localizedTutorial.json", kTutorial);
    *NetwowkData::uid = "user-7";
  }

  // The stream is a temporary, so the file is flushed and closed by the end of the statement and
  // can be read straight after.
  void Write(const std::string& path, const std::string& text) { std::ofstream(content / path) << text; }

  // The world owns the component. While an earlier manager lives, the one returned here is gone
  // after the next frame.
  LocalizationManager* MakeManager() {
    return world.CreateObject("LocalizationManager")->AddComponent<LocalizationManager>();
  }
  // Fills the list directly, as if the server had already answered; an empty list stands for an
  // answer still awaited.
  SettingProfile* MakeSettings(std::vector<LanguageEntry> languages) {
    auto* screen = world.CreateObject("SettingProfile")->AddComponent<SettingProfile>();
    screen->listSupportedLanguages = std::move(languages);
    return screen;
  }
  // The menu's step machine; its overlay shows once the tutorial begins.
  TutorialManager* MakeTutorial() {
    auto* tutorial = world.CreateObject("TutorialManager")->AddComponent<TutorialManager>();
    tutorial->panelTutorial = world.CreateObject("PanelTutorial");
    // Hidden at first, so that an active overlay can only mean that the tutorial began.
    tutorial->panelTutorial->SetActive(false);
    return tutorial;
  }
  static bool Began(const TutorialManager* tutorial) {
    return tutorial && tutorial->panelTutorial && tutorial->panelTutorial->activeSelf();
  }
  void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) world.Step(dt);
  }
  // The "language_update" requests sent since the last call, whole.
  std::vector<nlohmann::ordered_json> NewLanguageUpdates() {
    // The full history comes back each time, so the part already read is skipped: with one read
    // and two sent, only the second is returned. The clamp keeps the start from passing the end.
    const auto all = sent.Of("language_update");
    std::vector<nlohmann::ordered_json> fresh(
        all.begin() + static_cast<std::ptrdiff_t>(std::min(languageUpdatesRead, all.size())), all.end());
    languageUpdatesRead = all.size();
    return fresh;
  }
  // A list holding exactly one request, so a comparison also fails when the client sends none or
  // sends twice.
  static std::vector<nlohmann::ordered_json> LanguageUpdate(const char* code) {
    return {{{"uid", "user-7"}, {"language", code}}};
  }
};

// Positions and ids differ in the test data, so mixing up the two kinds of lookup changes the
// answer. Every failed lookup answers "nor".
TEST_F(LocalizationTest, LookupsByPositionAndById) {
  auto* m = MakeManager();
  ASSERT_TRUE(m->GetIsReady());
  struct Case {
    bool byIndex;
    int arg;
    const char* key;
    const char* expected;
  } cases[] = {
      {true, 0, "only1", "nor"},                                // present at position 1 only
      {true, 1, "only1", "One"},  {true, 1, "hello", "Hello"},  // the first copy of a duplicated key wins
      {true, 2, "hello", "nor"},                                // entry without items
      {true, 4, "hello", "nor"},                                // position == count
      {true, -1, "hello", "nor"}, {false, 5, "only1", "One"},   // id 5 is position 1
      {false, 2, "only1", "nor"}, {false, 3, "hello", "nor"},   // position 3 exists, id 3 does not
      {false, 1, "Hello", "nor"},                               // keys are case-sensitive
  };
  for (const auto& c : cases) {
    const std::string got = c.byIndex ? m->GetLocalizedValueByIndex(c.arg, c.key) : m->GetLocalizedValue(c.arg, c.key);
    EXPECT_EQ(got, c.expected) << (c.byIndex ? "position " : "id ") << c.arg << " key " << c.key;
  }
}

TEST_F(LocalizationTest, RanksTipsAndTutorialTexts) {
  auto* m = MakeManager();
  // The second argument is matched against the rank's type, not its place in the list: type 2 is
  // the only rank there. A missing rank or entry gives null.
  const GameRankDescription* rank = m->GetLocalizedRankDescription(1, 2);
  ASSERT_NE(rank, nullptr);
  EXPECT_EQ(rank->rank_name, "Bac");
  EXPECT_EQ(m->GetLocalizedRankDescription(1, 3), nullptr);
  EXPECT_EQ(m->GetLocalizedRankDescription(2, 2), nullptr);
  EXPECT_EQ(m->GetLocalizedGameIOFinishDescription(0), "tip vi");
  EXPECT_EQ(m->GetLocalizedGameIOFinishDescription(1), "");  // no tips
  EXPECT_EQ(m->GetLocalizedGameIOFinishDescription(9), "");

  // With a filled list the language is settled inside the call, so no frame is needed before the
  // checks.
  MakeSettings({{1, "Tieng Viet", "vi"}});
  world.app().device.systemLanguage = "Vietnamese";
  m->LoadLocalizeTextTut();
  EXPECT_EQ(m->indexTutorial, 0);
  EXPECT_EQ(m->GetLocalizeTut("tut"), "tut vi");  // indexTutorial 0 reads id 1
  EXPECT_EQ(m->GetLocalizeTut("missing"), "");    // empty, not "nor"
}

// Covers empty, blank and malformed text as well as valid JSON of the wrong shape, then a file
// that does not exist, which also leaves the manager not ready.
TEST_F(LocalizationTest, BadFilesLeaveEmptyListsAndAnswerNor) {
  for (const char* text : {"", "  \n\t ", "{not json", R"({"other": 1})", R"([1, 2])", R"({"languages": 3})"}) {
    Write("JsonConfig/localizedText.json", text);
    world.CreateObject()->AddComponent<LocalizationManager>();
    auto* manager = LocalizationManager::instance.get();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetLocalizedValueByIndex(0, "hello"), "nor") << text;
    EXPECT_EQ(manager->GetLocalizedValue(1, "hello"), "nor") << text;
    // The old manager has to be gone before the next text is tried. Otherwise the new one would
    // destroy itself as a duplicate and the checks would keep reading the old one.
    world.Destroy(&manager->gameObject());
    Frames(1);
  }
  std::filesystem::remove(content / "JsonConfig/localizedText.json");
  auto* m = MakeManager();
  EXPECT_FALSE(m->GetIsReady());
  EXPECT_EQ(m->GetLocalizedValueByIndex(0, "hello"), "nor");
}

TEST_F(LocalizationTest, ShippedFilesCarryEveryCodeKeyInBothLanguages) {
  // Replaces the fixture's folder, and must come before the manager is created.
  world.app().contentPath = CB_CONTENT_DIR;
  auto* m = MakeManager();
  ASSERT_EQ(m->listLocalizedText.size(), 2u);
  EXPECT_EQ(m->listLocalizedText[0].id, 1);
  EXPECT_EQ(m->listLocalizedText[1].id, 2);
  for (const char* key :
       {LocalizeKey::DoubleKill, LocalizeKey::TripeKill, LocalizeKey::QuadraKill, LocalizeKey::PentaKill,
        LocalizeKey::MegaKill, LocalizeKey::Combo, LocalizeKey::Stunned, LocalizeKey::Slowed, LocalizeKey::Silented})
    for (int position : {0, 1}) EXPECT_NE(m->GetLocalizedValueByIndex(position, key), "nor") << key;
}

TEST_F(LocalizationTest, LaterManagerDestroysItself) {
  auto* first = MakeManager();
  // Held by a Ref, which turns false once its object is destroyed; a raw pointer could not be
  // tested after the frame below.
  eng::Ref<LocalizationManager> second = MakeManager();
  Frames(1);
  EXPECT_EQ(LocalizationManager::instance.get(), first);
  EXPECT_FALSE(second);
  EXPECT_TRUE(first->gameObject().persistent());
}

TEST_F(LocalizationTest, LocalizedTextKeepsSceneTextWhenMissingAndFollowsChanges) {
  MakeManager();
  // Position 0 has no "only1", so the label starts with a missing text.
  eng::PlayerPrefs::SetInt(PrefsKeys::userlanguageindex, 0);
  auto* label = world.CreateObject("Label");
  auto* text = label->AddComponent<eng::ui::Text>();
  text->SetText("scene text");
  label->AddComponent<LocalizedText>("only1");
  Frames(1);
  EXPECT_EQ(text->text(), "scene text");

  // The argument is an id: 5 is the entry at position 1, which has the key.
  LocalizationManager::instance->ChangeLanguage(5);
  EXPECT_EQ(text->text(), "One");
  LocalizationManager::instance->ChangeLanguage(1);  // missing there: kept
  EXPECT_EQ(text->text(), "One");

  // Counted while the label is alive, so that the drop by one shows its handler was removed with
  // it.
  const int subscribers = LocalizationManager::OnChangeLanguage->count();
  world.Destroy(label);
  Frames(1);
  EXPECT_EQ(LocalizationManager::OnChangeLanguage->count(), subscribers - 1);
  LocalizationManager::instance->ChangeLanguage(5);  // no handler of a dead label runs
}

TEST_F(LocalizationTest, TutorialLanguageFromDeviceAndServerList) {
  struct Case {
    const char* device;
    int storedPosition;
    const char* sent;
  } cases[] = {{"French", 1, "en"}, {"English", 1, "en"}, {"Vietnamese", 0, "vi"}};
  for (const auto& c : cases) {
    // Without these resets the manager and menu of the previous case would still be in place and
    // the new ones would not be the ones tested.
    LocalizationManager::instance.reset();
    TutorialManager::Instance.reset();  // each case its own menu
    NewLanguageUpdates();               // the earlier cases' requests
    world.app().device.systemLanguage = c.device;
    // No case expects 7, so the check below passes only if a position was really written. "French"
    // is not in the list and ends at position 1 with "en"; "Vietnamese" ends at 0 with "vi".
    eng::PlayerPrefs::SetInt(PrefsKeys::userlanguageindex, 7);
    MakeSettings({{1, "Tieng Viet", "vi"}, {2, "English", "en"}});
    auto* tutorial = MakeTutorial();
    auto* m = MakeManager();
    m->LoadLocalizeTextTut();
    EXPECT_TRUE(m->isTutReady) << c.device;
    EXPECT_EQ(eng::PlayerPrefs::GetInt(PrefsKeys::userlanguageindex), c.storedPosition) << c.device;
    EXPECT_EQ(NewLanguageUpdates(), LanguageUpdate(c.sent)) << c.device;
    EXPECT_TRUE(Began(tutorial)) << c.device;
  }
}

// With no list to match against, even a Vietnamese device ends with "en" at position 1. The second
// call must not start another wait, since exactly one request is expected.
TEST_F(LocalizationTest, EmptyLanguageListAfterTwoSecondsStoresPositionOne) {
  world.app().device.systemLanguage = "Vietnamese";
  auto* screen = MakeSettings({});
  auto* tutorial = MakeTutorial();
  auto* m = MakeManager();
  Frames(1);
  m->LoadLocalizeTextTut();
  m->LoadLocalizeTextTut();  // while the wait runs: nothing new
  Frames(15);                // 1.5 s
  EXPECT_FALSE(m->isTutReady);
  // Brings the total to 2.5 s, past the two-second wait.
  Frames(10);
  EXPECT_TRUE(m->isTutReady);
  EXPECT_EQ(eng::PlayerPrefs::GetInt(PrefsKeys::userlanguageindex), 1);
  EXPECT_EQ(NewLanguageUpdates(), LanguageUpdate("en"));
  EXPECT_TRUE(Began(tutorial));

  // A list that arrives during the wait settles at once.
  screen->listSupportedLanguages.clear();
  // Hidden again, so that the last check sees a new beginning and not the first one.
  tutorial->panelTutorial->SetActive(false);
  m->LoadLocalizeTextTut();
  Frames(5);
  screen->listSupportedLanguages = {{1, "Tieng Viet", "vi"}};
  // Only about 0.6 s have passed, so it is the list and not the time limit that ends the wait.
  Frames(1);
  EXPECT_EQ(eng::PlayerPrefs::GetInt(PrefsKeys::userlanguageindex), 0);
  EXPECT_EQ(NewLanguageUpdates(), LanguageUpdate("vi"));
  EXPECT_TRUE(Began(tutorial));  // and begins the tutorial again
}

TEST_F(LocalizationTest, LanguageListReadsAsEveryReplyAndTooDeepTextsAreRefused) {
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  auto* screen = MakeSettings({});
  // The text "2" and the real 3.0 are read as ids, the number 7 becomes the name "7", a missing
  // code stays empty, and the bare 5 is skipped, which leaves two entries.
  screen->GetLanguagesSupport(R"([{"id": "2", "name": "English", "code": "en"}, {"id": 3.0, "name": 7}, 5])");
  ASSERT_EQ(screen->listSupportedLanguages.size(), 2u);
  EXPECT_EQ(screen->listSupportedLanguages[0].id, 2);
  EXPECT_EQ(screen->listSupportedLanguages[0].code, "en");
  EXPECT_EQ(screen->listSupportedLanguages[1].id, 3);
  EXPECT_EQ(screen->listSupportedLanguages[1].name, "7");
  EXPECT_EQ(screen->listSupportedLanguages[1].code, "");
  screen->GetLanguagesSupport(deep);
  EXPECT_EQ(screen->listSupportedLanguages.size(), 2u) << "a refused list keeps the previous one";

  EXPECT_FALSE(ParseLocalizationFile(R"({"languages": )" + deep + "}", true));
}

}  // namespace

}  // namespace localization_test
