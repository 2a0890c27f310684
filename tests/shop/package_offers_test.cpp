// The package-offer engine and its popup: the global gates of a screen event,
// the per-offer gates and player conditions, the delayed popup with its
// layouts and items, and buying a package through the purchase kit's stand-in
// (what reaches the connection, and what each answer leaves on screen).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "app/download_asset.hpp"
#include "common/in_app_purchase.hpp"
#include "common/prefs_keys.hpp"
#include "common/tool_date_time.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/ui/button.hpp"
#include "net/net_manager.hpp"
#include "net/netwowk_data.hpp"
#include "platform/kits/purchases.hpp"
#include "shop/condition_data.hpp"
#include "shop/control_package_hidden.hpp"
#include "shop/popup_package_iap.hpp"
#include "shop/shop.hpp"
#include "tests/support/screens.hpp"
#include "tests/support/sent_requests.hpp"

namespace package_offers_test {

namespace {

using Json = nlohmann::ordered_json;
using ViewScreen = DravonixSDK::Others::ViewScreen;
using std::chrono::minutes;

// A path inside the popup ("Layout01/BtnBuy").
std::string Path(std::string_view inside) {
  std::string path = "CanvasMenu/Offers/PopupIap/";
  path.append(inside);
  return path;
}

// Offers 1 (combo, Layout01), 2 (gems, Layout02), 3 (a chest, Layout03) and
// 4 (cards of car 7, Layout02).
const char* kCombo =
    R"([{"purchaseId":1,"purchaseType":4,"layoutType":"Layout01","name":"Starter","description":"A start",)"
    R"("purchaseValue":199,"salePercent":"50","sku":"offer.one",)"
    R"("gifts":[{"type":2,"value":200},{"type":1,"value":5000},{"type":3,"value":10,"carId":3}]}])";
const char* kGems = R"([{"purchaseId":2,"purchaseType":4,"layoutType":"Layout02","name":"Gems","purchaseValue":99,)"
                    R"("salePercent":"30","sku":"offer.two","rewardValue":600}])";
const char* kChests = R"([{"purchaseId":3,"purchaseType":4,"layoutType":"Layout03","name":"Chest","purchaseValue":299,)"
                      R"("salePercent":"40","sku":"offer.three","id":4}])";
const char* kCards = R"([{"purchaseId":4,"purchaseType":4,"layoutType":"Layout02","name":"Cards","purchaseValue":149,)"
                     R"("salePercent":"25","sku":"offer.four","carID":7,"rewardValue":20}])";

Suggest Offer(const std::string& name, int purchaseId, Condition condition = {}) {
  Suggest s;
  s.name = name;
  s.condition = condition;
  s.solution.iapSolutions.push_back(IapSolution{.name = name, .purchaseId = purchaseId});
  return s;
}

struct PackageOffersTest : ::testing::Test {
  eng::World world;
  cbtest::SentRequests sent;
  std::filesystem::path folder;
  std::chrono::system_clock::time_point now{std::chrono::sys_days{std::chrono::year{2025} / 6 / 2} +
                                            std::chrono::hours{10}};
  Shop* shop = nullptr;
  ControlPackageHidden* engine = nullptr;
  DownLoadAsset* start = nullptr;
  plat::kits::PurchasesKit* kit = nullptr;
  ConditionData* rules = nullptr;

  void SetUp() override {
    eng::Log::SetEnabled(false);
    folder = std::filesystem::temp_directory_path() / ("package_offers_" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    world.app().persistentDataPath = folder;
    world.clock().wallClock = [this] { return now; };
    OSNet::NetManager::Instance().LoadEvents();
    *NetwowkData::uid = "u-offer";
    auto* net = world.CreateObject("Net")->AddComponent<NetwowkData>();
    net->SetEnabled(false);
    NetwowkData::instance_ = net;
    eng::GameObject* store = world.CreateObject("MenuData");
    store->AddComponent<MenuData>();
    store->AddComponent<InAppPurchase>();
    start = world.CreateObject("DownLoadAsset")->AddComponent<DownLoadAsset>();
    start->SetEnabled(false);  // its start-up work is not under test
    start->suggestScreen = std::make_shared<SuggestScreen>();
    shop = cbtest::OpenScreen<Shop>(world, "shop/shop.json");
    kit = &world.service<plat::kits::PurchasesKit>();
    Step();
    MenuData::_menuData->playerInfo = std::make_shared<PlayerInfo>();
    MenuData::_menuData->DecodePackageCondition(rec::Text(kCards), rec::Text("[]"), rec::Text(kGems),
                                                rec::Text(kChests), rec::Text(kCombo));
    Step();
    ASSERT_TRUE(InAppPurchase::Instance.get() && InAppPurchase::Instance->IsInitialized());

    eng::GameObject* parent = world.CreateObject("Offers");
    parent->transform().SetParent(&cbtest::At(world, "CanvasMenu")->transform());
    engine = world.CreateObject("ControlPackageHidden")->AddComponent<ControlPackageHidden>();
    engine->popupTemplate = eng::Template{"PopupIap"};
    engine->shop = shop;
    engine->parentPopup = parent;
    rules = ConditionData::Asset().get();
    rules->suggestPopupDelay = 1.5f;
    eng::PlayerPrefs::SetInt(PrefsKeys::FinishTut, 1);
    Step();
    ASSERT_TRUE(engine->popupPackageIapManager);
  }
  void TearDown() override {
    eng::Log::SetEnabled(true);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  void Step(int frames = 3) {
    for (int i = 0; i < frames; ++i) world.Step(0.02f);
  }
  void Add(const Suggest& s) { ControlPackageHidden::dicSuggest->try_emplace(s.name, s); }
  void Home(std::vector<std::string> names) { start->suggestScreen->Suggesteventhome = std::move(names); }
  // A home event, then the popup's delay.
  void Event(ViewScreen screen = ViewScreen::Menu) {
    DravonixSDK::Others::EventManager::TriggerEvent(DravonixSDK::Others::HiddenPackage(screen));
    Step(100);
  }
  // The layout shown ("" none).
  std::string Shown() {
    for (const char* layout : {"Layout01", "Layout02", "Layout03"})
      if (cbtest::ActiveAt(world, Path(layout))) return layout;
    return "";
  }
  int ShownId() {
    const std::string layout = Shown();
    if (layout.empty()) return 0;
    return cbtest::At(world, Path(layout + "/BtnBuy"))->GetComponent<PurchaseID>()->purchaseID;
  }
  static int Count(const std::string& name) { return PrefsKeys::GetNumberSuggestInDay(name); }
  PlayerInfo& Player() { return *MenuData::_menuData->playerInfo; }
  void Close() {
    const std::string layout = Shown();
    if (!layout.empty()) cbtest::At(world, Path(layout))->SetActive(false);
  }
};

TEST_F(PackageOffersTest, NoOfferWithoutAFinishedTutorialOrScreenLists) {
  Add(Offer("a", 1));
  Home({"a"});
  eng::PlayerPrefs::SetInt(PrefsKeys::FinishTut, 0);
  Event();
  EXPECT_EQ(Shown(), "");
  eng::PlayerPrefs::SetInt(PrefsKeys::FinishTut, 1);
  start->suggestScreen = nullptr;
  Event();
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(Count("a"), 0);
}

// The first name failing its conditions and the second passing shows the
// second; the third is not considered. Unknown names, an empty solution and a
// package outside the catalogue are skipped.
TEST_F(PackageOffersTest, TheFirstPassingOfferOfTheScreensListIsShown) {
  Condition losing;
  losing.winContinues = {.isCheck = true, .lower = 3, .upper = 9};
  Add(Offer("fails", 1, losing));
  Suggest empty = Offer("empty", 1);
  empty.solution.iapSolutions.clear();
  Add(empty);
  Add(Offer("unsold", 99));
  Add(Offer("second", 2));
  Add(Offer("third", 3));
  start->suggestScreen->SuggesteventShop = {"unknown", "fails", "empty", "unsold", "second", "third"};
  Event(ViewScreen::Shop);
  EXPECT_EQ(ShownId(), 2);
  EXPECT_EQ(Count("second"), 1);
  for (const char* other : {"fails", "empty", "unsold", "third"}) EXPECT_EQ(Count(other), 0) << other;
  EXPECT_EQ(PrefsKeys::GetTimeSuggestPackage("second"), "02 June 2025 10:00:00 AM");
}

// A cap of 3 over all offers lets offers through until the listed counters sum
// to 4; a per-offer cap of 3 stops that offer at 3. A new day zeroes every
// listed counter before the sum.
TEST_F(PackageOffersTest, DailyCapsOverAllOffersAndPerOffer) {
  rules->numberAllsuggestInday = {.isCheck = true, .numberMaxsuggest = 3, .listsuggestCheck = {"a", "b"}};
  Add(Offer("a", 1));
  Home({"a"});
  PrefsKeys::SetNumberSuggestInDay("b", 1);
  // Today's new-day test has run already.
  const std::string marker = std::string(PrefsKeys::Key_Time_Old) + "_control_package_hidden";
  eng::PlayerPrefs::SetString(marker, "02-06-2025");
  for (int i = 0; i < 5; ++i) {
    Event();
    Close();
  }
  EXPECT_EQ(Count("a"), 3) << "sums 1, 2, 3 pass; 4 stops";

  eng::PlayerPrefs::SetString(marker, "01-06-2025");
  Event();
  EXPECT_EQ(Count("a"), 1);
  EXPECT_EQ(Count("b"), 0);

  Condition capped;
  capped.numbersuggestInday = {.isCheck = true, .numberMaxsuggest = 3};
  Add(Offer("capped", 2, capped));
  Home({"capped"});
  rules->numberAllsuggestInday.isCheck = false;
  for (int i = 0; i < 5; ++i) {
    Event();
    Close();
  }
  EXPECT_EQ(Count("capped"), 3);
}

// The two interval gates compare whole minutes; the end-time gate whole
// date-times. A stored time that does not read, or none, counts as long past.
TEST_F(PackageOffersTest, IntervalsAndTheEndTimeCompareWholeSpans) {
  Condition hourly;
  hourly.intervalSuggest = {.isCheck = true, .intervalMinutes = 60};
  Add(Offer("hourly", 2, hourly));
  Home({"hourly"});
  const auto shownAt = [&](minutes ago) {
    const auto at = eng::text::DateTime::FromUnixSeconds(
        std::chrono::duration_cast<std::chrono::seconds>((now - ago).time_since_epoch()).count());
    PrefsKeys::SetTimeSuggestPackage("hourly", at.ToText(ControlPackageHidden::kTimeFormat));
  };
  struct Case {
    const char* name;
    std::function<void()> stored;
    bool shown;
  } cases[] = {
      {"59 minutes ago", [&] { shownAt(minutes(59)); }, false},
      {"61 minutes ago", [&] { shownAt(minutes(61)); }, true},
      {"unreadable", [] { PrefsKeys::SetTimeSuggestPackage("hourly", "yesterday-ish"); }, true},
      {"never", [] { eng::PlayerPrefs::DeleteKey("time_suggest_package_hourly"); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.stored();
    Close();
    Event();
    EXPECT_EQ(Shown() != "", c.shown);
  }
  EXPECT_TRUE(ControlPackageHidden::CheckIntervalSuggestMinutes(65, {.isCheck = true, .intervalMinutes = 10}));

  // The common interval: a second event 4 minutes after the first stops; 5 minutes after passes.
  rules->commonIntervalMinutes = 5;
  Add(Offer("open", 2));
  Home({"open"});
  Close();
  now += minutes(5);
  Event();
  EXPECT_EQ(Count("open"), 1);
  now += minutes(4);
  Event();
  EXPECT_EQ(Count("open"), 1);
  now += minutes(1);
  Event();
  EXPECT_EQ(Count("open"), 2);

  const auto text = [&](std::chrono::hours ahead) {
    const auto at = eng::text::DateTime::FromUnixSeconds(
        std::chrono::duration_cast<std::chrono::seconds>((now + ahead).time_since_epoch()).count());
    return at.ToText("MMM d, yyyy h:mm:ss tt");
  };
  EXPECT_TRUE(ControlPackageHidden::CheckTimeLeftSuggest(""));
  EXPECT_FALSE(ControlPackageHidden::CheckTimeLeftSuggest(text(std::chrono::hours(-1))));
  EXPECT_FALSE(ControlPackageHidden::CheckTimeLeftSuggest("soon"));
  EXPECT_TRUE(ControlPackageHidden::CheckTimeLeftSuggest(text(std::chrono::hours(3 * 24 + 5))));
  // The chest package ends 3 d 5 h from now: offered, with that time left shown.
  rules->commonIntervalMinutes = 0;
  MenuData::_menuData->DecodePackageCondition(
      rec::Text(kCards), rec::Text("[]"), rec::Text(kGems),
      rec::Text(
          R"([{"purchaseId":3,"layoutType":"Layout03","salePercent":"40","sku":"offer.three","id":4,"endDate":")" +
          text(std::chrono::hours(3 * 24 + 5)) + R"("}])"),
      rec::Text(kCombo));
  Add(Offer("chest", 3));
  Home({"chest"});
  Close();
  Event();
  ASSERT_EQ(Shown(), "Layout03");
  EXPECT_EQ(cbtest::TextAt(world, Path("Layout03/TimeLeft/TxtTimeLeft")), "3d 5h");
  EXPECT_FALSE(cbtest::At(world, Path("Layout03/TimeLeft"))->GetComponent<eng::ui::Text>()->enabled());
}

// The player-condition tests on the tracked statistics.
TEST_F(PackageOffersTest, PlayerConditions) {
  // The streak ranges hold their lower bound and stop below their upper one.
  const UnitRangeCheck threeToNine{.isCheck = true, .lower = 3, .upper = 9};
  for (const auto& [streak, inRange] :
       std::vector<std::pair<int, bool>>{{2, false}, {3, true}, {8, true}, {9, false}}) {
    Player().winContinues = Player().loseContinues = streak;
    EXPECT_EQ(engine->WinContinues(threeToNine), inRange) << "win streak " << streak;
    EXPECT_EQ(engine->LoseContinues(threeToNine), inRange) << "losing streak " << streak;
    EXPECT_TRUE(engine->WinContinues({.isCheck = false, .lower = 3, .upper = 9})) << "an unchecked range passes";
  }

  Player().curentCoin = 400;
  Player().infoCars =
      std::vector<InfoCar>{InfoCar{.num = 3, .upgradeNum = 10, .nextUpgradeCoin = 1000, .star = 1}, InfoCar{.star = 3}};
  const NecessaryValue halfOrLess{.isCheck = true, .typeOperator = RelationalOperator::Less, .numberPercent = 50};
  EXPECT_TRUE(engine->CheckCoinUpgrade(halfOrLess));
  Player().curentCoin = 600;
  EXPECT_FALSE(engine->CheckCoinUpgrade(halfOrLess));
  EXPECT_FALSE(engine->CheckCoinUpgrade({.isCheck = true, .typeOperator = RelationalOperator{7}, .numberPercent = 0}));
  EXPECT_TRUE(
      engine->CheckCardUpgrade({.isCheck = true, .typeOperator = RelationalOperator::Elder, .numberPercent = 30}));
  EXPECT_FALSE(
      engine->CheckCardUpgrade({.isCheck = true, .typeOperator = RelationalOperator::Elder, .numberPercent = 31}));

  Player().freeFightBattle = 12;
  Player().teamBattle = 0;
  EXPECT_FALSE(engine->CheckPlayIOElderTeam({.isCheck = true, .numberPlay = {.lower = 1, .upper = 1000}}));
  EXPECT_TRUE(engine->CheckPlayTeamElderIO({.isCheck = true, .numberPlay = {.lower = 0, .upper = 0}}));
  Player().teamBattle = 8;  // 150 free-for-all battles per 100 team battles
  EXPECT_TRUE(engine->CheckPlayIOElderTeam({.isCheck = true, .numberPlay = {.lower = 150, .upper = 150}}));

  EXPECT_DOUBLE_EQ(ControlPackageHidden::Power(*Player().infoCars), 18000 + 3600 * 1.1 * 1.1);
  EXPECT_DOUBLE_EQ(ControlPackageHidden::Power({}), 0);

  // The focus car: car 2 has 2 stars more than car 1, and car 7 has a card package.
  EXPECT_TRUE(engine->CheckforcusCar(
      {.isCheck = true, .indexCarMax = 2, .indexCarMin = 1, .indexCarSell = 7, .starCompare = 2}));
  EXPECT_FALSE(engine->CheckforcusCar(
      {.isCheck = true, .indexCarMax = 3, .indexCarMin = 1, .indexCarSell = 7, .starCompare = 0}));
  EXPECT_FALSE(engine->CheckforcusCar(
      {.isCheck = true, .indexCarMax = 2, .indexCarMin = 1, .indexCarSell = 8, .starCompare = 0}));

  // With the focus car chosen, the card package of that car is shown.
  Condition focus;
  focus.forcusCarMax = {.isCheck = true, .indexCarMax = 2, .indexCarMin = 1, .indexCarSell = 7, .starCompare = 2};
  Add(Offer("focus", 1, focus));
  Home({"focus"});
  Event();
  EXPECT_EQ(ShownId(), 4);

  // The package bought as often as allowed is not offered again.
  Condition once;
  once.packageIap = {.isCheck = true, .iaps = {.purchaseId = "2", .quantity = 1}};
  EXPECT_TRUE(ControlPackageHidden::CheckIapBuyNumber(once.packageIap));
  PlayerPrefsManager::SetNumberIapPakage("2");
  EXPECT_FALSE(ControlPackageHidden::CheckIapBuyNumber(once.packageIap));
}

TEST_F(PackageOffersTest, ANewerOfferCancelsAPopupNotYetShown) {
  Add(Offer("first", 1));
  Add(Offer("second", 2));
  Home({"first"});
  DravonixSDK::Others::EventManager::TriggerEvent(DravonixSDK::Others::HiddenPackage(ViewScreen::Menu));
  Step(10);  // 0.2 s of the 1.5 s delay
  EXPECT_EQ(Shown(), "");
  Home({"second"});
  Event();
  EXPECT_EQ(Shown(), "Layout02");
  EXPECT_FALSE(cbtest::ActiveAt(world, Path("Layout01")));
}

// One, two and three items fill the middle, the left and right, or every slot
// (the middle with both plus marks); each item shown is one reward entry.
TEST_F(PackageOffersTest, ItemsFillTheirSlots) {
  const std::string items = Path("Layout01/Items/");
  struct Case {
    int count;
    std::vector<bool> slots;  // left, middle, right
    bool plusMarks;
  } cases[] = {{1, {false, true, false}, false}, {2, {true, false, true}, false}, {3, {true, true, true}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    PackageSolution package = MenuData::_menuData->dicPackageSolution->at(1);
    package.itemConditions.resize(static_cast<std::size_t>(c.count));
    engine->popupPackageIapManager->ShowPopupType(package);
    const char* names[] = {"ItemLeft", "ItemMiddle", "ItemRight"};
    for (int k = 0; k < 3; ++k) EXPECT_EQ(cbtest::ActiveAt(world, items + names[k]), c.slots[k]) << names[k];
    EXPECT_EQ(cbtest::ActiveAt(world, items + "ItemMiddle/PlusLeft"), c.plusMarks);
    EXPECT_EQ(cbtest::ActiveAt(world, items + "ItemMiddle/PlusRight"), c.plusMarks);
    EXPECT_EQ(engine->popupPackageIapManager->layoutType_01->listReward.size(), static_cast<std::size_t>(c.count));
  }
  EXPECT_EQ(cbtest::TextAt(world, items + "ItemLeft/TxtNumber"), "X200");
  EXPECT_EQ(cbtest::TextAt(world, items + "ItemMiddle/TxtNumber"), "X5000");
  EXPECT_EQ(cbtest::TextAt(world, Path("Layout01/TxtTitle")), "Starter");
  EXPECT_EQ(cbtest::TextAt(world, Path("Layout01/Sale/TxtSalePercent")), "50%");
  EXPECT_EQ(cbtest::TextAt(world, Path("Layout01/BtnBuy/TxtPriceSale")), "0.99 $");
  EXPECT_EQ(cbtest::TextAt(world, Path("Layout01/BtnBuy/TxtPriceOrigin")), "1.98 $");
  const auto* id = cbtest::At(world, Path("Layout01/BtnBuy"))->GetComponent<PurchaseID>();
  EXPECT_EQ(rec::TextView(id->sku), "offer.one");
  EXPECT_EQ(id->purchaseValue, 199);
  EXPECT_EQ(id->rewardType, 2);
  EXPECT_EQ(id->rewardValue, 200);

  // The chest's picture is the shop's chest of its type; an id past the table keeps the picture.
  PackageSolution chest = MenuData::_menuData->dicPackageSolution->at(3);
  chest.layoutType = LayoutType::Layout02;
  engine->popupPackageIapManager->ShowPopupType(chest);
  const auto icon = [&] {
    return cbtest::At(world, Path("Layout02/Items/ItemMiddle/Icon"))->GetComponent<eng::ui::Image>()->sprite().name;
  };
  EXPECT_EQ(icon(), "chest_4");
  chest.itemConditions[0].idItem = 40;
  engine->popupPackageIapManager->ShowPopupType(chest);
  EXPECT_EQ(icon(), "chest_4");
}

// Buying through the kit: the purchase request carries the package's id and
// the store token; a matching success closes the layout and unlocks the shop,
// a success for another product leaves it open, a failure unlocks the shop.
TEST_F(PackageOffersTest, BuyingThePackageAndItsOutcomes) {
  Add(Offer("gems", 2));
  Home({"gems"});
  Event();
  ASSERT_EQ(Shown(), "Layout02");
  kit->ScriptNextToken("tok-offer");
  ASSERT_TRUE(cbtest::At(world, Path("Layout02/BtnBuy"))->GetComponent<eng::ui::Button>()->Press());
  Step();
  EXPECT_EQ(sent.Of("purchase"),
            (std::vector<Json>{Json{{"uid", "u-offer"}, {"packId", 2}, {"token", "tok-offer"}, {"device", 0}}}));
  const auto answer = [&](int status, int purchaseId) {
    shop->EnableControl(false);
    OSNet::NetManager::Instance().HandleEvent("purchase", Json{{"status", status},
                                                               {"purchaseId", purchaseId},
                                                               {"reward", R"({"type":2,"value":600})"},
                                                               {"purchaseType", 4},
                                                               {"token", "tok-offer"}});
  };
  const auto unlocked = [&] { return shop->controlGroup->interactable; };
  answer(1, 31);  // another product
  EXPECT_EQ(Shown(), "Layout02");
  answer(0, 2);  // refused
  EXPECT_EQ(Shown(), "Layout02");
  EXPECT_TRUE(unlocked());
  answer(1, 2);
  EXPECT_EQ(Shown(), "");
  EXPECT_TRUE(unlocked());
  EXPECT_EQ(PlayerPrefsManager::GetNumberIapPakage("2"), 1);

  // A store purchase that fails unlocks the shop and leaves the layout open.
  Close();
  engine->popupPackageIapManager->ShowPopupType(MenuData::_menuData->dicPackageSolution->at(2));
  kit->ScriptNextPurchase(plat::kits::PurchaseFailureReason::UserCancelled);
  ASSERT_TRUE(cbtest::At(world, Path("Layout02/BtnBuy"))->GetComponent<eng::ui::Button>()->Press());
  Step();
  EXPECT_EQ(Shown(), "Layout02");
  EXPECT_TRUE(unlocked());
  EXPECT_EQ(sent.Of("purchase").size(), 1u);
}

}  // namespace

}  // namespace package_offers_test
