// The stand-in server's default account owns the playable cars: its car list
// follows the login, so the signed-in home shows the active car's card and
// model, and the wallet counts the cars and skins.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/menu/menu_data.hpp"
#include "menu/ui_control.hpp"
#include "net/netwowk_data.hpp"
#include "tests/support/match_kit.hpp"
#include "tests/support/screens.hpp"

namespace {

using cbtest::MatchKit;

TEST(StandInGarage, TheDefaultAccountOwnsThePlayableCarsAndTheHomeShowsTheFirst) {
  MatchKit kit({{"garage-device", 1}});
  ASSERT_TRUE(kit.SignInAll());
  // The garage's level and repair slots come with the menu's start burst.
  ASSERT_TRUE(kit.StepUntil(
      [&] {
        return kit.Get<bool>(0, [](eng::World&) {
          const MenuDataStore& store = *MenuData::_menuData;
          return store.garageInfo && store.garageSlots;
        });
      },
      400));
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
    EXPECT_EQ(ids, NetwowkData::instance_->listCarIDUsing) << "every playable car, in catalogue order";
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

}  // namespace
