// Player tracking, package offers and the shop lists.
#include "app/download_asset.hpp"
#include "common/in_app_purchase.hpp"
#include "shop/shop.hpp"
#include "tests/data/menu_fixture.hpp"

namespace menu_offers_shop_test {

using menutest::MenuFixture;

// Three replies go to the same store. mpvWin runs 3, 1, 0, which shows that a reply builds a new
// record and does not merge into the old one.
TEST_F(MenuFixture, TrackingReplacesThePlayerRecordFirst) {
  // The level comes as the quoted text "9" and must still be read as the number 9.
  store().DecodeTrackingUser(
      rec::Text(R"({"mvp_win":3,"player_level":"9","car_list":[{"id":1,"carId":4,"createDate":"x"}]})"));
  ASSERT_TRUE(store().playerInfo);
  EXPECT_EQ(store().playerInfo->mpvWin, 3);
  EXPECT_EQ(store().playerInfo->playerLevel, 9);
  ASSERT_TRUE(store().playerInfo->infoCars);
  EXPECT_EQ(store().playerInfo->infoCars->at(0).carId, 4);
  EXPECT_EQ(store().playerInfo->infoCars->at(0).createDate, "x");

  store().DecodeTrackingUser(rec::Text(R"({"mvp_win":1})"));  // no car list: an empty array
  // A reply without a car list gives an empty array, while an empty reply gives no array at all,
  // so code reading infoCars has to test it before use.
  ASSERT_TRUE(store().playerInfo->infoCars);
  EXPECT_TRUE(store().playerInfo->infoCars->empty());

  store().DecodeTrackingUser(rec::Text(""));  // empty reply: an empty record without cars
  ASSERT_TRUE(store().playerInfo);
  EXPECT_EQ(store().playerInfo->mpvWin, 0);
  EXPECT_FALSE(store().playerInfo->infoCars);
}

// The decoded condition lives in the DownLoadAsset component, not in the store, so that component
// must exist when the reply arrives.
TEST_F(MenuFixture, ScreenConditionGoesToTheStartUpControllerAndBadTextKeepsIt) {
  store().DecodeTrackingScreenCondition(rec::Text(R"({"event_home":["x"]})"));  // no controller: dropped
  auto* start = world.CreateObject("DownLoadAsset")->AddComponent<DownLoadAsset>();
  start->SetEnabled(false);  // its start-up work is not under test
  // The reply decoded before the controller existed was not queued for it.
  EXPECT_FALSE(start->suggestScreen);

  // Each key fills its own list, and the key missing here, the shop's, gives an empty list.
  store().DecodeTrackingScreenCondition(rec::Text(R"({"event_home":["a","b"],"event_carlist":["c"]})"));
  ASSERT_TRUE(start->suggestScreen);
  EXPECT_EQ(start->suggestScreen->Suggesteventhome, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(start->suggestScreen->SuggesteventGara, (std::vector<std::string>{"c"}));
  EXPECT_TRUE(start->suggestScreen->SuggesteventShop.empty());
  auto before = start->suggestScreen;
  for (const char* bad : {"{broken", ""}) {
    store().DecodeTrackingScreenCondition(rec::Text(bad));
    EXPECT_EQ(start->suggestScreen, before) << bad;
  }
}

// The five lists are read in argument order into one map keyed by purchaseId, and the first offer
// to use an id keeps it.
TEST_F(MenuFixture, PackageOffersByList) {
  auto* purchase = storeObject->AddComponent<InAppPurchase>();
  // Switched off first, so that finding it enabled at the end shows that a completed decode turns
  // it on.
  purchase->SetEnabled(false);
  store().DecodePackageCondition(
      rec::Text(R"([{"purchaseId":1,"carID":7,"salePercent":"10","layoutType":"Layout03","sku":"card7"},
                    {"purchaseId":2,"carID":7,"salePercent":"5","layoutType":"2"}])"),
      rec::Text(R"([{"purchaseId":3,"rewardValue":500,"salePercent":"0","layoutType":"layout03","endDate":"e"}])"),
      rec::Text(""), rec::Text(R"([{"purchaseId":4,"id":9,"salePercent":"0"}])"),
      rec::Text(
          R"([{"purchaseId":5,"id":11,"salePercent":"0","gifts":[{"type":3,"value":20,"carId":8},{"type":4,"value":9}]},
                    {"purchaseId":6,"salePercent":"0","gifts":[]},
                    {"purchaseId":1,"salePercent":"0"}])"));
  const auto& offers = *store().dicPackageSolution;
  // Ids 1 and 2 come from the cards, 3 from the second list, 4 from the fourth, 5 and 6 from the
  // combos. The repeated 1 adds nothing, which leaves six.
  EXPECT_EQ(offers.size(), 6u);
  // Offers 1 and 2 both name car 7, and the map keeps purchase id 1.
  EXPECT_EQ(store().dicPackageCard->at(7), 1);      // the first card offer of a car
  EXPECT_EQ(store().dicPackageCard->count(8), 0u);  // combo cards never count
  EXPECT_EQ(offers.at(1).layoutType, LayoutType::Layout03);
  // A layout may be given by name or by number. The text "2" gives the same value as "Layout03",
  // so the numbers start at 0.
  EXPECT_EQ(offers.at(2).layoutType, LayoutType::Layout03);
  EXPECT_EQ(offers.at(3).layoutType, LayoutType::Layout01);  // names are case-exact
  EXPECT_EQ(offers.at(1).typePackage, TypePurchase::Card);   // the duplicate id 1 of the combos lost
  // A missing sku is stored as the text "null", not as an empty string.
  EXPECT_EQ(offers.at(3).skuPackage, "null");
  EXPECT_EQ(offers.at(3).timeLeft, "e");
  EXPECT_EQ(offers.at(4).timeLeft, "");
  // With no gifts, the offer's own id becomes the single item, with a count of 1.
  EXPECT_EQ(offers.at(4).itemConditions.at(0).idItem, 9);
  EXPECT_EQ(offers.at(4).itemConditions.at(0).valueItem, 1);
  // The conditions are (8, 20) and (11, 1). The car gift brings its own carId and value, the other
  // pairs the offer's id 11 with 1, and the gift value 9 appears in neither.
  const auto& combo = offers.at(5).itemConditions;
  ASSERT_EQ(combo.size(), 2u);
  EXPECT_EQ(combo[0].idItem, 8);
  EXPECT_EQ(combo[0].valueItem, 20);
  EXPECT_EQ(combo[1].idItem, 11);
  EXPECT_EQ(combo[1].valueItem, 1);
  // An empty gift list still leaves one condition, with icon type 0.
  ASSERT_EQ(offers.at(6).itemConditions.size(), 1u);
  EXPECT_EQ(static_cast<int>(offers.at(6).itemConditions[0].iconType), 0);
  // The id list is a static of InAppPurchase, not part of this fixture, so the test counts single
  // ids and not the size of the list. Several offers here lack a sku, yet "null" is registered
  // once.
  const auto& ids = *InAppPurchase::kProductIDConsumableList;
  EXPECT_EQ(std::count(ids.begin(), ids.end(), "null"), 1);
  EXPECT_EQ(std::count(ids.begin(), ids.end(), "card7"), 1);
  EXPECT_TRUE(purchase->enabled());
}

// The decode is not all-or-nothing. Offer 1 is stored, "ten" in offer 2 throws, and offers 3 and 4
// are not reached, so the map holds one entry.
TEST_F(MenuFixture, OfferWithoutIntegerSalePercentStopsTheDecodeKeepingEarlierOffers) {
  auto* purchase = storeObject->AddComponent<InAppPurchase>();
  purchase->SetEnabled(false);
  EXPECT_THROW(store().DecodePackageCondition(
                   rec::Text(R"([{"purchaseId":1,"salePercent":"10"}])"),
                   rec::Text(R"([{"purchaseId":2,"salePercent":"ten"},{"purchaseId":3,"salePercent":"1"}])"),
                   rec::Text(R"([{"purchaseId":4,"salePercent":"1"}])"), {}, {}),
               MenuDecodeError);
  EXPECT_EQ(store().dicPackageSolution->size(), 1u);
  // Enabling the purchase component comes after the lists, so a decode that throws leaves it off.
  EXPECT_FALSE(purchase->enabled());
}

// Adds what the shop decoder reads besides its texts: the cars that may be sold and an open shop
// screen whose grids can be counted.
struct ShopFixture : MenuFixture {
  Shop* shop = nullptr;
  void SetUp() override {
    // The base set-up has to run first, since the lines below already use the world it prepares.
    MenuFixture::SetUp();
    auto* net = world.CreateObject("Net")->AddComponent<NetwowkData>();
    net->SetEnabled(false);
    // The shop list is filtered by these ids, so a car outside 1 to 3 is dropped.
    net->listCarIDUsing = {1, 2, 3};
    // The instance pointer is set by hand and must be in place before the first shop decode.
    NetwowkData::instance_ = net;
    shop = OpenScreen<Shop>("shop/shop.json");
  }
};

// Car 9 is not among the playable ids, so three cars become two and car 3 moves up to index 1.
TEST_F(ShopFixture, ShopListsKeepPlayableCarsAndRegisterEachSkuOnce) {
  store().DecodeShopInfor(
      rec::Text(R"([{"carID":1,"purchaseId":10},{"carID":9,"purchaseId":11},{"carID":3,"isPurchased":257}])"),
      rec::Text(R"([{"purchaseId":20,"sku":"pack.a","rewardValue":100}])"),
      rec::Text(R"([{"purchaseId":30,"sku":"pack.a"},{"purchaseId":31,"sku":"pack.b"}])"),
      rec::Text(R"([{"id":5,"name":"Gold","maxGemValue":9}])"), 50, 3, 1, rec::Text("d1"), rec::Text("d2"));
  ASSERT_EQ(store().listCarsItems.size(), 2u);
  EXPECT_EQ(store().listCarsItems[0].purchaseId, 10);
  // The reply's 257 comes out as 1, the same result as keeping its low byte (257 - 256).
  EXPECT_EQ(store().listCarsItems[1].isPurchased, 1);
  EXPECT_EQ(store().listCoinsItems.size(), 1u);
  EXPECT_EQ(store().listGemsItems.size(), 2u);
  EXPECT_EQ(store().listChestsItems.at(0).name, "Gold");
  EXPECT_TRUE(store().hasShopData);
  const auto& ids = *InAppPurchase::kProductIDConsumableList;
  // The sku "pack.a" is in both the coin and the gem list and must be registered once.
  EXPECT_EQ(std::count(ids.begin(), ids.end(), "pack.a"), 1);
  // The grids show one row per five entries (coin rows, then gem rows, in one
  // grid), with the daily cars' refresh price and remaining refreshes.
  const std::string at = "CanvasMenu/CanvasMainMenu/Shop/";
  // Two cars fit one row of five, and that row then holds two items. One coin and two gems still
  // need two rows, because the two kinds do not share a row.
  EXPECT_EQ(Items(at + "TabDailyCar/ScrollView/ListCars"), 1);
  EXPECT_EQ(Items(at + "TabDailyCar/ScrollView/ListCars/Cars0/List"), 2);
  EXPECT_EQ(Items(at + "TabGemCoin/ListCoinGem"), 2);
  EXPECT_EQ(Items(at + "TabChest/ListChests"), 1);
  EXPECT_EQ(TextOf(at + "TabDailyCar/BtnRefresh/TxtRefreshGem"), "50");
  // The count is the allowed refreshes less the used ones, 3 - 1 = 2.
  EXPECT_EQ(TextOf(at + "TabDailyCar/BtnRefresh/TxtRefreshCount"), "REFRESH(2)");
}

// The first reply fills cars and coins. The refresh then replaces one car by two and must leave
// the coin entry where it is.
TEST_F(ShopFixture, RefreshReplacesOnlyTheCarsAndTheCountersAndInactiveShopKeepsItsCarGrid) {
  store().DecodeShopInfor(rec::Text(R"([{"carID":1}])"), rec::Text(R"([{"sku":"c"}])"), {}, {}, 1, 1, 1, {}, {});
  // The shop has to be inactive before the refresh arrives. The store is updated all the same, and
  // the grid alone keeps its old single car.
  shop->gameObject().SetActive(false);
  store().RefreshDailyCarFinished(std::make_shared<GameData>(), 70, rec::Text(R"([{"carID":2},{"carID":3}])"), 5, 2,
                                  rec::Text("c"), rec::Text("n"));
  EXPECT_EQ(store().listCarsItems.size(), 2u);
  EXPECT_EQ(store().listCoinsItems.size(), 1u);
  EXPECT_EQ(store().gemRefresh, 70);
  EXPECT_EQ(store().curRefresh, 2);
  // Not rebuilt while the shop is inactive.
  EXPECT_EQ(Items("CanvasMenu/CanvasMainMenu/Shop/TabDailyCar/ScrollView/ListCars/Cars0/List"), 1);
}

// The first decode fills the lists, so finding them empty afterwards proves they were cleared and
// not just never filled.
TEST_F(ShopFixture, MissingListTextsLeaveEmptyLists) {
  store().DecodeShopInfor(rec::Text(R"([{"carID":1}])"), rec::Text(R"([{"sku":"c"}])"), {}, {}, 1, 1, 1, {}, {});
  // Absent, malformed and empty text and an object in place of a list are all accepted without an
  // exception. They clear the list, unlike the calendar and the rank ladder, which keep their data
  // on such input.
  store().DecodeShopInfor({}, rec::Text("oops"), rec::Text(""), rec::Text("{}"), 0, 0, 0, {}, {});
  EXPECT_TRUE(store().listCarsItems.empty());
  EXPECT_TRUE(store().listCoinsItems.empty());
  EXPECT_TRUE(store().listChestsItems.empty());
}

}  // namespace menu_offers_shop_test
