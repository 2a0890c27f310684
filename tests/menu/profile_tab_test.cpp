// The profile screen on the shipped menu: its four tabs, the career stats
// from the wallet record, the battle history and favourite rows from their
// replies, the selected favourite's statistics and car model, and the two
// star widgets.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/prefs_keys.hpp"
#include "common/stars/star_custom.hpp"
#include "common/stars/star_item.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/text/time_span.hpp"
#include "engine/ui/ui_factory.hpp"
#include "menu/profile/profile_texts.hpp"
#include "menu/tab_menu_profile.hpp"
#include "menu/ui_control.hpp"
#include "menu/widgets/ignore_ui_raycast_when_put_away.hpp"
#include "net/net_manager.hpp"
#include "social/user_rank.hpp"
#include "tests/menu/shipped_menu.hpp"
#include "tests/support/screens.hpp"

namespace profile_tab_test {

namespace {

constexpr std::string_view kProfile = "CanvasMenu/CanvasMainMenu/TapProfile";
// Joins a path inside the profile screen to the screen's own path, so "TabCareer" becomes
// "CanvasMenu/CanvasMainMenu/TapProfile/TabCareer".
std::string InProfile(std::string_view name) {
  std::string path(kProfile);
  path.append("/").append(name);
  return path;
}

// A history element: its cars as (car id, kills, deaths, supports).
struct Car {
  int id, kill, die, support;
};
// The date goes into the text as given, so a test can pass one that does not parse. An empty car
// list still yields a "carList" key with an empty array, and the score is 10 for each car.
std::string Battle(int result, std::string_view date, const std::vector<Car>& cars) {
  std::string text = R"({"result":)" + std::to_string(result) + R"(,"createDate":")";
  text.append(date).append(R"(","carList":[)");
  for (std::size_t i = 0; i < cars.size(); ++i) {
    if (i) text.append(",");
    text.append(R"({"carId":)" + std::to_string(cars[i].id) + R"(,"kill":)" + std::to_string(cars[i].kill) +
                R"(,"die":)" + std::to_string(cars[i].die) + R"(,"support":)" + std::to_string(cars[i].support) +
                R"(,"score":10})");
  }
  return text.append("]}");
}

// Play time, kills, deaths and supports are fixed at 01:02:03, 11, 7 and 5, the values the
// statistics checks expect. The "lasteduseDate" spelling is the key the reader looks for, as its
// warning shows, so it must stay like this.
std::string Favorite(int car, std::string_view lastUse, int battle, int win) {
  std::string text = R"({"carId":)" + std::to_string(car) + R"(,"playingTime":"01:02:03","kill":11,"die":7,)" +
                     R"("support":5,"battle":)" + std::to_string(battle) + R"(,"winNumber":)" + std::to_string(win) +
                     R"(,"lasteduseDate":")";
  return text.append(lastUse).append("\"}");
}

// Passed as the reply's current date. Ages are measured from it and not from the machine's clock,
// so a battle at 02:00:00 on the same day is 7 hours old whenever the test runs.
constexpr const char* kNow = "2024-05-02 09:00:00";

struct ProfileTabTest : cbtest::ShippedMenu {
  TabMenuProfile* profile = nullptr;

  void SetUp() override {
    // Three car models on the rack: car id n is model n - 1.
    OpenMenu([this](UIcontrol& shell) {
      // The models become children of the rack in ascending order, because the car id is matched
      // to the child's position.
      for (int i = 1; i <= 3; ++i)
        world.CreateObject("Model" + std::to_string(i))
            ->transform()
            .SetParent(&shell.listPlayersObjects->transform(), false);
    });
    profile = TabMenuProfile::Instance.get();
    ASSERT_TRUE(profile);
  }

  std::string Text(std::string_view path) { return cbtest::TextAt(world, InProfile(path)); }
  bool Active(std::string_view path) { return cbtest::ActiveAt(world, InProfile(path)); }
  // The rows of a list that show.
  template <class Row>
  int ShownRows(const std::vector<eng::Ref<Row>>& rows) {
    // A bool adds 0 or 1 to the count. A row whose reference is null counts as not shown and is
    // never dereferenced.
    int shown = 0;
    for (const auto& row : rows) shown += row && row->gameObject().activeSelf();
    return shown;
  }
  // Reads the model's own flag, so the answer does not depend on whether the rack above it is
  // shown.
  bool ModelShown(int car) { return ui->GetPlayerObject(car)->activeSelf(); }
};

TEST(ProfileTexts, WinRatesHoursAndBestCar) {
  struct Rate {
    int win, battle;
    const char* team;
    const char* favorite;
  };
  // The two rates round differently: 2 of 3 is 66.67, which the team text rounds to 67% and the
  // favourite text cuts to 66%. With no battles the team text shows the win count itself and the
  // favourite text shows 0%. In the last row 30000000 * 100 is 3000000000, more than a 32-bit
  // signed int holds, so the product needs a wider type.
  for (const Rate& r : std::vector<Rate>{{2, 3, "67%", "66%"},
                                         {4, 0, "4%", "0%"},
                                         {1, 8, "12%", "12%"},  // 12.5: the half goes to the even neighbour
                                         {3, 8, "38%", "37%"},  // 37.5
                                         {30000000, 30000000, "100%", "100%"}}) {
    EXPECT_EQ(profile::TeamWinRateText(r.win, r.battle), r.team) << r.win << "/" << r.battle;
    EXPECT_EQ(profile::FavoriteWinRateText(r.win, r.battle), r.favorite) << r.win << "/" << r.battle;
  }
  using eng::text::TimeSpan;
  // Hours are padded to two digits, counted past a full day and rounded to the nearest: 36 h 20
  // min stays 36, and 100 minutes, or 1.67 hours, becomes 02.
  EXPECT_EQ(profile::HoursAgoText(TimeSpan::FromHours(7)), "07 hours");
  EXPECT_EQ(profile::HoursAgoText(TimeSpan::FromMinutes(36 * 60 + 20)), "36 hours");
  EXPECT_EQ(profile::HoursAgoText(TimeSpan::FromMinutes(100)), "02 hours");

  using Cars = std::vector<RovarkGenericInfor::carList>;
  EXPECT_EQ(profile::BestCarId(Cars{{4, 3}, {7, 5}, {9, 5}}), 7);  // a tie keeps the earlier car
  // Without a single kill the first car is still chosen, and an empty list gives car 1. That is
  // why a battle without cars shows car_long_1 in the history.
  EXPECT_EQ(profile::BestCarId(Cars{{4, 0}, {7, 0}}), 4);
  EXPECT_EQ(profile::BestCarId(Cars{}), 1);
}

TEST_F(ProfileTabTest, TheScreenStartsWithTheMenuOnTabOneAndThirtyRowsOfEach) {
  EXPECT_EQ(profile->listItemhistory.size(), 30u);
  EXPECT_EQ(profile->listitemfavority.size(), 30u);
  EXPECT_EQ(profile->tabIndex, 1);
  EXPECT_TRUE(Active("TabCareer"));
  EXPECT_FALSE(Active("TabHistory"));
  // Behind the home: the home's car models stay up.
  EXPECT_FALSE(cbtest::ScreenShown(world, std::string(kProfile)));
  EXPECT_TRUE(ui->listPlayersObjects->activeSelf());
  // No favourite is selected yet, so the rows all start in their unselected colour.
  for (const auto& row : profile->listitemfavority) EXPECT_EQ(row->imgBgItem->color, row->colorDisable);
  // Put away, it lets the touches through to the home; opened, it takes them.
  const auto* touches = cbtest::At(world, std::string(kProfile))->GetComponent<IgnoreUiRaycastWhenPutAway>();
  ASSERT_TRUE(touches);
  // The same default point is refused here and accepted after the screen opens, so the answer
  // turns on the screen's state and not on where the touch lands.
  EXPECT_FALSE(touches->IsRaycastLocationValid({}));
  ui->ButtonShowFormProfile();
  EXPECT_TRUE(touches->IsRaycastLocationValid({}));
}

// Replies go in by event name through the connection layer, not by calling the profile screen
// directly, and the screen is never opened. Its rows must therefore exist and take data while it
// is put away.
TEST_F(ProfileTabTest, TheStartRepliesFillTheScreenBeforeItIsFirstOpened) {
  OSNet::NetManager& net = OSNet::NetManager::Instance();
  net.LoadEvents();
  std::string reported;
  // Collects what the connection layer reports. An empty string later means that no handler
  // failed.
  net.OnException = [&reported](std::string_view what) { reported = what; };
  const std::string history = "[" + Battle(1, "2024-05-02 02:00:00", {{2, 3, 1, 4}}) + "]";
  // The list travels as a string inside the reply, so it is JSON text that has to be parsed a
  // second time.
  net.HandleEvent("battle_history", nlohmann::ordered_json{{"status", 1}, {"history", history}, {"currentDate", kNow}});
  net.HandleEvent("favorite", nlohmann::ordered_json{{"status", 1},
                                                     {"favorite", "[" + Favorite(2, "2024-05-01 09:00:00", 3, 2) + "]"},
                                                     {"currentDate", kNow}});
  EXPECT_EQ(ShownRows(profile->listItemhistory), 1);
  EXPECT_EQ(ShownRows(profile->listitemfavority), 1);
  // A failed reply changes nothing.
  net.HandleEvent("battle_history", nlohmann::ordered_json{{"status", 0}, {"history", "[]"}, {"currentDate", kNow}});
  // Both 0 and 2 count as failure. An empty list with status 1 would hide the rows, so the rows
  // that remain show that the status is checked before the list is used.
  net.HandleEvent("favorite", nlohmann::ordered_json{{"status", 2}, {"favorite", "[]"}, {"currentDate", kNow}});
  EXPECT_EQ(ShownRows(profile->listItemhistory), 1);
  EXPECT_EQ(ShownRows(profile->listitemfavority), 1);
  EXPECT_TRUE(reported.empty()) << reported;
  // A history date that does not parse is reported by the connection layer.
  net.HandleEvent(
      "battle_history",
      nlohmann::ordered_json{{"status", 1}, {"history", "[" + Battle(0, "soon", {}) + "]"}, {"currentDate", kNow}});
  EXPECT_NE(reported.find("battle history"), std::string::npos) << reported;
  // The refused reply leaves the entry of the first good one in place.
  EXPECT_EQ(profile->listitemhistoryinfo.size(), 1u);
  // The callback writes into a local string by reference, and the manager is reached through a
  // shared instance, so the callback must be dropped before the string goes away.
  net.OnException = nullptr;
}

TEST_F(ProfileTabTest, EachTabShowsItsPanelAloneLightsItsButtonAndSetsTheBackdropAndModels) {
  struct Tab {
    int index;
    const char* panel;
    const char* button;
    bool backdropAfter;  // tab 1 leaves the backdrop as it was
    bool modelsShown;
  };
  const std::vector<std::string> panels = {"TabCareer", "TabHistory", "TabFavorite", "TabUserRank"};
  const std::vector<std::string> buttons = {"BtnTabCarrerStats", "BtnTabHistory", "BtnTabFavority", "BtnTabUserRank"};
  ui->ButtonShowFormProfile();
  // The order of the rows matters. Tab 1 does not touch the backdrop, so it is opened once after
  // tab 2, which turns it on, and once after tab 3, which turns it off.
  for (const Tab& tab : std::vector<Tab>{
           {2, "TabHistory", "BtnTabHistory", true, false},
           {1, "TabCareer", "BtnTabCarrerStats", true, false},
           {3, "TabFavorite", "BtnTabFavority", false, true},  // no favourite: the models stay as they were
           {1, "TabCareer", "BtnTabCarrerStats", false, false},
           {4, "TabUserRank", "BtnTabUserRank", true, false}}) {
    // The rack is switched on before each tab, so a hidden rack afterwards is the work of the tab
    // just opened and not left over from the one before.
    ui->listPlayersObjects->SetActive(true);
    switch (tab.index) {  // the tab's own opening
      case 1: profile->TabCarrerStats(); break;
      case 2: profile->TabHistory(); break;
      case 3: profile->TabFavority(); break;
      default: profile->TabUserRank(); break;
    }
    EXPECT_EQ(profile->tabIndex, tab.index);
    // The comparison is by text, since one side is a std::string, so exactly the panel named in
    // the row must be active and the other three must not.
    for (const auto& panel : panels) EXPECT_EQ(Active(panel), panel == tab.panel) << tab.panel << ": " << panel;
    for (const auto& button : buttons)
      EXPECT_EQ(cbtest::At(world, InProfile("Tabs/" + button))->GetComponent<eng::ui::Image>()->sprite().name,
                button == tab.button ? "profile_tab_active" : "profile_tab_inactive")
          << tab.panel << ": " << button;
    EXPECT_EQ(Active("Background"), tab.backdropAfter) << tab.panel;
    EXPECT_EQ(ui->listPlayersObjects->activeSelf(), tab.modelsShown) << tab.panel;
  }
  // The ladder binds itself once its tab shows.
  EXPECT_TRUE(UserRank::_userRank.get());
}

TEST_F(ProfileTabTest, TheTabButtonsAreWiredAndTheChosenTabSurvivesReopeningButNotClosing) {
  ui->ButtonShowFormProfile();
  cbtest::At(world, InProfile("Tabs/BtnTabHistory"))->GetComponent<eng::ui::Button>()->Press();
  EXPECT_EQ(profile->tabIndex, 2);
  // Going home by this call only leaves the screen and keeps tab 2. The close button below also
  // puts the screen back on tab 1.
  ui->ButtonShowHome();
  ui->ButtonShowFormProfile();
  EXPECT_TRUE(Active("TabHistory"));
  EXPECT_EQ(profile->tabIndex, 2);

  cbtest::At(world, InProfile("BtnClose"))->GetComponent<eng::ui::Button>()->Press();
  // The reset happens at the press, before the screen is opened again.
  EXPECT_EQ(profile->tabIndex, 1);
  EXPECT_TRUE(Active("TabCareer"));
  EXPECT_TRUE(cbtest::ScreenShown(world, "CanvasMenu/CanvasMainMenu/TapMainMenu"));  // back to the stored home
  ui->ButtonShowFormProfile();
  EXPECT_TRUE(Active("TabCareer"));
}

TEST_F(ProfileTabTest, CareerStatsFollowEveryWalletRefreshWithTeamStatistics) {
  auto data = std::make_shared<GameData>();
  // The data has neither team nor free-for-all statistics here. The refresh is skipped as a whole,
  // so the text stays empty and does not turn to 0.
  ui->UpdateUserData("Ann", data);  // no team statistics: nothing changes
  EXPECT_EQ(Text("TabCareer/TxtBattleTeam"), "");

  auto team = std::make_shared<GameModeData>();
  team->setBattleNumber(3);
  team->setWinNumber(2);
  team->setScore(140);
  data->setTeamData(team);  // and no free-for-all statistics: they read 0
  data->setCarNumber(6);
  data->setSkinNumber(9);
  data->setDoubleKillCount(5);
  data->setMegaKillCount(1);
  ui->UpdateUserData("Ann", data);
  EXPECT_EQ(Text("TabCareer/TxtBattleTeam"), "3");
  EXPECT_EQ(Text("TabCareer/TxtWinrateTeam"), "67%");
  EXPECT_EQ(Text("TabCareer/TxtPointTeam"), "140");
  EXPECT_EQ(Text("TabCareer/TxtBattleIO"), "0");
  EXPECT_EQ(Text("TabCareer/TxtCarAll"), "6");
  EXPECT_EQ(Text("TabCareer/TxtSkinsAll"), "9");
  EXPECT_EQ(Text("TabCareer/TxtDoublekill"), "5");
  EXPECT_EQ(Text("TabCareer/TxtMagarkill"), "1");

  auto io = std::make_shared<GameModeData>();
  io->setBattleNumber(12);
  io->setKillNumber(30);
  io->setScore(77);
  data->setIoData(io);
  // The team record is shared with the wallet data, so these edits show at the next UpdateUserData
  // without another setTeamData.
  team->setBattleNumber(0);
  team->setWinNumber(4);
  ui->UpdateUserData("Ann", data);
  EXPECT_EQ(Text("TabCareer/TxtWinrateTeam"), "4%");  // no team battle: the win count itself
  EXPECT_EQ(Text("TabCareer/TxtBattleIO"), "12");
  EXPECT_EQ(Text("TabCareer/TxtKillIO"), "30");
  EXPECT_EQ(Text("TabCareer/TxtComboIO"), "77");
}

TEST_F(ProfileTabTest, HistoryRowsShowTheBattlesInOrderUpToThirty) {
  // The first battle's totals come from its three cars: kills 3 + 5 + 5 = 13, deaths 1 + 2 + 0 =
  // 3, supports 4 + 0 + 6 = 10.
  std::string history = "[" + Battle(1, "2024-05-02 02:00:00", {{2, 3, 1, 4}, {3, 5, 2, 0}, {1, 5, 0, 6}}) + "," +
                        Battle(0, "2024-05-01 21:30:00", {});
  // Adds 29 battles to the two above, which makes 31, one more than there are rows. The entries
  // keep all 31 while only 30 rows show.
  for (int i = 2; i < 31; ++i) history += "," + Battle(1, "2024-05-01 09:00:00", {{1, 1, 1, 1}});
  history += "]";
  profile->initHistory(kNow, history);
  ASSERT_EQ(profile->listitemhistoryinfo.size(), 31u);
  EXPECT_EQ(ShownRows(profile->listItemhistory), 30);

  const ItemHistory& best = *profile->listItemhistory[0];
  EXPECT_EQ(best.imgBg->sprite().name, "car_long_3");  // kills 3, 5, 5: the second car
  EXPECT_EQ(best.txtTime->text(), "07 hours");
  EXPECT_EQ(best.txtKill->text(), "13");
  EXPECT_EQ(best.txtDie->text(), "3");
  EXPECT_EQ(best.txtSupport->text(), "10");
  EXPECT_TRUE(best.typeItemWin->activeSelf());
  EXPECT_FALSE(best.typeItemLoss->activeSelf());
  const std::vector<std::string> icons = {"car_small_2", "car_small_3", "car_small_1"};
  // The row has a fixed set of small pictures. The first three take the battle's cars in reply
  // order, not by kills, and the rest are hidden.
  for (std::size_t i = 0; i < best.listimgCar.size(); ++i) {
    EXPECT_EQ(best.listimgCar[i]->gameObject().activeSelf(), i < icons.size()) << i;
    if (i < icons.size()) {
      EXPECT_EQ(best.listimgCar[i]->sprite().name, icons[i]);
    }
  }

  const ItemHistory& empty = *profile->listItemhistory[1];  // a battle without cars
  EXPECT_EQ(empty.imgBg->sprite().name, "car_long_1");
  EXPECT_EQ(empty.txtTime->text(), "12 hours");  // 11.5 hours
  EXPECT_EQ(empty.txtKill->text(), "0");
  EXPECT_EQ(empty.txtSupport->text(), "0");
  EXPECT_TRUE(empty.typeItemLoss->activeSelf());
  EXPECT_FALSE(empty.typeItemWin->activeSelf());
  for (const auto& icon : empty.listimgCar) EXPECT_FALSE(icon->gameObject().activeSelf());

  // A shorter reply hides the rows past it; no entries hide them all.
  profile->initHistory(kNow, "[" + Battle(1, "2024-05-02 08:00:00", {{99, 1, 0, 0}}) + "]");
  EXPECT_EQ(ShownRows(profile->listItemhistory), 1);
  EXPECT_EQ(profile->listItemhistory[0]->imgBg->sprite().name, "");  // a car id past the pictures: none
  // An empty string and an empty array both hide the rows but leave the entry of the reply before
  // them. The favourites differ here, because the same two replies clear their entries.
  for (const char* none : {"", "[]"}) {
    profile->initHistory(kNow, none);
    EXPECT_EQ(ShownRows(profile->listItemhistory), 0) << none;
    EXPECT_EQ(profile->listitemhistoryinfo.size(), 1u) << none;
  }
}

TEST_F(ProfileTabTest, AHistoryDateThatDoesNotParseRefusesTheReplyAndKeepsTheRows) {
  profile->initHistory(kNow, "[" + Battle(1, "2024-05-02 02:00:00", {{2, 3, 1, 4}}) + "]");
  // The first text starts with a valid battle, which checks that a reply is taken as a whole: one
  // bad date must not let the entries before it through.
  const std::vector<std::string> refused = {
      "[" + Battle(0, "2024-05-02 01:00:00", {}) + "," + Battle(0, "yesterday", {}) + "]",
      R"([{"result":1,"carList":[]}])",  // no date at all
  };
  for (const std::string& history : refused) {
    EXPECT_THROW(profile->initHistory(kNow, history), MenuDecodeError) << history;
    ASSERT_EQ(profile->listitemhistoryinfo.size(), 1u) << history;
    EXPECT_EQ(ShownRows(profile->listItemhistory), 1) << history;
    // The old age text shows that the row was not redrawn from the valid battle at 01:00:00, which
    // would read 08 hours.
    EXPECT_EQ(profile->listItemhistory[0]->txtTime->text(), "07 hours");
  }
  // The current date is checked the same way, even though the battle's own date parses here.
  EXPECT_THROW(profile->initHistory("not a date", "[" + Battle(0, "2024-05-02 01:00:00", {}) + "]"), MenuDecodeError);
  EXPECT_EQ(profile->listitemhistoryinfo.size(), 1u);
  // Not parsing or without elements: the entries stay and are shown again.
  profile->initHistory(kNow, "{not json");
  EXPECT_EQ(ShownRows(profile->listItemhistory), 1);
}

TEST_F(ProfileTabTest, FavouriteRowsSkipEntriesThatDoNotReadAndShowHowLongAgo) {
  // Five elements, of which 0, 2 and 4 are readable. Element 1 has no last-use date and element 3
  // is a bare number. The warnings count positions in the reply from 0, with the skipped elements
  // included.
  const std::string favorite = "[" + Favorite(2, "2024-05-01 07:56:56", 3, 2) + R"(,{"carId":3,"kill":1},)" +
                               Favorite(1, "2024-05-02 08:15:30", 0, 0) + R"(,7,)" +
                               Favorite(3, "2024-05-02 10:00:00", 10, 10) + "]";
  std::vector<std::string> warnings;
  // The sink writes into a local vector, so it is removed again right after the one call whose
  // warnings are wanted. Logging has to be on during that call for the sink to receive them.
  eng::Log::SetSink([&warnings](eng::LogLevel level, std::string_view text) {
    if (level == eng::LogLevel::Warning) warnings.emplace_back(text);
  });
  eng::Log::SetEnabled(true);
  profile->initFavorite(kNow, favorite);
  eng::Log::SetEnabled(false);
  eng::Log::SetSink({});
  EXPECT_EQ(warnings,
            (std::vector<std::string>{"favourites: entry 1 skipped: its \"lasteduseDate\" is missing or does not parse",
                                      "favourites: entry 3 skipped: it is not an object"}));
  // One bad element costs only itself, unlike the battle history, where a bad date refuses the
  // whole reply.
  ASSERT_EQ(profile->listitemfavorityinfo.size(), 3u);
  EXPECT_EQ(ShownRows(profile->listitemfavority), 3);
  const ItemFavority& first = *profile->listitemfavority[0];
  EXPECT_EQ(first.idCar, 2);
  EXPECT_EQ(first.imgBgItem->sprite().name, "car_long_2");
  // From 07:56:56 on May 1 to 09:00:00 on May 2 is one day, 1 hour, 3 minutes and 4 seconds. The
  // day count stands before a dot and is left out when it is zero, as in the next row.
  EXPECT_EQ(first.txtLasttime->text(), "1.01:03:04");
  EXPECT_EQ(first.txtPlaytime->text(), "01:02:03");
  EXPECT_EQ(profile->listitemfavority[1]->txtLasttime->text(), "00:44:30");
  // A last use one hour later than the reply's current date gives a negative span, which is shown
  // with its sign and not held at zero.
  EXPECT_EQ(profile->listitemfavority[2]->txtLasttime->text(), "-01:00:00");

  for (const char* none : {"", "[]"}) {
    // The rows are filled again before each empty reply, so the zero count is the effect of that
    // reply and not left over from the previous pass.
    profile->initFavorite(kNow, favorite);
    profile->initFavorite(kNow, none);
    EXPECT_EQ(ShownRows(profile->listitemfavority), 0) << none;
    EXPECT_TRUE(profile->listitemfavorityinfo.empty()) << none;
  }
  profile->initFavorite(kNow, favorite);
  // A current date that does not parse throws before the entries are replaced, so the three from
  // the call above remain.
  EXPECT_THROW(profile->initFavorite("someday", favorite), MenuDecodeError);
  EXPECT_EQ(profile->listitemfavorityinfo.size(), 3u);
}

TEST_F(ProfileTabTest, TheFavouriteTabSelectsTheFirstCarAndATapSelectsAnother) {
  MenuData::_menuData->listUserCarsDetails = {};
  profile->initFavorite(
      kNow, "[" + Favorite(2, "2024-05-01 09:00:00", 3, 2) + "," + Favorite(3, "2024-05-01 09:00:00", 0, 4) + "]");
  ui->ButtonShowFormProfile();
  profile->TabFavority();
  // The rows are made once and reused for later replies, so these references stay good after the
  // list is replaced further down.
  ItemFavority& first = *profile->listitemfavority[0];
  ItemFavority& second = *profile->listitemfavority[1];
  EXPECT_EQ(Text("TabFavorite/TxtKillFavorite"), "11");
  EXPECT_EQ(Text("TabFavorite/TxtDieFavorite"), "7");
  EXPECT_EQ(Text("TabFavorite/TxtBattleFavorite"), "3");
  EXPECT_EQ(Text("TabFavorite/TxtSupportFavorite"), "5");
  // 2 wins in 3 battles, cut to 66%. The career tab would show 67% for the same numbers.
  EXPECT_EQ(Text("TabFavorite/TxtWinrateFavorite"), "66%");
  EXPECT_EQ(profile->curentitemfavority.get(), &first);
  EXPECT_EQ(first.imgBgItem->color, first.coloractive);
  EXPECT_EQ(second.imgBgItem->color, second.colorDisable);
  EXPECT_TRUE(ui->listPlayersObjects->activeSelf());
  EXPECT_TRUE(ModelShown(2));
  EXPECT_FALSE(ModelShown(3));
  // The screen remembers the model object itself, the same one the shell returns for car 2.
  EXPECT_EQ(profile->curentCarItem.get(), ui->GetPlayerObject(2));

  // Pressing the second child's own button, not calling a selection method, also checks that the
  // row's button is wired.
  cbtest::At(world, InProfile("TabFavorite/ListFavorite"))
      ->transform()
      .GetChild(1)
      ->gameObject()
      .GetComponent<eng::ui::Button>()
      ->Press();
  EXPECT_EQ(profile->curentitemfavority.get(), &second);
  EXPECT_EQ(first.imgBgItem->color, first.colorDisable);
  EXPECT_EQ(second.imgBgItem->color, second.coloractive);
  // This car has 4 wins and 0 battles, so the favourite rule gives 0% where the team rule would
  // give 4%.
  EXPECT_EQ(Text("TabFavorite/TxtWinrateFavorite"), "0%");  // no battles
  EXPECT_TRUE(ModelShown(3));
  EXPECT_FALSE(ModelShown(2));

  // Without entries the statistics read 0 and no model shows.
  profile->initFavorite(kNow, "[]");
  profile->TabFavority();
  for (const char* stat : {"TxtKillFavorite", "TxtDieFavorite", "TxtBattleFavorite", "TxtSupportFavorite"})
    EXPECT_EQ(Text(std::string("TabFavorite/") + stat), "0") << stat;
  EXPECT_EQ(Text("TabFavorite/TxtWinrateFavorite"), "0%");
  // The last selected row must lose its highlight too, although it is hidden by now. Otherwise it
  // would come back lit with the next reply.
  EXPECT_EQ(second.imgBgItem->color, second.colorDisable);
  for (int car = 1; car <= 3; ++car) EXPECT_FALSE(ModelShown(car)) << car;
}

TEST(StarWidgets, SetStarLightsWhiteThenYellowAndARankFlashEndsAfterItsWait) {
  eng::World world;
  auto* row = world.CreateObject("Stars");
  auto* stars = row->AddComponent<StarCustom>();
  for (int i = 0; i < 5; ++i) {
    // Five images of each colour, in matching order, under the same row object.
    stars->ImgStarsWhite.emplace_back(
        eng::ui::CreateRect(world, "White", &row->transform())->AddComponent<eng::ui::Image>());
    stars->ImgStarsYelow.emplace_back(
        eng::ui::CreateRect(world, "Yellow", &row->transform())->AddComponent<eng::ui::Image>());
  }
  const auto lit = [](const std::vector<eng::Ref<eng::ui::Image>>& images) {
    int count = 0;
    for (const auto& image : images) count += image->gameObject().activeSelf();
    return count;
  };
  struct Case {
    int stars, white, yellow;
  };
  // White images cover the first five stars and yellow ones those above five, so 7 gives 5 white
  // and 2 yellow. The counts go up and down on purpose: from 7 to 3 the yellow images must be
  // switched off again, not just left alone.
  for (const Case& c : std::vector<Case>{{7, 5, 2}, {3, 3, 0}, {5, 5, 0}, {10, 5, 5}, {1, 1, 0}}) {
    stars->SetStar(c.stars);
    EXPECT_TRUE(row->activeSelf()) << c.stars;
    EXPECT_EQ(lit(stars->ImgStarsWhite), c.white) << c.stars;
    EXPECT_EQ(lit(stars->ImgStarsYelow), c.yellow) << c.stars;
  }
  // Zero hides the row object itself, and the calls above show that any other count in the table
  // leaves it shown.
  stars->SetStar(0);
  EXPECT_FALSE(row->activeSelf());

  auto* starObject = world.CreateObject("RankStar");
  auto* star = starObject->AddComponent<StarItem>();
  const auto child = [&](const char* name) {
    eng::GameObject* made = world.CreateObject(name);
    made->transform().SetParent(&starObject->transform(), false);
    // The children start inactive, so an image found active later was switched on by the star.
    made->SetActive(false);
    return eng::Ref<eng::GameObject>(made);
  };
  star->imgGold = child("Gold");
  star->imgRankUp = child("Up");
  star->imgRankDown = child("Down");
  world.Step(0.02f);
  star->ShowEffectRankUp();
  world.Step(0.02f);
  EXPECT_TRUE(star->imgRankUp->activeSelf());
  EXPECT_FALSE(star->imgGold->activeSelf());
  // 40 steps of 0.02 s are 0.8 s, long enough for the flash to end and the gold image to take
  // over.
  for (int i = 0; i < 40; ++i) world.Step(0.02f);
  EXPECT_FALSE(star->imgRankUp->activeSelf());
  EXPECT_TRUE(star->imgGold->activeSelf());

  star->ShowEffectRankDown();
  world.Step(0.02f);
  EXPECT_TRUE(star->imgRankDown->activeSelf());
  EXPECT_FALSE(star->imgGold->activeSelf());
  for (int i = 0; i < 40; ++i) world.Step(0.02f);
  EXPECT_FALSE(star->imgRankDown->activeSelf());

  starObject->SetActive(false);  // a hidden star does not flash
  star->ShowEffectRankUp();
  // Shown again before the step, so a flash that had only been put off while the star was hidden
  // would appear now.
  starObject->SetActive(true);
  world.Step(0.02f);
  EXPECT_FALSE(star->imgRankUp->activeSelf());
}

}  // namespace

}  // namespace profile_tab_test
