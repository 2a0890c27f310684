// The rename dialog on the shipped menu: what it sends for what the player
// types, the server's answers (the header, the stored user, the floating
// notice, the failure texts), the profile's tabs around the open dialog and
// the notice's animation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/localization_manager.hpp"
#include "common/prefs_keys.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "menu/change_name_control.hpp"
#include "menu/change_name_item.hpp"
#include "menu/setting_profile.hpp"
#include "menu/tab_menu_profile.hpp"
#include "menu/ui_control.hpp"
#include "net/net_manager.hpp"
#include "net/netwowk_data.hpp"
#include "platform/kits/analytics.hpp"
#include "social/ranks/user_rank.hpp"
#include "tests/support/screens.hpp"
#include "tests/support/sent_requests.hpp"

namespace change_name_test {

namespace {

using Json = nlohmann::ordered_json;

// The failure panel hangs under the profile and not under the dialog, so it can still show once a
// refusal has closed the dialog.
constexpr const char* kDialog = "CanvasMenu/ChangeName";
constexpr const char* kProfile = "CanvasMenu/CanvasMainMenu/TapProfile";
constexpr const char* kFailText = "CanvasMenu/CanvasMainMenu/TapProfile/PanelRenameFail/TxtRenameFail";
constexpr const char* kFailPanel = "CanvasMenu/CanvasMainMenu/TapProfile/PanelRenameFail";

std::string InDialog(std::string_view name) {
  std::string path(kDialog);
  path.append("/").append(name);
  return path;
}

// The pointers are borrowed from the world's objects and stay null until SetUp has found them. An
// ASSERT that fails in SetUp keeps the test body from running, so the bodies use them without
// checking again.
struct ChangeNameTest : ::testing::Test {
  eng::World world;
  cbtest::SentRequests sent;
  UIcontrol* ui = nullptr;
  TabMenuProfile* profile = nullptr;
  ChangeNameControl* dialog = nullptr;

  void SetUp() override {
    // TearDown switches the log on again; it runs even when an ASSERT below stops SetUp halfway.
    eng::Log::SetEnabled(false);
    eng::PlayerPrefs::SetInt("FinishTut", 1);
    // Positions count from 0, so 1 is English, both in the two-language list of the refusal test
    // and where there is no list. The English failure texts expected there rest on this value.
    eng::PlayerPrefs::SetInt(PrefsKeys::userlanguageindex, 1);
    *NetwowkData::uid = "u-rename";
    *NetwowkData::userName = "OLDNAME";
    cbtest::AddScreen(world, "menu/ui_control.json");
    world.CreateObject("MenuData")->AddComponent<MenuData>();
    world.app().contentPath = CB_CONTENT_DIR;  // the shipped texts
    world.CreateObject("LocalizationManager")->AddComponent<LocalizationManager>();
    // The static handles are read only after the step that brings their object up: this one after
    // the screen is added, the profile's after its form is shown and stepped, the dialog's after
    // its first opening.
    ui = UIcontrol::_uiControl.get();
    ASSERT_TRUE(ui);
    ui->ActiveMainMenu();
    ui->ButtonShowHome();
    ui->ButtonShowFormProfile();
    Run(0.1);
    profile = TabMenuProfile::Instance.get();
    ASSERT_TRUE(profile);
    OpenDialog();
    dialog = ChangeNameControl::changeNameControl_.get();
    ASSERT_TRUE(dialog);
  }
  void TearDown() override { eng::Log::SetEnabled(true); }

  // Time passes only here and in direct world.Step calls. A duration is rounded up to whole
  // frames: Run(0.15) makes three steps of 0.05. The 1e-9 keeps a sum that ends a hair short of
  // the duration from adding a frame.
  void Run(double seconds, float dt = 0.05f) {
    for (double t = 0; t < seconds - 1e-9; t += dt) world.Step(dt);
  }
  // A failed ASSERT leaves this helper only; the calling test is marked as failed but goes on with
  // its next line.
  void Press(const std::string& path) {
    eng::GameObject* object = cbtest::At(world, path);
    ASSERT_TRUE(object);
    ASSERT_TRUE(object->GetComponent<eng::ui::Button>()->Press()) << path;
  }
  // The profile's rename button.
  void OpenDialog() {
    Press(std::string(kProfile).append("/BtnChangeName"));
    Run(0.05);
  }
  // The player types `typed` one byte at a time, as the input receives it.
  void Type(std::string_view typed) {
    eng::ui::InputField* input = dialog->inputName.get();
    input->ActivateInputField();
    for (const char c : typed) input->AppendText(std::string(1, c));
  }
  // Hands the reply straight to the handler of "rename", with no connection involved, so its
  // immediate effects can be checked on the next line. Status 1 accepts the name, 0 refuses it,
  // and typeError then picks the failure text.
  void Answer(int status, int typeError) {
    OSNet::NetManager::Instance().HandleEvent("rename", Json{{"status", status}, {"typeError", typeError}});
  }
  // Not the opposite of Unlocked(): each asks for all three controls in the same state, so a
  // dialog with only some of them locked fails both.
  bool Locked() const {
    return !dialog->buttonContiue->interactable() && !dialog->buttonClose->interactable() &&
           !dialog->inputName->interactable();
  }
  bool Unlocked() const {
    return dialog->buttonContiue->interactable() && dialog->buttonClose->interactable() &&
           dialog->inputName->interactable();
  }
  // An item already marked for destruction counts as gone, even if the search still finds it.
  std::vector<eng::GameObject*> Notices() {
    std::vector<eng::GameObject*> found;
    for (ChangeNameItem* item : world.FindObjectsOfType<ChangeNameItem>(true))
      if (!item->gameObject().destroyPending()) found.push_back(&item->gameObject());
    return found;
  }
};

TEST_F(ChangeNameTest, TheRenameButtonOpensAnEmptyDialogWithTheHintInItsNormalColour) {
  EXPECT_TRUE(cbtest::ActiveAt(world, kDialog));
  Type("abc");
  Press(InDialog("ButtonClose"));
  EXPECT_FALSE(cbtest::ActiveAt(world, kDialog));
  // Set by hand, so that the reopening itself has to bring the normal colour back; a hint that had
  // never changed would prove nothing.
  dialog->txtResult->color = dialog->colorError;
  OpenDialog();
  EXPECT_EQ(dialog->inputName->text(), "");
  EXPECT_EQ(dialog->txtResult->color, dialog->colorNot);
  EXPECT_EQ(dialog->colorNot, eng::Color::FromBytes(0, 171, 249, 255));
}

TEST_F(ChangeNameTest, WhatThePlayerTypesIsSentAsTypedOrRefusedOnTheSpot) {
  const struct Case {
    const char* name;
    std::string typed;
    std::string shown;  // the input after typing
    bool sent;
  } cases[] = {
      {"six letters with spaces between some", "ab c d ef", "abcdef", true},
      {"five letters", "abcde", "abcde", false},
      {"five tabs and a letter, sent untrimmed", "\t\t\t\t\tx", "\t\t\t\t\tx", true},
      {"six tabs", "\t\t\t\t\t\t", "\t\t\t\t\t\t", false},
      {"six no-break spaces", "\u00a0\u00a0\u00a0\u00a0\u00a0\u00a0", "\u00a0\u00a0\u00a0\u00a0\u00a0\u00a0", false},
      {"only spaces", "        ", "", false},
      {"six accented letters", "\u0110\u1ea1t\u00e2n\u1eef", "\u0110\u1ea1t\u00e2n\u1eef", true},
      {"three accented letters in six bytes", "\u0110\u0110\u0110", "\u0110\u0110\u0110", false},
  };
  // The recorded requests pile up over the whole test, so a sent case must raise the count by
  // exactly one and a refused case must leave it alone. It ends at 3.
  std::size_t sentSoFar = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenDialog();
    Type(c.typed);
    EXPECT_EQ(dialog->inputName->text(), c.shown);
    Press(InDialog("ButtonContiue"));
    const auto requests = sent.Of("rename");
    if (c.sent) {
      ASSERT_EQ(requests.size(), ++sentSoFar);
      // An ordered_json compares its keys in order too, so uid has to come before newname.
      EXPECT_EQ(requests.back(), (Json{{"uid", "u-rename"}, {"newname", c.shown}}));
      EXPECT_TRUE(Locked());
      EXPECT_EQ(dialog->txtResult->color, dialog->colorNot);
      Answer(0, 0);  // unlocks for the next case
    } else {
      EXPECT_EQ(requests.size(), sentSoFar);
      EXPECT_EQ(dialog->inputName->text(), "");
      EXPECT_EQ(dialog->txtResult->color, dialog->colorError);
      EXPECT_TRUE(Unlocked());
      // No server answer follows a refusal on the spot, so nothing else closes the dialog before
      // the next case opens it.
      Press(InDialog("ButtonClose"));
    }
  }
}

// A reply lost with the connection: ten seconds without an answer open the
// controls again, the close button too, and an answer that still comes is
// applied. An answer in time ends the wait.
TEST_F(ChangeNameTest, WithoutAnAnswerTheControlsOpenAfterTenSecondsAndALateAnswerStillCounts) {
  Type("LateRacer");
  Press(InDialog("ButtonContiue"));
  ASSERT_EQ(sent.Of("rename").size(), 1u);
  // 198 steps reach 9.9 s and the next four 10.1 s. The limit of ten seconds lies between the two
  // checks, which therefore do not depend on the exact frame it falls in.
  Run(9.9);
  EXPECT_TRUE(Locked());
  Run(0.2);
  EXPECT_TRUE(Unlocked());
  // Running out of time only frees the controls; the dialog stays open until the player or an
  // answer closes it.
  EXPECT_TRUE(cbtest::ActiveAt(world, kDialog));

  // The answer carries no name, so the "LateRacer" expected below has to come from what the client
  // kept of its own request beyond the wait.
  Answer(1, 0);
  EXPECT_EQ(cbtest::TextAt(world, "CanvasMenu/CanvasMainMenu/TopBar/TxtUserName"), "LateRacer");
  EXPECT_EQ(*NetwowkData::userName, "LateRacer");
  EXPECT_FALSE(cbtest::ActiveAt(world, kDialog));

  OpenDialog();
  Type("OnTimeRacer");
  Press(InDialog("ButtonContiue"));
  Answer(0, 1);
  EXPECT_TRUE(Unlocked());
  OpenDialog();
  Type("ThirdRacer");
  Press(InDialog("ButtonContiue"));
  Run(9.9);  // the earlier wait ended with its answer; this one still runs
  EXPECT_TRUE(Locked());
  Run(0.2);
  EXPECT_TRUE(Unlocked());
}

TEST_F(ChangeNameTest, AnAcceptedNameReachesTheHeaderAndTheStoredUserAndANoticeRises) {
  plat::kits::AnalyticsKit& kit = world.service<plat::kits::AnalyticsKit>();
  // Drops whatever opening the menu has logged, so that the count of one below covers the rename
  // alone.
  kit.ClearJournal();
  Type("NewRacer");
  Press(InDialog("ButtonContiue"));
  ASSERT_TRUE(Locked());
  Answer(1, 0);
  EXPECT_EQ(cbtest::TextAt(world, "CanvasMenu/CanvasMainMenu/TopBar/TxtUserName"), "NewRacer");
  EXPECT_EQ(*NetwowkData::userName, "NewRacer");
  EXPECT_FALSE(cbtest::ActiveAt(world, kDialog));
  EXPECT_EQ(dialog->inputName->text(), "");
  EXPECT_TRUE(Unlocked());
  ASSERT_EQ(kit.events().size(), 1u);
  EXPECT_EQ(kit.events()[0].name, "profile_rename");
  EXPECT_TRUE(kit.events()[0].parameters.empty());
  const auto notices = Notices();
  ASSERT_EQ(notices.size(), 1u);
  // The notice belongs to the profile, so it stays visible although the dialog has just closed.
  EXPECT_EQ(notices[0]->transform().parent(), &profile->transform());
  // No step has run since the answer, so the notice is still at the start of its rise.
  EXPECT_EQ(notices[0]->GetComponent<eng::ui::RectTransform>()->anchoredPosition().y, -90);
  EXPECT_FALSE(cbtest::ActiveAt(world, kFailPanel));
}

TEST_F(ChangeNameTest, ARefusedNameShowsTheTextOfItsErrorTypeAfterAFifthOfASecond) {
  // With this list the stored position 1 selects the second entry, English.
  SettingProfile* settings = world.CreateObject("Settings")->AddComponent<SettingProfile>();
  settings->listSupportedLanguages = {{1, "Tiếng Việt", "vi"}, {2, "English", "en"}};
  const struct Case {
    int typeError;
    std::string text;
  } cases[] = {
      {1, "This name is already taken. Please try another one."},
      {2, "This name cannot be used. Please try another one."},
      {3, "This name cannot be used. Please try another one."},
      {7, ""},
  };
  // The refusal closes the dialog at once, while the panel waits: it is still hidden after 0.15 s
  // and open after 0.25 s, on either side of the 0.2 s delay. An error type without a text, such
  // as 7, opens the panel all the same, with an empty text.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typeError);
    OpenDialog();
    Type("TakenName");
    Press(InDialog("ButtonContiue"));
    Answer(0, c.typeError);
    EXPECT_FALSE(cbtest::ActiveAt(world, kDialog));
    EXPECT_TRUE(Unlocked());
    EXPECT_EQ(*NetwowkData::userName, "OLDNAME");
    Run(0.15);
    EXPECT_FALSE(cbtest::ActiveAt(world, kFailPanel));
    Run(0.1);
    EXPECT_TRUE(cbtest::ActiveAt(world, kFailPanel));
    EXPECT_EQ(cbtest::TextAt(world, kFailText), c.text);
    // Without this the next case would start with the panel already open, and its check at 0.15 s
    // would mean nothing.
    Press(std::string(kFailPanel) + "/BtnClose");
    EXPECT_FALSE(cbtest::ActiveAt(world, kFailPanel));
  }
  EXPECT_TRUE(Notices().empty());
}

// The failure text's language: the settings screen's language at the stored
// position; out of the list's range its first language; without a list the
// language of the stored position.
TEST_F(ChangeNameTest, TheFailureTextFindsALanguageWhateverTheLanguageList) {
  const std::string vietnamese = "Tên này đã có người dùng. Vui lòng thử tên khác.";
  const std::string english = "This name is already taken. Please try another one.";
  // The list in "beyond the list" holds English alone, so its result can be told from the
  // Vietnamese that position 0 gives without a list.
  const struct Case {
    const char* name;
    bool withSettings;
    std::vector<LanguageEntry> languages;
    int storedPosition;
    std::string text;
  } cases[] = {
      {"the stored position", true, {{1, "vi", "vi"}, {2, "en", "en"}}, 0, vietnamese},
      {"beyond the list", true, {{2, "en", "en"}}, 5, english},
      {"a negative position", true, {{1, "vi", "vi"}, {2, "en", "en"}}, -3, vietnamese},
      {"an empty list", true, {}, 1, english},
      {"no settings screen", false, {}, 0, vietnamese},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::GameObject* holder = nullptr;
    if (c.withSettings) {
      holder = world.CreateObject("Settings");
      holder->AddComponent<SettingProfile>()->listSupportedLanguages = c.languages;
    }
    Run(0.05);
    // Stored after the step above, so nothing the new settings screen does in its first frame can
    // replace the position under test.
    eng::PlayerPrefs::SetInt(PrefsKeys::userlanguageindex, c.storedPosition);
    // Called directly, without the dialog or an answer; the 0.25 s that follow outlast the delay
    // before the panel opens.
    profile->RenameFail(1);
    Run(0.25);
    EXPECT_EQ(cbtest::TextAt(world, kFailText), c.text);
    // The settings screen has to be gone before the next case, above all before the last one,
    // which expects none. The step after it lets the destruction take effect.
    if (holder) world.Destroy(holder);
    Run(0.05);
  }
}

TEST_F(ChangeNameTest, TheOpenDialogHidesTheFavouriteCarModelsAndTheRankMedalsOfTheirTabs) {
  eng::GameObject* ladderObject = world.CreateObject("UserRank");
  UserRank* ladder = ladderObject->AddComponent<UserRank>();
  eng::GameObject* medals = world.CreateObject("Medals");
  ladder->listLevelsItemsParent = medals;
  // The ladder is built by hand, and its static handle is checked after one step; the profile's
  // tab 4 needs it to find the medals.
  Run(0.05);
  ASSERT_EQ(UserRank::_userRank.get(), ladder);
  eng::GameObject* models = ui->listPlayersObjects.get();
  ASSERT_TRUE(models);
  const struct Case {
    int tab;
    bool modelsFollow, medalsFollow;
  } cases[] = {{1, false, false}, {2, false, false}, {3, true, false}, {4, false, true}};
  // "Follow" means hidden while the dialog is open: the models on tab 3, the medals on tab 4,
  // nothing on tabs 1 and 2. Both start active in each case, so no state carries over, and closing
  // the dialog must show both again.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    profile->tabIndex = c.tab;
    models->SetActive(true);
    medals->SetActive(true);
    profile->ClickChangeName(true);
    EXPECT_TRUE(cbtest::ActiveAt(world, kDialog));
    EXPECT_EQ(models->activeSelf(), !c.modelsFollow);
    EXPECT_EQ(medals->activeSelf(), !c.medalsFollow);
    profile->ClickChangeName(false);
    EXPECT_FALSE(cbtest::ActiveAt(world, kDialog));
    EXPECT_TRUE(models->activeSelf());
    EXPECT_TRUE(medals->activeSelf());
  }
}

TEST_F(ChangeNameTest, TheNoticeRisesEightyFiveUnitsInASecondThenFadesAndIsGoneAtOneAndAHalf) {
  profile->NoticeChangeNameSuccess();
  ASSERT_EQ(Notices().size(), 1u);
  ChangeNameItem* item = Notices()[0]->GetComponent<ChangeNameItem>();
  auto* rect = item->GetComponent<eng::ui::RectTransform>();
  eng::ui::Text* text = item->txtValue.get();
  const int startFont = text->fontSize();
  const eng::Vector2 startPanel = item->rectPanel->sizeDelta();
  Run(0.5);
  // The rise covers 85 units in one second, from -90 to -5, so half a second brings 42.5 of them
  // and y is -47.5.
  EXPECT_NEAR(rect->anchoredPosition().y, -90 + 42.5, 0.01);
  Run(0.25);  // no fade before 0.8 s
  EXPECT_FLOAT_EQ(text->color.a, 1);
  EXPECT_EQ(text->fontSize(), startFont);
  EXPECT_EQ(item->rectPanel->sizeDelta(), startPanel);
  Run(0.1);
  // At 0.85 s the opacity is measured against the whole life of 1.5 s and not from the start of
  // the fade: 1 - 0.85 / 1.5 is about 0.43.
  EXPECT_NEAR(text->color.a, 1 - 0.85 / 1.5, 0.01);
  EXPECT_LT(text->fontSize(), startFont);
  EXPECT_GE(text->fontSize(), 0);
  EXPECT_LT(item->rectPanel->sizeDelta().x, startPanel.x);
  Run(0.15);
  EXPECT_NEAR(rect->anchoredPosition().y, -5, 0.01);
  // Now at 1.45 s, just before the end of the life; the last 0.1 s below leads past 1.5 s. The
  // item's pointers must not be used after that.
  Run(0.45);
  EXPECT_NEAR(rect->anchoredPosition().y, -5, 0.01);  // stopped at the target
  EXPECT_EQ(Notices().size(), 1u);
  Run(0.1);
  EXPECT_TRUE(Notices().empty());
}

// Spans the scene sets to zero or less divide nothing: what would divide by
// them stays still, the notice never holds a non-finite value and it still
// ends at its life time.
TEST_F(ChangeNameTest, ANoticeWithEmptySpansStaysFiniteAndStillEnds) {
  const struct Case {
    float timeMove, timeLive;
    bool rises, fades, shrinksFont;
  } cases[] = {
      {0, 1.5f, false, true, true},     // no rise time
      {1, 0, true, false, false},       // no life time; the fade span is negative
      {0.2f, 0, true, false, false},    // a fade span of exactly zero
      {1.7f, 1.5f, true, true, false},  // the fade would begin after the end
  };
  // Each speed depends on its own span. No rise time stops only the rise, no life time stops both
  // the fade and the shrinking font, and in the last case only the font stands still, because the
  // fade still has a life of 1.5 s to divide by.
  for (const Case& c : cases) {
    // Gives each case its own number in the failure output: 1.5, 10, 2 and 18.5.
    SCOPED_TRACE(c.timeMove * 10 + c.timeLive);
    profile->NoticeChangeNameSuccess();
    ASSERT_EQ(Notices().size(), 1u);
    ChangeNameItem* item = Notices()[0]->GetComponent<ChangeNameItem>();
    item->timeMove = c.timeMove;
    item->timeLive = c.timeLive;
    // Called again once the spans are set, because the speeds checked below have to come from the
    // new values.
    item->InitInfo({0, -5, 0});
    EXPECT_EQ(item->pace != 0, c.rises);
    EXPECT_EQ(item->alpha != 0, c.fades);
    EXPECT_EQ(item->fontPace != 0, c.shrinksFont);
    for (const float value : {item->pace, item->alpha, item->fontPace}) EXPECT_TRUE(std::isfinite(value));
    world.Step(0.05f);
    // With a life time of 0 this one step may already have ended the notice, so the item is read
    // only while it is still listed.
    if (!Notices().empty()) {
      EXPECT_TRUE(std::isfinite(item->GetComponent<eng::ui::RectTransform>()->anchoredPosition().y));
    }
    // Each notice must be gone before the next case, which expects to find exactly one.
    Run(c.timeLive + 0.1);
    EXPECT_TRUE(Notices().empty());
  }
}

}  // namespace

}  // namespace change_name_test
