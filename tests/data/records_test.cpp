// The records whose constructors or defaults carry a rule: bot keys and death
// counters, member car lists parsed from text, the rank default of 1, the
// empty-not-null texts and lists, and the id-list text.
#include "data/records/records.hpp"
#include "data/text/id_list.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace records_test {

namespace {

using BotInfor::BotCar;
using BotInfor::PlayerBot;
using RovarkGenericInfor::UserTeamStatusInfor;

// The key text is "BotID", then the team, then the id, each number in plain decimal: team 0 with
// id 70 gives "BotID070", and a negative team keeps its minus sign. Case lists the team first, but
// the constructor takes the id first and the team fourth, so swapping the two would still compile.
TEST(PlayerBot, KeyIsBotIdThenTeamThenIdWithoutSeparator) {
  struct Case {
    int team, id;
    const char* key;
  };
  for (const Case& c :
       {Case{0, 7, "BotID07"}, Case{0, 70, "BotID070"}, Case{-1, 5, "BotID-15"}, Case{1, 23, "BotID123"}}) {
    PlayerBot bot(c.id, "bot", 2, c.team, std::vector<BotCar>{{1, 1}});
    EXPECT_EQ(bot.ID, c.key);
    EXPECT_EQ(bot.botID, c.id);
  }
}

// The five-argument constructor sizes listDead from the car list, one zero for each car, so three
// cars give {0, 0, 0}. The seven-argument one stores the counters and Order it is handed, which
// lets a bot go on from an earlier state.
TEST(PlayerBot, FiveArgumentsStartEveryCarAliveSevenTakeTheGivenState) {
  PlayerBot fresh(3, "b", 1, 0, std::vector<BotCar>{{1, 2}, {4, 1}, {6, 3}});
  ASSERT_TRUE(fresh.listDead.has_value());
  EXPECT_EQ(*fresh.listDead, (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(fresh.Order, 0);

  PlayerBot resumed(3, "b", 1, 0, std::vector<BotCar>{{1, 2}, {4, 1}}, std::vector<int>{2, 0}, 1);
  EXPECT_EQ(*resumed.listDead, (std::vector<int>{2, 0}));
  EXPECT_EQ(resumed.Order, 1);

  resumed.SetPlayerDataForBot(3, 0, 0, 30);
  EXPECT_EQ(resumed.kill, 3);
  EXPECT_EQ(resumed.score, 30);
}

// Text without any ids, blank or just brackets, leaves carsList absent rather than present and
// empty. Null text, a non-number or an empty element such as in "[4,,9]" makes the constructor
// throw.
TEST(UserTeamStatusInfor, CarListTextIsParsedOrRefused) {
  struct Case {
    rec::Text text;
    rec::List<int> cars;  // expected when it parses
    bool fails;
  };
  const Case cases[] = {
      {"[]", std::nullopt, false},
      {"", std::nullopt, false},
      {"   ", std::nullopt, false},
      {"[ ]", std::nullopt, false},
      {"[4, 9]", std::vector<int>{4, 9}, false},
      {"[5]", std::vector<int>{5}, false},
      {"[4,x]", std::nullopt, true},
      {"[4,,9]", std::nullopt, true},
      {std::nullopt, std::nullopt, true},
  };
  for (const Case& c : cases) {
    // Null text is one of the cases, so the optional is tested before it is dereferenced for the
    // trace label.
    const std::string shown = c.text ? "'" + *c.text + "'" : "null";
    if (c.fails) {
      EXPECT_THROW(UserTeamStatusInfor("u", "n", 1, "avt", true, c.text), std::invalid_argument) << shown;
      continue;
    }
    UserTeamStatusInfor row("u", "n", 1, "avt", true, c.text);
    EXPECT_EQ(row.carsList, c.cars) << shown;
    EXPECT_TRUE(row.isMaster);
    EXPECT_EQ(row.avt, "avt");
  }
  // The overload that takes a ready list parses nothing and leaves avt absent and isMaster false.
  UserTeamStatusInfor ready("u", "n", 2, std::vector<int>{1});
  EXPECT_FALSE(ready.avt.has_value());
  EXPECT_FALSE(ready.isMaster);
}

TEST(Records, DefaultsThatAreNotZero) {
  EXPECT_EQ(UserRankInfor{}.rank, 1);
  EXPECT_EQ(RovarkGenericInfor::UserInfor{}.rank, 1);
  EXPECT_EQ(RovarkGenericInfor::UserTeamInfor{}.rank, 1);
  RovarkGenericInfor::UserTeamInfor given("u", "n", 7, 0, 0, 0, 0, 0, 1, {}, true, "a");
  EXPECT_EQ(given.rank, 7);
  EXPECT_EQ(given.avatarURL, "a");
  EXPECT_TRUE(given.canInvite);

  // These lists start out present, while skins below starts absent; code that tests has_value()
  // depends on the difference.
  EXPECT_TRUE(ItemHistoryInfor{}.listCarPlay.has_value());
  EXPECT_TRUE(RovarkGenericInfor::BoxRewardDetail{}.listRewards.has_value());

  EXPECT_FALSE(RovarkGenericInfor::CarUserDetail{}.skins.has_value());
  EXPECT_FALSE(GameData{}.ioData);
  EXPECT_FALSE(GameData{}.teamData);
  EXPECT_EQ(CarBaseInfor::numberStarsPerLevel, 5);
}

// A task can be claimed while state is 1 and reward is still 0; setting reward to 1 ends that even
// though state stays 1.
TEST(Records, ClaimableTaskIsCompletedAndNotYetClaimed) {
  RovarkGenericInfor::TaskInfo task;
  task.state = 1;
  EXPECT_TRUE(task.IsClaimable());
  task.reward = 1;
  EXPECT_FALSE(task.IsClaimable());
}

// Text ids get no quotes, so "[a1,b2]" is not valid JSON. An empty list still yields "[]", which
// UserTeamStatusInfor above reads back as an absent list.
TEST(IdListText, BracketsCommasNoSpacesNoQuotes) {
  EXPECT_EQ(rec::IdListText(std::vector<int>{5}), "[5]");
  EXPECT_EQ(rec::IdListText(std::vector<int>{3, 7, 12}), "[3,7,12]");
  EXPECT_EQ(rec::IdListText(std::vector<std::string>{"a1", "b2"}), "[a1,b2]");
  EXPECT_EQ(rec::IdListText(std::vector<int>{}), "[]");
}

}  // namespace

namespace {

// The shop entry's and the car item's tags are components of their objects.
TEST(Records, ShopEntryAndCarItemTagsAreSceneComponents) {
  eng::World world;
  auto* purchase = world.CreateObject("ShopEntry")->AddComponent<PurchaseID>();
  EXPECT_EQ(purchase->sku, std::string()) << "empty text, not null";
  auto* car = world.CreateObject("CarItem")->AddComponent<CarID>();
  car->carID = 4;
  // Looking the object up by name must reach the same component, so the value set through the
  // pointer shows here.
  EXPECT_EQ(world.Find("CarItem")->GetComponent<CarID>()->carID, 4);
}

}  // namespace

}  // namespace records_test
