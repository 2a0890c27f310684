// The stand-in server's default account owns the owned cars: its car list
// follows the login, so the signed-in home shows the active car's card and
// model, and the wallet counts the cars and skins.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/menu/menu_data.hpp"
#include "engine/core/game_object.hpp"
#include "match/manager/game_manager.hpp"
#include "menu/ui_control.hpp"
#include "net/netwowk_data.hpp"
#include "shop/garage/auto_bonus_control.hpp"
#include "tests/e2e/match_road_helpers.hpp"
#include "tests/support/match_kit.hpp"
#include "tests/support/screens.hpp"

namespace stand_in_garage_test {

namespace {

using cbtest::MatchKit;

TEST(StandInGarage, TheDefaultAccountOwnsThePlayableCarsAndTheHomeShowsTheFirst) {
  MatchKit kit({{"garage-device", 1}});
  ASSERT_TRUE(kit.SignInAll());
  // The garage's level and repair slots come with the menu's start burst.
  ASSERT_TRUE(kit.RunUntil(
      [&] {
        return kit.Get<bool>(0, [](eng::World&) {
          const MenuDataStore& store = *MenuData::_menuData;
          return store.garageInfo && store.garageSlots;
        });
      },
      20));
  kit.On(0, [](eng::World& w) {
    const auto& cars = MenuData::_menuData->listUserCarsDetails;
    std::vector<int> ids;
    int skins = 0;
    for (const auto& car : cars) {
      SCOPED_TRACE("car " + std::to_string(car.car_id));
      ids.push_back(car.car_id);
      EXPECT_GE(car.star, 1);
      EXPECT_GT(car.upgradeNum, 0);
      EXPECT_TRUE(car.durability >= 0 && car.durability <= 100) << car.durability;
      EXPECT_NE(car.createDate, rec::DateTime{}) << "the creation date parses";
      ASSERT_TRUE(car.skins && !car.skins->empty());
      for (int skin : *car.skins) EXPECT_TRUE(skin == 1 || skin == 2) << "the menu models hold skins 1 and 2";
      skins += static_cast<int>(car.skins->size());
    }
    EXPECT_EQ(ids, NetwowkData::instance_->listCarIDUsing) << "every owned car, in catalogue order";
    const GameData& wallet = **NetwowkData::userGameData;
    EXPECT_EQ(wallet.carNumber, static_cast<int>(cars.size()));
    EXPECT_EQ(wallet.skinNumber, skins);

    // The home's card and model are those of the first car (no active car
    // chosen yet), its durability shown once the garage's state is known.
    ASSERT_FALSE(cars.empty());
    const auto& first = cars.front();
    EXPECT_TRUE(cbtest::ActiveAt(w, "CanvasMenu/CanvasMainMenu/TapMainMenu/PanelShortCarInfo"));
    EXPECT_EQ(cbtest::TextAt(w, "CanvasMenu/CanvasMainMenu/TapMainMenu/PanelShortCarInfo/TxtCarId"),
              std::to_string(first.car_id));
    EXPECT_TRUE(cbtest::ActiveAt(w, "CanvasMenu/CanvasMainMenu/TapMainMenu/PanelShortCarInfo/GoCarDura"));
    EXPECT_EQ(UIcontrol::_uiControl->shownCarId, first.car_id);
  });
}

// The car ids of the auto-bonus panel's grid, row by row; empty without a panel.
std::vector<int> GridCars(eng::World&) {
  std::vector<int> ids;
  AutoBonusControl* panel = AutoBonusControl::instance.get();
  eng::GameObject* grid = panel ? panel->itemsCarsListParent.get() : nullptr;
  if (!grid) return ids;
  for (int r = 0; r < grid->transform().childCount(); ++r) {
    auto& row = grid->transform().GetChild(r)->gameObject();
    for (int c = 0; c < row.transform().childCount(); ++c)
      if (const auto* id = row.transform().GetChild(c)->gameObject().GetComponent<CarID>()) ids.push_back(id->carID);
  }
  return ids;
}

// A return from a match makes the menu's store anew: the car list comes again
// with the menu's refill, unasked, so the auto-bonus panel opened then lists
// every owned owned car.
TEST(StandInGarage, AfterAMatchTheMenuHoldsTheCarsAgainAndTheAutoBonusPanelListsThem) {
  MatchKit kit({{"garage-return-device", 1}});
  ASSERT_TRUE(kit.SignInAll());
  const std::vector<int> owned = kit.Get<std::vector<int>>(0, [](eng::World&) {
    std::vector<int> ids;
    for (const auto& car : MenuData::_menuData->listUserCarsDetails) ids.push_back(car.car_id);
    return ids;
  });
  ASSERT_FALSE(owned.empty());
  cbtest::StartFreeForAll(kit, 0);
  ASSERT_TRUE(kit.RunUntil([&] { return cbtest::SceneOf(kit, 0) == "GamePlayIO"; }, cbtest::kRoadSeconds));
  kit.On(0, [](eng::World&) { GameManager::Instance->LeaveRoom(false); });
  // The refill's burst ends with the second "autobattle_get" of the session.
  ASSERT_TRUE(kit.RunUntil([&] { return kit.SentBy(0, "autobattle_get").size() >= 2; }, cbtest::kRoadSeconds));
  kit.RunFor(1);
  kit.On(0, [&](eng::World&) {
    ASSERT_TRUE(MenuData::_menuData) << "the new visit's store is bound";
    std::vector<int> ids;
    for (const auto& car : MenuData::_menuData->listUserCarsDetails) ids.push_back(car.car_id);
    EXPECT_EQ(ids, owned);
  });
  std::string error;
  ASSERT_TRUE(kit.SetScript(0, "press CanvasMenu/CanvasMainMenu/TopBar/BtnAutoBonus", error)) << error;
  ASSERT_TRUE(kit.RunUntil([&] { return !kit.Get<std::vector<int>>(0, GridCars).empty(); }, 20));
  EXPECT_EQ(kit.Get<std::vector<int>>(0, GridCars), owned);
  EXPECT_TRUE(kit.SentBy(0, "garage").empty()) << "the client asks for no car list of its own";
}

}  // namespace

}  // namespace stand_in_garage_test
