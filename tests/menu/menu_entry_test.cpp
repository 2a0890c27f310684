// The menu shell's user header and its answers to the connection layer: the
// fill after login, the wallet labels, the avatar picture and the panels of a
// login over another device.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common/prefs_keys.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/web/web_service.hpp"
#include "menu/ui_control.hpp"
#include "net/netwowk_data.hpp"
#include "platform/kits/analytics.hpp"
#include "tests/engine/web/web_test_support.hpp"
#include "tests/support/http_test_server.hpp"
#include "tests/support/screens.hpp"
#include "tests/support/sent_requests.hpp"

namespace menu_entry_test {

namespace {

// Drives a menu shell loaded from its screen file and checks what it writes to labels, stored
// preferences, analytics properties and outgoing requests. The fixture takes the shell from its
// static pointer and adds the data store and a user id, and the wallet builder supplies the
// records that the header fills read. A fill sets the header first and is then checked for its
// request burst and for the screen it ends on. Tests that need a connection manager bind its
// static pointer by hand and clear it at the end. World time advances by explicit steps; the
// avatar downloads also need real time, because a local HTTP server answers them.
std::shared_ptr<GameData> Wallet(std::int64_t coin, std::int64_t gem, int exp, int upgrade, int level) {
  auto data = std::make_shared<GameData>();
  data->coin = coin;
  data->gem = gem;
  data->currentExp = exp;
  data->upgradeExp = upgrade;
  data->level = level;
  data->carNumber = 3;
  data->skinNumber = 2;
  return data;
}

// Shared setup for the tests below. A failed assertion in SetUp makes gtest skip the test body, so
// the tests can use ui without checking it again.
struct MenuEntryTest : ::testing::Test {
  eng::World world;
  UIcontrol* ui = nullptr;
  void SetUp() override {
    // Logging is a global switch, so TearDown has to turn it back on for the tests that follow.
    eng::Log::SetEnabled(false);
    // The screen has to be added before the static pointer is read: the controller that binds the
    // pointer comes with it.
    cbtest::AddScreen(world, "menu/ui_control.json");
    ui = UIcontrol::_uiControl.get();
    ASSERT_TRUE(ui);
    world.CreateObject("MenuData")->AddComponent<MenuData>();
    *NetwowkData::uid = "u42";
  }
  void TearDown() override { eng::Log::SetEnabled(true); }
  std::string Text(const std::string& label) {
    return cbtest::TextAt(world, "CanvasMenu/CanvasMainMenu/TopBar/" + label);
  }
  bool Shown(const std::string& path) { return cbtest::ActiveAt(world, "CanvasMenu/" + path); }
  // Steps the world in tenths of a second until the requested time is covered, so Run(0.2) makes
  // two steps. Times that are not a multiple of 0.1 are rounded up to a whole step.
  void Run(double seconds) {
    for (double t = 0; t < seconds; t += 0.1) world.Step(0.1f);
  }
};

TEST_F(MenuEntryTest, InitInforFillsTheHeaderAndSendsTheStartBurstInOrder) {
  cbtest::SentRequests sent;
  // Both amounts are beyond the signed 32-bit limit of 2147483647, and the gems are beyond the
  // unsigned one too, so a narrowing anywhere between record, label and analytics would change the
  // digits.
  ui->InitInfor("Racer", "", Wallet(3'000'000'000LL, 5'000'000'000LL, 150, 600, 7));
  // The label and the stored preference hold the name in capitals, while NetwowkData::userName,
  // checked below, keeps the spelling it was given.
  EXPECT_EQ(Text("TxtUserName"), "RACER");
  EXPECT_EQ(eng::PlayerPrefs::GetString(PrefsKeys::playerName, ""), "RACER");
  EXPECT_EQ(Text("TxtUserLevel"), "7");
  EXPECT_EQ(Text("TxtUserCoins"), "3000000000");
  EXPECT_EQ(Text("TxtUserGems"), "5000000000");
  // The bar shows current experience over the upgrade target: 150 / 600 = 0.25.
  EXPECT_FLOAT_EQ(ui->sliderUserProgress->value(), 0.25f);
  EXPECT_EQ(*NetwowkData::userName, "Racer");
  const auto& properties = world.service<plat::kits::AnalyticsKit>().userProperties();
  const std::map<std::string, std::string> expected = {{"user_id", "u42"},
                                                       {"level", "7"},
                                                       {"current_gems", "5000000000"},
                                                       {"current_coins", "3000000000"},
                                                       {"current_exp", "150"},
                                                       {"car_number", "3"},
                                                       {"skin_number", "2"}};
  // A missing property makes at() throw, which fails the test just as a wrong value does. Extra
  // properties are not checked.
  for (const auto& [name, value] : expected) EXPECT_EQ(properties.at(name), value) << name;

  std::vector<std::pair<std::string, nlohmann::ordered_json>> requests;
  // Event and data are copied in the order of sending, so the comparison below covers the sequence
  // as well as the content.
  for (auto& e : sent.All()) requests.emplace_back(e.event, e.data);
  // ordered_json keeps fields in insertion order and compares them that way, so the order of the
  // fields inside a request matters too.
  const nlohmann::ordered_json uid = {{"uid", "u42"}};
  const nlohmann::ordered_json none = nlohmann::ordered_json::object();
  const std::vector<std::pair<std::string, nlohmann::ordered_json>> burst = {
      {"boxlist", uid},
      {"battle_history", {{"uid", "u42"}, {"page", 0}, {"PAGE_SIZE", 10}}},  // the page size travels too
      {"favorite", uid},
      {"garage_level_get", none},
      {"video_reward_get", none},
      {"garage_slot_get", none},
      {"rank_user", uid},
      {"rank_game", uid},
      {"trophies_noti", none},
      {"autobattle_get", uid}};
  // The sizes must match before the loop, which indexes both lists with the same counter. This
  // also catches a surplus request at the end.
  ASSERT_EQ(requests.size(), burst.size());
  for (std::size_t i = 0; i < burst.size(); ++i) {
    EXPECT_EQ(requests[i].first, burst[i].first) << i;
    // A request without fields may arrive as an empty object or without argument.
    if (burst[i].second.empty() && requests[i].second.is_null()) continue;
    EXPECT_EQ(requests[i].second, burst[i].second) << burst[i].first;
  }

  ui->SetNewUserName("Speedy Ann");  // a rename shows the name as given
  EXPECT_EQ(Text("TxtUserName"), "Speedy Ann");
}

// A login of kind 0..2 ends on the home screen; a sign-in from the settings
// screen (3) stays there unless a flag asks for home. The flags are cleared.
TEST_F(MenuEntryTest, HomeAfterInitInforByLoginKindAndFlags) {
  cbtest::SentRequests sent;
  NetwowkData* net = world.CreateObject("NetwowkData")->AddComponent<NetwowkData>();
  // Bound by hand so that the shell finds this manager, whose login kind and flags the cases set.
  NetwowkData::instance_ = net;
  // Kinds 0, 1 and 2 go home without any flag. Kind 3 is run once with no flag and then with each
  // flag alone, which shows that any single one is enough.
  struct Case {
    int kind;
    bool loginOver, reconnected, backed, home;
  } cases[] = {
      {0, false, false, false, true},  {1, false, false, false, true}, {2, false, false, false, true},
      {3, false, false, false, false}, {3, true, false, false, true},  {3, false, true, false, true},
      {3, false, false, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " flags " << c.loginOver << c.reconnected << c.backed);
    ui->ButtonShowFormSetting();  // the home screen is put away
    net->iLogin = c.kind;
    // The login stored its kind; the open settings screen reads it back.
    eng::PlayerPrefs::SetString(PrefsKeys::userlogintype, std::to_string(c.kind));
    // The flags are set anew in each round because the InitInfor call of the round before has
    // cleared them.
    net->SetIsLoginOver(c.loginOver);
    net->SetIsDataReconnected(c.reconnected);
    net->isMenuBacked = c.backed;
    ui->InitInfor("ann", "", Wallet(1, 1, 0, 0, 1));
    EXPECT_EQ(cbtest::ScreenShown(world, "CanvasMenu/CanvasMainMenu/TapMainMenu"), c.home);
    // One check for all three flags: it fails if any of them is still set, also in the rounds
    // where none was set to begin with.
    EXPECT_FALSE(net->IsLoginOver() || net->IsDataReconnected() || net->isMenuBacked);
  }
  // Each of the seven logins sends the start burst once, including the one that stays on the
  // settings screen.
  EXPECT_EQ(sent.Of("boxlist").size(), std::size(cases));
  // Unbound so that no later test meets the manager of this one.
  NetwowkData::instance_ = nullptr;
}

// The shell comes up with the bottom buttons and the top bar hidden; the
// canvas alone does not show them, the home opened after sign-in does.
TEST_F(MenuEntryTest, TheBarsStayHiddenUntilTheHomeOpensAfterSignIn) {
  cbtest::SentRequests sent;
  NetwowkData* net = world.CreateObject("NetwowkData")->AddComponent<NetwowkData>();
  NetwowkData::instance_ = net;
  net->iLogin = 0;
  EXPECT_FALSE(Shown("CanvasMainMenu/PanelButtonDown"));
  EXPECT_FALSE(Shown("CanvasMainMenu/TopBar"));
  ui->ActiveMainMenu();
  // Two steps pass before the check, so bars that come up a frame late would be noticed.
  Run(0.2);
  EXPECT_TRUE(Shown("CanvasMainMenu"));
  EXPECT_FALSE(Shown("CanvasMainMenu/PanelButtonDown"));
  EXPECT_FALSE(Shown("CanvasMainMenu/TopBar"));
  ui->InitInfor("ann", "", Wallet(1, 1, 0, 0, 1));
  EXPECT_TRUE(Shown("CanvasMainMenu/PanelButtonDown"));
  EXPECT_TRUE(Shown("CanvasMainMenu/TopBar"));
  NetwowkData::instance_ = nullptr;
}

TEST_F(MenuEntryTest, HeaderRefreshNeedsARecordAndTheBarIsZeroWithoutAnUpgradeTarget) {
  // 40 points towards a target of 0 give no usable ratio. The bar has to show 0 here, not the
  // result of a division by zero.
  ui->UpdateUserData("ann", Wallet(10, 20, 40, 0, 2));
  EXPECT_FLOAT_EQ(ui->sliderUserProgress->value(), 0.0f);
  EXPECT_EQ(Text("TxtUserLevel"), "2");
  ui->UpdateUserData("bob", nullptr);  // no record: nothing changes
  // The name is unchanged as well, so a missing record has to be noticed before the new name is
  // stored.
  EXPECT_EQ(*NetwowkData::userName, "ann");
  EXPECT_EQ(Text("TxtUserCoins"), "10");
  EXPECT_EQ(Text("TxtUserLevel"), "2");
}

// Wallet labels hold 64-bit counts; a label that is no plain decimal number reads 0.
TEST_F(MenuEntryTest, WalletLabelsReadAndAddInSixtyFourBits) {
  // The rejected texts cover a trailing letter, a sign, a leading blank and a thousands separator.
  // The last one has digits only but exceeds the signed 64-bit maximum of 9223372036854775807, and
  // it reads 0 instead of being capped.
  struct Case {
    const char* label;
    std::int64_t read;
  } cases[] = {{"3000000000", 3'000'000'000LL}, {"0", 0}, {"", 0}, {"12a", 0}, {"-5", 0}, {" 7", 0}, {"1,000", 0},
               {"9999999999999999999", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // The text is written straight into the labels because UserGems and UserCoins are expected to
    // parse what the labels show.
    cbtest::At(world, "CanvasMenu/CanvasMainMenu/TopBar/TxtUserGems")->GetComponent<eng::ui::Text>()->SetText(c.label);
    cbtest::At(world, "CanvasMenu/CanvasMainMenu/TopBar/TxtUserCoins")->GetComponent<eng::ui::Text>()->SetText(c.label);
    EXPECT_EQ(ui->UserGems(), c.read);
    EXPECT_EQ(ui->UserCoins(), c.read);
  }
  ui->UpdateUserData("ann", Wallet(2'147'483'647LL, 3'000'000'000LL, 0, 0, 1));
  // The arguments are amounts to add, coins first and gems second. 2147483647 + 1 steps over the
  // 32-bit limit, and 3000000000 + 250 starts beyond it.
  ui->UpdateUserInfor(1, 250);
  EXPECT_EQ(Text("TxtUserCoins"), "2147483648");
  EXPECT_EQ(Text("TxtUserGems"), "3000000250");
}

// Avatars come from addresses other players choose: http(s) only, bounded in
// size, and a failed download keeps the picture shown.
TEST_F(MenuEntryTest, AvatarLoadsFromHttpOnlyAndAFailureKeepsThePicture) {
  cbtest::HttpTestServer server;
  // The limit is lowered to 1024 bytes so that a small test file can exceed it.
  world.app().settings.Set(eng::WebSettings::kPictureMaxBytes, 1024);
  server.Serve("/a.png", {.body = webtest::Png(64, 32)});
  // A valid picture followed by 4096 zero bytes. Its beginning would decode, so the size limit is
  // what has to refuse it.
  server.Serve("/big.png", {.body = webtest::Png(48, 48) + std::string(4096, '\0')});
  server.Serve("/page.png", {.body = "<html>not a picture</html>", .contentType = "text/html"});
  // The body is a valid picture, which leaves the 404 status as the reason to refuse it.
  server.Serve("/gone.png", {.status = 404, .body = webtest::Png(8, 8)});
  eng::ui::Image* avatar = ui->imgAvatar.get();
  ASSERT_TRUE(avatar);
  ui->SetAvatarImg(server.Url("/a.png"), ui->imgAvatar);
  // The server answers in real time while the world moves by steps, so each round does both. The
  // loop ends as soon as a sprite arrives and gives up after 400 rounds, so a lost answer fails
  // the assertion below instead of hanging the test.
  for (int i = 0; i < 400 && avatar->sprite().empty(); ++i) {
    world.Step(0.02f);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  const eng::ui::Sprite loaded = avatar->sprite();
  ASSERT_FALSE(loaded.empty());
  // The sprite takes its size from the picture's pixels, 64 by 32.
  EXPECT_FLOAT_EQ(loaded.size.x, 64);
  EXPECT_FLOAT_EQ(loaded.size.y, 32);

  const std::string host = "127.0.0.1:" + std::to_string(server.Port());
  // reachesServer separates addresses refused before any request is made from downloads that are
  // made and then fail. Both have to leave the picture alone.
  struct Case {
    std::string url;
    bool reachesServer;
  } cases[] = {{"ftp://" + host + "/a.png", false}, {"file:///etc/passwd", false},   {"   ", false},
               {server.Url("/big.png"), true},      {server.Url("/page.png"), true}, {server.Url("/gone.png"), true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    // The server counts over its whole life, so each case compares against the count before its
    // own call.
    const int before = server.TotalRequests();
    ui->SetAvatarImg(c.url, ui->imgAvatar);
    // Ends at once when no request was started, as expected for the refused addresses.
    for (int i = 0; i < 400 && world.service<eng::WebService>().inFlight() > 0; ++i) {
      world.Step(0.02f);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // One more step gives a result that came in last the chance to reach the image before it is
    // compared.
    world.Step(0.02f);
    EXPECT_EQ(avatar->sprite(), loaded);
    EXPECT_EQ(server.TotalRequests() - before, c.reachesServer ? 1 : 0);
  }
}

TEST_F(MenuEntryTest, LoginOverPanelTakesOneAnswerAndRefusalQuits) {
  ui->ShowConfirmPanel();
  EXPECT_TRUE(Shown("PanelConfirm"));
  // The car models are put away while the panel asks its question.
  EXPECT_FALSE(Shown("CarModels"));
  auto* group = cbtest::At(world, "CanvasMenu/PanelConfirm")->GetComponent<eng::ui::CanvasGroup>();
  ASSERT_TRUE(group);
  EXPECT_TRUE(group->interactable);
  // The panel's refusal quits; the answered panel takes no second answer.
  const auto refuse = [&] {
    // Press returns whether the button took the press, which the two calls below use to tell an
    // accepted answer from an ignored one.
    return cbtest::At(world, "CanvasMenu/PanelConfirm/BtnRefuse")->GetComponent<eng::ui::Button>()->Press();
  };
  EXPECT_TRUE(refuse());
  EXPECT_TRUE(world.app().quitRequested);
  EXPECT_FALSE(group->interactable);
  // Reset so that a second quit would show up.
  world.app().quitRequested = false;
  EXPECT_FALSE(refuse());
  // Calls the handler directly, past the locked button: the handler has to ignore a second answer
  // by itself.
  ui->LogginOverConfirm(false);
  EXPECT_FALSE(world.app().quitRequested);
}

TEST_F(MenuEntryTest, LoggedOutLeavesOnlyTheWarningAndReconnectStatusHidesAfterItsOwnThreeSeconds) {
  // The main menu and the confirm panel are opened first, so that finding them hidden afterwards
  // shows that LoggedOut closed them.
  cbtest::At(world, "CanvasMenu/CanvasMainMenu")->SetActive(true);
  ui->ShowConfirmPanel();
  ui->LoggedOut();
  EXPECT_TRUE(Shown("PanelLoggedOut"));
  for (const char* hidden : {"PanelConfirm", "PanelDisconnected", "PanelLoadingData", "PanelLoading", "CanvasMainMenu"})
    EXPECT_FALSE(Shown(hidden)) << hidden;

  ui->ShowReconnectedStatus();
  Run(2);
  ui->ShowReconnectedStatus();
  EXPECT_TRUE(Shown("StatusReconnected"));
  // This is 3.2 s after the first call but 1.2 s after the second. If the second call restarted
  // the wait, the status would stay up until 5 s.
  Run(1.2);
  EXPECT_FALSE(Shown("StatusReconnected"));  // the first call's routine hid it at 3 s
}

}  // namespace

namespace {
// A second menu controller in the same visit leaves the bound one in place.
TEST_F(MenuEntryTest, ALaterControllerIsDestroyedAndTheBoundOneStays) {
  eng::GameObject* second = world.CreateObject("SecondUIcontrol");
  second->AddComponent<UIcontrol>();
  // The surplus controller is given one step to disappear. The whole object has to go, not just
  // its component, as the search by name below shows.
  world.Step(0.02f);
  EXPECT_EQ(UIcontrol::_uiControl.get(), ui);
  EXPECT_EQ(world.Find("SecondUIcontrol"), nullptr);
  EXPECT_NE(world.Find("UIcontrol"), nullptr);
}
}  // namespace

}  // namespace menu_entry_test
