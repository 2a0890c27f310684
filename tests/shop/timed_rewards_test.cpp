// The rewarded videos of the home screen and the garage through the ad kit
// stand-in (rewarded, failed, unavailable; the watching mark), and the auto
// bonus panel on the shipped menu: parking, power and share, save and
// collect with their lock, the counters, and what each request carried.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "data/menu/menu_data.hpp"
#include "engine/text/date_format.hpp"
#include "engine/ui/button.hpp"
#include "match/tutorial_manager.hpp"
#include "net/net_manager.hpp"
#include "net/netwowk_data.hpp"
#include "platform/kits/ads.hpp"
#include "shop/auto_bonus_control.hpp"
#include "shop/auto_reward_item.hpp"
#include "shop/garage_controller.hpp"
#include "shop/rewards/panel_reward_item_mail.hpp"
#include "shop/ui_video_reward_shower.hpp"
#include "tests/menu/shipped_menu.hpp"
#include "tests/support/sent_requests.hpp"

namespace timed_rewards_test {

namespace {

using Json = nlohmann::json;

constexpr const char* kVideo = "CanvasMenu/VideoReward/BtnWatchVideo";
constexpr const char* kAuto = "CanvasMenu/CanvasMainMenu/AutoBonus";
constexpr const char* kGarage = "CanvasMenu/CanvasMainMenu/Garage";

// The fixture opens the shipped menu, plays the server by feeding replies straight into the net
// manager, and plays the player by pressing buttons found by path. Requests are read back from
// `sent`, so a test can check both what the screen shows and what was asked for. Time passes only
// through Run, which most helpers call themselves.
struct TimedRewards : cbtest::ShippedMenu {
  cbtest::SentRequests sent;
  plat::kits::AdsKit* ads = nullptr;

  // The uid and the clock are set before the menu opens, so whatever reads them while opening
  // already sees the test's values. The uid comes back in the payloads the tests compare, as
  // "u-rewards".
  void SetUp() override {
    *NetwowkData::uid = "u-rewards";
    // The device clock follows the frames, from a whole second.
    world.clock().wallClock = [this] {
      // Milliseconds of the world's unscaled time are added to a fixed start, so the device clock
      // moves only with the frames and a slow machine cannot shift a cooldown.
      return std::chrono::system_clock::time_point(std::chrono::seconds(1714640400)) +
             std::chrono::milliseconds(static_cast<long long>(world.clock().unscaledTime * 1000));
    };
    OpenMenu();
    cbtest::AddScreen(world, "shop/video_reward.json");
    ui->ButtonShowHome();  // the home opens its watch-video button
    ads = &world.service<plat::kits::AdsKit>();
    ads->Init("app-key", {});
    Run(0.1);
  }
  MenuDataStore& Store() { return *MenuData::_menuData; }
  // Hands the client a successful reply: status 1 is written into the payload last, replacing a
  // status the caller may have given. The short run afterwards gives the screens frames in which
  // to react, so callers can check at once.
  void Reply(const std::string& event, Json payload) {
    payload["status"] = 1;
    OSNet::NetManager::Instance().HandleEvent(event, payload);
    Run(0.05);
  }
  // Adds a car to the account's list without looking for the same id, so calling it twice with one
  // id leaves two entries.
  void Car(int id, int star, int durability = 100) {
    RovarkGenericInfor::CarUserDetail car;
    car.car_id = id;
    car.star = star;
    car.durability = durability;
    Store().listUserCarsDetails.push_back(car);
  }
  // A server time `secondsAgo` before "2024-05-02 09:00:00".
  static std::string Before(int secondsAgo) {
    const auto base = eng::text::ParseDateTimeExact("2024-05-02 09:00:00", "yyyy-MM-dd HH:mm:ss");
    // The subtraction is done in whole seconds and then written back in the server's format, so it
    // carries over minutes and hours: 900 gives "2024-05-02 08:45:00".
    return eng::text::DateTime::FromUnixSeconds(base->ToUnixSeconds() - secondsAgo).ToText("yyyy-MM-dd HH:mm:ss");
  }
  // Both times come from the reply, so the cooldown left is 300 minus `lastSecondsAgo`: 120 leaves
  // 180 s, while 900 leaves none. A `count` of 5 reaches the daily limit.
  void VideoInfo(int count, int lastSecondsAgo) {
    Reply("video_reward_get",
          {{"countNumber", count},
           {"dateReward", Before(lastSecondsAgo)},
           {"videoRewardConfig", R"({"limitSeenVideoInDay":5,"secondsTimeOutNextVideo":300,"gemValueReward":7})"},
           {"currentTimeServer", Before(0)}});
  }
  // Presses as a player could: a missing object, an object without a button or a disabled button
  // gives false instead of failing the test. The 0.05 s pass in each case, so even a refused press
  // counts towards the waits the tests time.
  bool Press(const std::string& path) {
    eng::GameObject* object = cbtest::At(world, path);
    auto* button = object ? object->GetComponent<eng::ui::Button>() : nullptr;
    const bool pressed = button && button->interactable() && button->Press();
    Run(0.05);
    return pressed;
  }
  // Gives all requests of the event since the fixture began, not just the new ones, so expected
  // lists and sizes grow through a test. The payloads are compared as text, which makes the order
  // of their fields matter.
  std::vector<std::string> Sent(const std::string& event) {
    std::vector<std::string> payloads;
    for (const auto& payload : sent.Of(event)) payloads.push_back(payload.dump());
    return payloads;
  }
  UIVideoRewardShower& Home() { return *UIVideoRewardShower::_uiVideoReward; }
};

TEST_F(TimedRewards, TheCooldownCountsFromTheServerTimesAndTheLimitHoldsForTheVisit) {
  // 3725 is 1 h, 2 min and 5 s; below an hour the hours part is left out.
  EXPECT_EQ(UIVideoRewardShower::CountDownText(3725), "1:02:05");
  EXPECT_EQ(UIVideoRewardShower::CountDownText(59), "00:59");

  VideoInfo(1, 120);  // 180 s left; the frame time is taken off before the first display
  EXPECT_EQ(cbtest::TextAt(world, std::string(kVideo) + "/TxtTimeCountDown"), "02:59");
  EXPECT_FALSE(Press(kVideo)) << "disabled during the cooldown";

  // The last video is 900 s old, so the 300 s cooldown is over and the count of 5 is the only
  // reason left for the button to be disabled.
  VideoInfo(5, 900);
  EXPECT_FALSE(Press(kVideo)) << "the limit is reached";
  // The same age with a count of 1 would enable the button on a fresh visit; here the limit
  // reached by the previous reply outlasts the lower count.
  VideoInfo(1, 900);
  EXPECT_TRUE(Home().isReachLimit);
  EXPECT_FALSE(Press(kVideo)) << "the limit holds for the rest of the visit";
  EXPECT_EQ(ads->showCount(), 0);
}

TEST_F(TimedRewards, AHomeVideoReportsOnceAtItsRewardAndFloatsTheGemsAtItsClose) {
  VideoInfo(1, 900);
  EXPECT_EQ(cbtest::TextAt(world, std::string(kVideo) + "/RewardDes/TxtRewardValue"), "+7");
  ASSERT_TRUE(Press(kVideo));
  EXPECT_TRUE(Home().isWatchingVideoReward);
  Run(0.3);  // opened .. rewarded, closed
  EXPECT_EQ(Sent("video_reward_update"), (std::vector<std::string>{"{}"}));
  // The home and garage videos share one ad kit, so each test also checks that the other button's
  // request was not sent.
  EXPECT_EQ(Sent("garage_video_reward").size(), 0u);
  EXPECT_NE(world.FindObjectOfType<PanelRewardItemMail>(), nullptr) << "the gems float at the close";
  EXPECT_TRUE(Home().isWatchingVideoReward) << "kept 2 s past the close";
  Run(2.1);
  EXPECT_FALSE(Home().isWatchingVideoReward);
  EXPECT_FALSE(Press(kVideo)) << "disabled for 5 s after a video";
  // Together with the earlier runs and presses about 5.5 s have passed since the video was
  // started, which is past the 5 s wait.
  Run(3.0);
  EXPECT_TRUE(cbtest::At(world, kVideo)->GetComponent<eng::ui::Button>()->interactable());
}

TEST_F(TimedRewards, AFailedOrUnavailableVideoReportsNothingAndTheMarkClears) {
  VideoInfo(1, 900);
  ads->ScriptNextShow(plat::kits::AdShowOutcome::ShowFailed);
  ASSERT_TRUE(Press(kVideo));
  Run(0.2);
  EXPECT_TRUE(cbtest::ActiveAt(world, "CanvasMenu/PanelVideoPopup/PanelPopupNotify"));
  EXPECT_TRUE(Home().isWatchingVideoReward);
  Run(2.1);
  EXPECT_FALSE(Home().isWatchingVideoReward) << "a failed show ends the mark as a close does";

  // This press comes about 2.35 s after the failed one and must succeed, so a failed show does not
  // start the 5 s wait that follows a played video.
  ads->ScriptNextShow(plat::kits::AdShowOutcome::ClosedWithoutReward);
  ASSERT_TRUE(Press(kVideo));
  Run(0.3);
  EXPECT_EQ(world.FindObjectOfType<PanelRewardItemMail>(), nullptr);

  // Outlasts the 5 s wait after the closed video; otherwise the next press would be refused for
  // that reason and not test the unavailable ad.
  Run(5.1);
  ads->SetAvailable(false);
  Run(0.1);
  // The two scripted shows may already be in the count, so the unavailable case is measured
  // against this value and not against zero.
  const int shows = ads->showCount();
  // The button still takes the press while no ad is available; the kit's show count and the
  // watching mark must then stay as they were.
  ASSERT_TRUE(Press(kVideo));
  EXPECT_EQ(ads->showCount(), shows);
  EXPECT_FALSE(Home().isWatchingVideoReward);
  EXPECT_EQ(Sent("video_reward_update").size(), 0u);
}

TEST_F(TimedRewards, AGarageVideoAsksForTheSpeedUpOfTheSelectedSlotOnly) {
  Car(4, 2, 30);
  Store().DecodeGarageInfo(
      1, 1500, 36, rec::Text(R"([{"id":1,"star":2,"coin":40,"gem":4}])"), 600, 0, 1, 5,
      rec::Text(R"([{"id":1,"slot":1,"value":0,"typeValue":1}])"),
      rec::Text(R"({"lastRewardVideo":"2024-05-02 08:30:00","currentTimeServer":"2024-05-02 09:00:00"})"), 20);
  // Puts car 4 in slot 1 with 900 left on its repair, so there is a running repair for the video
  // to speed up.
  Store().DecodeGarageSlot(rec::Text(R"([{"slot":1,"status":1,"carId":4,"timeLeft":900}])"), {});
  ui->ButtonShowGarage();
  Run(0.7);
  // The slot has to be selected before the video starts, as the request sent at the reward names
  // it.
  ASSERT_TRUE(Press(std::string(kGarage) + "/PanelGarageSlot/Slot1/PnlSelected/BtnSelect"));
  ASSERT_TRUE(Press(std::string(kGarage) + "/Buttons/BtnWatchVideo"));
  EXPECT_TRUE(Home().isWatchingVideoReward) << "the garage video sets the menu's mark";
  EXPECT_FALSE(cbtest::At(world, std::string(kGarage) + "/Buttons/BtnWatchVideo")
                   ->GetComponent<eng::ui::Button>()
                   ->interactable());
  Run(0.3);
  EXPECT_EQ(Sent("garage_video_reward"), (std::vector<std::string>{R"({"slot":1})"}));
  EXPECT_EQ(Sent("video_reward_update").size(), 0u) << "the home button did not start it";
  Run(2.1);
  EXPECT_FALSE(Home().isWatchingVideoReward);
}

TEST_F(TimedRewards, TheGarageLevelUpAndAFinishAskForWhatChanged) {
  Reply("garage_level_update", Json::object());
  EXPECT_EQ(Sent("garage_level_get"), (std::vector<std::string>{"{}"}));
  EXPECT_EQ(Sent("garage_slot_get"), (std::vector<std::string>{"{}"}));
  EXPECT_EQ(Sent("garage"), (std::vector<std::string>{R"({"uid":"u-rewards"})"}));
  // A finished repair changes the slots and the cars but not the garage level, so two of the three
  // requests go out again and the level request stays at one.
  Reply("garage_finish", Json::object());
  EXPECT_EQ(Sent("garage_slot_get").size(), 2u);
  EXPECT_EQ(Sent("garage").size(), 2u);
  EXPECT_EQ(Sent("garage_level_get").size(), 1u);
}

// Adds the auto bonus panel to the fixture. A test opens the panel, then gives it a state as the
// server's answer; the helpers below read and click its slots and tiles by path.
struct AutoBonus : TimedRewards {
  AutoBonusControl& Open() {
    ui->ButtonShowAutoBonus();
    Run(0.1);
    return *AutoBonusControl::instance;
  }
  // The defaults describe a run that began 60 s ago with 190 s at most, so 130 s are left. Coins
  // come at 30 per 60 s, experience has an interval of 0, and a power of 36000 counts as 100%.
  void State(const std::string& cars, int maxSlot = 3, const std::string& start = "2024-05-02 08:59:00") {
    Reply(
        "autobattle_get",
        {{"carList", cars},
         {"incomeReward",
          R"({"coin":30,"coinTime":60,"exp":5,"expTime":0,"car":1,"carTime":3600,"power":36000,"maxSecondAuto":190})"},
         {"currentReward", R"({"coin":90,"exp":10,"car":0})"},
         {"maxSlot", maxSlot},
         {"timeStart", start},
         {"currentDate", "2024-05-02 09:00:00"}});
  }
  std::string At(const std::string& rest) { return std::string(kAuto) + "/" + rest; }
  std::string Text(const std::string& rest) { return cbtest::TextAt(world, At(rest)); }
  // The grid tile of car `carId`.
  eng::GameObject* Tile(int carId) {
    // The tiles lie in rows, so the search goes through the rows and then their children. Each
    // child must carry a CarID, as it is read without a check; a missing grid or an unknown car
    // gives null.
    eng::GameObject* grid = cbtest::At(world, At("ScrollCars/ItemsCarsList"));
    for (int r = 0; grid && r < grid->transform().childCount(); ++r) {
      eng::Transform& row = *grid->transform().GetChild(r);
      for (int c = 0; c < row.childCount(); ++c)
        if (row.GetChild(c)->gameObject().GetComponent<CarID>()->carID == carId) return &row.GetChild(c)->gameObject();
    }
    return nullptr;
  }
  // Unlike the Press helper, this neither asks whether the button is interactable nor reports a
  // refused press. A null object fails the test, but the assertion leaves only this helper and the
  // caller goes on.
  void Click(eng::GameObject* object) {
    ASSERT_TRUE(object);
    object->GetComponent<eng::ui::Button>()->Press();
    Run(0.05);
  }
  // Gives 0 for a slot whose picture is hidden or missing, so a free slot and a locked one read
  // alike; the tests tell them apart by ImgFree and ImgLocked.
  int SlotCar(int slot) {
    eng::GameObject* picture = cbtest::At(world, At("Slots/Slot" + std::to_string(slot) + "/ImgCar"));
    return picture && picture->activeSelf() ? picture->GetComponent<CarID>()->carID : 0;
  }
};

TEST_F(AutoBonus, ParkingSumsThePowerAndSaveSendsTheSlotsInOrder) {
  Car(2, 1);
  Car(4, 2);
  Car(5, 1);
  Car(6, 3);
  Open();
  EXPECT_EQ(Sent("autobattle_get"), (std::vector<std::string>{R"({"uid":"u-rewards"})"})) << "one request at first";
  State("[]");
  Run(0.1);
  EXPECT_EQ(Text("TxtTotalDam"), "0(0%)");
  EXPECT_EQ(Text("Income/TxtIncomeCoins"), "+30/60s");
  // Saving with no car parked is allowed and sends an empty list. It also starts the 5 s lock that
  // the second save further down has to wait out.
  ASSERT_TRUE(Press(At("BtnSave")));
  EXPECT_EQ(Sent("autobattle_save"), (std::vector<std::string>{R"({"uid":"u-rewards","carList":"[]"})"}));

  Click(Tile(2));
  // One car of star 1 brings 18000, half of the 36000 the state asks for.
  EXPECT_EQ(Text("TxtTotalDam"), "18000(50%)");
  Click(Tile(4));
  Click(Tile(5));
  Click(Tile(6));
  EXPECT_EQ((std::vector<int>{SlotCar(1), SlotCar(2), SlotCar(3)}), (std::vector<int>{2, 4, 5}))
      << "a fourth car finds no slot";
  // Clicking a parked car takes it out and the later ones move up, so {2, 4, 5} becomes {4, 5} and
  // the freed slot is the last one, not the first.
  Click(cbtest::At(world, At("Slots/Slot1/ImgCar")));
  EXPECT_EQ((std::vector<int>{SlotCar(1), SlotCar(2), SlotCar(3)}), (std::vector<int>{4, 5, 0}));
  EXPECT_TRUE(cbtest::ActiveAt(world, At("Slots/Slot3/ImgFree")));
  ASSERT_TRUE(Tile(2));
  EXPECT_FALSE(Tile(2)->transform().GetChild(3)->gameObject().activeSelf()) << "its tile mark is off";
  Run(5.0);
  ASSERT_TRUE(Press(At("BtnSave")));
  EXPECT_EQ(Sent("autobattle_save"), (std::vector<std::string>{R"({"uid":"u-rewards","carList":"[]"})",
                                                               R"({"uid":"u-rewards","carList":"[4,5]"})"}));
}

TEST_F(AutoBonus, AStateParksTheReadableIdsAndTheCountersStopAtTheTimeLeft) {
  // An entry that is not a number is dropped and the others keep their order; spaces around an
  // entry do no harm.
  EXPECT_EQ(AutoBonusControl::ParseCarList("[4, x ,7]"), (std::vector<int>{4, 7}));
  EXPECT_TRUE(AutoBonusControl::ParseCarList("[]").empty());
  Car(4, 1);
  Car(7, 1);
  AutoBonusControl& panel = Open();
  State("[4,x,7]", 2, "2024-05-02 08:59:00");  // 190 - 60 = 130 s left
  Run(0.1);
  EXPECT_EQ(panel.listCarsSelected, (std::vector<int>{4, 7}));
  EXPECT_EQ(SlotCar(1), 4);
  EXPECT_EQ(SlotCar(2), 7);
  EXPECT_TRUE(cbtest::ActiveAt(world, At("Slots/Slot3/ImgLocked")));
  EXPECT_EQ(Text("TxtTotalDam"), "36000(100%)");
  // Runs far past the 130 s left. Without a stop, 250 s would hold at least four steps of 60 s and
  // show 210 coins or more instead of 180.
  Run(250);
  EXPECT_EQ(Text("Reward/Coins/TxtRewardCoins"), std::to_string(90 + 3 * 30)) << "three steps of 60 s";
  EXPECT_EQ(Text("Reward/Exps/TxtRewardExps"), "10") << "an interval of 0 never counts";
}

TEST_F(AutoBonus, CollectSendsItsRequestShowsTheRewardAndTheLockSurvivesHiding) {
  Car(2, 1);
  AutoBonusControl& panel = Open();
  State("[2]");
  Run(0.1);
  ASSERT_TRUE(Press(At("Reward/BtnGet")));
  EXPECT_EQ(Sent("autobattle_reward"), (std::vector<std::string>{R"({"uid":"u-rewards"})"}));
  Reply("autobattle_reward", {{"reward", R"({"coin":120,"exp":15,"cars":[]})"}});
  EXPECT_EQ(Sent("autobattle_get").size(), 2u) << "the collected reward refreshes the panel";

  // Counted from the press on Get, the panel is hidden at about 2.1 s and shown again 0.05 s
  // later. Get is refused at about 4.8 s and accepted at about 5.45 s, so reopening neither clears
  // the lock nor starts it anew.
  Run(2.0);
  panel.Close();
  Run(0.05);
  ui->ButtonShowAutoBonus();
  Run(0.1);
  EXPECT_EQ(Sent("autobattle_get").size(), 3u);
  EXPECT_FALSE(Press(At("BtnSave"))) << "still locked";
  Run(2.5);
  EXPECT_FALSE(Press(At("Reward/BtnGet")));
  Run(0.6);
  EXPECT_TRUE(Press(At("Reward/BtnGet"))) << "unlocked 5 s after the collect";
}

// In the tutorial's tour the save leads to the collect: 5 s after a save
// only Get unlocks, and Save stays locked; with the tutorial finished both do.
TEST_F(AutoBonus, DuringTheTutorialASaveUnlocksOnlyGet) {
  world.CreateObject("TutorialManager")->AddComponent<TutorialManager>();
  for (const bool tutorial : {true, false}) {
    SCOPED_TRACE(tutorial ? "tutorial running" : "tutorial finished");
    // The flag is set before the panel opens in each pass. The second pass also shows that the
    // Save left locked by the tutorial pass can be pressed again once the panel is reopened with
    // the tutorial finished.
    eng::PlayerPrefs::SetInt("FinishTut", tutorial ? 0 : 1);
    Car(2, 1);
    AutoBonusControl& panel = Open();
    State("[2]");
    Run(0.1);
    ASSERT_TRUE(Press(At("BtnSave")));
    Run(5.5);
    EXPECT_TRUE(panel.buttonGet->interactable());
    EXPECT_EQ(panel.buttonSave->interactable(), !tutorial);
    panel.Close();
    Run(0.05);
    // The next pass adds car 2 again, so the list is emptied to keep a single copy of it.
    Store().listUserCarsDetails.clear();
  }
  EXPECT_EQ(Sent("autobattle_save").size(), 2u);
}

TEST(AutoRewardItemTest, CoinPilesByAmountAndTheFontNeverGoesBelowZero) {
  eng::World world;
  eng::GameObject* object = world.CreateObject("Reward");
  object->AddComponent<eng::ui::RectTransform>();
  auto* item = object->AddComponent<AutoRewardItem>();
  item->imgItem = world.CreateObject("Item")->AddComponent<eng::ui::Image>();
  item->txtValue = world.CreateObject("Value")->AddComponent<eng::ui::Text>();
  // Starting at 2 leaves the shrinking font almost no room, so it would soon fall below zero if
  // nothing held it.
  item->txtValue->SetFontSize(2);
  item->listCoins = eng::ui::SpritesNamed({"c0", "c1", "c2", "c3", "c4"});
  // 500 and 501 lie on either side of the first boundary. The largest amount comes last on
  // purpose: the check for 0 below expects its "c4" to be still there.
  for (auto [amount, pile] : std::vector<std::pair<int, std::string>>{{500, "c0"}, {501, "c1"}, {5001, "c4"}}) {
    item->SetSprite(amount, item->listCoins);
    EXPECT_EQ(item->imgItem->sprite().name, pile) << amount;
  }
  item->SetSprite(0, item->listCoins);
  EXPECT_EQ(item->imgItem->sprite().name, "c4") << "0 keeps the picture";
  item->InitInfor(1, 300, 0, {0, 80, 0});
  // 28 steps of 0.05 s make 1.4 s, just short of the item's 1.5 s life; the four steps further
  // down bring it to 1.6 s. `item` must not be used after those, as its object is gone.
  for (int i = 0; i < 28; ++i) world.Step(0.05f);
  EXPECT_GE(item->txtValue->fontSize(), 0);
  EXPECT_NE(world.FindObjectOfType<AutoRewardItem>(), nullptr) << "alive before 1.5 s";
  for (int i = 0; i < 4; ++i) world.Step(0.05f);
  EXPECT_EQ(world.FindObjectOfType<AutoRewardItem>(), nullptr) << "gone at 1.5 s";
}

}  // namespace

}  // namespace timed_rewards_test
