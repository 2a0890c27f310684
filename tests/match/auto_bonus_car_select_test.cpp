// The car tile shared by the auto-bonus grid and the team lobby, built from
// its template on the shipped menu: picture, upper-case name, star row, the
// selected mark and the availability the lobby asks for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/menu/menu_data.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "match/auto_bonus_car_select.hpp"
#include "tests/menu/shipped_menu.hpp"

namespace auto_bonus_car_select_test {

namespace {

using RovarkGenericInfor::CarUserDetail;

// Builds a fresh tile for each check, drives it through its own methods and reads the result back
// from its child objects, images and button. The tile takes names, garage slots and the durability
// limit from the menu's shared store, so the setup fills the store after the menu opens and before
// a tile exists. Star rows are compared as lists of sprite names, which keeps an expected row
// readable as data.
struct AutoBonusCarSelectTest : cbtest::ShippedMenu {
  void SetUp() override {
    OpenMenu();
    MenuDataStore& store = *MenuData::_menuData;
    store.spriteSilveStar = eng::ui::Sprite{"star_silver"};
    store.spriteGoldStar = eng::ui::Sprite{"star_gold"};
    // The only description in the store: car 2 is the one id with a name, and its mixed case shows
    // that the tile upper-cases it.
    RovarkGenericInfor::GenericCarDescription fire;
    fire.car_id = 2;
    fire.name = rec::Text("Fire Bolt");
    store.listGenericCarsDescriptions = {fire};
  }
  AutoBonusCarSelect& Tile() {
    // Each call makes another tile, so nothing a previous row set can hide a missing update.
    eng::GameObject* tile = world.Instantiate(eng::Template{"AutoBonusCarSelect"});
    EXPECT_TRUE(tile);
    return *tile->GetComponent<AutoBonusCarSelect>();
  }
  static CarUserDetail Car(int id, int star, int durability) {
    CarUserDetail car;
    car.car_id = id;
    car.star = star;
    car.durability = durability;
    return car;
  }
  // Each holder's icon: "" hidden, else its picture.
  static std::vector<std::string> Icons(const AutoBonusCarSelect& tile) {
    std::vector<std::string> icons;
    eng::Transform& row = tile.Stars->transform();
    for (int i = 0; i < row.childCount(); ++i) {
      // The icon is the first child of its holder. A hidden one reads as "" whatever sprite it
      // still carries.
      eng::GameObject& icon = row.GetChild(i)->GetChild(0)->gameObject();
      icons.push_back(icon.activeSelf() ? icon.GetComponent<eng::ui::Image>()->sprite().name : "");
    }
    return icons;
  }
};

TEST_F(AutoBonusCarSelectTest, StarsLightSilverThenTurnGoldFromTheLeft) {
  const std::string s = "star_silver", g = "star_gold";
  // Up to five stars light silver icons from the left; beyond five, each extra star turns one
  // gold, so 7 gives 7 - 5 = 2 gold and 3 silver. A negative count shows none, and a huge one
  // stops at five gold.
  const struct {
    int star;
    std::vector<std::string> icons;
  } rows[] = {
      {0, {"", "", "", "", ""}}, {-3, {"", "", "", "", ""}}, {3, {s, s, s, "", ""}},
      {7, {g, g, s, s, s}},      {10, {g, g, g, g, g}},      {2000000000, {g, g, g, g, g}},
  };
  for (const auto& row : rows) {
    AutoBonusCarSelect& tile = Tile();
    tile.SetData(2, row.star, false);
    EXPECT_EQ(Icons(tile), row.icons) << row.star << " stars";
  }
}

TEST_F(AutoBonusCarSelectTest, PictureAndNameByCarIdWithinTheTables) {
  const struct {
    int id;
    const char *picture, *name;
  } rows[] = {{2, "car_2", "FIRE BOLT"}, {16, "car_16", ""}, {0, "car_1", ""}, {99, "car_1", ""}};
  // Picture and name are looked up separately: 16 has a picture but no description, so its name is
  // empty, while 0 and 99 fall back to the first car's picture.
  for (const auto& row : rows) {
    AutoBonusCarSelect& tile = Tile();
    tile.SetData(row.id, 1, false);
    EXPECT_EQ(tile.imgCar->sprite().name, row.picture) << row.id;
    EXPECT_EQ(tile.txtName->text(), row.name) << row.id;
  }
}

TEST_F(AutoBonusCarSelectTest, InitDataTagsTheTileAndKeepsTheCarWhileItemCarDrawsOnly) {
  AutoBonusCarSelect& tile = Tile();
  tile.InitInfor(Car(2, 3, 80));
  EXPECT_EQ(tile.gameObject().GetComponent<CarID>()->carID, 2);
  EXPECT_EQ(tile.carDetail.car_id, 2);
  EXPECT_EQ(tile.carDetail.durability, 80);
  EXPECT_TRUE(tile.Stars->activeSelf());

  // Drawing another car changes the picture alone; the tag and the stored detail must still say
  // car 2.
  tile.InitItemCar(5, 1);
  EXPECT_EQ(tile.imgCar->sprite().name, "car_5");
  EXPECT_EQ(tile.gameObject().GetComponent<CarID>()->carID, 2);
  EXPECT_EQ(tile.carDetail.car_id, 2);
}

TEST_F(AutoBonusCarSelectTest, TheSelectedMarkIsTheFourthChildAndThePickState) {
  AutoBonusCarSelect& tile = Tile();
  // Compares addresses, so reordering the template's children breaks this even if the mark still
  // works.
  EXPECT_EQ(&tile.transform().GetChild(3)->gameObject(), tile.panelSelected.get());
  EXPECT_FALSE(tile.GetCarLockIn());
  tile.SetSelectedCar(true);
  EXPECT_TRUE(tile.GetCarLockIn());
  tile.SetSelectedCar(false);
  EXPECT_FALSE(tile.GetCarLockIn());
}

TEST_F(AutoBonusCarSelectTest, AvailabilityGarageFirstThenDurabilityThenFree) {
  MenuDataStore& store = *MenuData::_menuData;
  // Results are 0 for a car in a garage slot, 1 for one out of durability and 2 for a free one.
  // Durability 10 is under the limit of 30, yet the slot decides first and gives 0.
  const struct {
    bool garageData;
    int durability;
    int result;
    bool repairMark, duraMark;
  } rows[] = {
      {false, 1, 2, false, false},  // no garage data at all: free
      {true, 10, 0, true, false},   // in a slot and worn: only the in-garage mark
      {true, 90, 0, true, false},
  };
  for (const auto& row : rows) {
    // Clears what the previous row stored, so that a row without garage data really has none.
    store.garageSlots.reset();
    store.garageInfo.reset();
    if (row.garageData) {
      RovarkGenericInfor::GarageSlot slot;
      slot.slot = 1;
      slot.carId = 4;
      store.garageSlots = std::vector{slot};
      store.garageInfo = std::make_shared<RovarkGenericInfor::GarageInfo>();
      store.garageInfo->numberMustFix = 30;
    }
    AutoBonusCarSelect& tile = Tile();
    EXPECT_EQ(tile.SetCarStatus(Car(4, 1, row.durability)), row.result);
    EXPECT_EQ(tile.repairGO->activeSelf(), row.repairMark);
    EXPECT_EQ(tile.outDuraGo->activeSelf(), row.duraMark);
    EXPECT_EQ(tile.gameObject().GetComponent<eng::ui::Button>()->interactable(), row.result == 2);
    EXPECT_EQ(tile.imgCar->material, row.result == 2 ? "" : "ui_grayscale");
  }

  // Not in a slot: below the limit is out of durability, at it is free again
  // (the tile's marks and button come back).
  store.garageInfo = std::make_shared<RovarkGenericInfor::GarageInfo>();
  // The slots from the last row remain and hold only car 4, so car 7 is judged by durability
  // alone.
  store.garageInfo->numberMustFix = 30;
  AutoBonusCarSelect& tile = Tile();
  EXPECT_EQ(tile.SetCarStatus(Car(7, 1, 29)), 1);
  EXPECT_TRUE(tile.outDuraGo->activeSelf());
  EXPECT_FALSE(tile.gameObject().GetComponent<eng::ui::Button>()->interactable());
  // Reuses the tile just disabled, so a status that only switched things off would fail here.
  EXPECT_EQ(tile.SetCarStatus(Car(7, 1, 30)), 2);
  EXPECT_FALSE(tile.outDuraGo->activeSelf());
  EXPECT_TRUE(tile.gameObject().GetComponent<eng::ui::Button>()->interactable());
  EXPECT_EQ(tile.imgCar->material, "");
}

}  // namespace

}  // namespace auto_bonus_car_select_test
