// The offer-rule asset and its kept file: the rules fill the asset by field
// name and the engine's offers by name; the file holds them scrambled, comes
// back in a later run, and a failed or refused save keeps what was held.
#include "shop/condition_data.hpp"

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "common/constant_path.hpp"
#include "common/prefs_keys.hpp"
#include "data/serializer.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "shop/control_package_hidden.hpp"
#include "tests/support/stand_in_server.hpp"

namespace condition_data_test {

namespace {

using Tavlin::Tools::Data::ConditionFile;

std::unique_ptr<eng::World> WorldOn(const std::filesystem::path& dataFolder) {
  auto world = std::make_unique<eng::World>(eng::WorldConfig{.dataFolder = dataFolder});
  world->MakeCurrent();
  return world;
}

// One offer with every gate record written, its login-day gate at `loginDay`.
std::string Offer(const std::string& name, int loginDay, int purchaseId) {
  return R"({"name":")" + name + R"(","condition":{)" +
         R"("winContinues":{"isCheck":true,"lower":1,"upper":4},"loseContinues":{"isCheck":false,"lower":0,"upper":9},)"
         R"("loginDayWithPow":{"isCheck":true,"loginDays":{"day":2,"powDay":30000}},)"
         R"("loginDay":{"isCheck":true,"loginDay":)" +
         std::to_string(loginDay) +
         R"(},"rankUser":{"isCheck":true,"rankUsers":{"rankDay":5,"PowRank":{"lower":100,"upper":90000}}},)"
         R"("necessaryCoin":{"isCheck":true,"typeOperator":1,"numberPercent":50},)"
         R"("necessaryCard":{"isCheck":true,"typeOperator":"Elder","numberPercent":80},)"
         R"("playIOElderTeam":{"isCheck":true,"numberPlay":{"lower":10,"upper":300}},)"
         R"("MVPWin":{"isCheck":true,"rangemvp":{"lower":0,"upper":7}},)"
         R"("forcusCarMax":{"isCheck":true,"indexCarMax":1,"indexCarMin":2,"indexCarSell":7,"starCompare":2},)"
         R"("packageIap":{"isCheck":true,"iaps":{"purchaseId":"501","quantity":2}},)"
         R"("numbersuggestInday":{"isCheck":true,"numberMaxsuggest":3},)"
         R"("intervalSuggest":{"isCheck":true,"intervalMinutes":60}},)"
         R"("solution":{"iapSolutions":[{"name":")" +
         name + R"(","purchaseId":)" + std::to_string(purchaseId) + "}]}}";
}

std::string Rules(const std::vector<std::string>& offers, int interval = 5) {
  std::string list;
  for (const auto& offer : offers) list += (list.empty() ? "" : ",") + offer;
  return R"({"commonIntervalMinutes":)" + std::to_string(interval) +
         R"(,"suggestPopupDelay":1.5,"numberAllsuggestInday":{"isCheck":true,"numberMaxsuggest":3,)"
         R"("listsuggestCheck":["starter","gems"]},"listSuggest":[)" +
         list + "]}";
}

TEST(ConditionData, RulesFillEveryRecordByName) {
  const std::filesystem::path data = cbtest::MakeTempDir("condition-data");
  auto world = WorldOn(data);
  ConditionData rules;
  rules.SaveContent(Rules({Offer("starter", 3, 501)}, 7));
  EXPECT_EQ(rules.commonIntervalMinutes, 7);
  EXPECT_FLOAT_EQ(rules.suggestPopupDelay, 1.5f);
  EXPECT_TRUE(rules.numberAllsuggestInday.isCheck);
  EXPECT_EQ(rules.numberAllsuggestInday.listsuggestCheck, (std::vector<std::string>{"starter", "gems"}));
  ASSERT_EQ(rules.listSuggest.size(), 1u);
  const Condition& c = rules.listSuggest[0].condition;
  EXPECT_TRUE(c.winContinues.isCheck);
  EXPECT_EQ(c.winContinues.upper, 4);
  EXPECT_FALSE(c.loseContinues.isCheck);
  EXPECT_EQ(c.loginDayWithPow.loginDays.powDay, 30000);
  EXPECT_EQ(c.loginDay.loginDay, 3);
  EXPECT_EQ(c.rankUser.rankUsers.PowRank.upper, 90000);
  EXPECT_EQ(c.necessaryCoin.typeOperator, RelationalOperator::Less);
  EXPECT_EQ(c.necessaryCard.typeOperator, RelationalOperator::Elder) << "the operator by name";
  EXPECT_EQ(c.playIOElderTeam.numberPlay.lower, 10);
  EXPECT_EQ(c.MVPWin.rangemvp.upper, 7);
  EXPECT_EQ(c.forcusCarMax.indexCarSell, 7);
  EXPECT_EQ(c.packageIap.iaps.purchaseId, "501");
  EXPECT_EQ(c.numbersuggestInday.numberMaxsuggest, 3);
  EXPECT_EQ(c.intervalSuggest.intervalMinutes, 60);
  ASSERT_EQ(rules.listSuggest[0].solution.iapSolutions.size(), 1u);
  EXPECT_EQ(rules.listSuggest[0].solution.iapSolutions[0].purchaseId, 501);

  // A later text fills only the keys it holds.
  rules.SaveContent(R"({"commonIntervalMinutes":9})");
  EXPECT_EQ(rules.commonIntervalMinutes, 9);
  EXPECT_FLOAT_EQ(rules.suggestPopupDelay, 1.5f);
  EXPECT_EQ(rules.listSuggest.size(), 1u);
}

// A few kilobytes of rules come back in a later run: the same asset content
// and the same offers by name, from a file that does not hold them in the clear.
TEST(ConditionData, SavedRulesComeBackInALaterRunFromAScrambledFile) {
  const std::filesystem::path data = cbtest::MakeTempDir("condition-data");
  std::vector<std::string> offers;
  for (int i = 0; i < 12; ++i) offers.push_back(Offer("offer_é" + std::to_string(i), i, 500 + i));
  const std::string text = Rules(offers);
  ASSERT_GT(text.size(), 4000u);
  {
    auto world = WorldOn(data);
    ConditionData::Asset()->SaveContent(text);
    EXPECT_EQ(ControlPackageHidden::dicSuggest->size(), 12u);
    const auto kept = ConditionFile::Read(ConditionData::FilePath());
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->find("offer_"), std::string::npos) << "the file holds the rules scrambled";
    EXPECT_EQ(ConditionData::Asset()->EncryptDecrypt(*kept), text);
    EXPECT_EQ(ConditionData::FilePath().parent_path().string() + "/", ConstantPath::dataGameConditionsDirectory());
  }
  auto world = WorldOn(data);
  ConditionData& rules = *ConditionData::Asset();
  EXPECT_TRUE(ControlPackageHidden::dicSuggest->empty());
  ASSERT_TRUE(rules.AddDataSuggest());
  EXPECT_EQ(rules.content(), text);
  ASSERT_EQ(rules.listSuggest.size(), 12u);
  EXPECT_EQ(rules.listSuggest[11].condition.loginDay.loginDay, 11);
  ASSERT_EQ(ControlPackageHidden::dicSuggest->size(), 12u);
  EXPECT_EQ(ControlPackageHidden::dicSuggest->at("offer_é4").solution.iapSolutions[0].purchaseId, 504);
}

// Without a file the asset's own content fills the offers; the answer says
// that nothing was loaded, so the caller downloads.
TEST(ConditionData, WithoutAFileTheAssetsOwnContentIsUsed) {
  const std::filesystem::path data = cbtest::MakeTempDir("condition-data");
  auto world = WorldOn(data);
  ConditionData rules;
  rules.listSuggest.push_back(Suggest{.name = "built_in"});
  EXPECT_FALSE(rules.AddDataSuggest());
  EXPECT_EQ(ControlPackageHidden::dicSuggest->count("built_in"), 1u);
}

TEST(ConditionData, AShorterTextOverALongerOneReadsBackShort) {
  const std::filesystem::path data = cbtest::MakeTempDir("condition-data");
  auto world = WorldOn(data);
  ConditionData rules;
  rules.SaveContent(Rules({Offer("a", 1, 1), Offer("b", 2, 2), Offer("c", 3, 3)}));
  const std::string shorter = Rules({Offer("d", 4, 4)});
  rules.SaveContent(shorter);
  ConditionData again;
  ASSERT_TRUE(again.AddDataSuggest());
  EXPECT_EQ(again.content(), shorter);
  ASSERT_EQ(again.listSuggest.size(), 1u);
  EXPECT_EQ(again.listSuggest[0].name, "d");
}

// A name keeps the definition first added in the run; a new name is added.
TEST(ConditionData, AReloadAddsNewNamesAndKeepsKnownDefinitions) {
  const std::filesystem::path data = cbtest::MakeTempDir("condition-data");
  auto world = WorldOn(data);
  ConditionData rules;
  rules.SaveContent(Rules({Offer("starter", 3, 501)}));
  rules.SaveContent(Rules({Offer("starter", 9, 777), Offer("starter_renamed", 3, 501)}));
  const auto& offers = *ControlPackageHidden::dicSuggest;
  ASSERT_EQ(offers.size(), 2u);
  EXPECT_EQ(offers.at("starter").condition.loginDay.loginDay, 3);
  EXPECT_EQ(offers.at("starter").solution.iapSolutions[0].purchaseId, 501);
  EXPECT_EQ(offers.at("starter_renamed").solution.iapSolutions[0].purchaseId, 501);
}

// On a new day every offer's daily counter starts again at 0; later loads of
// the same day keep the counters.
TEST(ConditionData, ANewDayZeroesTheDailyCountersOnce) {
  const std::filesystem::path data = cbtest::MakeTempDir("condition-data");
  auto world = WorldOn(data);
  ConditionData rules;
  rules.SaveContent(Rules({Offer("a", 1, 1), Offer("b", 2, 2)}));
  PrefsKeys::SetNumberSuggestInDay("a", 2);
  PrefsKeys::SetNumberSuggestInDay("b", 5);
  ASSERT_TRUE(rules.AddDataSuggest());
  EXPECT_EQ(PrefsKeys::GetNumberSuggestInDay("a"), 2) << "the same day";
  eng::PlayerPrefs::SetString(std::string(PrefsKeys::Key_Time_Old) + "_condition_data", "01-01-2001");
  ASSERT_TRUE(rules.AddDataSuggest());
  EXPECT_EQ(PrefsKeys::GetNumberSuggestInDay("a"), 0);
  EXPECT_EQ(PrefsKeys::GetNumberSuggestInDay("b"), 0);
}

// The scramble undoes itself for any text and follows the key setting.
TEST(ConditionData, TheScrambleUndoesItselfWithTheSetKey) {
  const std::filesystem::path data = cbtest::MakeTempDir("condition-data");
  auto world = WorldOn(data);
  ConditionData rules;
  const std::string text = std::string("{\"name\":\"ü€𝄞\"}") + std::string(1, '\0') + "\x7f";
  const std::string shipped = rules.EncryptDecrypt(text);
  EXPECT_NE(shipped, text);
  EXPECT_EQ(rules.EncryptDecrypt(shipped), text);
  world->app().settings.Set("offer_rules_key", 7);
  EXPECT_NE(rules.EncryptDecrypt(text), shipped);
  EXPECT_EQ(rules.EncryptDecrypt(rules.EncryptDecrypt(text)), text);
}

// A damaged file, a save that cannot be written and a download that is no
// JSON object each keep the rules held before.
TEST(ConditionData, FailuresKeepTheHeldRules) {
  const std::filesystem::path data = cbtest::MakeTempDir("condition-data");
  auto world = WorldOn(data);
  ConditionData rules;
  const std::string old = Rules({Offer("old", 1, 1)});
  rules.SaveContent(old);
  const auto keptBytes = std::filesystem::file_size(rules.Path());

  EXPECT_THROW(rules.SaveContent("<html>502</html>"), std::invalid_argument);
  EXPECT_THROW(rules.SaveContent("[1,2]"), std::invalid_argument);
  EXPECT_EQ(rules.content(), old);
  EXPECT_EQ(std::filesystem::file_size(rules.Path()), keptBytes) << "the kept file is not replaced";

  std::filesystem::resize_file(rules.Path(), keptBytes / 2);
  EXPECT_FALSE(rules.AddDataSuggest());
  EXPECT_EQ(rules.content(), old);
  ASSERT_EQ(rules.listSuggest.size(), 1u);

  // The folder of the file is taken by a plain file: nothing can be written.
  std::filesystem::remove_all(ConstantPath::dataGameConditionsDirectory());
  std::ofstream(std::filesystem::path(ConstantPath::dataGameConditionsDirectory()).parent_path()) << "x";
  try {
    rules.SaveContent(Rules({Offer("new", 1, 1)}));
    ADD_FAILURE() << "a save that cannot be written throws";
  } catch (const std::runtime_error& failure) {
    // The message says why, not only where.
    const std::string what = failure.what();
    EXPECT_NE(what.find("condition.axc: "), std::string::npos) << what;
    EXPECT_GT(what.size(), what.find("condition.axc: ") + 15) << what;
  }
  EXPECT_EQ(rules.content(), old);
  EXPECT_EQ(rules.listSuggest[0].name, "old");
  EXPECT_EQ(ControlPackageHidden::dicSuggest->count("new"), 0u);
}

// An asset whose name lacks "Condition Data" keeps its file under the bare name.
TEST(ConditionData, TheFolderFollowsTheAssetsName) {
  const std::filesystem::path data = cbtest::MakeTempDir("condition-data");
  auto world = WorldOn(data);
  ConditionData rules;
  EXPECT_EQ(rules.Path(), std::filesystem::path(ConstantPath::dataGameConditionsDirectory()) / "condition.axc");
  rules.name = "Other Rules";
  EXPECT_EQ(rules.Path(), std::filesystem::path("condition.axc"));
}

}  // namespace

}  // namespace condition_data_test
