// The daily-login panel on the shipped menu: the days in order with their
// looks and pictures, when the days are asked for, the collect button and its
// request, the reward popup's rows and the road from it to the chests.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/menu/menu_data.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/layout.hpp"
#include "menu/home/tab_bonus.hpp"
#include "menu/main_menu.hpp"
#include "net/netwowk_data.hpp"
#include "shop/daily_login_controller.hpp"
#include "shop/daily_login_item.hpp"
#include "shop/rewards/reward_items.hpp"
#include "tests/menu/shipped_menu.hpp"
#include "tests/support/sent_requests.hpp"

namespace daily_login_test {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kLogin = "CanvasMenu/PopupDailyLogin";
constexpr const char* kReward = "CanvasMenu/PopupDailyReward";

// The path of an object under `panel`.
std::string Path(const char* panel, std::initializer_list<std::string> names) {
  // Names are joined with slashes: kReward with "BtnClose" gives
  // "CanvasMenu/PopupDailyReward/BtnClose".
  std::string path(panel);
  for (const auto& name : names) path.append("/").append(name);
  return path;
}

// A day of the server's list; a reached day carries its login time.
Json Day(int day, bool status, bool active, int type, int value, int carId = 0) {
  Json d{{"day", day}, {"typeReward", 1}, {"status", status}};
  // The reward travels as JSON text inside the JSON, so it is dumped to a string here, whereas a
  // chest day carries a bare number.
  d["reward"] = Json{{"type", type}, {"value", value}, {"carId", carId}}.dump();
  // An unreached day lacks the key altogether; its presence is what sets a reached day apart in
  // these tests.
  if (active) d["loginTime"] = "2026-12-29 08:00:00";
  return d;
}
// A chest day has typeReward 2 and its box index as the reward. It carries no login time, so it
// counts as not reached.
Json ChestDay(int day, int boxIndex) {
  return Json{{"day", day}, {"typeReward", 2}, {"reward", boxIndex}, {"status", false}};
}

// Runs the tests on the shipped menu with outgoing requests recorded. Server answers are passed as
// text to the store's decoders, and Run then gives the menu time to react.
struct DailyLoginTest : cbtest::ShippedMenu {
  cbtest::SentRequests sent;

  void SetUp() override {
    *NetwowkData::uid = "u-daily";
    // The user id is set before the menu opens, so code that reads it during opening already finds
    // "u-daily".
    OpenMenu();
  }
  MenuDataStore& Store() { return *MenuData::_menuData; }
  // The server's day list arrives (the panel opens to show it when it is not up).
  DailyLoginController* Deliver(const Json& days) {
    Store().DecodeDailyLogin(rec::Text(days.dump()));
    Run(0.1);
    // Null when no panel came up, which is why callers assert the result before using it.
    return DailyLoginController::_dailyLogin.get();
  }
  // Collects the rows in child order, the order the day checks rely on. An entry is null where a
  // child has no DailyLoginItem.
  std::vector<DailyLoginItem*> Rows(DailyLoginController& panel) {
    std::vector<DailyLoginItem*> rows;
    eng::Transform& at = panel.dailyContent->transform();
    for (int i = 0; i < at.childCount(); ++i)
      rows.push_back(at.GetChild(i)->gameObject().GetComponent<DailyLoginItem>());
    return rows;
  }
  static bool Shown(const eng::Ref<eng::ui::Image>& image) { return image && image->gameObject().activeSelf(); }
  static std::string SpriteOf(const eng::Ref<eng::ui::Image>& image) { return image ? image->sprite().name : "<none>"; }
  bool Up(const char* panel) { return cbtest::ActiveAt(world, panel); }
};

// The days arrive as 4, 2, 1, 3, and each is then looked up at row day - 1, so the test fails if
// the panel keeps the order of arrival.
TEST_F(DailyLoginTest, DaysShowInDayOrderWithTheLookOfTheirStatusAndReach) {
  const struct {
    int day;
    bool status, active;
    // Look 0 needs a day both collected and reached, and look 2 one that is neither. Either flag
    // alone gives look 1, as days 1 and 3 show.
    int look;
  } cases[] = {{4, false, false, 2}, {2, true, true, 0}, {1, false, true, 1}, {3, true, false, 1}};
  Json days = Json::array();
  for (const auto& c : cases) days.push_back(Day(c.day, c.status, c.active, 1, 100));
  DailyLoginController* panel = Deliver(days);
  ASSERT_TRUE(panel);
  const auto rows = Rows(*panel);
  ASSERT_EQ(rows.size(), 4u);
  for (std::size_t i = 0; i < rows.size(); ++i) ASSERT_TRUE(rows[i]) << i;
  const char* headers[] = {"daily_header_collected", "daily_header_open", "daily_header_ahead"};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "day " << c.day);
    EXPECT_EQ(DailyLoginItem::LookOf(c.status, c.active), c.look);
    const DailyLoginItem& row = *rows[static_cast<std::size_t>(c.day - 1)];
    EXPECT_EQ(row.txtDay->text(), std::to_string(c.day));
    // Exactly one of the three borders may be on, the one whose index equals the look; the other
    // two must be off.
    for (int frame = 0; frame < 3; ++frame)
      EXPECT_EQ(row.listBorders[static_cast<std::size_t>(frame)]->activeSelf(), frame == c.look) << frame;
    EXPECT_EQ(SpriteOf(row.imgHeader), headers[c.look]);
    EXPECT_EQ(row.txtAmount->color, row.listColors[static_cast<std::size_t>(c.look)]);
    EXPECT_EQ(row.txtDayLabel->color, row.listColors[static_cast<std::size_t>(c.look)]);
    EXPECT_EQ(Shown(row.imgTick), c.look == 0);
    // A collected day greys all three pictures, including those its reward does not show. Other
    // looks must have no material, so a grey left over would fail.
    const std::string grey = c.look == 0 ? "ui_grayscale" : "";
    EXPECT_EQ(row.imgResource->material, grey);
    EXPECT_EQ(row.imgCar->material, grey);
    EXPECT_EQ(row.imgCarBorder->material, grey);
  }
}

TEST_F(DailyLoginTest, EachRewardShowsItsPictureAndAmountInsideTheTables) {
  const struct {
    Json day;
    bool resource;  // the resource picture shows, else the car's
    const char* sprite;
    const char* amount;
  } cases[] = {
      {Day(1, false, true, 1, 0), true, "coin_pile_0", "x0"},  // nothing still takes the first pile
      {Day(1, false, true, 1, 501), true, "coin_pile_1", "x501"},
      {Day(1, false, true, 2, 5001), true, "gem_pile_4", "x5001"},
      {Day(1, false, true, 3, 1, 3), false, "car_card_3", "x1"},
      {Day(1, false, true, 3, 1, 0), false, "car_card_1", "x1"},    // no car id: the first card
      {Day(1, false, true, 3, 1, 999), false, "car_card_1", "x1"},  // past the table: the first card
      {ChestDay(1, 2), true, "chest_bronze", "x1"},
      {ChestDay(1, 99), true, "", "x1"},  // unknown chest: no picture, no crash
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.day.dump());
    // The cases share one menu, so finding a single row after each delivery also proves that a new
    // list replaces the old rows instead of adding to them.
    DailyLoginController* panel = Deliver(Json::array({c.day}));
    ASSERT_TRUE(panel);
    const auto rows = Rows(*panel);
    ASSERT_EQ(rows.size(), 1u);
    const DailyLoginItem& row = *rows[0];
    EXPECT_EQ(Shown(row.imgResource), c.resource);
    EXPECT_EQ(Shown(row.imgCar), !c.resource);
    EXPECT_EQ(SpriteOf(c.resource ? row.imgResource : row.imgCar), c.sprite);
    EXPECT_EQ(row.txtAmount->text(), c.amount);
  }
}

// Opens the panel three times: with no days stored, with days stored for the same user, and with
// stored days but another user. The first and last ask the server, the middle one does not.
TEST_F(DailyLoginTest, TheDaysAreAskedForOncePerUserWhileThePanelOpens) {
  ui->ShowDailyLogin();  // nothing stored yet
  Run(0.1);
  // Comparing the whole list of requests catches a second request as well as a missing one.
  EXPECT_EQ(sent.Of("dailylogin_get"), (std::vector<Json>{Json{{"uid", "u-daily"}}}));

  Deliver(Json::array({Day(1, false, true, 1, 10)}));
  // The panel is hidden by hand so that the next ShowDailyLogin is a real opening.
  cbtest::At(world, kLogin)->SetActive(false);
  ui->ShowDailyLogin();  // same user, days stored: the list shown stays
  Run(0.1);
  EXPECT_EQ(sent.Of("dailylogin_get").size(), 1u);

  cbtest::At(world, kLogin)->SetActive(false);
  *NetwowkData::uid = "u-other";
  ui->ShowDailyLogin();
  Run(0.1);
  EXPECT_EQ(sent.Of("dailylogin_get"), (std::vector<Json>{Json{{"uid", "u-daily"}}, Json{{"uid", "u-other"}}}));
}

// A collected but unreached day has the same look as an open one, yet leaves the button closed:
// the button needs a day that is reached and not collected.
TEST_F(DailyLoginTest, CollectOpensOnlyWithAReachedUncollectedDayAndSendsTheUser) {
  const struct {
    const char* name;
    Json days;
    bool open;
  } cases[] = {
      {"every reached day collected, later days ahead",
       Json::array({Day(1, true, true, 1, 10), Day(2, true, true, 1, 10), Day(3, false, false, 1, 10)}), false},
      {"collected but not reached", Json::array({Day(1, true, false, 1, 10)}), false},
      {"one reached day open", Json::array({Day(1, true, true, 1, 10), Day(2, false, true, 2, 5)}), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DailyLoginController* panel = Deliver(c.days);
    ASSERT_TRUE(panel);
    eng::ui::Button& button = *panel->btnCollect;
    EXPECT_EQ(button.interactable(), c.open);
    EXPECT_EQ(button.gameObject().GetComponent<eng::ui::Image>()->sprite().name,
              c.open ? "btn_collect_active" : "btn_collect_inactive");
    // Requests pile up across the cases, so each case compares with the count taken just before
    // its press.
    const std::size_t before = sent.Of("dailylogin_collect").size();
    // The flag starts out true so that the press leaves a trace: an accepted press resets it to
    // false, a refused one leaves it true.
    Store().rewardRecevied = true;
    EXPECT_EQ(button.Press(), c.open);
    EXPECT_EQ(Store().rewardRecevied, !c.open);  // a collect starts a fresh wait
    if (c.open) {
      const auto payloads = sent.Of("dailylogin_collect");
      ASSERT_EQ(payloads.size(), before + 1);
      EXPECT_EQ(payloads.back(), (Json{{"uid", "u-daily"}}));
    } else {
      EXPECT_EQ(sent.Of("dailylogin_collect").size(), before);
    }
    Store().DecodeDailyReward(rec::Text("{}"));  // ends any wait: nothing received
    Run(0.1);
  }
}

// With no reply, the loading panel is still up after 1.5 s and gone by 7.5 s, so the wait gives up
// somewhere between.
TEST_F(DailyLoginTest, AnUnansweredCollectHidesTheLoadingPanelAndReopensTheLoginPanel) {
  DailyLoginController* panel = Deliver(Json::array({Day(1, false, true, 1, 10)}));
  ASSERT_TRUE(panel);
  ASSERT_TRUE(panel->btnCollect->Press());
  // Closing the login panel first makes the last check meaningful: the panel can be up at the end
  // only if the timeout reopened it.
  panel->closeDailyLoginPopup();  // the wait outlives the panel
  Run(1.5);
  EXPECT_TRUE(ui->panelLoadingData->activeSelf());
  Run(6.0);
  EXPECT_FALSE(ui->panelLoadingData->activeSelf());
  EXPECT_TRUE(Up(kLogin));
}

// An answer without rewards still sets rewardRecevied, so the flag means that the wait is over,
// not that something was won.
TEST_F(DailyLoginTest, AnEmptyCollectReplyEndsTheWaitAndKeepsTheLoginPanel) {
  DailyLoginController* panel = Deliver(Json::array({Day(1, false, true, 1, 10)}));
  ASSERT_TRUE(panel);
  ASSERT_TRUE(panel->btnCollect->Press());
  Store().DecodeDailyReward(rec::Text(R"({"carList":[]})"));
  // The unanswered wait shows its loading panel at 1.5 s, so running for 2 s would expose a wait
  // that went on after the reply.
  Run(2.0);
  EXPECT_TRUE(Store().rewardRecevied);
  EXPECT_FALSE(ui->panelLoadingData->activeSelf());
  EXPECT_TRUE(Up(kLogin));
  EXPECT_FALSE(Up(kReward));
}

// Follows a collect through its whole course: login panel, reward popup, closing it, the bonus tab
// if there is a chest, and the login panel again.
TEST_F(DailyLoginTest, TheRewardPopupListsRewardsAboveZeroThenTheChestsOpenOneByOne) {
  const struct {
    const char* reply;
    std::size_t rows;
    bool fitter;
    int chests;
  } cases[] = {
      // coins, gems, two cards (one of value 0): four entries, three rows
      {R"({"coin":100,"gem":5,"carList":[{"carId":2,"value":1},{"carId":3,"value":0}]})", 3, false, 0},
      // five entries (a chest among them) switch the size fitter on
      {R"({"coin":100,"gem":5,"carList":[{"carId":2,"value":1},{"carId":3,"value":0}],)"
       R"("boxs":[{"type":2,"giftDetailData":[{"type":1,"value":40}]}]})",
       4, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply);
    DailyLoginController* login = Deliver(Json::array({Day(1, false, true, 1, 10)}));
    ASSERT_TRUE(login);
    ASSERT_TRUE(login->btnCollect->Press());
    Store().DecodeDailyReward(rec::Text(c.reply));
    Run(0.1);
    // The reply itself swaps the panels: the login panel must be gone once the reward popup is up.
    EXPECT_FALSE(Up(kLogin));
    ASSERT_TRUE(Up(kReward));
    DailyLoginRewardController* popup = DailyLoginRewardController::_dailyReward.get();
    ASSERT_TRUE(popup);
    eng::GameObject& list = *popup->listContent;
    ASSERT_EQ(static_cast<std::size_t>(list.transform().childCount()), c.rows);
    for (int i = 0; i < list.transform().childCount(); ++i)
      EXPECT_TRUE(list.transform().GetChild(i)->gameObject().GetComponent<DailyRewardItem>());
    EXPECT_EQ(list.GetComponent<eng::ui::ContentSizeFitter>()->enabled(), c.fitter);
    // The first row's object name is read at run time because the path to its text needs it. The
    // value "x100" shows that coins come first.
    const std::string first = list.transform().GetChild(0)->gameObject().name();
    EXPECT_EQ(cbtest::TextAt(world, Path(kReward, {"ListContent", first, "TxtValue"})), "x100");

    ASSERT_TRUE(cbtest::At(world, Path(kReward, {"BtnClose"}))->GetComponent<eng::ui::Button>()->Press());
    Run(0.1);
    EXPECT_FALSE(Up(kReward));
    // Closing empties the store's chest list in both cases, even though the second still has a
    // chest to claim on the bonus tab.
    EXPECT_TRUE(Store().listDailyRewardBoxes.empty());
    MainMenu* home = MainMenu::_mainMenu.get();
    ASSERT_TRUE(home);
    // Without a chest the tab may be absent, so a null is accepted here and ruled out only in the
    // chest case.
    const TabBonus* tab = home->tapBonuses ? home->tapBonuses->GetComponent<TabBonus>() : nullptr;
    if (c.chests > 0) {
      // The chest shows on the bonus tab with its daily claim; the claim leads back to the login panel.
      ASSERT_TRUE(tab);
      EXPECT_TRUE(tab->btnClaimDailyBox->activeSelf());
      EXPECT_FALSE(Up(kLogin));
      // Calls the claim directly instead of pressing the tab's button. The login panel was just
      // checked to be down, so the claim is what brings it back.
      home->collectDailyBoxes();
      Run(0.1);
    }
    // Both cases end with the login panel up: at once after closing without a chest, and after the
    // claim with one.
    EXPECT_TRUE(Up(kLogin));
  }
}

TEST_F(DailyLoginTest, TheRewardPopupHidesItselfWithNothingCollected) {
  // Clearing the stored rewards before the popup is shown gives it an empty list, the state in
  // which it must close by itself.
  Store().listDailyRewards.clear();
  ui->showDailyReward();
  Run(0.1);
  EXPECT_FALSE(Up(kReward));
}

}  // namespace

}  // namespace daily_login_test
