// The offer-rule store on the device: saved rules come back in a new run; a
// save that cannot be written throws and keeps the rules held before.
#include "app/condition_data.hpp"

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "common/constant_path.hpp"
#include "engine/core/world.hpp"
#include "tests/support/stand_in_server.hpp"

namespace {

std::unique_ptr<eng::World> WorldOn(const std::filesystem::path& dataFolder) {
  auto world = std::make_unique<eng::World>(eng::WorldConfig{.dataFolder = dataFolder});
  world->MakeCurrent();
  return world;
}

TEST(ConditionData, SavedRulesLoadInALaterRunAndAMissingFileKeepsTheHeldOnes) {
  const std::filesystem::path data = cbtest::MakeTempDir("condition-data");
  {
    auto world = WorldOn(data);
    ConditionData rules;
    EXPECT_FALSE(rules.AddDataSuggest());  // nothing saved yet
    rules.SaveContent(R"({"listSuggest":[]})");
    EXPECT_EQ(rules.content(), R"({"listSuggest":[]})");
  }
  auto world = WorldOn(data);
  ConditionData rules;
  ASSERT_TRUE(rules.AddDataSuggest());
  EXPECT_EQ(rules.content(), R"({"listSuggest":[]})");

  std::filesystem::remove(ConditionData::FilePath());
  EXPECT_FALSE(rules.AddDataSuggest());
  EXPECT_EQ(rules.content(), R"({"listSuggest":[]})");
}

TEST(ConditionData, AFailedSaveThrowsAndKeepsTheHeldRules) {
  const std::filesystem::path data = cbtest::MakeTempDir("condition-data");
  auto world = WorldOn(data);
  ConditionData rules;
  rules.SaveContent("old rules");
  // The folder of the file is taken by a plain file: nothing can be written.
  std::filesystem::remove_all(ConstantPath::dataGameConditionsDirectory());
  std::ofstream(std::filesystem::path(ConstantPath::dataGameConditionsDirectory()).parent_path()) << "x";
  try {
    rules.SaveContent("new rules");
    ADD_FAILURE() << "a save that cannot be written throws";
  } catch (const std::runtime_error& failure) {
    // The message says why, not only where.
    const std::string what = failure.what();
    EXPECT_NE(what.find("condition.axc: "), std::string::npos) << what;
    EXPECT_GT(what.size(), what.find("condition.axc: ") + 15) << what;
  }
  EXPECT_EQ(rules.content(), "old rules");
}

}  // namespace
