// The car collection, the car-detail panel with its upgrade rule and the
// skins carousel, on the shipped menu.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "common/prefs_keys.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "net/net_manager.hpp"
#include "net/netwowk_data.hpp"
#include "shop/bg_item.hpp"
#include "shop/car_infor.hpp"
#include "shop/car_skin_slider.hpp"
#include "tests/menu/shipped_menu.hpp"
#include "tests/support/sent_requests.hpp"

namespace car_collection_test {

namespace {

using Json = nlohmann::ordered_json;
namespace R = RovarkGenericInfor;

const std::string kList = "CanvasMenu/CanvasMainMenu/Collection/ScrollView/ListCars";
// Ends with a slash because Text appends a relative path to it, whereas the list path above has
// none and row names are added with their own.
const std::string kInfor = "CanvasMenu/CanvasMainMenu/TapCarInfor/";

// The defaults put the car exactly at its upgrade price in cards, 10 of 10, with 500 coins needed,
// so a test decides through stars and wallet whether an upgrade is possible.
R::CarUserDetail Car(int id, int star, int daysOld = 0, std::vector<int> skins = {1}) {
  R::CarUserDetail car;
  car.car_id = id;
  car.star = star;
  car.num = 10;
  car.upgradeNum = 10;
  car.nextUpgradeCoin = 500;
  car.durability = 100;
  car.skins = std::move(skins);
  // Dates count from a fixed base instead of the clock. A larger daysOld gives an earlier date: 30
  // days old is day 970, 10 days old is day 990.
  car.createDate = rec::DateTime{} + std::chrono::hours(24 * (1000 - daysOld));
  return car;
}

R::GenericCarDescription Description(int id, int carClass) {
  R::GenericCarDescription d;
  d.car_id = id;
  d.car_class = carClass;
  d.name = "car " + std::to_string(id);
  return d;
}

// The fixture opens the shipped menu with six catalogue cars and no owned ones. Tests fill the
// store themselves and must then refresh the list or the panel, because both show what they last
// read.
struct CarCollectionTest : cbtest::ShippedMenu {
  cbtest::SentRequests sent;
  NetwowkData* net = nullptr;
  BGItem* list = nullptr;
  CarInfor* panel = nullptr;

  void SetUp() override {
    OpenMenu();
    OSNet::NetManager::Instance().LoadEvents();
    *NetwowkData::uid = "u-cars";
    net = world.CreateObject("Net")->AddComponent<NetwowkData>();
    net->SetEnabled(false);
    // The tests supply their own disabled component as the shared instance, so the data calls have
    // an object to work on without the component's own updates running.
    NetwowkData::instance_ = net;
    net->listCarIDUsing = {1, 2, 3, 4, 5, 6};
    // Odd ids get class 2 and even ids class 1, which the filter test relies on.
    for (int id = 1; id <= 6; ++id) store().listGenericCarsDescriptions.push_back(Description(id, id % 2 + 1));
    Wallet(5000, 1);
    ui->ButtonShowCarList(0);
    Run(0.1);
    // The two instances are picked up only after the list was opened and the world has run. If
    // either is missing, the assertion below keeps the test body from using a null pointer.
    list = BGItem::instance.get();
    panel = CarInfor::instance.get();
    ASSERT_TRUE(list && panel);
  }
  MenuDataStore& store() { return *MenuData::_menuData; }
  // Puts a new GameData in place instead of editing the old one. The panel's texts and upgrade
  // state are checked only after another FillTextInfor.
  void Wallet(std::int64_t coin, int level) {
    auto data = std::make_shared<GameData>();
    data->coin = coin;
    data->level = level;
    *NetwowkData::userGameData = data;
  }
  std::vector<int> Shown() { return list->listCarsIDsToShow; }
  // Reads the list's own order, which sorting changes while the store keeps its order.
  std::vector<int> OwnedOrder() {
    std::vector<int> ids;
    for (const auto& car : list->listUserCars) ids.push_back(car.car_id);
    return ids;
  }
  // Taps the card of `carID` in whichever row holds it.
  void Select(int carID) {
    // Cards are spread over rows, so each row is searched until one has the name. A missing card
    // fails the test, but the assertion leaves only this helper and the caller continues.
    eng::Transform& rows = cbtest::At(world, kList)->transform();
    eng::Transform* card = nullptr;
    for (int r = 0; r < rows.childCount() && !card; ++r) card = rows.GetChild(r)->Find("Car" + std::to_string(carID));
    ASSERT_TRUE(card) << carID;
    list->CarSelected(&card->gameObject());
  }
  std::string Text(const std::string& path) { return cbtest::TextAt(world, kInfor + path); }
};

TEST_F(CarCollectionTest, OwnedCarsComeFirstAndTheGridHasRowsOfFive) {
  store().listUserCarsDetails = {Car(4, 2), Car(2, 1)};
  list->ButtonFilterClicked(0);
  // Owned cars keep their store order, 4 then 2, and the remaining ids follow in catalogue order.
  // Six cards make one full row and a second with one.
  EXPECT_EQ(Shown(), (std::vector<int>{4, 2, 1, 3, 5, 6}));
  EXPECT_EQ(cbtest::ChildCountAt(world, kList), 2);
  EXPECT_EQ(cbtest::ChildCountAt(world, kList + "/Row0"), 5);
  EXPECT_EQ(cbtest::ChildCountAt(world, kList + "/Row1"), 1);
  EXPECT_EQ(eng::PlayerPrefs::GetString(PrefsKeys::indexGarageFilter, ""), "0");

  list->ButtonFilterClicked(2);  // class 2: the odd ids, car 4 is not among them
  EXPECT_EQ(Shown(), (std::vector<int>{1, 3, 5}));
  // With both lists empty not even an empty row may remain.
  store().listGenericCarsDescriptions.clear();
  store().listUserCarsDetails.clear();
  list->ButtonFilterClicked(0);
  EXPECT_EQ(cbtest::ChildCountAt(world, kList), 0);
  list->ButtonFilterClicked(99);  // past the buttons: nothing to highlight, no fault
  EXPECT_TRUE(Shown().empty());
}

TEST_F(CarCollectionTest, SortsAreStableSoNewestThenStarsKeepsTheNewestFirstAmongEquals) {
  // Ages are 30, 20, 10 and 40 days, so newest first gives 3, 2, 1, 4. Sorting that by stars moves
  // car 2 with its five to the front and leaves the three-star cars as 3, 1, 4.
  store().listUserCarsDetails = {Car(1, 3, 30), Car(2, 5, 20), Car(3, 3, 10), Car(4, 3, 40)};
  list->ButtonFilterClicked(0);
  list->ButtonSortClicked(1);
  EXPECT_EQ(OwnedOrder(), (std::vector<int>{3, 2, 1, 4}));
  list->ButtonSortClicked(0);
  EXPECT_EQ(OwnedOrder(), (std::vector<int>{2, 3, 1, 4}));
  // The active sort's label is opaque and the other one is faded.
  EXPECT_EQ(list->txtStars->color.a, 1.0f);
  EXPECT_LT(list->txtNewest->color.a, 1.0f);
  // Choosing the same sort again must neither reverse the order nor disturb the ties.
  list->ButtonSortClicked(0);
  EXPECT_EQ(OwnedOrder(), (std::vector<int>{2, 3, 1, 4}));
}

TEST_F(CarCollectionTest, APlayableCarPickedWhileSortedStoresItsStorePosition) {
  store().listUserCarsDetails = {Car(1, 1), Car(2, 4), Car(3, 2)};
  list->ButtonFilterClicked(0);
  list->ButtonSortClicked(0);  // 2, 3, 1
  Select(1);
  // Two positions are in play: car 1 is third in the sorted grid, so value is 2, but first in the
  // store, so the preference is "0". Storing the grid position would point to another car once the
  // sort changes.
  EXPECT_EQ(eng::PlayerPrefs::GetString(PrefsKeys::activeCar, ""), "0");
  EXPECT_EQ(list->value, 2);
  Select(3);
  EXPECT_EQ(eng::PlayerPrefs::GetString(PrefsKeys::activeCar, ""), "2");
  Select(5);  // a catalogue car: the active car stays
  EXPECT_EQ(eng::PlayerPrefs::GetString(PrefsKeys::activeCar, ""), "2");
  EXPECT_EQ(panel->carID, 5);
  list->ButtonNextCar();
  EXPECT_EQ(panel->carID, 6);
  list->ButtonNextCar();  // past the end: nothing
  EXPECT_EQ(panel->carID, 6);

  eng::PlayerPrefs::SetString(PrefsKeys::activeCar, "-3");  // a stored position outside the grid shows nothing
  // Cleared first, so that any car shown by the refresh would be noticed.
  panel->carID = 0;
  list->ButtonFilterClicked(0);
  EXPECT_EQ(panel->carID, 0);
  list->ButtonPreCar();
  EXPECT_EQ(panel->carID, 0);
}

TEST_F(CarCollectionTest, OwnedStatsGrowByAStarAndTheUpgradeRuleNeedsAllThree) {
  R::GenericCarInforDetail detail;
  detail.car_id = 1;
  detail.profile = std::make_shared<R::GenericCarProfile>();
  detail.profile->dame = 100;
  detail.profile->hp = 1000;
  detail.profile->speed = 7;
  store().listGenericCarsDetails = {detail};
  store().listUserCarsDetails = {Car(1, 3)};
  Wallet(500, 4);
  panel->FillTextInfor(1);
  // Each star past the first adds ten percent on top of the last: 100 becomes 110 and then 121 at
  // three stars. Speed does not grow.
  EXPECT_EQ(Text("Infor/TxtDam"), "121");
  EXPECT_EQ(Text("Infor/TxtHP"), "1210");
  EXPECT_EQ(Text("Infor/TxtSpeed"), "7");
  EXPECT_EQ(Text("TxtCarNumber"), "10/10");
  // Coins and cards may be exactly enough, but the stars must be below the player's level, here 3
  // against 4.
  EXPECT_TRUE(panel->isAvailableUpgrade) << "exact coins and cards";

  const struct {
    const char* what;
    int star;
    std::int64_t coin;
    int level;
    const char* coins;
    const char* levelLine;
  } blocked[] = {{"stars at the level", 5, 500, 5, "500/500", "5/5"},
                 {"a coin short", 3, 499, 4, "499/500", "3/4"},
                 {"a 64-bit wallet", 3, (std::int64_t{1} << 32) * 1000, 3, "4294B/500", "3/3"}};
  for (const auto& c : blocked) {
    SCOPED_TRACE(c.what);
    store().listUserCarsDetails = {Car(1, c.star)};
    Wallet(c.coin, c.level);
    panel->FillTextInfor(1);
    EXPECT_FALSE(panel->isAvailableUpgrade);
    EXPECT_EQ(Text("TabUpgradeFailed/Coins/TxtValue"), c.coins);
    EXPECT_EQ(Text("TabUpgradeFailed/Level/TxtValue"), c.levelLine);
    EXPECT_TRUE(panel->chkCarsUpgradeFailedTab->isOn());
    EXPECT_FALSE(panel->buttonCarsUpgradeFailedTab->interactable());
  }
  // The car is still blocked from the last row, so the click opens the failure tab and sends no
  // request.
  panel->UpgradeCarClicked();
  EXPECT_TRUE(cbtest::ActiveAt(world, kInfor + "TabUpgradeFailed"));
  EXPECT_TRUE(sent.Of("upgrade").empty());
}

TEST_F(CarCollectionTest, AnUpgradeTakesTheCardsAndARefusedOneGivesThemBack) {
  store().listUserCarsDetails = {Car(2, 1)};
  Wallet(500, 3);
  panel->FillTextInfor(2);
  panel->UpgradeCarClicked();
  EXPECT_EQ(sent.Of("upgrade"), (std::vector<Json>{{{"uid", "u-cars"}, {"carId", 2}}}));
  // The ten cards are taken when the request goes out, before any answer, and the button is locked
  // until one arrives, so a second click cannot spend them again.
  EXPECT_EQ(store().listUserCarsDetails[0].num, 0);
  EXPECT_FALSE(panel->buttonUpgrade->interactable());
  // Status 0 is the refusal: the cards come back, the text is refreshed and the button is
  // released.
  OSNet::NetManager::Instance().HandleEvent("upgrade", Json{{"status", 0}, {"car", ""}});
  EXPECT_EQ(store().listUserCarsDetails[0].num, 10);
  EXPECT_EQ(Text("TxtCarNumber"), "10/10");
  EXPECT_TRUE(panel->buttonUpgrade->interactable());
}

TEST(GetUnitNumber, ShortFormsByThousands) {
  const struct {
    std::int64_t n;
    const char* shown;
  } cases[] = {{999, "999"},    {1000, "1K"},    {1500, "1K"},       {999999, "999K"},
               {1000000, "1M"}, {2345678, "2M"}, {1000000000, "1B"}, {(std::int64_t{1} << 40), "1099B"}};
  for (const auto& c : cases) EXPECT_EQ(CarInfor::GetUnitNumber(c.n), c.shown) << c.n;
}

TEST_F(CarCollectionTest, TheCarouselTintsByDistanceAndDrawsTheChosenItemOnTop) {
  store().listUserCarsDetails = {Car(1, 1, 0, {1, 2, 3, 4, 5})};
  panel->FillTextInfor(1);
  auto* slider = cbtest::At(world, kInfor + "Skins/Viewport/ListSkins")->GetComponent<CarSkinSlider>();
  ASSERT_EQ(slider->length, 5);
  EXPECT_EQ(slider->indexClicked, 0);
  slider->select(2, true);
  // The scroll target is the index over the last index: 2 / 4 = 0.5.
  EXPECT_FLOAT_EQ(slider->scrollTargetValue, 0.5f);
  std::vector<float> tints;
  std::vector<int> order;
  for (auto& item : slider->listItems) tints.push_back(item->GetComponent<SkinItem>()->skinImage->color.r);
  const auto& colors = slider->colors;
  // The colour index is the distance from the chosen item, here 2, 1, 0, 1, 2.
  EXPECT_EQ(tints, (std::vector<float>{colors[2].r, colors[1].r, colors[0].r, colors[1].r, colors[2].r}));
  eng::Transform& strip = slider->gameObject().transform();
  // Translates the strip's child order back into item indices by comparing objects, since drawing
  // order and list order differ.
  for (int i = 0; i < strip.childCount(); ++i)
    for (std::size_t k = 0; k < slider->listItems.size(); ++k)
      if (&strip.GetChild(i)->gameObject() == slider->listItems[k].get()) order.push_back(int(k));
  // Later children are drawn over earlier ones. The left side keeps its order and the right side
  // is reversed, so overlaps rise towards item 2, which comes last.
  EXPECT_EQ(order, (std::vector<int>{0, 1, 4, 3, 2}));
  // Indices outside the list are clamped: 9 becomes 4 and -1 becomes 0.
  slider->select(9, true);
  EXPECT_EQ(slider->indexClicked, 4);
  slider->select(-1, true);
  EXPECT_EQ(slider->indexClicked, 0);

  slider->clear();
  slider->select(0, false);  // empty: nothing chosen, nothing applied
  slider->colors.clear();
  panel->FillTextInfor(1);  // no colours: the items keep their tint
  // Choosing items in the carousel has sent no request so far; the next test sends one through
  // UseChosen.
  EXPECT_TRUE(sent.Of("default_skin").empty());
}

TEST_F(CarCollectionTest, ApplyingASkinTellsTheServerAndPutsItFirst) {
  store().listUserCarsDetails = {Car(1, 7, 0, {1, 2, 3})};
  panel->FillTextInfor(1);
  EXPECT_EQ(panel->iLevel, 1);
  auto* slider = cbtest::At(world, kInfor + "Skins/Viewport/ListSkins")->GetComponent<CarSkinSlider>();
  // Two steps from index 0 reach index 2, which holds skin 3.
  slider->goNext();
  slider->goNext();
  slider->UseChosen();
  EXPECT_EQ(sent.Of("default_skin"), (std::vector<Json>{{{"uid", "u-cars"}, {"carId", 1}, {"skinId", 3}}}));
  // The applied skin moves to the front and the others keep their order. The carousel then shows
  // the new list, so the chosen index is 0 again although it was 2 when applied.
  EXPECT_EQ(*store().listUserCarsDetails[0].skins, (std::vector<int>{3, 1, 2}));
  ASSERT_EQ(slider->length, 3);
  EXPECT_EQ(slider->listItems[0]->GetComponent<SkinItem>()->skinID, 3);
  EXPECT_EQ(slider->indexClicked, 0);
}

}  // namespace

}  // namespace car_collection_test
