// The match's car registry: which bots rebuild their target lists after each
// change and in what order, the counts of bots, the map-point queries on
// empty and uneven sets, and the hide layers handed to a team's bots.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "match/manager/bot_parts.hpp"
#include "match/manager/restore_player.hpp"

namespace restore_player_test {

namespace {

// A bot brain that notes each rebuild in a shared log, by car name.
struct NotingBrain : BotLists {
  // Must be set before the first rebuild, which uses it unchecked; Bot() does so as it adds the
  // brain.
  std::vector<std::string>* log = nullptr;
  void UpdateListObject() override {
    // The real rebuild runs first, so teamMates and enemies are filled as in a match and the note
    // only adds to it.
    BotLists::UpdateListObject();
    log->push_back(gameObject().name());
  }
};

struct RegistryTest : ::testing::Test {
  eng::World world;
  // Built by a member initializer, so world has to stay declared above it.
  RestorePlayer* registry = world.CreateObject("Registry")->AddComponent<RestorePlayer>();
  std::vector<std::string> rebuilt;

  // Makes a car with the parts the registry looks for on a bot. The tests pass team 0 for team A,
  // 1 for team B and -1 for a free-for-all car. The car joins no list by itself.
  eng::GameObject* Bot(const std::string& name, int team) {
    eng::GameObject* car = world.CreateObject(name);
    car->AddComponent<BotLife>();
    car->AddComponent<HealthBot>();
    car->AddComponent<ProfileBotController>()->Bot.teamID = team;
    car->AddComponent<NotingBrain>()->log = &rebuilt;
    return car;
  }
  // A bare object without bot parts, which is how these tests tell a player's car from a bot.
  eng::GameObject* PlayerCar(const std::string& name) { return world.CreateObject(name); }
  eng::GameObject* Point(float x, float z) {
    eng::GameObject* p = world.CreateObject("Point");
    p->transform().SetPosition({x, 0, z});
    return p;
  }
  static std::vector<std::string> Names(const RestorePlayer::Cars& cars) {
    std::vector<std::string> out;
    // An entry whose car is gone reads as "-", so a leftover shows up in a comparison instead of
    // being dereferenced.
    for (const auto& car : cars) out.push_back(car ? car->name() : "-");
    return out;
  }
};

TEST_F(RegistryTest, EachChangeRebuildsTheBotsOfTheListsItConcerns) {
  struct Case {
    const char* change;
    std::vector<std::string> rebuilt;
  };
  const std::vector<Case> cases = {
      {"first free-for-all car", {"p1"}}, {"add to team A", {"a1", "b1"}},         {"add to team B", {"a1", "b1"}},
      {"check with players", {"p1"}},     {"check without players", {"a1", "b1"}},
  };
  // Each case puts new bots in the lists. Bots of earlier cases still exist in the world but are
  // in no list, so a rebuild reaching them would show as an extra name.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    registry->players.clear();
    registry->teamA = {Bot("a1", 0)};
    registry->teamB = {Bot("b1", 1)};
    const std::string change = c.change;
    // The one case left without players is what makes CheckList turn to the teams; with p1 present
    // it rebuilds p1 alone.
    if (change != "check without players") registry->players = {Bot("p1", -1)};
    // Cleared last, so that only the change under test is noted.
    rebuilt.clear();
    if (change == "first free-for-all car") registry->AddPlayer(PlayerCar("own"));
    if (change == "add to team A") registry->AddTeamA(PlayerCar("own"));
    if (change == "add to team B") registry->AddTeamB(PlayerCar("own"));
    if (change.starts_with("check")) registry->CheckList();
    EXPECT_EQ(rebuilt, c.rebuilt);
  }
}

TEST_F(RegistryTest, ARebuildTakesMatesAndEnemiesByTheBotsTeam) {
  eng::GameObject* a = Bot("a", 0);
  eng::GameObject* b = Bot("b", 1);
  eng::GameObject* loner = Bot("loner", -1);
  registry->players = {loner};
  registry->AddTeamA(a);
  // Team B was still empty when a was added, so a learns of its enemy b only because adding to
  // team B rebuilds team A's bots too.
  registry->AddTeamB(b);
  registry->AddPlayer(PlayerCar("own"));
  EXPECT_EQ(Names(a->GetComponent<BotLists>()->teamMates), (std::vector<std::string>{"a"}));
  EXPECT_EQ(Names(a->GetComponent<BotLists>()->enemies), (std::vector<std::string>{"b"}));
  EXPECT_EQ(Names(b->GetComponent<BotLists>()->teamMates), (std::vector<std::string>{"b"}));
  EXPECT_EQ(Names(b->GetComponent<BotLists>()->enemies), (std::vector<std::string>{"a"}));
  EXPECT_TRUE(loner->GetComponent<BotLists>()->teamMates.empty());
  // A free-for-all bot's enemies are the whole players list, itself included, so code that picks a
  // target from it has to expect the bot's own car.
  EXPECT_EQ(Names(loner->GetComponent<BotLists>()->enemies), (std::vector<std::string>{"loner", "own"}));
}

TEST_F(RegistryTest, CheckListDropsDestroyedCarsAndThenRefreshesTheTeamsWhenNoPlayerIsLeft) {
  eng::GameObject* gone = Bot("gone", -1);
  registry->players = {gone};
  registry->teamA = {Bot("a1", 0), PlayerCar("lostA")};
  registry->teamB = {Bot("b1", 1)};
  world.Destroy(gone);
  world.Destroy(registry->teamA[1].get());
  // The world steps once after the two cars are destroyed, so CheckList meets entries whose cars
  // are gone.
  world.Step(1.0f / 60);
  rebuilt.clear();
  registry->CheckList();
  EXPECT_TRUE(registry->players.empty());
  EXPECT_EQ(Names(registry->teamA), (std::vector<std::string>{"a1"}));
  // Each team bot rebuilds once, team A before team B, although entries were dropped from two
  // lists.
  EXPECT_EQ(rebuilt, (std::vector<std::string>{"a1", "b1"}));
}

TEST_F(RegistryTest, IndexedAccessIgnoresIndicesOutOfRange) {
  registry->players = {PlayerCar("p0"), PlayerCar("p1")};
  // With two players, 2 is the first index past the end. Both teams are empty here, so for them
  // each of these indices is out of range.
  for (int i : {-1, 2, 99}) {
    EXPECT_EQ(registry->GetElementPlayerAt(i), nullptr) << i;
    EXPECT_EQ(registry->GetElementTeamAAt(i), nullptr) << i;
    registry->DeletePlayerAt(i);
    registry->DeleteTeamBAt(i);
  }
  EXPECT_EQ(registry->players.size(), 2u);
  registry->DeletePlayerAt(0);
  // Deleting closes the gap: p1 moves from index 1 to 0, so an index kept from before a deletion
  // may name another car.
  EXPECT_EQ(Names(registry->players), (std::vector<std::string>{"p1"}));
  EXPECT_EQ(registry->GetElementPlayerAt(0)->name(), "p1");
}

TEST_F(RegistryTest, BotCountsSkipPlayersCarsTheRegistryAndDestroyedCars) {
  eng::GameObject* dead = Bot("dead", -1);
  // Gives the registry's own object a bot's health, so it is left out of the count for being the
  // registry and not for lacking the part.
  registry->gameObject().AddComponent<HealthBot>();
  registry->players = {Bot("p1", -1), PlayerCar("own"), &registry->gameObject(), dead, Bot("p2", -1)};
  world.Destroy(dead);
  world.Step(1.0f / 60);
  EXPECT_EQ(registry->GetNumberBotIO(), 2);

  registry->teamA = {Bot("a1", 0), PlayerCar("ownA")};
  registry->teamB = {Bot("b1", 1), Bot("b2", 1), PlayerCar("ownB")};
  struct Case {
    int team, botTeam, botEnemy;
  };
  // Team 0 has one bot in team A against two in team B. Any other number, -1 included, is counted
  // from team B's side, giving 2 and 1.
  for (const Case c : {Case{0, 1, 2}, Case{1, 2, 1}, Case{-1, 2, 1}}) {
    // No count can be -7, so an output left unwritten would fail the check.
    int mine = -7, theirs = -7;
    registry->GetNumberBotInSide(c.team, mine, theirs);
    EXPECT_EQ(mine, c.botTeam) << "team " << c.team;
    EXPECT_EQ(theirs, c.botEnemy) << "team " << c.team;
  }
}

TEST_F(RegistryTest, EnemyListOfTeamZeroIsTeamBAndOfAnyOtherTeamA) {
  // Addresses are compared: the caller gets the registry's own list, not a copy, and changes
  // through it would reach the registry.
  EXPECT_EQ(&registry->GetTeamEnemy(0), &registry->teamB);
  for (int team : {1, -1, 5}) EXPECT_EQ(&registry->GetTeamEnemy(team), &registry->teamA) << team;
}

TEST_F(RegistryTest, BorderIsTheBoundingRectangleAndAnEmptySetGivesTheFloatLimits) {
  constexpr float big = std::numeric_limits<float>::max();
  float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
  registry->GetBorder(0, minX, maxX, minZ, maxZ);
  // With no points the minimum stays above the maximum, so a caller must not take the result for a
  // usable rectangle.
  EXPECT_EQ(minX, 3.4028235e38f);
  EXPECT_EQ(minZ, big);
  EXPECT_EQ(maxX, -3.4028235e38f);
  EXPECT_EQ(maxZ, -big);
  registry->borderTeamB = {Point(-4, 10), Point(6, -2), Point(1, 30)};
  registry->GetBorder(1, minX, maxX, minZ, maxZ);
  // The sides come from different points: minX -4 from the first, maxX 6 and minZ -2 from the
  // second, maxZ 30 from the third.
  EXPECT_EQ((std::vector<float>{minX, maxX, minZ, maxZ}), (std::vector<float>{-4, 6, -2, 30}));
  registry->GetBorder(0, minX, maxX, minZ, maxZ);
  EXPECT_EQ(minX, big) << "team 0 reads team A's set";
}

TEST_F(RegistryTest, HideAreaQueriesByTeam) {
  registry->leftHideAreaTeamA = {Point(1, 1), Point(2, 2)};
  registry->leftHideAreaTeamB = {Point(-1, -1)};  // shorter than team A's: read no further than it holds
  registry->leftHideAreaNearFlagA = {Point(5, 5)};
  const eng::Vector3 zero{};
  EXPECT_EQ(registry->GetLeftHideArea(0), (std::vector<eng::Vector3>{{1, 0, 1}, {2, 0, 2}}));
  EXPECT_EQ(registry->GetLeftHideArea(1), (std::vector<eng::Vector3>{{-1, 0, -1}}));
  // An unknown team gets as many entries as team A's set has, here two, all zero; a caller can't
  // tell them from real points at the origin.
  EXPECT_EQ(registry->GetLeftHideArea(5), (std::vector<eng::Vector3>{zero, zero}));
  EXPECT_TRUE(registry->GetRightHideArea(0).empty()) << "no right-hand sets";
  EXPECT_EQ(registry->GetLeftNearHideArea(0), (std::vector<eng::Vector3>{{5, 0, 5}}));
  EXPECT_TRUE(registry->GetLeftNearHideArea(1).empty()) << "team B has no near-flag points";
  EXPECT_TRUE(registry->GetRightNearHideArea(0).empty());
  // The inside set is the left points followed by the near-flag ones, in that order.
  EXPECT_EQ(registry->GetHideArearInside(0), (std::vector<eng::Vector3>{{1, 0, 1}, {2, 0, 2}, {5, 0, 5}}));
  EXPECT_TRUE(registry->GetHideAreaAround().empty());
  EXPECT_TRUE(registry->GetPositionEvents().empty());
}

TEST_F(RegistryTest, SinglePointsReadAsZeroWhenTheMapHasNone) {
  const eng::Vector3 zero{};
  EXPECT_EQ(registry->GetFlag(), zero);
  EXPECT_EQ(registry->GetHide(), zero);
  EXPECT_EQ(registry->GetNearBorder(0), zero);
  registry->flag = Point(3, 4);
  registry->flagB = Point(7, 8);
  registry->setBorderA = {Point(9, 9)};
  EXPECT_EQ(registry->GetFlag(), (eng::Vector3{3, 0, 4}));
  EXPECT_EQ(registry->GetPositionFlag(1), (eng::Vector3{7, 0, 8}));
  // The shared flag and team B's are set by now, yet team 0 still reads zero: its flag point is
  // separate, with no fallback to the shared one.
  EXPECT_EQ(registry->GetPositionFlag(0), zero);
  EXPECT_EQ(registry->GetNearBorder(0), (eng::Vector3{9, 0, 9}));
}

TEST_F(RegistryTest, HideLayersReachTheBotsOfTheCarsTeamOnly) {
  eng::GameObject* a = Bot("a", 0);
  eng::GameObject* b = Bot("b", 1);
  // ownA has no profile to hold layers, so the registry has to pass over it without failing.
  registry->teamA = {a, PlayerCar("ownA")};
  registry->teamB = {b};
  const auto layers = [](eng::GameObject* bot) { return bot->GetComponent<ProfileBotController>()->listLayers; };
  struct Step {
    int team, layer;
    bool push;
    std::vector<int> a, b;
  };
  // The steps build on each other. Pushing 21 twice stores it twice, and one removal takes away
  // one copy, leaving {21}. Removing 24, which is not held, changes nothing, and teams -1 and 5
  // reach no bot even when the layer is held.
  const std::vector<Step> steps = {
      {0, 21, true, {21}, {}},        {0, 21, true, {21, 21}, {}},    {1, 22, true, {21, 21}, {22}},
      {-1, 23, true, {21, 21}, {22}}, {0, 24, false, {21, 21}, {22}}, {0, 21, false, {21}, {22}},
      {5, 22, false, {21}, {22}},
  };
  for (const Step& s : steps) {
    registry->PushOrRemoveHideArea(s.team, s.layer, s.push);
    EXPECT_EQ(layers(a), s.a) << "team " << s.team << " layer " << s.layer << " push " << s.push;
    EXPECT_EQ(layers(b), s.b) << "team " << s.team << " layer " << s.layer << " push " << s.push;
  }
}

}  // namespace

}  // namespace restore_player_test
