// Daily login, trophy road and ranks, garage, rewarded video, auto bonus and level-up.
#include "common/prefs_keys.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "shop/daily_login_controller.hpp"
#include "shop/garage_controller.hpp"
#include "social/achievement.hpp"
#include "tests/data/menu_fixture.hpp"

namespace menu_rewards_test {

using menutest::MenuFixture;
namespace R = RovarkGenericInfor;

// Opens the real menu layout, because these tests judge decoders by the panels they show or hide
// and by the texts they write, looked up by path in that layout.
struct RewardFixture : MenuFixture {
  UIcontrol* menu = nullptr;
  void SetUp() override {
    MenuFixture::SetUp();
    menu = OpenScreen<UIcontrol>("menu/ui_control.json");
  }
  static constexpr const char* kDailyLogin = "CanvasMenu/PopupDailyLogin";
  static constexpr const char* kDailyReward = "CanvasMenu/PopupDailyReward";
  static constexpr const char* kLoadingData = "CanvasMenu/PanelLoadingData";
};

// The three days give the status as a boolean, a number and a text, and the login time as absent,
// filled and empty.
TEST_F(RewardFixture, CalendarDaysFollowTheFlagRule) {
  const rec::Text days(R"([{"typeReward":1,"day":1,"status":false,"reward":"{\"type\":3,\"carId\":4,\"valueCombo\":2}"},
                           {"typeReward":2,"day":2,"status":0,"loginTime":"2026-01-02","reward":3},
                           {"typeReward":2,"day":3,"status":"false","loginTime":""}])");
  store().DecodeDailyLogin(days);
  // This is a reference into the store, so the size check after the second decode sees the current
  // list and not a copy.
  const auto& list = store().listDailyLoginItems;
  ASSERT_EQ(list.size(), 3u);
  EXPECT_FALSE(list[0].status);
  // In this data a day is active just when its loginTime is present and not empty, which is true
  // of the second day alone.
  EXPECT_FALSE(list[0].active);
  // For reward type 1 the reward is a JSON object packed into a string and has to be parsed a
  // second time. For type 2 it is a plain box number.
  EXPECT_EQ(list[0].reward->carId, 4);
  EXPECT_EQ(list[0].reward->combo, 2);
  EXPECT_TRUE(list[1].status);  // a number, 0 included, reads as collected
  EXPECT_TRUE(list[1].active);
  EXPECT_EQ(list[1].boxIndex, 3);
  EXPECT_FALSE(list[2].status);
  EXPECT_FALSE(list[2].active);
  EXPECT_FALSE(Shown(kDailyLogin));  // tutorial unfinished: no panel

  // The finished tutorial is the condition for opening the panel, so the same decoder now shows it
  // even though the reply is empty.
  eng::PlayerPrefs::SetInt("FinishTut", 1);
  store().DecodeDailyLogin(rec::Text("[]"));  // nothing parsed: the calendar stays, the panel opens
  EXPECT_EQ(list.size(), 3u);
  EXPECT_TRUE(Shown(kDailyLogin));
  // The rows are filled by a wait that runs after the decode, so frames must pass before they can
  // be counted.
  Frames(2);
  EXPECT_EQ(Items("CanvasMenu/PopupDailyLogin/DailyContent"), 3);  // the wait found the shown panel's controller
}

// One reply feeds two lists: the flat rewards, where a chest is a single entry, and the boxes with
// the contents of those chests.
TEST_F(RewardFixture, CollectedRewards) {
  menu->ShowDailyLogin();  // the daily-login panel is open
  Frames(1);
  store().DecodeDailyReward(rec::Text(R"({"coin":0,"carList":[{"carId":5,"value":10}],
      "boxs":[{"type":2,"giftDetailData":[]},
              {"type":3,"giftDetailData":[{"type":1,"value":50},{"type":3,"comboReward":[{"carId":1,"value":2},{"carId":2,"value":3}]}]}]})"));
  EXPECT_TRUE(store().rewardRecevied);
  const auto& rewards = store().listDailyRewards;
  // The four entries are the coin, the car and the two chests, in that order.
  ASSERT_EQ(rewards.size(), 4u);
  EXPECT_EQ(rewards[0].type, 1);  // "coin" 0 still lists a coin reward
  EXPECT_EQ(rewards[0].value, 0);
  EXPECT_EQ(rewards[1].carId, 5);
  EXPECT_EQ(rewards[2].boxType, 2);
  // A chest is listed with a value of 1, whatever it holds.
  EXPECT_EQ(rewards[3].value, 1);
  // The empty chest is in the rewards but not in the boxes, so an index in one list does not fit
  // the other.
  ASSERT_EQ(store().listDailyRewardBoxes.size(), 1u);  // the empty chest adds no box
  const auto& box = *store().listDailyRewardBoxes[0].listRewards;
  // The gift of 50 is one entry and the combo is spread into its two cars, which makes three.
  ASSERT_EQ(box.size(), 3u);
  EXPECT_EQ(box[1].carId, 1);
  EXPECT_EQ(box[2].value, 3);
  EXPECT_TRUE(Shown(kDailyReward));
  EXPECT_EQ(Items("CanvasMenu/PopupDailyReward/ListContent"), 3);  // one item per reward above 0
  EXPECT_FALSE(Shown(kDailyLogin));                                // the daily-login panel closed

  // The panel and the flag are put back by hand, so that what the next reply does to them can be
  // told apart from the first.
  cbtest::At(world, kDailyReward)->SetActive(false);
  store().rewardRecevied = false;
  store().DecodeDailyReward(rec::Text("{}"));  // nothing to show
  // The flag is set even when there is nothing to show. It is what ends waiting4DailyReward, so an
  // empty reply must not leave the player waiting for the timeout.
  EXPECT_TRUE(store().rewardRecevied);
  EXPECT_FALSE(Shown(kDailyReward));
}

// No reply comes at all. The wait first puts up the loading panel, and when it gives up it takes
// that panel away and brings back the daily login.
TEST_F(RewardFixture, DailyRewardWaitGivesUpAfterAboutSixSeconds) {
  auto* host = world.CreateObject("Host")->AddComponent<DailyLoginController>();
  store().rewardRecevied = false;
  // The store's coroutine needs a component to run on, and this extra object serves as its host.
  host->StartCoroutine(store().waiting4DailyReward());
  Frames(12, 0.1f);  // past the first second
  EXPECT_TRUE(Shown(kLoadingData));
  // 12 + 55 frames of 0.1 s make 6.7 s, which is past the limit.
  Frames(55, 0.1f);
  EXPECT_FALSE(Shown(kLoadingData));
  EXPECT_TRUE(Shown(kDailyLogin));
}

// At 1.5 s the wait is in its loading phase. Setting the flag by hand stands in for
// DecodeDailyReward.
TEST_F(RewardFixture, DailyRewardWaitEndsWhenTheReplyArrives) {
  auto* host = world.CreateObject("Host")->AddComponent<DailyLoginController>();
  store().rewardRecevied = false;
  host->StartCoroutine(store().waiting4DailyReward());
  Frames(15, 0.1f);
  store().rewardRecevied = true;
  Frames(2);
  EXPECT_FALSE(Shown(kLoadingData));
  // The daily login comes back on a timeout, not after a reply.
  EXPECT_FALSE(Shown(kDailyLogin));
}

// Covers how a node's type follows from typeReward and the packed reward, and how the season span
// is worked out from the two dates.
TEST_F(RewardFixture, TrophyNodesAndSeasonSpan) {
  store().DecodeUserTrophies(rec::Text(R"([{"id":1,"typeReward":2,"reward":7},
                    {"id":2,"typeReward":1,"reward":"{\"type\":4,\"valueCombo\":30}"},
                    {"id":3,"typeReward":1,"reward":"{\"type\":3,\"value\":5,\"carId\":6}"},
                    {"id":4,"typeReward":9}])"),
                             rec::Text(R"({"currentSeason":2,"maxPointCurrentSeason":80,"data":[{"id":1},{"id":3}]})"),
                             rec::Text("1/2/2026 2:00:00 AM"), rec::Text("1/1/2026 12:00:00 AM"));
  const auto& nodes = *store().listTropies;
  // typeReward 2 becomes node type 4, and its reward number 7 is the box id, not a value.
  EXPECT_EQ(nodes[0].type, 4);
  EXPECT_EQ(nodes[0].boxId, 7);
  EXPECT_EQ(nodes[0].value, 0);
  // With typeReward 1 the packed reward decides: its type 4 becomes node type 5, and the 30 comes
  // from valueCombo.
  EXPECT_EQ(nodes[1].type, 5);
  EXPECT_EQ(nodes[1].value, 30);
  EXPECT_EQ(nodes[2].carId, 6);
  // An unknown typeReward, 9 here, keeps the node in the list with type 0, so the positions of the
  // other nodes do not shift.
  EXPECT_EQ(nodes[3].type, 0);
  EXPECT_EQ(store().curUserTropies->currentMaxPoint, 80);
  EXPECT_EQ(store().curUserTropies->listClaimedId, (std::vector<int>{1, 3}));
  // The third text is the season's end and the fourth the present time. From midnight, written
  // 12:00:00 AM, to 2 AM the next day is 24 + 2 = 26 hours.
  EXPECT_DOUBLE_EQ(store().timeBetweenTrophiesSeason.TotalHours(), 26.0);
  EXPECT_FALSE(store().isAchievementReady);  // the tasks have not come yet
}

// Each trophy reply starts a wait for the rank ladder. The first screen is destroyed while its
// wait is still pending, so that wait later ends with its screen gone and must not touch it.
TEST_F(RewardFixture, TrophyWaitSkipsAScreenDestroyedBeforeTheLadder) {
  const rec::Text road(R"([{"id":1,"minPoint":0,"typeReward":2,"reward":1}])");
  const rec::Text standing(R"({"currentSeason":1})");
  const rec::Text end("1/2/2026 0:00:00 AM"), now("1/1/2026 0:00:00 AM");

  auto* first = AddScreen<Achievement>("Tasks");
  store().DecodeUserTrophies(road, standing, end, now);  // the ladder is not there yet
  EXPECT_TRUE(first->isFirstOpenTrophy);
  world.Destroy(&first->gameObject());
  Frames(1);

  auto* second = AddScreen<Achievement>("Tasks");
  store().DecodeUserTrophies(road, standing, end, now);
  Frames(2);
  // Two frames have passed, but without a ladder the screen must not be told that its trophies are
  // loaded.
  EXPECT_FALSE(second->isDoneLoadTrophy);
  store().LoadGameRanksInfor(rec::Text(R"([{"minPoint":0,"maxPoint":99,"rank":1}])"));
  Frames(2);  // both waits end; only the live screen is told
  EXPECT_TRUE(second->isDoneLoadTrophy);
}

// The trophy and standing texts are readable here, so finding neither stored shows that a bad date
// stops the decode before anything is assigned.
TEST_F(RewardFixture, UnreadableSeasonDateStoresNothing) {
  EXPECT_THROW(store().DecodeUserTrophies(rec::Text("[]"), rec::Text("{}"), rec::Text("never"), rec::Text("1/1/2026")),
               MenuDecodeError);
  EXPECT_FALSE(store().listTropies);
  EXPECT_FALSE(store().curUserTropies);
}

// The ladder and the player's own rank come in separate replies, and the rank badge needs both:
// the rank picks the badge and the ladder sets how far ranks go.
TEST_F(RewardFixture, RankLadderAndOwnRank) {
  store().LoadGameRanksInfor(rec::Text("   "));
  // Blank text leaves the ladder null rather than creating an empty one.
  EXPECT_FALSE(store().listGameRanks);
  store().LoadGameRanksInfor(
      rec::Text(R"([{"minPoint":0,"maxPoint":99,"rank":1,"boxes":[{"type":2,"maxGemValue":5}]},{"rank":2}])"));
  ASSERT_EQ(store().listGameRanks->size(), 2u);
  EXPECT_EQ(store().listGameRanks->at(0).rankBoxList->at(0).maxGemValue, 5);
  // A rank without boxes gets an empty list, not a null one, so it can be read without a check.
  EXPECT_TRUE(store().listGameRanks->at(1).rankBoxList->empty());

  // Unreadable text does not throw here. It gives a record of zeros, so userRank can be read
  // afterwards.
  store().DecodeUserRank(rec::Text("not json"));
  ASSERT_TRUE(store().userRank);
  EXPECT_EQ(store().userRank->rankUser, 0);
  // The badge is brought up to date after the decode, so a frame has to pass before it is looked
  // at.
  Frames(1);
  EXPECT_FALSE(Shown("CanvasMenu/CanvasMainMenu/TopBar/RankBadge/Rank1"));  // rank 0 has no badge
  store().DecodeUserRank(rec::Text(R"({"pointUser":40,"rank":3})"));
  EXPECT_EQ(store().userRank->pointUser, 40);
  Frames(1);
  EXPECT_FALSE(Shown("CanvasMenu/CanvasMainMenu/TopBar/RankBadge/Rank2"));  // past the ladder: the badge stays
  store().DecodeUserRank(rec::Text(R"({"pointUser":60,"rank":1})"));
  Frames(1);
  EXPECT_TRUE(Shown("CanvasMenu/CanvasMainMenu/TopBar/RankBadge/Rank1"));  // the rank refreshes the rank badge
}

// The expected counts equal the number of slots with status 2. The cases run on one store from 2
// down to 0, so a count that added up over replies would fail.
TEST_F(RewardFixture, GarageSlotsDriveTheBadge) {
  struct Case {
    const char* slots;
    const char* badge;  // the count shown; the badge hides at 0
  };
  const Case cases[] = {
      {R"([{"status":0},{"status":1},{"status":2},{"status":2}])", "2"},
      {R"([{"status":0},{"status":2}])", "1"},
      {R"([{"status":0},{"status":0}])", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slots);
    store().DecodeGarageSlot(rec::Text(c.slots), {});
    EXPECT_EQ(TextOf("CanvasMenu/CanvasMainMenu/TopBar/NotiGarage/TxtCount"), c.badge);
    EXPECT_EQ(Shown("CanvasMenu/CanvasMainMenu/TopBar/NotiGarage"), std::string(c.badge) != "0");
  }
  // A slot with status 0 drops the car and the time sent with it, so 5 and 9 both become 0.
  store().DecodeGarageSlot(rec::Text(R"([{"slot":1,"status":0,"carId":5,"timeLeft":9}])"), {});
  EXPECT_EQ(store().garageSlots->at(0).carId, 0);
  EXPECT_EQ(store().garageSlots->at(0).timeLeft, 0);
  store().DecodeGarageSlot(rec::Text(""), {});  // an empty list text changes nothing
  EXPECT_EQ(store().garageSlots->size(), 1u);
}

// Five cars allow positions 0 to 4. The stored 7 lies outside, so the summary falls back to
// position 0 and shows that car.
TEST_F(RewardFixture, HomeCarSummaryBoundsTheStoredPosition) {
  store().listUserCarsDetails.resize(5);
  // The ids start at 10, so the id on the panel cannot be mistaken for a position.
  for (int i = 0; i < 5; ++i) store().listUserCarsDetails[static_cast<std::size_t>(i)].car_id = 10 + i;
  eng::PlayerPrefs::SetString(PrefsKeys::activeCar, "7");
  // The correction belongs to the home screen. With another menu index the stored "7" must stay as
  // it is.
  menu->menuIndex = 2;  // another screen: nothing happens
  store().DecodeGarageInfo(1, 0, 0, {}, 0, 0, 0, 0, {}, {}, 0);
  EXPECT_FALSE(Shown("CanvasMenu/CanvasMainMenu/TapMainMenu/PanelShortCarInfo"));
  EXPECT_EQ(eng::PlayerPrefs::GetString(PrefsKeys::activeCar), "7");
  menu->menuIndex = 0;
  store().DecodeGarageInfo(1, 0, 0, {}, 0, 0, 0, 0, {}, {}, 0);
  EXPECT_TRUE(Shown("CanvasMenu/CanvasMainMenu/TapMainMenu/PanelShortCarInfo"));
  EXPECT_EQ(TextOf("CanvasMenu/CanvasMainMenu/TapMainMenu/PanelShortCarInfo/TxtCarId"), "10");
  // The corrected position is also written back to the preferences, again as text.
  EXPECT_EQ(eng::PlayerPrefs::GetString(PrefsKeys::activeCar), "0");
  EXPECT_TRUE(store().garageInfo->repairBase->empty());  // no repair prices in the reply
}

// Covers three replies that share no data, each with absent or renamed fields of its own to check.
TEST_F(RewardFixture, GarageInfoVideoAndAutoBonus) {
  OpenScreen<GarageController>("shop/garage.json");
  store().DecodeGarageInfo(3, 100, 60, rec::Text(R"([{"id":1,"star":2,"coin":30,"gem":1}])"), 10, 20, 1, 5,
                           rec::Text(R"([{"id":1,"slot":2,"value":50,"typeValue":1}])"),
                           rec::Text(R"({"lastRewardVideo":"a","currentTimeServer":"b"})"), 30);
  EXPECT_EQ(store().garageInfo->repairBase->at(0).coin, 30);
  EXPECT_EQ(store().garageInfo->garageSlotBase->at(0).value, 50);
  EXPECT_EQ(store().garageInfo->currentTimeServer, "b");
  EXPECT_EQ(store().garageInfo->numberMustFix, 30);
  // The garage draws once both its prices and its slots are there.
  store().DecodeGarageSlot(rec::Text(R"([{"slot":1,"status":0}])"), {});
  // The drawing happens in a frame and not in the decoders, so the texts are read after this step.
  world.Step(0.02f);
  EXPECT_EQ(TextOf("CanvasMenu/CanvasMainMenu/Garage/TxtLevel"), "3");
  // The 60 is the third argument of the garage reply and is shown as the period of the repair
  // speed.
  EXPECT_EQ(TextOf("CanvasMenu/CanvasMainMenu/Garage/TxtRepairSpeed"), "/60s");

  store().DecodeUIVideoReward(2, rec::Text("d"), rec::Text(R"({"limitSeenVideoInDay":5,"gemValueReward":3})"),
                              rec::Text("s"));
  EXPECT_EQ(store().uiVideoRewardInfo->limit, 5);
  EXPECT_EQ(store().uiVideoRewardInfo->valueGems, 3);

  constexpr const char* kAutoBattle = "CanvasMenu/CanvasMainMenu/TopBar/AutoBattleNoti";
  // Four fifths of 3600 s is 2880 s, and 10:00 to 10:50 is 3000 s, so the notice appears.
  store().CheckAutoBattleTime(rec::Text(R"({"maxSecondAuto":3600})"), rec::Text("1/1/2026 10:00:00 AM"),
                              rec::Text("1/1/2026 10:50:00 AM"));
  EXPECT_TRUE(Shown(kAutoBattle));  // 3000 s of a 3600 s run: past four fifths
  // The notice is still up from the call before. 1800 s is too short a run, so the call has to
  // hide it as well as show it.
  store().CheckAutoBattleTime(rec::Text(R"({"maxSecondAuto":3600.5})"), rec::Text("1/1/2026 10:00:00 AM"),
                              rec::Text("1/1/2026 10:30:00 AM"));
  EXPECT_FALSE(Shown(kAutoBattle));  // half an hour of the longest run: not yet
  // Unlike the season dates, an unreadable start time here must not throw.
  store().CheckAutoBattleTime(rec::Text(R"({"maxSecondAuto":1})"), rec::Text("garbage"), rec::Text("1/1/2026"));
  EXPECT_FALSE(Shown(kAutoBattle));  // unreadable start: silently nothing
}

// The fields reach the panel by position, so each number is checked at its own text. Two
// neighbouring values swapped on the way would show in the wrong line.
TEST_F(RewardFixture, LevelUpPassesFifteenValuesInOrder) {
  auto text = [&](const std::string& path) { return TextOf("CanvasMenu/PopupLevelUp/" + path); };
  EXPECT_FALSE(Shown("CanvasMenu/PopupLevelUp"));
  store().DecodeLevelUp(rec::Text(
      R"({"levelPrevious":1,"levelCurrent":2,"autoBattleCarSlotCurrent":1,"maxLevelCarCurrent":6,
          "autoBattleReward":{"coinCurrent":4,"expPrevious":2,"expCurrent":5,"carCurrent":7,"coinTime":60,"expTime":70}})"));
  Frames(1);
  EXPECT_TRUE(Shown("CanvasMenu/PopupLevelUp"));
  EXPECT_EQ(text("ScrollViewLevel/Viewport/Content/TxtPrevLevel"), "1");
  EXPECT_EQ(text("ScrollViewLevel/Viewport/Content/TxtCurLevel"), "2");
  // The previous slot count is missing and reads as 0, so the increase is 1 - 0.
  EXPECT_EQ(text("PanelLevelUpInfor/TxtSlotIncrease"), "(+1)");
  EXPECT_EQ(text("PanelLevelUpInfor/TxtCoin"), "0<color=#1EF33C>(+4)</color>/60s");
  // A line shows the previous value, the difference in colour and the period: 2, then 5 - 2 = 3,
  // then 70 s.
  EXPECT_EQ(text("PanelLevelUpInfor/TxtExp"), "2<color=#1EF33C>(+3)</color>/70s");
  EXPECT_EQ(text("PanelLevelUpInfor/TxtCarPart"), "0<color=#1EF33C>(+7)</color>/0s");
  // Fields missing from this reply read as 0. Nothing is carried over from the first reply, so the
  // coin period drops from 60 s to 0 s.
  store().DecodeLevelUp(rec::Text(R"({"autoBattleReward":{"coinPrevious":1,"carTime":15}})"));
  Frames(1);
  EXPECT_EQ(text("PanelLevelUpInfor/TxtCoin"), "1<color=#1EF33C>(+-1)</color>/0s");
  EXPECT_EQ(text("PanelLevelUpInfor/TxtCarPart"), "0<color=#1EF33C>(+0)</color>/15s");
}

}  // namespace menu_rewards_test
