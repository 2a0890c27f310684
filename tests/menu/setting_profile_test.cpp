// The settings screen on the shipped menu: the stored volumes and the
// notification flag come back as the toggles and sliders show them, the
// server's language list binds the drop-down (the first change is not
// reported, a later one is), the sign-in buttons show the login state, and
// the tabs, panels and buttons do what they are pressed for.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/menu_sound_manager.hpp"
#include "common/localization_manager.hpp"
#include "common/prefs_keys.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/ui/button.hpp"
#include "menu/setting_profile.hpp"
#include "menu/ui_control.hpp"
#include "net/net_manager.hpp"
#include "net/netwowk_data.hpp"
#include "platform/kits/analytics.hpp"
#include "platform/kits/signin.hpp"
#include "social/achievement.hpp"
#include "social/mail.hpp"
#include "tests/support/screens.hpp"
#include "tests/support/sent_requests.hpp"

namespace setting_profile_test {

namespace {

using Json = nlohmann::ordered_json;

// Root of the paths InScreen builds. It has no trailing slash, because InScreen puts one in before
// the part it is given.
constexpr const char* kScreen = "CanvasMenu/CanvasMainMenu/TapSetting";
// Preferences and the drop-down hold a position in this list, not the id: "vi" has id 1 but
// position 0, and "en" has id 2 but position 1. The order of the entries therefore matters to the
// expectations below.
constexpr const char* kLanguages =
    R"([{"id": 1, "name": "Tiếng Việt", "code": "vi"}, {"id": 2, "name": "English", "code": "en"}])";

// Takes a path without a leading slash: "PanelSettings" becomes
// "CanvasMenu/CanvasMainMenu/TapSetting/PanelSettings".
std::string InScreen(std::string_view path) {
  std::string full(kScreen);
  full.append("/").append(path);
  return full;
}

// Order matters in a test: NewWorld, then the preferences, then BuildMenu, then Open, since the
// screen takes over the stored values when it opens. The raw pointers refer to objects of the
// current world, so after NewWorld they are stale until BuildMenu sets them again.
struct SettingProfileTest : ::testing::Test {
  // Optional so that a table test can drop the world and build another for each case.
  std::optional<eng::World> client;
  UIcontrol* ui = nullptr;
  MenuSoundManager* sounds = nullptr;
  eng::AudioSource* music = nullptr;
  eng::AudioSource* click = nullptr;

  void SetUp() override {
    eng::Log::SetEnabled(false);
    NewWorld();
  }
  // A fresh install on a device of that language; its preferences are empty.
  void NewWorld(const char* systemLanguage = "English") {
    // The old world is destroyed before the new one is built, so two never exist side by side.
    client.reset();
    eng::WorldConfig config;
    config.device.systemLanguage = systemLanguage;
    config.contentFolder = CB_CONTENT_DIR;
    client.emplace(config);
    // Has to follow emplace: the new world starts with empty preferences, so a value written
    // earlier would not be in them.
    eng::PlayerPrefs::SetInt("FinishTut", 1);
  }
  eng::World& world() { return *client; }
  void TearDown() override { eng::Log::SetEnabled(true); }

  // The menu with its sound manager and, when asked, the shipped texts
  // (position 0 Vietnamese, position 1 English); the settings screen is not
  // open yet.
  void BuildMenu(bool withTexts = true) {
    // Leaving the manager out is how a test reaches the plain status words. It is created ahead of
    // the menu, so the texts are there when the screen opens.
    if (withTexts) world().CreateObject("LocalizationManager")->AddComponent<LocalizationManager>();
    eng::GameObject* soundObject = world().CreateObject("MenuSoundManager");
    sounds = soundObject->AddComponent<MenuSoundManager>();
    music = world().CreateObject("MusicMenu", &soundObject->transform())->AddComponent<eng::AudioSource>();
    click = world().CreateObject("SoundClick", &soundObject->transform())->AddComponent<eng::AudioSource>();
    // The manager's two sources are wired by hand here. The tests then read the volumes from these
    // same objects, which shows that a setting reached the sound and not just the preferences.
    sounds->musicMenu = music;
    sounds->soundClick = click;
    // Starting muted gives the later check of mute its meaning: it can pass only if something
    // cleared the flag after this point.
    music->mute = true;  // the settings screen unmutes it
    cbtest::AddScreen(world(), "menu/ui_control.json");
    world().CreateObject("MenuData")->AddComponent<MenuData>();
    ui = UIcontrol::_uiControl.get();
    // ASSERT macros need a function returning void, which is why this helper hands its results
    // over through the fixture's fields.
    ASSERT_TRUE(ui);
    ui->ActiveMainMenu();
    // The home is opened before the settings, so it is the screen that the settings' close button
    // goes back to.
    ui->ButtonShowHome();
    world().Step(0.05f);
  }
  // Opens the screen as the menu does; it binds itself and starts.
  SettingProfile* Open() {
    // The frame after the button call lets the screen start before a test looks at it. The result
    // can be null if the screen did not bind itself, so callers assert on it first.
    ui->ButtonShowFormSetting();
    world().Step(0.05f);
    return SettingProfile::_settingProfile.get();
  }
  bool Active(std::string_view path) { return cbtest::ActiveAt(world(), InScreen(path)); }
  // The look a toggle shows: 0 on, 1 off, -1 neither or both.
  int Look(std::string_view toggle) {
    const bool on = Active(std::string(toggle) + "/On");
    const bool off = Active(std::string(toggle) + "/Off");
    return on == off ? -1 : (on ? 0 : 1);
  }
  // Goes through the real button, so the wiring in the shipped description is tested along with
  // the handler. A missing object or a press that returns false fails the test, and the latter
  // prints the path.
  void Press(std::string_view path) {
    eng::GameObject* object = cbtest::At(world(), InScreen(path));
    ASSERT_TRUE(object);
    ASSERT_TRUE(object->GetComponent<eng::ui::Button>()->Press()) << path;
  }
  eng::ui::Dropdown* Languages() {
    return cbtest::At(world(), InScreen("PanelSettings/DropdownLanguages"))->GetComponent<eng::ui::Dropdown>();
  }
  // A server event as the connection hands it over.
  static void Deliver(std::string_view event, const std::string& payload) {
    // Hands the event straight to the manager without a socket. The tests check the outcome on the
    // following lines with no frame in between, so handling has to finish within this call.
    OSNet::NetManager::Instance().HandleEvent(event, OSNet::Dictionary::parse(payload));
  }
  std::string Status(std::string_view button) {
    return cbtest::TextAt(world(), InScreen(std::string("PanelSettings/") + std::string(button) + "/txtButtonStatus"));
  }
  std::string Sprite(std::string_view button) {
    return cbtest::At(world(), InScreen(std::string("PanelSettings/") + std::string(button)))
        ->GetComponent<eng::ui::Image>()
        ->sprite()
        .name;
  }
  // Counts over the whole journal, so a caller that wants the effect of one step takes the
  // difference of two calls. The expected value is wrapped as the string alternative of the
  // variant, because a parameter holding a number must not match.
  int SocialLogins(std::string_view method) {
    int count = 0;
    for (const auto& e : world().service<plat::kits::AnalyticsKit>().events())
      if (e.name == "social_login")
        for (const auto& p : e.parameters)
          if (p.name == "method" && p.value == std::variant<long, std::string>(std::string(method))) ++count;
    return count;
  }
};

TEST_F(SettingProfileTest, StoredVolumesComeBackAsTheTogglesSlidersAndMusicShowThem) {
  // The looks follow Look: 0 is on, 1 is off. A stored volume of 0 is the off state, so the second
  // case expects music look 1, no music slider and volume 0, while its sound at 0.4 stays on.
  const struct Case {
    const char* name;
    float storedMusic, storedSound;  // negative: nothing stored
    int musicLook, soundLook;
    float musicVolume;
  } cases[] = {
      {"first start", -1, -1, 0, 0, 1.0f},
      {"music stored off", 0, 0.4f, 1, 0, 0.0f},
      {"sound turned off before the restart", 0.7f, 0, 0, 1, 0.7f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewWorld();
    // A negative value leaves the key absent, which differs from storing 0: an absent key gives
    // full volume, a stored 0 gives silence.
    if (c.storedMusic >= 0) eng::PlayerPrefs::SetFloat(PrefsKeys::gamemusic, c.storedMusic);
    if (c.storedSound >= 0) eng::PlayerPrefs::SetFloat(PrefsKeys::gamesound, c.storedSound);
    BuildMenu();
    SettingProfile* settings = Open();
    ASSERT_TRUE(settings);
    EXPECT_EQ(Look("PanelSettings/MusicToggle"), c.musicLook);
    EXPECT_EQ(Look("PanelSettings/SoundToggle"), c.soundLook);
    EXPECT_EQ(Active("PanelSettings/SliderMusic"), c.musicLook == 0);
    EXPECT_EQ(Active("PanelSettings/SliderSound"), c.soundLook == 0);
    EXPECT_FLOAT_EQ(music->volume(), c.musicVolume);
    EXPECT_FALSE(music->mute);
    // Works out the expected click volume: 1.0 when nothing is stored, 0.4 in the second case, and
    // 0 in the third, where the sound is off.
    EXPECT_FLOAT_EQ(click->volume(), c.soundLook == 0 ? (c.storedSound >= 0 ? c.storedSound : 1.0f) : 0.0f);
  }
}

TEST_F(SettingProfileTest, TogglesAndSlidersStoreAndApplyTheirVolumes) {
  BuildMenu();
  ASSERT_TRUE(Open());
  auto* slider = cbtest::At(world(), InScreen("PanelSettings/SliderSound"))->GetComponent<eng::ui::Slider>();
  slider->SetValue(0.25f);  // the player drags it
  // The default of -1 is no possible volume, so a key that was never written cannot pass for a
  // stored 0.
  EXPECT_FLOAT_EQ(eng::PlayerPrefs::GetFloat(PrefsKeys::gamesound, -1), 0.25f);
  EXPECT_FLOAT_EQ(click->volume(), 0.25f);

  // The On look is the button showing while the sound is on, so pressing it switches to Off.
  Press("PanelSettings/SoundToggle/On");  // turns sound off
  EXPECT_EQ(Look("PanelSettings/SoundToggle"), 1);
  EXPECT_FALSE(Active("PanelSettings/SliderSound"));
  // Off is stored as volume 0, the same value from which the restart case above brings the toggle
  // back as off. The slider itself keeps 0.25, and that is where the next press gets its volume.
  EXPECT_FLOAT_EQ(eng::PlayerPrefs::GetFloat(PrefsKeys::gamesound, -1), 0.0f);
  EXPECT_FLOAT_EQ(click->volume(), 0.0f);
  Press("PanelSettings/SoundToggle/Off");  // and on again, at the slider's value
  EXPECT_EQ(Look("PanelSettings/SoundToggle"), 0);
  EXPECT_FLOAT_EQ(eng::PlayerPrefs::GetFloat(PrefsKeys::gamesound, -1), 0.25f);
  EXPECT_FLOAT_EQ(click->volume(), 0.25f);

  cbtest::At(world(), InScreen("PanelSettings/SliderMusic"))->GetComponent<eng::ui::Slider>()->SetValue(0.5f);
  EXPECT_FLOAT_EQ(music->volume(), 0.5f);
  Press("PanelSettings/MusicToggle/On");
  EXPECT_FLOAT_EQ(music->volume(), 0.0f);
  EXPECT_FLOAT_EQ(eng::PlayerPrefs::GetFloat(PrefsKeys::gamemusic, -1), 0.0f);

  // Shadow and target only change their look.
  Press("PanelSettings/ShadowToggle/On");
  Press("PanelSettings/TargetToggle/On");
  // Both toggles were on before their press, so look 1 shows that each press took effect.
  EXPECT_EQ(Look("PanelSettings/ShadowToggle"), 1);
  EXPECT_EQ(Look("PanelSettings/TargetToggle"), 1);
}

// Look and flag run opposite ways: look 0 goes with a stored 1. The expected flag is therefore 1 -
// look after opening and equals the old look once the toggle has been pressed.
TEST_F(SettingProfileTest, TheNotificationToggleFollowsTheStoredFlag) {
  const struct Case {
    int stored;  // -1: nothing stored
    int look;
  } cases[] = {{-1, 0}, {1, 0}, {0, 1}, {7, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    NewWorld();
    if (c.stored >= 0) eng::PlayerPrefs::SetInt(PrefsKeys::gamenotification, c.stored);
    BuildMenu();
    ASSERT_TRUE(Open());
    EXPECT_EQ(Look("PanelSettings/NotiToggle"), c.look);
    EXPECT_EQ(eng::PlayerPrefs::GetInt(PrefsKeys::gamenotification, -1), 1 - c.look) << "stored back";
    // Presses whichever look is showing, since the other one is hidden in that state.
    Press(c.look == 0 ? "PanelSettings/NotiToggle/On" : "PanelSettings/NotiToggle/Off");
    EXPECT_EQ(Look("PanelSettings/NotiToggle"), 1 - c.look);
    EXPECT_EQ(eng::PlayerPrefs::GetInt(PrefsKeys::gamenotification, -1), c.look);
  }
}

// A stored position inside the list wins over the device language: 0 on an English device still
// gives Vietnamese. With nothing stored the device decides, and a stored 5, outside the two
// entries, ends at position 1.
TEST_F(SettingProfileTest, TheLanguageListBindsTheDropDownAndOnlyLaterChangesAreSent) {
  const struct Case {
    const char* name;
    int stored;  // -1: nothing stored
    const char* device;
    int position;
  } cases[] = {
      {"first start on a Vietnamese device", -1, "Vietnamese", 0},
      {"first start on another device", -1, "English", 1},
      {"stored Vietnamese", 0, "English", 0},
      {"a stored position past the list", 5, "English", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewWorld(c.device);
    if (c.stored >= 0) eng::PlayerPrefs::SetInt(PrefsKeys::userlanguageindex, c.stored);
    {
      // The recorder lives in an inner block, so each case counts its own requests from zero and
      // the recorder is gone before the next case replaces the world.
      cbtest::SentRequests sent;
      *NetwowkData::uid = "u-settings";
      *SettingProfile::languageCode = "en";
      BuildMenu();
      SettingProfile* settings = Open();
      ASSERT_TRUE(settings);
      // Before the list arrives a change has nothing to choose from.
      settings->OnLanguageValueChange();
      // In the cases with nothing stored the expected value is -1, the default passed here, so
      // this also shows that no position was written.
      EXPECT_EQ(eng::PlayerPrefs::GetInt(PrefsKeys::userlanguageindex, -1), c.stored);

      // The list travels as text inside the event: kLanguages goes in as a JSON string, not as an
      // array, and the receiver has to parse it a second time.
      Deliver("language", Json{{"status", 1}, {"language", kLanguages}}.dump());
      eng::ui::Dropdown* dropdown = Languages();
      ASSERT_EQ(dropdown->options().size(), 2u);
      EXPECT_EQ(dropdown->options()[0].text, "Tiếng Việt");
      EXPECT_EQ(dropdown->value(), c.position);
      EXPECT_EQ(cbtest::TextAt(world(), InScreen("PanelSettings/DropdownLanguages/Label")),
                c.position == 0 ? "Tiếng Việt" : "English");
      // Binding writes the position actually used, so a first start now has one stored and the
      // stored 5 is replaced by 1.
      EXPECT_EQ(eng::PlayerPrefs::GetInt(PrefsKeys::userlanguageindex, -1), c.position);
      EXPECT_EQ(*SettingProfile::languageCode, c.position == 0 ? "vi" : "en");
      EXPECT_TRUE(sent.Of("language_update").empty()) << "the bound language is not reported";

      // The player picks the other language: stored, applied and sent.
      const int other = 1 - c.position;
      dropdown->ChooseOption(other);
      EXPECT_EQ(eng::PlayerPrefs::GetInt(PrefsKeys::userlanguageindex, -1), other);
      const char* code = other == 0 ? "vi" : "en";
      EXPECT_EQ(*SettingProfile::languageCode, code);
      // Compares the full list of requests, so a second send or an extra field would fail as well.
      EXPECT_EQ(sent.Of("language_update"), (std::vector<Json>{Json{{"uid", "u-settings"}, {"language", code}}}));
      // No login is stored, so the state is disconnected in both languages. Only the wording
      // changes, which shows that the label is written again when the language changes.
      EXPECT_EQ(Status("BtnGoogle"), other == 0 ? "CHƯA KẾT NỐI" : "DISCONNECTED");

      // Refused lists and failed events leave the list and the drop-down.
      for (const std::string& bad : {std::string(), std::string("not json"), std::string(R"({"id": 1})")})
        Deliver("language", Json{{"status", 1}, {"language", bad}}.dump());
      // This list is well formed, so status 0 alone must keep it out. The payloads before it have
      // status 1 and a text that is not a usable array.
      Deliver("language", Json{{"status", 0}, {"language", R"([{"id": 9, "name": "X", "code": "x"}])"}}.dump());
      EXPECT_EQ(settings->listSupportedLanguages.size(), 2u);
      EXPECT_EQ(dropdown->options().size(), 2u);
      EXPECT_EQ(dropdown->value(), other);
      EXPECT_EQ(sent.Of("language_update").size(), 1u);
    }
  }
}

// Only a real change of the bound language is reported: a repeated list sends
// nothing and keeps the task and mail lists; a list whose chosen position now
// holds another language applies and reports it.
TEST_F(SettingProfileTest, ARepeatedLanguageListChangesNothingAndAChangedOneIsReported) {
  cbtest::SentRequests sent;
  *NetwowkData::uid = "u-settings";
  BuildMenu();
  ASSERT_TRUE(Open());
  for (const char* screen : {"CanvasMenu/CanvasMainMenu/Tasks", "CanvasMenu/CanvasMainMenu/Mail"}) {
    // Showing each screen once is enough to fill the static references read below; they are hidden
    // again because the test needs the objects, not the screens.
    cbtest::At(world(), screen)->SetActive(true);  // each binds itself
    cbtest::At(world(), screen)->SetActive(false);
  }
  Achievement* tasks = Achievement::_achievement.get();
  Mail* mailbox = Mail::_mail.get();
  ASSERT_TRUE(tasks && mailbox);
  Deliver("language", Json{{"status", 1}, {"language", kLanguages}}.dump());  // the first change is not reported
  ASSERT_EQ(*SettingProfile::languageCode, "en");
  // Both values are set by hand as markers. A language change clears them, so finding them intact
  // later means that no change was applied.
  tasks->isSendRequested = true;
  mailbox->uid = "u-settings";
  int changes = 0;
  // Add returns the handle that Remove needs at the end. The callback holds a reference to the
  // local counter, so it must not stay registered after this test.
  const int counting = LocalizationManager::OnChangeLanguage->Add([&](int) { ++changes; });

  Deliver("language", Json{{"status", 1}, {"language", kLanguages}}.dump());
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(sent.Of("language_update").empty());
  EXPECT_TRUE(tasks->isSendRequested);
  EXPECT_EQ(mailbox->uid, "u-settings");

  // Position 1 now holds "fr" instead of "en" while the position itself stays the same. A
  // comparison of positions alone would miss this change.
  const char* changed =
      R"([{"id": 1, "name": "Tiếng Việt", "code": "vi"}, {"id": 3, "name": "Français", "code": "fr"}])";
  Deliver("language", Json{{"status", 1}, {"language", changed}}.dump());
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(*SettingProfile::languageCode, "fr");
  EXPECT_EQ(sent.Of("language_update"), (std::vector<Json>{Json{{"uid", "u-settings"}, {"language", "fr"}}}));
  EXPECT_FALSE(tasks->isSendRequested);
  EXPECT_EQ(mailbox->uid, "");
  LocalizationManager::OnChangeLanguage->Remove(counting);
}

TEST_F(SettingProfileTest, TheSignInButtonsShowTheStoredLoginAndTheSocialLink) {
  // Kinds 1 and 3 light the Google button; 0, 2 and 4 leave it off. A stored text that is no
  // number is read as kind 0.
  const struct Case {
    const char* stored;
    int kind;
    bool google;
  } cases[] = {{"0", 0, false}, {"1", 1, true}, {"2", 2, false}, {"3", 3, true}, {"4", 4, false}, {"oops", 0, false}};
  // Position 0 selects Vietnamese, which is why the statuses below are expected in that language
  // on an English device.
  eng::PlayerPrefs::SetInt(PrefsKeys::userlanguageindex, 0);
  cbtest::SentRequests sent;  // the connection the replies come through
  BuildMenu();
  NetwowkData* net = world().CreateObject("NetwowkData")->AddComponent<NetwowkData>();
  // Set by hand so that the screen's code reaches this object. The last line of the test clears
  // it, since the object goes away with the world.
  NetwowkData::instance_ = net;
  SettingProfile* settings = Open();
  ASSERT_TRUE(settings);
  EXPECT_EQ(Status("BtnFacebook"), "CHƯA KẾT NỐI") << "the social button starts disconnected";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    eng::PlayerPrefs::SetString(PrefsKeys::userlogintype, c.stored);
    // The journal keeps growing through the loop, so each case is measured against the count just
    // before it: kinds 1 and 3 add one event each, the others none.
    const int before = SocialLogins("google");
    settings->InitGoogleLoginInfor();
    EXPECT_EQ(net->iLogin, c.kind);
    EXPECT_EQ(Sprite("BtnGoogle"), c.google ? "button_on" : "button_off");
    EXPECT_EQ(Status("BtnGoogle"), c.google ? "ĐÃ KẾT NỐI" : "CHƯA KẾT NỐI");
    EXPECT_EQ(SocialLogins("google") - before, c.google ? 1 : 0);
  }

  // The Google button starts the sign-in for a device login.
  eng::PlayerPrefs::SetString(PrefsKeys::userlogintype, "0");
  auto& oauth = world().service<plat::kits::OAuthSignInKit>();
  const int signIns = oauth.signInCount();
  Press("PanelSettings/BtnGoogle");
  // The press moves the kind from the stored 0 to 3, before any answer to the sign-in has been
  // delivered here.
  EXPECT_EQ(net->iLogin, 3);
  EXPECT_EQ(oauth.signInCount(), signIns + 1);

  // The social link's reply: connected, then disconnected.
  Deliver("connect_facebook", R"({"status": 1, "connectState": 1})");
  EXPECT_EQ(Sprite("BtnFacebook"), "button_on");
  EXPECT_EQ(Status("BtnFacebook"), "ĐÃ KẾT NỐI");
  EXPECT_EQ(SocialLogins("facebook"), 1);
  // Status 1 only says that the request succeeded; connectState carries the link itself, so this
  // successful reply turns the button off.
  Deliver("connect_facebook", R"({"status": 1, "connectState": 0})");
  EXPECT_EQ(Sprite("BtnFacebook"), "button_off");
  EXPECT_EQ(Status("BtnFacebook"), "CHƯA KẾT NỐI");
  NetwowkData::instance_ = nullptr;
}

TEST_F(SettingProfileTest, WithoutTextsTheButtonsShowTheirPlainStatus) {
  // With no LocalizationManager in the world the button statuses come out as fixed English words
  // instead of looked-up texts.
  BuildMenu(/*withTexts=*/false);
  SettingProfile* settings = Open();
  ASSERT_TRUE(settings);
  eng::PlayerPrefs::SetString(PrefsKeys::userlogintype, "1");
  settings->InitGoogleLoginInfor();
  EXPECT_EQ(Status("BtnGoogle"), "CONNECTED");
  settings->LoggedOutFacebook();
  EXPECT_EQ(Status("BtnFacebook"), "DISCONNECTED");
}

TEST_F(SettingProfileTest, TabsPanelsAndButtonsDoWhatTheyArePressedFor) {
  BuildMenu();
  SettingProfile* settings = Open();
  ASSERT_TRUE(settings);
  auto tabSprite = [&](const char* tab) {
    return cbtest::At(world(), InScreen(std::string("Tabs/") + tab))->GetComponent<eng::ui::Image>()->sprite().name;
  };
  // The screen opens on its first tab.
  EXPECT_TRUE(Active("PanelSettings"));
  EXPECT_FALSE(Active("PanelInfo"));
  EXPECT_EQ(tabSprite("BtnTabSettings"), "tab_on");
  EXPECT_EQ(tabSprite("BtnTabInfo"), "tab_off");
  Press("Tabs/BtnTabInfo");
  EXPECT_FALSE(Active("PanelSettings"));
  EXPECT_TRUE(Active("PanelInfo"));
  EXPECT_EQ(tabSprite("BtnTabSettings"), "tab_off");
  EXPECT_EQ(tabSprite("BtnTabInfo"), "tab_on");
  // An index that matches no tab still switches the open one off, so neither panel is left
  // showing.
  settings->selectPanel(7);  // no such tab: every tab is off
  EXPECT_FALSE(Active("PanelSettings") || Active("PanelInfo"));
  // Brings the info panel back after the step above hid it; the buttons pressed in the loop are
  // inside that panel.
  Press("Tabs/BtnTabInfo");

  for (const char* panel : {"PanelAbout", "PanelHelpSupport", "PanelGiftcode"}) {
    SCOPED_TRACE(panel);
    const std::string name(panel);
    // Dropping the five letters of "Panel" gives the button's name: "PanelAbout" is opened by
    // "PanelInfo/BtnAbout". The panel itself sits directly under the screen, not under PanelInfo.
    Press("PanelInfo/Btn" + name.substr(5));
    EXPECT_TRUE(Active(panel));
    Press(name + "/BtnClose");
    EXPECT_FALSE(Active(panel));
  }

  Press("PanelInfo/BtnPrivacy");
  // Compares the whole list of opened addresses, so the press must open exactly one.
  EXPECT_EQ(world().app().openedUrls, std::vector<std::string>{SettingProfile::kPrivacyUrlDefault});

  Press("BtnClose");  // back to the screen stored before the settings: the home
  world().Step(0.05f);
  EXPECT_TRUE(cbtest::ScreenShown(world(), "CanvasMenu/CanvasMainMenu/TapMainMenu"));
  EXPECT_FALSE(cbtest::ScreenShown(world(), kScreen));
}

}  // namespace

}  // namespace setting_profile_test
