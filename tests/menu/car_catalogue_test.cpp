#include <gtest/gtest.h>

#include <fstream>

#include "data/menu/menu_data.hpp"
#include "menu/ui_control.hpp"
#include "net/netwowk_data.hpp"
#include "tests/support/screens.hpp"

namespace {
struct CarCatalogueTest : ::testing::Test {
  eng::World world;
  UIcontrol* ui = nullptr;
  void SetUp() override {
    cbtest::AddScreen(world, "menu/ui_control.json");
    ui = UIcontrol::_uiControl.get();
    ASSERT_TRUE(ui);
    NetwowkData::userName = "ann";
    world.CreateObject("MenuData")->AddComponent<MenuData>();  // a fresh store for this visit
    eng::Log::SetEnabled(false);
    world.Step(0.016f);
    eng::Log::SetEnabled(true);
  }
  std::string Write(const std::string& text) {
    auto path = (world.app().persistentDataPath / "car_profile.json").string();
    std::ofstream(path, std::ios::trunc) << text;
    return path;
  }
  const auto& Cars() { return MenuData::_menuData->listGenericCarsDetails; }
  // A decoded catalogue fills the menu: the top bar shows the user's name.
  bool MenuFilled() { return cbtest::TextAt(world, "CanvasMenu/TopBar/TxtUserName") == "ANN"; }
};
}  // namespace

TEST_F(CarCatalogueTest, SkillsJoinByIdRangeReadsRankAndBadPiecesAreSkipped) {
  ui->LoadingGenericCarsProfiles(Write(R"({"version": 2.5,
    "skill": [{"skill_id": 101, "dame": 40.9, "rank": "7.5"}, {"skill_id": 102, "stun_time": 1.5}],
    "profile": [{"car_id": 1, "hp": 900, "rank": 6, "armor_break": 0.25, "skill_id": "102,x,101,-3,999,102"}],
    "cars_classes": [{"language_id": 2, "class_id": 1, "class_name": "Shooter"}]})"));
  ASSERT_EQ(Cars().size(), 1u);
  const auto& car = Cars()[0];
  EXPECT_FLOAT_EQ(ui->GameVersion, 2.5f);
  EXPECT_EQ(car.profile->hp, 900);
  EXPECT_FLOAT_EQ(car.profile->range, 6.0f);
  EXPECT_FLOAT_EQ(car.profile->armorBreak, 0.25f);
  ASSERT_EQ(car.skills->size(), 3u);  // 102, 101, 102: unknown, negative and unparsable pieces skipped
  EXPECT_EQ((*car.skills)[0].skill_id, 102);
  EXPECT_EQ((*car.skills)[1].dame, 40);  // truncated toward zero
  EXPECT_FLOAT_EQ((*car.skills)[1].range, 7.5f);
  EXPECT_EQ(MenuData::_menuData->listGenericCarsClasses.at(0).className, std::optional<std::string>("Shooter"));
  EXPECT_TRUE(MenuFilled());

  // The catalogue of a later login replaces this one.
  ui->LoadingGenericCarsProfiles(Write(R"({"profile": [{"car_id": 4}, {"car_id": 5}], "cars_classes": []})"));
  ASSERT_EQ(Cars().size(), 2u);
  EXPECT_EQ(Cars()[0].car_id, 4);
  EXPECT_TRUE(MenuData::_menuData->listGenericCarsClasses.empty());
}

TEST_F(CarCatalogueTest, EmptyOrBrokenFilesChangeNothing) {
  eng::Log::SetEnabled(false);
  for (const char* text : {"", "   \n", "{not json", "[1,2"}) {
    ui->LoadingGenericCarsProfiles(Write(text));
  }
  ui->LoadingGenericCarsProfiles("/nonexistent/car_profile.json");
  eng::Log::SetEnabled(true);
  EXPECT_TRUE(Cars().empty());
  EXPECT_FALSE(MenuFilled());
  // Wrong shapes decode what they can.
  ui->LoadingGenericCarsProfiles(Write(R"({"skill": 5, "profile": [{"car_id": "3"}, 7]})"));
  ASSERT_EQ(Cars().size(), 2u);
  EXPECT_EQ(Cars()[0].car_id, 3);
  EXPECT_TRUE(Cars()[0].skills->empty());
}
