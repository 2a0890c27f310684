#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/menu/menu_data.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "menu/box_bonus_item.hpp"
#include "menu/home/chest_price.hpp"
#include "menu/home/chest_sources.hpp"
#include "menu/home/home_carousel.hpp"
#include "menu/home/tab_bonus.hpp"
#include "menu/main_menu.hpp"
#include "menu/popups/popup_manager.hpp"
#include "menu/ui_control.hpp"
#include "net/net_manager.hpp"
#include "net/netwowk_data.hpp"
#include "platform/kits/analytics.hpp"
#include "shop/rewards/reward_items.hpp"
#include "social/achievement.hpp"
#include "tests/support/screens.hpp"
#include "tests/support/sent_requests.hpp"

namespace home_chests_test {

namespace {

using Json = nlohmann::ordered_json;
constexpr const char* kHome = "CanvasMenu/CanvasMainMenu/TapMainMenu";

TEST(ChestPriceTest, ShareOfTheTimeLeftRoundedUp) {
  const struct {
    float remain, max;
    int gemMax, price;
  } cases[] = {
      {1800, 3600, 10, 5},    {1801, 3600, 10, 6}, {3600, 3600, 10, 10}, {1, 3600, 10, 1},
      {0, 3600, 10, 0},       {1800, 0, 10, 0},    {1800, -5, 10, 0},  // no full time: free
      {1e30f, 1e-30f, 10, 0},                                          // out of range reads as 0
  };
  for (const auto& c : cases)
    EXPECT_EQ(chest_price::Now(c.remain, c.max, c.gemMax), c.price) << c.remain << "/" << c.max;
}

// The menu shell, the unlock popup and the home screen with its four slots,
// the home screen open; replies go straight to their handlers.
struct HomeChestsTest : ::testing::Test {
  eng::World world;
  cbtest::SentRequests sent;
  UIcontrol* shell = nullptr;
  MainMenu* home = nullptr;
  std::vector<BoxBonusItem*> slots;

  void SetUp() override {
    eng::Log::SetEnabled(false);
    *NetwowkData::uid = "user-7";
    *MainMenu::isCountDown = false;
    OSNet::NetManager::Instance().LoadEvents();
    cbtest::AddScreen(world, "menu/ui_control.json");
    cbtest::AddScreen(world, "menu/popup_open_box.json");
    shell = UIcontrol::_uiControl.get();
    ASSERT_TRUE(shell);
    shell->ActiveMainMenu();  // the menu canvas opens, and the home screen in it
    home = MainMenu::_mainMenu.get();
    ASSERT_TRUE(shell && home);
    for (int i = 1; i <= 4; ++i) slots.push_back(cbtest::At(world, Slot(i))->GetComponent<BoxBonusItem>());
    shell->ShowTopBar("ann", 0, 100);
  }
  void TearDown() override { eng::Log::SetEnabled(true); }

  static std::string Slot(int slot) {
    return std::string(kHome) + "/ScrollView/ListBoxesItems/Slot" + std::to_string(slot);
  }
  std::string SlotText(int slot, const char* child) { return cbtest::TextAt(world, Slot(slot) + "/" + child); }
  bool SlotShows(int slot, const char* child) { return cbtest::ActiveAt(world, Slot(slot) + "/" + child); }
  std::string SlotSprite(int slot, const char* child) {
    return cbtest::At(world, Slot(slot) + "/" + child)->GetComponent<eng::ui::Image>()->sprite().name;
  }
  void Reply(const std::string& event, Json payload) {
    if (!payload.contains("status")) payload["status"] = 1;
    OSNet::NetManager::Instance().HandleEvent(event, payload);
  }
  void BoxList(const Json& list) { Reply("boxlist", {{"boxList", list.dump()}}); }
  // Whole seconds in quarter-second frames (a frame counts at most a third of a second).
  void Seconds(int n) {
    for (int i = 0; i < 4 * n; ++i) world.Step(0.25f);
  }
  int Rows(std::string_view row) {
    std::string path(kHome);
    path.append("/TapBonuses/").append(row);
    return cbtest::ChildCountAt(world, path);
  }
};

TEST_F(HomeChestsTest, TheScreenAsksForTheGameDataWhenShown) {
  EXPECT_EQ(sent.Of("gamedata"), (std::vector<Json>{{{"uid", "user-7"}}}));
}

TEST_F(HomeChestsTest, DecodingBindsEachSlotItsEntryWithPriceAndType) {
  BoxList(Json::array({
      {{"slotId", 1}, {"type", 0}, {"state", 0}, {"maxTime", 3600}, {"maxGem", 10}},
      {{"slotId", 2}, {"type", 4}, {"state", 1}, {"remainTime", 1800}, {"maxTime", 3600}, {"maxGem", 10}},
      {{"slotId", 3}, {"type", -3}, {"state", 1}, {"remainTime", 1801}, {"maxTime", 3600}, {"maxGem", 10}},
  }));
  ASSERT_EQ(home->listBonusBoxes.size(), 3u);
  const struct {
    int type, gem;
  } decoded[] = {{1, 0}, {4, 5}, {1, 6}};  // types 0 and -3 become 1; a closed chest's price is its time left
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(home->listBonusBoxes[i].type, decoded[i].type) << i;
    EXPECT_EQ(home->listBonusBoxes[i].gem, decoded[i].gem) << i;
  }
  EXPECT_TRUE(*MainMenu::isCountDown);

  EXPECT_EQ(SlotText(1, "TxtTimer"), "01h00");
  EXPECT_EQ(SlotText(1, "TxtAmount"), "10");  // a closed chest shows its full price
  EXPECT_EQ(SlotText(2, "TxtAmount"), "5");
  EXPECT_EQ(SlotText(3, "TxtAmount"), "6");
  EXPECT_EQ(SlotSprite(2, "ImgBoxItem"), "chest_gold");
  EXPECT_EQ(SlotSprite(2, "ImEffectBox"), "glow_gold");
  EXPECT_EQ(SlotSprite(3, "ImgBoxItem"), "chest_wood");
  EXPECT_TRUE(slots[1]->counting());
  // Slot 4 has no entry: the empty look.
  EXPECT_FALSE(slots[3]->stateActiveBox);
  EXPECT_EQ(SlotSprite(4, "ImgBoxItem"), "box_question");
  EXPECT_FALSE(SlotShows(4, "ImEffectBox"));
  EXPECT_FALSE(SlotShows(4, "TxtTimer"));
  // The tap-to-unlock hint shows once for slot 1's closed chest.
  EXPECT_TRUE(cbtest::ActiveAt(world, std::string(kHome) + "/BtnTapUnlock"));
  EXPECT_TRUE(home->isFirstInitBox);
}

TEST_F(HomeChestsTest, ChestTypesOutsideTheTablesTakeTheFirstEntries) {
  BoxList(Json::array({{{"slotId", 1}, {"type", 9}, {"state", 1}, {"remainTime", 0}, {"maxTime", 60}}}));
  EXPECT_EQ(home->listBonusBoxes[0].type, 9);
  EXPECT_EQ(SlotSprite(1, "ImgBoxItem"), "chest_wood");
  EXPECT_EQ(SlotSprite(1, "ImgHeader"), "header_wood");
  EXPECT_TRUE(SlotShows(1, "TxtOpenNow"));  // ready, with the first chest's animation

  std::vector<eng::GameObject*> models;
  for (int i = 0; i < 5; ++i) {
    models.push_back(world.CreateObject("Model" + std::to_string(i)));
    models.back()->transform().SetParent(&home->ListBoxes->transform(), false);
    home->ListBox3d.emplace_back(models.back());
  }
  for (int type : {9, 0, -2}) {
    home->typebox = type;
    home->DecodeGiftInfor("", 1);
    EXPECT_TRUE(models[0]->activeSelf()) << type;
    for (int i = 1; i < 5; ++i) EXPECT_FALSE(models[static_cast<std::size_t>(i)]->activeSelf()) << type;
  }
  home->typebox = 5;
  home->DecodeGiftInfor("", 1);
  EXPECT_TRUE(models[4]->activeSelf());
  EXPECT_FALSE(models[0]->activeSelf());
}

TEST_F(HomeChestsTest, ClosedChestTimersReadAsDurations) {
  const struct {
    float seconds;
    const char* shown;
  } cases[] = {{59, "00min59"}, {86400, "1d 00"}, {3720, "01h02"}};
  Json list = Json::array();
  for (int i = 0; i < 3; ++i)
    list.push_back({{"slotId", i + 1}, {"type", 2}, {"state", 0}, {"maxTime", cases[i].seconds}, {"maxGem", 4}});
  BoxList(list);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(SlotText(i + 1, "TxtTimer"), cases[i].shown) << cases[i].seconds;
}

TEST_F(HomeChestsTest, AClosedChestOffersItsFullTimeAndFullPriceEvenWithTimeLeftInTheList) {
  BoxList(Json::array(
      {{{"slotId", 1}, {"type", 2}, {"state", 0}, {"remainTime", 1800}, {"maxTime", 3600}, {"maxGem", 10}}}));
  ASSERT_EQ(slots[0]->gem, 5);  // the current price, from the time left
  slots[0]->ClickOpenBox();
  PopupManager* popup = PopupManager::Instance();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->timeunlock, 3600);
  EXPECT_EQ(popup->gemUnlock, 10);
  EXPECT_EQ(cbtest::TextAt(world, "CanvasMenu/PanelPopupOpenbox/TxtTimeUnlock"), "01h00");
  EXPECT_EQ(cbtest::TextAt(world, "CanvasMenu/PanelPopupOpenbox/BtnPurchase/TxtGemUnlock"), "10");
}

TEST_F(HomeChestsTest, AnInertChestShowsNoTimerAndStopsCounting) {
  // Slot 1 is the carousel's current slot: its break button shows while it counts.
  BoxList(
      Json::array({{{"slotId", 1}, {"type", 2}, {"state", 1}, {"remainTime", 3}, {"maxTime", 60}, {"maxGem", 10}}}));
  ASSERT_TRUE(slots[0]->counting());
  ASSERT_TRUE(SlotShows(1, "TxtTimer"));
  ASSERT_TRUE(cbtest::ActiveAt(world, std::string(kHome) + "/BtnBreak"));
  slots[0]->ReloadDataWhenOpen();
  EXPECT_EQ(slots[0]->state, 2);
  EXPECT_FALSE(slots[0]->counting());
  EXPECT_FALSE(SlotShows(1, "TxtTimer"));
  EXPECT_FALSE(cbtest::ActiveAt(world, std::string(kHome) + "/BtnBreak"));
  Seconds(4);  // past the time it had left: still inert, never ready
  EXPECT_FALSE(SlotShows(1, "TxtTimer"));
  EXPECT_FALSE(SlotShows(1, "TxtOpenNow"));
  EXPECT_TRUE(SlotShows(1, "ImgBoxItem"));
  EXPECT_TRUE(SlotShows(1, "ImEffectBox"));
}

TEST_F(HomeChestsTest, ChestRoadFromClosedToTheReveal) {
  BoxList(Json::array({{{"slotId", 1}, {"type", 4}, {"state", 0}, {"maxTime", 3}, {"maxGem", 10}, {"valueCombo", 5}}}));
  // A tap on the closed chest opens the unlock popup; unlocking by time asks the server.
  slots[0]->ClickOpenBox();
  PopupManager* popup = PopupManager::Instance();
  ASSERT_TRUE(popup);
  EXPECT_TRUE(cbtest::ActiveAt(world, "CanvasMenu/PanelPopupOpenbox"));
  EXPECT_FALSE(popup->openPopUp);
  popup->ClickUnlockTime();
  EXPECT_EQ(sent.Of("startopenbox"), (std::vector<Json>{{{"uid", "user-7"}, {"slotId", 1}}}));

  // Success: the slot unlocks from its full time and the list is asked for again.
  Reply("startopenbox", {});
  EXPECT_EQ(slots[0]->state, 1);
  EXPECT_EQ(slots[0]->remainTime, 3);
  EXPECT_EQ(slots[0]->gem, 10);
  EXPECT_TRUE(slots[0]->counting());
  EXPECT_EQ(sent.Of("boxlist"), (std::vector<Json>{{{"uid", "user-7"}}}));

  // The countdown: once a second the time and the price fall; at 0 the chest is ready.
  *MainMenu::isCountDown = true;
  const struct {
    const char* timer;
    const char* price;
  } steps[] = {{"00min02", "7"}, {"00min01", "4"}};
  for (const auto& s : steps) {
    Seconds(1);
    EXPECT_EQ(SlotText(1, "TxtTimer"), s.timer);
    EXPECT_EQ(SlotText(1, "TxtAmount"), s.price);
  }
  Seconds(1);
  EXPECT_FALSE(*MainMenu::isCountDown);
  EXPECT_FALSE(slots[0]->counting());
  EXPECT_TRUE(SlotShows(1, "TxtOpenNow"));
  EXPECT_FALSE(SlotShows(1, "TxtTimer"));
  EXPECT_FALSE(SlotShows(1, "ImgBoxItem"));

  // A tap on the ready chest opens it by time.
  slots[0]->ClickOpenBox();
  EXPECT_EQ(sent.Of("endopenbox"), (std::vector<Json>{{{"uid", "user-7"}, {"slotId", 1}, {"type", 1}}}));
  EXPECT_EQ(home->typebox, 4);
  EXPECT_EQ(home->boxSlotID, 1);

  // The gift: gems and coins first, then 2 of its 5 cards up and 3 down.
  Json cards = Json::array();
  for (int i = 0; i < 5; ++i) cards.push_back({{"carId", i + 1}, {"quantity", 2}});
  const Json gameData = {{"coin", 700}, {"gem", 5000000000LL}};
  Reply("endopenbox",
        {{"gifts", Json{{"gem", 3}, {"coin", 40}, {"car", cards}}.dump()}, {"gameData", gameData}, {"slotId", 1}});
  EXPECT_EQ(shell->UserGems(), 5000000000LL);
  EXPECT_FALSE(cbtest::ActiveAt(world, "CanvasMenu/CarModels"));  // the menu gives way to the reveal
  EXPECT_TRUE(cbtest::ActiveAt(world, std::string(kHome) + "/ListBoxes"));
  ASSERT_EQ(Rows("ItemsUp"), 4);
  EXPECT_EQ(Rows("ItemsDown"), 3);
  const auto rowText = [&](const char* row, int i) {
    const eng::GameObject* rows = cbtest::At(world, std::string(kHome) + "/TapBonuses/" + row);
    return rows->transform().GetChild(i)->gameObject().GetComponent<ItemBonus>()->txtQuantity->text();
  };
  EXPECT_EQ(rowText("ItemsUp", 0), "3");   // gems
  EXPECT_EQ(rowText("ItemsUp", 1), "40");  // coins
  EXPECT_EQ(rowText("ItemsUp", 2), "2");   // first card
  // Each card is logged as received from this chest.
  std::vector<plat::kits::AnalyticsParameter> methods;
  for (const auto& e : world.service<plat::kits::AnalyticsKit>().events())
    if (e.name == "receive_car")
      for (const auto& p : e.parameters)
        if (p.name == "method") methods.push_back(p);
  EXPECT_EQ(methods, std::vector<plat::kits::AnalyticsParameter>(5, {"method", "chest_1"}));

  // The animation shows the bonus tab with only the plain close; hiding it restores the menu.
  home->ListBoxes->SendMessage("ShowBonus");
  EXPECT_TRUE(cbtest::ActiveAt(world, std::string(kHome) + "/TapBonuses"));
  EXPECT_TRUE(cbtest::ActiveAt(world, std::string(kHome) + "/TapBonuses/BtnClaim"));
  EXPECT_FALSE(cbtest::ActiveAt(world, std::string(kHome) + "/TapBonuses/BtnClaimDailyBox"));
  EXPECT_FALSE(cbtest::ActiveAt(world, std::string(kHome) + "/TapBonuses/BtnClaimTrophyBox"));
  home->tapBonuses->SetActive(false);
  EXPECT_TRUE(cbtest::ActiveAt(world, "CanvasMenu/CarModels"));
  home->DiableBonusMenu();
  EXPECT_FALSE(cbtest::ActiveAt(world, std::string(kHome) + "/ListBoxes"));
}

TEST_F(HomeChestsTest, GiftCardsSplitOverTheRows) {
  const struct { int cards, up, down; } cases[] = {{1, 0, 1}, {5, 2, 3}, {9, 9, 0}, {0, 0, 0}};
  for (const auto& c : cases) {
    Json cards = Json::array();
    for (int i = 0; i < c.cards; ++i) cards.push_back({{"carId", 1}, {"quantity", 1}});
    home->DecodeGiftInfor(Json{{"car", cards}}.dump(), 2);
    EXPECT_EQ(Rows("ItemsUp"), c.up) << c.cards;
    EXPECT_EQ(Rows("ItemsDown"), c.down) << c.cards;
  }
  // Text that does not parse still shows the chest, with no rows.
  home->DecodeGiftInfor("{not json", 2);
  EXPECT_EQ(Rows("ItemsUp"), 0);
  EXPECT_EQ(Rows("ItemsDown"), 0);
  EXPECT_TRUE(cbtest::ActiveAt(world, std::string(kHome) + "/ListBoxes"));
}

TEST_F(HomeChestsTest, FailedOpeningRestoresTheMenu) {
  shell->DisableMenu();
  Reply("endopenbox", {{"status", 0}, {"gifts", ""}, {"slotId", 1}});
  EXPECT_TRUE(cbtest::ActiveAt(world, "CanvasMenu/CarModels"));
  EXPECT_FALSE(cbtest::ActiveAt(world, std::string(kHome) + "/ListBoxes"));
}

TEST_F(HomeChestsTest, ServerDetailsAndEmptyListsUpdateTheSlots) {
  BoxList(
      Json::array({{{"slotId", 2}, {"type", 3}, {"state", 1}, {"remainTime", 600}, {"maxTime", 1200}, {"maxGem", 8}}}));
  // A tap on an unlocking chest opens the popup in progress and asks for the details.
  slots[1]->ClickOpenBox();
  EXPECT_TRUE(PopupManager::Instance()->openPopUp);
  EXPECT_EQ(sent.Of("box_detail"), (std::vector<Json>{{{"slotId", 2}}}));
  Reply("box_detail",
        {{"box", Json{{"slotId", 2}, {"remainTime", -4}, {"maxTime", 900}, {"maxGemRewardNow", 0}}.dump()}});
  EXPECT_EQ(slots[1]->remainTime, 0);
  EXPECT_EQ(slots[1]->maxTime, 900);
  EXPECT_EQ(slots[1]->gem, 0);
  EXPECT_EQ(slots[1]->maxGem, 8);

  // An empty list clears every slot at once.
  for (const char* empty : {"[]", "", "not json"}) {
    BoxList(Json::array({{{"slotId", 1}, {"type", 1}, {"state", 2}}}));
    ASSERT_TRUE(slots[0]->stateActiveBox);
    Reply("boxlist", {{"boxList", empty}});
    EXPECT_TRUE(home->listBonusBoxes.empty()) << empty;
    for (const BoxBonusItem* slot : slots) EXPECT_FALSE(slot->stateActiveBox) << empty;
  }
}

TEST_F(HomeChestsTest, ArrowsFollowTheCarouselPosition) {
  BoxList(Json::array());  // binds the slot items
  const std::string next = std::string(kHome) + "/ButtonNextBox", prev = std::string(kHome) + "/ButtonPreBox";
  // Slot i sits at x = 400 i, 400 wide: content x = 200 - 400 i shows it.
  const struct {
    int slot;
    int prev, next;  // 1 shown, 0 hidden, -1 as it was
  } cases[] = {{0, 0, -1}, {1, 1, -1}, {2, -1, 1}, {3, -1, 0}};
  for (const auto& c : cases) {
    for (bool before : {false, true}) {
      SCOPED_TRACE(testing::Message() << "slot " << c.slot << " arrows before " << before);
      cbtest::At(world, next)->SetActive(before);
      cbtest::At(world, prev)->SetActive(before);
      home->listBoxesItems->transform().SetLocalPosition({200.0f - 400.0f * static_cast<float>(c.slot), 0, 0});
      home->OnBoxIndexChanged();
      EXPECT_EQ(home->getBoxIndex(), c.slot);
      EXPECT_EQ(cbtest::ActiveAt(world, prev), c.prev < 0 ? before : c.prev == 1);
      EXPECT_EQ(cbtest::ActiveAt(world, next), c.next < 0 ? before : c.next == 1);
    }
  }
  EXPECT_EQ(SlotSprite(4, "ImgHeader"), "box_header_active");
  EXPECT_EQ(SlotSprite(1, "ImgHeader"), "box_header_inactive");
  // The next arrow on the last slot keeps the index.
  home->ButtonNextBox();
  EXPECT_EQ(home->getBoxIndex(), 3);
}

TEST_F(HomeChestsTest, DailyBoxesRevealOneByOneThenTheDailyLoginReturns) {
  world.CreateObject("MenuData")->AddComponent<MenuData>();
  world.Step(0.02f);  // the store binds itself
  ASSERT_TRUE(MenuData::_menuData);
  MenuDataStore& store = *MenuData::_menuData;
  RovarkGenericInfor::BoxRewardDetail box;
  box.boxType = 2;
  const auto reward = [](int type, int value, int carId) {
    RovarkGenericInfor::RewardDetail r;
    r.type = type;
    r.value = value;
    r.carId = carId;
    return r;
  };
  box.listRewards = std::vector<RovarkGenericInfor::RewardDetail>{reward(1, 30, 0), reward(3, 1, 2), reward(3, 1, 3),
                                                                  reward(2, 4, 0), reward(7, 9, 0)};
  store.listDailyRewardBoxes = {box};
  home->collectDailyBoxes();
  EXPECT_TRUE(store.listDailyRewardBoxes.empty());
  EXPECT_EQ(Rows("ItemsUp"), 3);  // coins, one of the two cards (upper count 1), gems; type 7 adds nothing
  EXPECT_EQ(Rows("ItemsDown"), 1);
  EXPECT_TRUE(cbtest::ActiveAt(world, std::string(kHome) + "/TapBonuses/BtnClaimDailyBox"));
  EXPECT_FALSE(cbtest::ActiveAt(world, std::string(kHome) + "/TapBonuses/BtnClaim"));

  home->DiableBonusMenu();
  home->collectDailyBoxes();  // queue empty: back to the daily login, no reveal
  EXPECT_FALSE(cbtest::ActiveAt(world, std::string(kHome) + "/ListBoxes"));
  if (shell->panelDailyLogin) {
    EXPECT_TRUE(shell->panelDailyLogin->activeSelf());
  }
}

TEST_F(HomeChestsTest, ClocksOfCountingSlotsTurnAQuarterPerStep) {
  BoxList(Json::array({{{"slotId", 1}, {"type", 1}, {"state", 1}, {"remainTime", 50}, {"maxTime", 60}},
                       {{"slotId", 2}, {"type", 1}, {"state", 0}, {"remainTime", 0}, {"maxTime", 60}}}));
  world.Step(0.02f);  // the clocks start
  eng::GameObject* clocks = cbtest::At(world, std::string(kHome) + "/Clocks");
  const auto hand = [&](int i) {
    return cbtest::At(world, std::string(kHome) + "/Clocks/Clock" + std::to_string(i) + "/Timer/HourLine")
        ->transform()
        .eulerAngles()
        .z;
  };
  const float expected[] = {270, 180, 90, 0};  // -90, -180, -270, 0 degrees
  for (float z : expected) {
    clocks->SendMessage("UpdateClock");
    EXPECT_NEAR(std::fmod(hand(1) + 360.0f, 360.0f), z, 0.01f);
    EXPECT_NEAR(hand(2), 0, 0.01f);  // its entry has no time left
    EXPECT_NEAR(hand(3), 0, 0.01f);  // no entry
  }
}

}  // namespace

namespace {

// The start-up layer's chest templates, as downloaded: Diamond first.
class DownloadedChests final : public ChestSources {
 public:
  const std::vector<eng::Template>* listBoxUI() override { return &templates; }
  std::vector<eng::Template> templates{
      {"Diamond_anim"}, {"Gold_anim"}, {"Sliver_anim"}, {"Bronze_anim"}, {"Wood_anim"}};
};

TEST_F(HomeChestsTest, TheHolderPlacesTheDownloadedChestsByTypeAndTheirEventsDriveTheReveal) {
  ChestSources::Provide<DownloadedChests>();
  eng::GameObject* holder = home->ListBoxes.get();
  eng::GameObject* particle = cbtest::At(world, std::string(kHome) + "/ListBoxes/OpenBoxParticle");
  holder->SetActive(true);
  world.Step(0.02f);  // the holder starts
  ASSERT_EQ(home->ListBox3d.size(), 5u);
  const char* byType[] = {"Wood_anim", "Bronze_anim", "Sliver_anim", "Gold_anim", "Diamond_anim"};
  for (std::size_t i = 0; i < 5; ++i) {
    ASSERT_TRUE(home->ListBox3d[i]) << i;
    EXPECT_EQ(home->ListBox3d[i]->name().rfind(byType[i], 0), 0u) << home->ListBox3d[i]->name();
    EXPECT_FALSE(home->ListBox3d[i]->activeSelf());
  }
  EXPECT_EQ(particle->transform().GetSiblingIndex(), holder->transform().childCount() - 1);

  home->typebox = 4;
  home->DecodeGiftInfor("{}", 3);
  eng::GameObject* gold = home->ListBox3d[3].get();
  EXPECT_TRUE(gold->activeSelf());
  gold->transform().SetLocalPosition({5, 6, 7});
  auto* holderAnimator = holder->GetComponent<eng::Animator>();
  holderAnimator->SetEnabled(false);
  gold->SendMessage("ShowOpenBoxParticle");
  EXPECT_TRUE(particle->activeSelf());
  EXPECT_EQ(particle->transform().localPosition().y, 6);
  EXPECT_TRUE(holderAnimator->enabled());
  gold->SendMessage("ShowBonus");
  EXPECT_TRUE(home->tapBonuses->activeSelf());
  gold->SendMessage("DisableParticle");
  EXPECT_FALSE(particle->activeSelf());
}

}  // namespace

namespace {

TEST_F(HomeChestsTest, CarouselLightsTheCurrentDotAndItsButtonsActOnTheCurrentSlot) {
  BoxList(
      Json::array({{{"slotId", 1}, {"type", 1}, {"state", 0}, {"maxTime", 60}, {"maxGem", 3}},
                   {{"slotId", 2}, {"type", 2}, {"state", 1}, {"remainTime", 30}, {"maxTime", 60}, {"maxGem", 3}}}));
  world.Step(0.02f);  // the carousel builds its pages
  HomeCarousel* carousel = home->carousel();
  ASSERT_TRUE(carousel);
  const std::string tap = std::string(kHome) + "/BtnTapUnlock", breakNow = std::string(kHome) + "/BtnBreak";
  const auto dot = [&](int i) {
    return cbtest::At(world, std::string(kHome) + "/Pagination/Dot" + std::to_string(i))
        ->GetComponent<eng::ui::Image>();
  };
  const struct {
    int page;
    bool tap, breakNow;
  } cases[] = {{1, false, true}, {0, true, false}, {3, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    carousel->SetPageImmediate(c.page);
    EXPECT_EQ(cbtest::ActiveAt(world, tap), c.tap);
    EXPECT_EQ(cbtest::ActiveAt(world, breakNow), c.breakNow);
    for (int i = 1; i <= 4; ++i)
      EXPECT_EQ(dot(i)->color, i == c.page + 1 ? HomeCarousel::kDotCurrent : HomeCarousel::kDotOther) << i;
  }
  carousel->SetPageImmediate(1);
  carousel->ClickBreak();  // acts on slot 2, as a tap on it does
  EXPECT_TRUE(PopupManager::Instance()->openPopUp);
  EXPECT_EQ(PopupManager::Instance()->slotid, 2);

  cbtest::At(world, std::string(kHome) + "/Pagination/Dot3")->GetComponent<eng::ui::Button>()->Press();
  EXPECT_EQ(carousel->currentPage(), 2);
}

}  // namespace

namespace {

TEST_F(HomeChestsTest, ReadyAndTimelessUnlockingEntries) {
  BoxList(Json::array({{{"slotId", 1}, {"type", 3}, {"state", 1}, {"remainTime", 0}, {"maxTime", 600}, {"maxGem", 9}},
                       {{"slotId", 2}, {"type", 3}, {"state", 1}, {"remainTime", 5}, {"maxTime", 0}, {"maxGem", 9}}}));
  // Slot 1 is ready at once, without a countdown.
  EXPECT_FALSE(slots[0]->counting());
  EXPECT_TRUE(SlotShows(1, "TxtOpenNow"));
  // Slot 2 counts without a full time: free when decoded, then no price at all.
  EXPECT_EQ(home->listBonusBoxes[1].gem, 0);
  EXPECT_TRUE(*MainMenu::isCountDown);  // set by slot 2 alone
  slots[1]->ClickOpenBox();
  PopupManager* popup = PopupManager::Instance();
  popup->SetGemUnlock(0);
  Seconds(1);
  EXPECT_EQ(slots[1]->gem, -1);
  EXPECT_EQ(SlotText(2, "TxtAmount"), "0");
  EXPECT_EQ(cbtest::TextAt(world, "CanvasMenu/PanelPopupOpenbox/BtnPurchase/TxtGemUnlock"), "0");
  EXPECT_EQ(cbtest::TextAt(world, "CanvasMenu/PanelPopupOpenbox/TxtTimeUnlock"), "00min04");

  BoxList(Json::array({{{"slotId", 1}, {"type", 3}, {"state", 1}, {"remainTime", 0}, {"maxTime", 600}}}));
  EXPECT_FALSE(*MainMenu::isCountDown);
}

}  // namespace

namespace {

RovarkGenericInfor::BoxRewardDetail TrophyBox(int type, std::vector<std::array<int, 3>> rewards) {
  RovarkGenericInfor::BoxRewardDetail box;
  box.boxType = type;
  std::vector<RovarkGenericInfor::RewardDetail> list;
  for (const auto& [kind, value, carId] : rewards) {
    RovarkGenericInfor::RewardDetail r;
    r.type = kind;
    r.value = value;
    r.carId = carId;
    list.push_back(r);
  }
  box.listRewards = list;
  return box;
}

TEST_F(HomeChestsTest, TrophyChestsRevealOneByOneThenTheTrophyTabReturns) {
  cbtest::AddScreen(world, "social/achievement.json");
  const std::string tab = std::string(kHome) + "/TapBonuses";
  const auto shown = [&](const std::string& path) { return cbtest::ActiveAt(world, path); };

  // No tasks screen yet: the bonus tab closes, nothing is revealed.
  home->tapBonuses->SetActive(true);
  home->CollectTrophyBoxes();
  EXPECT_FALSE(shown(tab));
  EXPECT_FALSE(shown(std::string(kHome) + "/ListBoxes"));

  // The tasks screen has been shown; its trophy claim queued two chests and hid it.
  eng::GameObject* tasksScreen = cbtest::At(world, "CanvasMenu/CanvasMainMenu/Tasks");
  tasksScreen->SetActive(true);
  Achievement* tasks = Achievement::_achievement.get();
  ASSERT_TRUE(tasks);
  tasks->listBoxes = {TrophyBox(4, {{1, 30, 0}, {3, 2, 5}, {2, 4, 0}, {3, 7, 6}}), TrophyBox(2, {{2, 9, 0}})};
  tasksScreen->SetActive(false);
  std::vector<eng::GameObject*> models;
  for (int i = 0; i < 5; ++i) {
    models.push_back(world.CreateObject("Model" + std::to_string(i)));
    models.back()->transform().SetParent(&home->ListBoxes->transform(), false);
    home->ListBox3d.emplace_back(models.back());
  }
  const auto rowTexts = [&](const char* row) {
    std::vector<std::string> texts;
    for (eng::Transform* r : cbtest::At(world, tab + "/" + row)->transform().children())
      texts.push_back(r->gameObject().GetComponent<ItemBonus>()->txtQuantity->text());
    return texts;
  };

  // First chest: its model, coin, first card and gem up, the second card down,
  // only the trophy claim button; the queue loses it.
  home->CollectTrophyBoxes();
  ASSERT_EQ(tasks->listBoxes.size(), 1u);
  EXPECT_EQ(tasks->listBoxes[0].boxType, 2);
  EXPECT_TRUE(models[3]->activeSelf());
  EXPECT_FALSE(shown("CanvasMenu/CarModels"));
  EXPECT_EQ(rowTexts("ItemsUp"), (std::vector<std::string>{"30", "2", "4"}));
  EXPECT_EQ(rowTexts("ItemsDown"), (std::vector<std::string>{"7"}));
  home->ListBoxes->SendMessage("ShowBonus");  // the opening shows the bonus tab
  EXPECT_TRUE(shown(tab + "/BtnClaimTrophyBox"));
  EXPECT_FALSE(shown(tab + "/BtnClaim"));
  EXPECT_FALSE(shown(tab + "/BtnClaimDailyBox"));

  // Its claim button reveals the second chest.
  ASSERT_TRUE(cbtest::At(world, tab + "/BtnClaimTrophyBox")->GetComponent<eng::ui::Button>()->Press());
  EXPECT_TRUE(tasks->listBoxes.empty());
  EXPECT_TRUE(models[1]->activeSelf());
  EXPECT_FALSE(models[3]->activeSelf());
  EXPECT_EQ(rowTexts("ItemsUp"), (std::vector<std::string>{"9"}));
  EXPECT_TRUE(rowTexts("ItemsDown").empty());
  EXPECT_TRUE(shown(tab + "/BtnClaimTrophyBox"));
  home->ListBoxes->SendMessage("ShowBonus");

  // Queue empty: the bonus tab closes (the menu comes back) and the tasks
  // screen opens on the trophy road.
  ASSERT_TRUE(cbtest::At(world, tab + "/BtnClaimTrophyBox")->GetComponent<eng::ui::Button>()->Press());
  EXPECT_FALSE(shown(tab));
  EXPECT_TRUE(shown("CanvasMenu/CarModels"));
  EXPECT_TRUE(tasksScreen->activeSelf());
  EXPECT_EQ(tasks->tabIndex, 2);
}

}  // namespace

}  // namespace home_chests_test
