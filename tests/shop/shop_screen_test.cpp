// The shop screen on the shipped menu: its grid rows, the confirm panel's
// balance tests, the refresh state and countdown, what a confirmed choice
// sends, and the chest reveal's rows.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "data/menu/menu_data.hpp"
#include "engine/ui/layout.hpp"
#include "net/net_manager.hpp"
#include "net/netwowk_data.hpp"
#include "shop/shop.hpp"
#include "shop/shop_items.hpp"
#include "tests/menu/shipped_menu.hpp"
#include "tests/support/sent_requests.hpp"

namespace shop_screen_test {

namespace {

using Json = nlohmann::ordered_json;
namespace R = RovarkGenericInfor;

const std::string kShop = "CanvasMenu/CanvasMainMenu/Shop/";
// Must follow kShop: both strings are built at start-up in the order they are defined.
const std::string kReveal = kShop;

struct ShopScreenTest : cbtest::ShippedMenu {
  // Collects the requests by name, so a test can compare whole request bodies and also see that
  // none was sent.
  cbtest::SentRequests sent;
  Shop* shop = nullptr;

  void SetUp() override {
    OpenMenu();
    *NetwowkData::uid = "u-shop";
    // The menu has to be open first, and the short run after this lets the shop start before its
    // static handle is read.
    ui->ButtonShowShop(1);
    Run(0.1);
    shop = Shop::shop.get();
    ASSERT_TRUE(shop);
  }
  // Tests write their offers straight into this store and then call a bind method, which redraws
  // the grid from it.
  MenuDataStore& store() { return *MenuData::_menuData; }
  // Sets the balance through the menu's own user update; both amounts stay 64-bit up to the
  // comparison with a price.
  void Wallet(std::int64_t coin, std::int64_t gem) {
    auto data = std::make_shared<GameData>();
    data->coin = coin;
    data->gem = gem;
    ui->UpdateUserData("player", data);
  }
  eng::ui::HorizontalLayoutGroup* Layout(const std::string& row) {
    return cbtest::At(world, kShop + "TabGemCoin/ListCoinGem/" + row + "/List")
        ->GetComponent<eng::ui::HorizontalLayoutGroup>();
  }
  // One daily car offer of `price` in `purchaseType` on the grid; its object.
  eng::GameObject* Offer(int purchaseType, int price) {
    R::CarShopItem car;
    car.purchaseId = 7;
    car.carID = 1;
    car.purchaseType = purchaseType;
    car.purchaseValue = price;
    car.rewardType = 3;
    // The list is replaced, not extended, so the one offer lands in the first row, where the path
    // below looks for it.
    store().listCarsItems = {car};
    shop->BindCarsGridData(0, 3, 0, rec::Text(""), rec::Text(""));
    return cbtest::At(world, kShop + "TabDailyCar/ScrollView/ListCars/Cars0/List/ShopCarItem");
  }
  bool Shown(const std::string& path) { return cbtest::ActiveAt(world, kShop + path); }
};

// Packed means that the items keep their width and stand 20 apart, instead of being stretched over
// the row at 10. 7 packs give a full row and a packed row of 2; with 10 packs the last row is full
// and stays stretched.
TEST_F(ShopScreenTest, PacksAreCutIntoRowsOfFiveAndALastShortRowIsPacked) {
  const struct {
    int packs;
    int lastRowItems;
    bool packed;
  } cases[] = {{5, 5, false}, {7, 2, true}, {10, 5, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.packs);
    store().listCoinsItems.assign(std::size_t(c.packs), R::CoinItem{});
    // A single gem pack makes a short row that is also the only one of its list, the case that
    // must stay stretched.
    store().listGemsItems = {R::GemItem{}};
    shop->BindGridData();
    // Rounds up: 5 packs give 9 / 5 = 1 row, 7 packs give 11 / 5 = 2.
    const int rows = (c.packs + 4) / 5;
    EXPECT_EQ(cbtest::ChildCountAt(world, kShop + "TabGemCoin/ListCoinGem"), rows + 1);  // the gem row after
    const std::string last = "Coins" + std::to_string(rows - 1);
    EXPECT_EQ(cbtest::ChildCountAt(world, kShop + "TabGemCoin/ListCoinGem/" + last + "/List"), c.lastRowItems);
    EXPECT_EQ(Layout(last)->childForceExpandWidth, !c.packed);
    EXPECT_EQ(Layout(last)->spacing, c.packed ? 20.0f : 10.0f);
    EXPECT_TRUE(Layout("Coins0")->childForceExpandWidth);
    EXPECT_TRUE(Layout("Gems0")->childForceExpandWidth) << "a list of one row is never the last of many";
  }
}

// Type 2 is paid in coins and type 3 in gems. A balance equal to the price is enough, 30 for 30,
// while 29 is not; the big balance would read as 5 in 32 bits and fall short of a price of 10.
TEST_F(ShopScreenTest, AnExactSixtyFourBitBalancePaysAndAShortOneOpensTheWayToTheShop) {
  const std::int64_t big = (std::int64_t{1} << 32) + 5;  // 5 when cut to 32 bits
  const struct {
    int purchaseType;
    std::int64_t coin, gem;
    int price;
    bool pays;
  } cases[] = {
      {3, 0, 30, 30, true}, {3, 0, 29, 30, false}, {2, big, 0, 10, true}, {3, 0, big, 10, true}, {2, 9, 0, 10, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.purchaseType << " " << c.coin << " " << c.gem << " " << c.price);
    Wallet(c.coin, c.gem);
    eng::GameObject* offer = Offer(c.purchaseType, c.price);
    shop->BuyItemClicked(offer);
    EXPECT_EQ(Shown("PanelConfirm/PanelDailyCar"), c.pays);
    EXPECT_EQ(Shown("PanelConfirm/PanelGoShop"), !c.pays);
    // The way to the gems is offered only when gems are what is missing.
    EXPECT_EQ(Shown("PanelConfirm/PanelGoShop/GoGem"), !c.pays && c.purchaseType == 3);
    // An offer that cannot be paid is not kept as the choice, so a later confirm has nothing to
    // buy.
    EXPECT_EQ(shop->buyObject.get() == offer, c.pays);
    // Closes the panel and drops the choice, so the next case starts clean.
    shop->CancelPurchaseItem();
  }
}

TEST_F(ShopScreenTest, AConfirmedOfferSendsItsPurchaseAndLocksTheShopUntilTheAnswer) {
  Wallet(1000, 100);
  shop->BuyItemClicked(Offer(2, 400));
  shop->ConfirmBuyItem();
  // packId is the offer's purchaseId, 7, and not its carID, 1.
  EXPECT_EQ(sent.Of("purchase"),
            (std::vector<Json>{{{"uid", "u-shop"}, {"packId", 7}, {"token", nullptr}, {"device", 0}}}));
  // No answer arrives in this test, so the lock stays until the test lifts it by hand.
  EXPECT_FALSE(shop->controlGroup->interactable);
  EXPECT_FALSE(Shown("PanelConfirm"));

  // A choice of a purchase type neither coins nor gems sends nothing and
  // leaves the shop open, since no answer would unlock it.
  shop->EnableControl(true);
  shop->BuyItemClicked(Offer(5, 1));
  shop->ConfirmBuyItem();
  // The recorded requests add up over the test, so a size of 1 means only the coin purchase was
  // sent.
  EXPECT_EQ(sent.Of("purchase").size(), 1u);
  EXPECT_TRUE(shop->controlGroup->interactable && shop->controlGroup->blocksRaycasts);
}

TEST_F(ShopScreenTest, TheRefreshShowsWhatIsLeftAndOnlyAPaidOneIsLimited) {
  Wallet(0, 100);
  store().listCarsItems.clear();
  // The arguments are the gem price, the allowed refreshes and those already used: 3 - 5 is below
  // zero and is shown as 0.
  shop->BindCarsGridData(10, 3, 5, rec::Text(""), rec::Text(""));
  EXPECT_EQ(cbtest::TextAt(world, kShop + "TabDailyCar/BtnRefresh/TxtRefreshCount"), "REFRESH(0)");
  shop->RefreshDailyCarClicked();
  EXPECT_TRUE(Shown("PanelConfirm/BorderNotification"));
  EXPECT_FALSE(shop->buyObject.get());

  shop->BindCarsGridData(0, 3, 5, rec::Text(""), rec::Text(""));  // free: never limited
  shop->RefreshDailyCarClicked();
  EXPECT_TRUE(Shown("PanelConfirm/BorderRefresh"));
  EXPECT_FALSE(Shown("PanelConfirm/BorderNotification"));
  EXPECT_EQ(cbtest::TextAt(world, kShop + "PanelConfirm/Refresh/TxtPrice"), "Free");
  // Without the two times there is no countdown to show.
  EXPECT_FALSE(Shown("TabDailyCar/TxtNextRefresh"));
  shop->ConfirmBuyItem();
  EXPECT_EQ(sent.Of("refreshshop"), (std::vector<Json>{{{"uid", "u-shop"}, {"language", "en"}}}));
}

// The server's counts may be any ints: what is left never overflows.
TEST_F(ShopScreenTest, TheRefreshesLeftHoldForAnyCountsTheServerSends) {
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  // The largest int minus -1 is one past the range and is shown as 2147483647; the smallest minus
  // the largest is far below zero and is shown as 0.
  const struct {
    int max, cur;
    const char* shown;
  } cases[] = {{3, 1, "REFRESH(2)"},
               {kMax, -1, "REFRESH(2147483647)"},
               {kMax, kMin, "REFRESH(2147483647)"},
               {kMin, kMax, "REFRESH(0)"},
               {kMin, 0, "REFRESH(0)"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.max) + " " + std::to_string(c.cur));
    shop->BindCarsGridData(10, c.max, c.cur, rec::Text(""), rec::Text(""));
    EXPECT_EQ(cbtest::TextAt(world, kShop + "TabDailyCar/BtnRefresh/TxtRefreshCount"), c.shown);
  }
}

TEST_F(ShopScreenTest, TheCountdownShowsHoursMinutesAndSecondsWithoutTheDays) {
  // The times lie 1 day, 1 hour, 1 minute and 1 second apart. The day is dropped, and the first
  // second is already taken off when the text is first read.
  shop->BindCarsGridData(10, 3, 0, rec::Text("2024-05-02 09:00:00"), rec::Text("2024-05-03 10:01:01"));
  EXPECT_EQ(cbtest::TextAt(world, kShop + "TabDailyCar/TxtNextRefresh"), "01H01:00");
  Run(1.0);
  EXPECT_EQ(cbtest::TextAt(world, kShop + "TabDailyCar/TxtNextRefresh"), "01H00:59");

  // Two seconds are left, and the run of 2.1 goes just past the end.
  shop->BindCarsGridData(10, 3, 0, rec::Text("2024-05-02 09:00:00"), rec::Text("2024-05-02 09:00:02"));
  Run(2.1);  // run out: the renewed offers are asked for
  // Comparing the whole list also proves that the request went out once and was not repeated on
  // later frames.
  EXPECT_EQ(sent.Of("purchasepack"), (std::vector<Json>{{{"uid", "u-shop"}, {"displayType", 3}, {"language", "en"}}}));
}

// The rows follow Shop::GetNumberColumn: 4 cars split into 2 and 2, a single car goes below, and 9
// all go above.
TEST_F(ShopScreenTest, AChestRevealPutsItsCarsInTheRowsOfTheRewardRule) {
  const struct {
    int cars;
    int up, down;
  } cases[] = {{1, 0, 1}, {4, 2, 2}, {9, 9, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cars);
    // Coins and gems are zero, so the items counted in the rows are cars alone.
    Json gifts{{"gem", 0}, {"coin", 0}, {"car", Json::array()}};
    for (int i = 0; i < c.cars; ++i) gifts["car"].push_back({{"carId", i + 1}, {"quantity", 2}});
    shop->boxID = 3;
    ui->iShowBonus = 1;  // as the chest's answer marks a reveal of the shop
    shop->DecodeGiftInfor(gifts.dump(), std::make_shared<GameData>(), 3);
    Run(0.05);
    EXPECT_EQ(cbtest::ChildCountAt(world, kReveal + "TapBonuses/ItemsUp"), c.up);
    EXPECT_EQ(cbtest::ChildCountAt(world, kReveal + "TapBonuses/ItemsDown"), c.down);
    EXPECT_TRUE(world.Find(kReveal + "TapBonuses/BtnClaim")) << "shown, its claim with it";
    EXPECT_TRUE(cbtest::ActiveAt(world, kReveal + "ListBoxes/Silver")) << "child 5 - 3 of the chest models";
    // Claims the reveal before the next case, which counts the items in the same two rows.
    shop->DisableBonusMenu();
    Run(0.1);
    EXPECT_TRUE(cbtest::ActiveAt(world, "CanvasMenu/CanvasMainMenu/Shop")) << "the claim brings the shop back";
  }
}

}  // namespace

}  // namespace shop_screen_test
