// The start-up controller's pure pieces: the car-id name tables, the language
// pick, the asset list decoding and the tip shuffle.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "app/download_asset.hpp"
#include "engine/core/world.hpp"

namespace download_asset_test {

namespace {

// Car and bot names are read from tables in step with each other, so one id gives the same suffix
// in both. Ids 1 and 19 are the two ends that still name an entry of their own. 20 and 99 lie
// above the range, 0 and -5 below it, and each of them falls back to the Fire pair.
TEST(DownLoadAssetNames, CarIdsNameTheirEntryAndOutOfRangeIdsTheFirst) {
  const struct {
    int id;
    const char* car;
    const char* bot;
  } cases[] = {{1, "Car_Fire", "Bot_Fire"},  {19, "Car_Hammer", "Bot_Hammer"}, {20, "Car_Fire", "Bot_Fire"},
               {99, "Car_Fire", "Bot_Fire"}, {0, "Car_Fire", "Bot_Fire"},      {-5, "Car_Fire", "Bot_Fire"}};
  for (const auto& c : cases) {
    EXPECT_EQ(DownLoadAsset::getNameCarPlay(c.id), c.car) << c.id;
    EXPECT_EQ(DownLoadAsset::getNameBot(c.id), c.bot) << c.id;
  }
}

// The first argument is the stored index and the second the device language. Zero is a stored
// choice like any other, so (0, "English") stays 0. Only a negative index lets the device language
// decide: -1 gives 0 for Vietnamese and 1 for English.
TEST(DownLoadAssetLanguage, StoredChoiceWinsElseVietnameseIsZero) {
  EXPECT_EQ(DownLoadAsset::PickLanguage(0, "English"), 0);
  EXPECT_EQ(DownLoadAsset::PickLanguage(3, "Vietnamese"), 3);
  EXPECT_EQ(DownLoadAsset::PickLanguage(-1, "Vietnamese"), 0);
  EXPECT_EQ(DownLoadAsset::PickLanguage(-1, "English"), 1);
}

class DownLoadAssetWorld : public ::testing::Test {
 protected:
  eng::World world;
  // Must stay declared after the world: members are initialized in declaration order, and this one
  // is created in that world, which owns it.
  DownLoadAsset* controller = world.CreateObject("DownLoadAsset")->AddComponent<DownLoadAsset>();
};

TEST_F(DownLoadAssetWorld, UnreadableOrEmptyListsKeepThePreviousList) {
  // The second entry has a number as its name and neither url nor version. It still counts as an
  // entry, which gives the size of 2 that the refused texts below must leave unchanged.
  ASSERT_TRUE(controller->DecodeDataAsset(R"([{"name":"modelbox","url":"http://x/b","version":3},{"name":5}])"));
  ASSERT_EQ(controller->listAsset.size(), 2u);
  EXPECT_EQ(controller->listAsset[0].url(), "http://x/b");
  EXPECT_EQ(controller->listAsset[0].version(), 3);
  EXPECT_EQ(controller->listAsset[1].name(), "5") << "read as the reply reader reads text: a number as its digits";
  EXPECT_EQ(controller->listAsset[1].url(), "") << "an absent field reads as empty";
  EXPECT_EQ(controller->listAsset[1].version(), 0);
  // Both kinds of refusal are covered: text that does not parse, such as the cut-off "[1,", and
  // text that parses but holds no entries, such as "[]", "{}" and "null".
  for (const char* bad : {"", "[]", "not json", "{}", "null", "[1,"}) {
    EXPECT_FALSE(controller->DecodeDataAsset(bad)) << bad;
    EXPECT_EQ(controller->listAsset.size(), 2u) << bad;
  }
  controller->LoadAsset("garbage");
  EXPECT_FALSE(controller->downloading()) << "an unreadable list starts no download";
}

TEST_F(DownLoadAssetWorld, TipsAreEachDefaultKeyOnceInShuffledOrder) {
  bool sawOtherOrder = false;
  std::vector<std::string> first;
  // Four keys have 24 orders, so with a fair shuffle the chance that 19 later runs all repeat the
  // first order is negligible. The sort works on a copy, which leaves the controller's own order
  // intact for the comparison.
  for (int run = 0; run < 20; ++run) {
    controller->ShuffleTips();
    auto sorted = controller->listKeyTips;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{"keyTip1", "keyTip2", "keyTip3", "keyTip4"}));
    if (run == 0) first = controller->listKeyTips;
    sawOtherOrder |= controller->listKeyTips != first;
  }
  EXPECT_TRUE(sawOtherOrder);
}

TEST_F(DownLoadAssetWorld, TipTextsOfTheShippedFileAndATooDeepFileGivesNor) {
  const std::filesystem::path content = world.app().persistentDataPath / "content";
  // The folder has to exist before the first write, because an ofstream creates the file but not
  // its directories.
  std::filesystem::create_directories(content / "JsonConfig");
  world.app().contentPath = content;
  // The temporary stream closes at the end of the statement, so the text is on disk before TipText
  // is called. Opening it again truncates the file, so a second write replaces the first.
  const auto write = [&](const std::string& text) { std::ofstream(content / "JsonConfig/localizedText.json") << text; };
  write(R"({"languages": [{"items": [{"key": "keyTip1", "value": "vi"}]},
                          {"items": [{"key": "keyTip1", "value": "en"}, {"value": "no key"}]}]})");
  // Index 1 selects the second language block, hence "en" and not "vi". The item without a key
  // does not disturb the lookup, and keyTip2, which no item has, reads as "nor".
  controller->indexLanguage = 1;
  EXPECT_EQ(controller->TipText("keyTip1"), "en");
  EXPECT_EQ(controller->TipText("keyTip2"), "nor");

  // The brackets balance, so this is well-formed JSON and only its depth of 100,000 arrays can get
  // it refused. keyTip1 stands before the deep part, so "nor" below shows that the whole file is
  // dropped, not just the "x" field.
  write(R"({"languages": [{"items": [{"key": "keyTip1", "value": "vi"}], "x": )" + std::string(100'000, '[') +
        std::string(100'000, ']') + "}]}");
  // A second controller keeps the result independent of whatever the first one holds from the
  // earlier text.
  auto* fresh = world.CreateObject("DownLoadAsset")->AddComponent<DownLoadAsset>();
  fresh->indexLanguage = 0;
  EXPECT_EQ(fresh->TipText("keyTip1"), "nor");
}

}  // namespace

}  // namespace download_asset_test
