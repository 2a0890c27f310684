#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "data/menu/menu_data.hpp"
#include "menu/setting_profile.hpp"
#include "menu/ui_control.hpp"
#include "net/netwowk_data.hpp"
#include "tests/support/screens.hpp"

namespace car_catalogue_test {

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
  bool MenuFilled() { return cbtest::TextAt(world, "CanvasMenu/CanvasMainMenu/TopBar/TxtUserName") == "ANN"; }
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

TEST_F(CarCatalogueTest, FilesThatAreNoCatalogueAreRefusedAndKeepTheLoadedOne) {
  ASSERT_TRUE(ui->LoadingGenericCarsProfiles(Write(R"({"version": 3, "profile": [{"car_id": 4, "skill_id": ""}]})")));
  eng::Log::SetEnabled(false);
  for (const char* text : {"", "   \n", "{not json", "[1,2", "[1,2]", "\"text\"", "42"}) {
    EXPECT_FALSE(ui->LoadingGenericCarsProfiles(Write(text))) << text;
  }
  EXPECT_FALSE(ui->LoadingGenericCarsProfiles("/nonexistent/car_profile.json"));
  eng::Log::SetEnabled(true);
  ASSERT_EQ(Cars().size(), 1u);
  EXPECT_EQ(Cars()[0].car_id, 4);
  EXPECT_FLOAT_EQ(ui->GameVersion, 3.0f);
}

// A second decoding replaces the lists: a re-login never doubles the catalogue.
TEST_F(CarCatalogueTest, DecodingAgainReplacesTheCarsAndClasses) {
  const std::string two = R"({"profile": [{"car_id": 1, "skill_id": ""}, {"car_id": 2, "skill_id": ""}],
    "cars_classes": [{"language_id": 1, "class_id": 1, "class_name": "Tank"}]})";
  for (int visit = 0; visit < 3; ++visit) ASSERT_TRUE(ui->LoadingGenericCarsProfiles(Write(two)));
  EXPECT_EQ(Cars().size(), 2u);
  EXPECT_EQ(MenuData::_menuData->listGenericCarsClasses.size(), 1u);
  ASSERT_TRUE(ui->LoadingGenericCarsProfiles(Write(R"({"profile": [{"car_id": 9, "skill_id": ""}]})")));
  ASSERT_EQ(Cars().size(), 1u);
  EXPECT_EQ(Cars()[0].car_id, 9);
  EXPECT_TRUE(MenuData::_menuData->listGenericCarsClasses.empty());
}

// Values of the wrong type read as the reader's rules say (mostly 0), and
// each refused key is logged once, however many entries carry it.
TEST_F(CarCatalogueTest, WrongTypesDecodeWhatTheyCanAndAreLoggedOncePerKey) {
  std::vector<std::string> warnings;
  eng::Log::SetSink([&](eng::LogLevel level, std::string_view text) {
    if (level == eng::LogLevel::Warning) warnings.emplace_back(text);
  });
  const bool decoded = ui->LoadingGenericCarsProfiles(Write(R"({"version": "new", "skill": 5,
    "profile": [{"car_id": "3", "hp": "lots", "def": [1], "skill_id": "1"},
                {"car_id": 4, "hp": {"v": 2}, "def": "0.25", "skill_id": [1, 2]}, 7],
    "cars_classes": [{"language_id": 1, "class_id": true, "class_name": {"en": "Tank"}}]})"));
  eng::Log::SetSink({});
  ASSERT_TRUE(decoded);
  ASSERT_EQ(Cars().size(), 2u);
  EXPECT_EQ(Cars()[0].car_id, 3);  // a text holding a number is a number
  EXPECT_EQ(Cars()[0].profile->hp, 0);
  EXPECT_FLOAT_EQ(Cars()[1].profile->def, 0.25f);  // a text holding a number too
  EXPECT_TRUE(Cars()[0].skills->empty());
  EXPECT_FLOAT_EQ(ui->GameVersion, 0.0f);

  std::vector<std::string> refused;
  for (const auto& line : warnings)
    if (line.rfind("car_profile.json: wrong type for ", 0) == 0)
      refused.push_back(line.substr(33, line.find(", read as") - 33));
  const std::vector<std::string> expected = {"\"version\" (1x)",
                                             "\"skill (not a list)\" (1x)",
                                             "\"profile.hp\" (2x)",
                                             "\"profile.def\" (1x)",
                                             "\"profile.skill_id\" (1x)",
                                             "\"cars_classes.class_id\" (1x)",
                                             "\"cars_classes.class_name\" (1x)"};
  EXPECT_EQ(refused, expected);
  EXPECT_NE(std::find(warnings.begin(), warnings.end(), "car_profile.json: profile entry skipped: not an object (1x)"),
            warnings.end());
}

// Entries that name no car are skipped and counted in one warning per reason;
// the cars around them decode.
TEST_F(CarCatalogueTest, EntriesThatAreNotObjectsOrHaveNoUsableCarIdAreSkipped) {
  std::vector<std::string> warnings;
  eng::Log::SetSink([&](eng::LogLevel level, std::string_view text) {
    if (level == eng::LogLevel::Warning) warnings.emplace_back(text);
  });
  const bool decoded = ui->LoadingGenericCarsProfiles(Write(R"({"profile": [{"car_id": "abc"}, {"car_id": null},
    5, "x", {"hp": 3}, {"car_id": 0}, {"car_id": 2}, [1], {"car_id": "6"}]})"));
  eng::Log::SetSink({});
  ASSERT_TRUE(decoded);
  ASSERT_EQ(Cars().size(), 2u);
  EXPECT_EQ(Cars()[0].car_id, 2);
  EXPECT_EQ(Cars()[1].car_id, 6);
  const std::vector<std::string> expected = {"car_profile.json: profile entry skipped: not an object (3x)",
                                             "car_profile.json: profile entry skipped: no usable \"car_id\" (4x)"};
  EXPECT_EQ(warnings, expected);
}

// The skill list of a car is its "skill_id" text split at commas and joined
// with the pool by id; pieces that are empty, unparsable or unknown are
// skipped, repeats kept. An entry without "skill_id" gets no skills and the
// entries after it still decode.
TEST_F(CarCatalogueTest, SkillIdTextsJoinThePoolPieceByPiece) {
  struct Case {
    const char* entry;  // the "skill_id" member of the profile entry, or none
    std::vector<int> skills;
  } cases[] = {
      {R"("skill_id": "3,,x,7",)", {3, 7}},
      {R"("skill_id": "5,5",)", {5, 5}},
      {R"("skill_id": "7,42,3",)", {7, 3}},  // 42 is not in the pool
      {R"("skill_id": " 3 , 7",)", {3, 7}},
      {R"("skill_id": "",)", {}},
      {"", {}},  // no "skill_id" at all
  };
  std::string profiles;
  for (std::size_t i = 0; i < std::size(cases); ++i)
    profiles += (i ? ", " : "") + std::string("{") + cases[i].entry + R"("car_id": )" + std::to_string(i + 1) + "}";
  const std::string file = R"({"skill": [{"skill_id": 3, "dame": 30}, {"skill_id": 5}, {"skill_id": 7, "dame": 70}],
    "profile": [)" + profiles +
                           R"(],
    "cars_classes": [{"language_id": 1, "class_id": 2, "class_name": "Tank"}]})";
  ASSERT_TRUE(ui->LoadingGenericCarsProfiles(Write(file)));
  ASSERT_EQ(Cars().size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].entry);
    EXPECT_EQ(Cars()[i].car_id, int(i + 1));
    std::vector<int> ids;
    for (const auto& skill : *Cars()[i].skills) ids.push_back(skill.skill_id);
    EXPECT_EQ(ids, cases[i].skills);
  }
  EXPECT_EQ(MenuData::_menuData->listGenericCarsClasses.size(), 1u);  // decoding went on past the entry without ids
  EXPECT_TRUE(MenuFilled());
}

// A file that is not JSON changes nothing and says so in the log.
TEST_F(CarCatalogueTest, TextThatIsNotJsonIsLoggedAndChangesNothing) {
  ASSERT_TRUE(ui->LoadingGenericCarsProfiles(Write(R"({"profile": [{"car_id": 8, "skill_id": ""}]})")));
  std::vector<std::string> errors;
  eng::Log::SetSink([&](eng::LogLevel level, std::string_view text) {
    if (level == eng::LogLevel::Error) errors.emplace_back(text);
  });
  const bool decoded = ui->LoadingGenericCarsProfiles(Write("<html>502 Bad Gateway</html>"));
  eng::Log::SetSink({});
  EXPECT_FALSE(decoded);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("not a JSON object"), std::string::npos) << errors[0];
  ASSERT_EQ(Cars().size(), 1u);
  EXPECT_EQ(Cars()[0].car_id, 8);
}

// The shipped texts name every car in both languages, four skills each, in
// the order of the car ids; a language the file lacks gives no texts.
TEST_F(CarCatalogueTest, ShippedDescriptionsCoverEveryCarInBothLanguages) {
  const std::vector<int> ids = {1, 2, 3, 4, 5, 6, 9, 11, 12, 13, 16};
  world.app().contentPath = CB_CONTENT_DIR;
  world.MakeCurrent();
  for (const char* code : {"en", "vi"}) {
    SCOPED_TRACE(code);
    *SettingProfile::languageCode = code;
    ui->LoadingGenericCarsDescription();
    const auto& texts = MenuData::_menuData->listGenericCarsDescriptions;
    ASSERT_EQ(texts.size(), ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
      EXPECT_EQ(texts[i].car_id, ids[i]);
      EXPECT_FALSE(texts[i].name.value_or("").empty());
      EXPECT_FALSE(texts[i].car_description.value_or("").empty());
      ASSERT_EQ(texts[i].skills->size(), 4u);
      for (const auto& skill : *texts[i].skills) EXPECT_FALSE(skill.description.value_or("").empty());
    }
  }
  EXPECT_EQ(MenuData::_menuData->listGenericCarsDescriptions.front().skills->front().name,
            std::optional<std::string>("Phát Bắn Lửa"));
  *SettingProfile::languageCode = "fr";
  ui->LoadingGenericCarsDescription();
  EXPECT_TRUE(MenuData::_menuData->listGenericCarsDescriptions.empty());
  *SettingProfile::languageCode = "en";
}

}  // namespace car_catalogue_test
