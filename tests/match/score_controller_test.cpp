// The match scoreboard: at most one refresh per frame with a follow-up for
// requests made while one is due, rows sorted by score with "0" fillers, the
// own name in green and the own team in cyan only in team matches, and the
// registration rules of the car map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"
#include "match/bot_parts.hpp"
#include "match/car_combat_link.hpp"
#include "match/game_manager.hpp"
#include "match/launcher.hpp"
#include "match/score_controller.hpp"
#include "net/netwowk_data.hpp"

namespace score_controller_test {

namespace {

// A car's combat counters as the combat layer would report them.
class TestCounters : public eng::Component {
 public:
  int score = 0;
  std::string playerName;
};

// Answers the counters of cars carrying TestCounters; everything else as
// the link's defaults.
class CountersLink : public CarCombatLink {
 public:
  // The counters are copied at the moment of the call, so a score changed through the component
  // later shows up with the next query. A car without TestCounters answers nullopt.
  std::optional<Attributes> AttributesOf(const eng::GameObject& car) override {
    const auto* c = car.GetComponent<TestCounters>();
    if (!c) return std::nullopt;
    Attributes a;
    a.score = c->score;
    a.playerName = c->playerName;
    return a;
  }
};

// A world with a board of five rows and no cars yet. The own player is "me" on team 0, and the
// colour expectations rest on both values.
struct Board : ::testing::Test {
  eng::World w;
  ScoreController* board = nullptr;

  void SetUp() override {
    CarCombatLink::Provide<CountersLink>();
    eng::GameObject* holder = w.CreateObject("NetwowkData");
    // The holder is switched off before the component is added and the instance pointer is set by
    // hand, so the tests need only the fields written here.
    holder->SetActive(false);
    NetwowkData* net = holder->AddComponent<NetwowkData>();
    net->teamID = 0;
    NetwowkData::instance_ = net;
    *NetwowkData::userName = "me";
    eng::GameObject* panel = w.CreateObject("Panel");
    board = w.CreateObject("Scoreboard")->AddComponent<ScoreController>();
    // The child names matter: Text() looks the two labels up as TxtScore and TxtName under each
    // row.
    for (int i = 0; i < 5; ++i) {
      eng::GameObject* row = w.CreateObject("Row" + std::to_string(i), &panel->transform());
      w.CreateObject("TxtScore", &row->transform())->AddComponent<eng::ui::Text>();
      w.CreateObject("TxtName", &row->transform())->AddComponent<eng::ui::Text>();
      board->scoresShow.emplace_back(row);
    }
  }

  // The team is written to the bot controller alone, so it has an effect only with bot = true.
  // Counters and controller are in place before AddPlayer registers the car. The returned counters
  // let a test change the score without registering again.
  TestCounters* Car(const std::string& key, const std::string& name, int score, int team, bool bot = false) {
    eng::GameObject* car = w.CreateObject(key);
    auto* counters = car->AddComponent<TestCounters>();
    counters->score = score;
    counters->playerName = name;
    if (bot) car->AddComponent<ProfileBotController>()->Bot.teamID = team;
    board->AddPlayer(car, key);
    return counters;
  }

  std::string Text(int row, const char* child) {
    return board->scoresShow[static_cast<std::size_t>(row)]
        ->transform()
        .Find(child)
        ->gameObject()
        .GetComponent<eng::ui::Text>()
        ->text();
  }
};

TEST_F(Board, TenRequestsInAFrameGiveTwoRefreshesInConsecutiveFrames) {
  TestCounters* car = Car("k1", "alice", 5, -1);
  board->SetRefresh();
  w.Step(0.02f);
  ASSERT_EQ(Text(0, "TxtScore"), "5");
  for (int i = 0; i < 10; ++i) board->SetRefresh();
  // The score changes after the ten requests and the row still shows 6: a refresh reads the
  // counters when it runs, not when it was asked for.
  car->score = 6;
  w.Step(0.02f);
  EXPECT_EQ(Text(0, "TxtScore"), "6") << "the first refresh";
  car->score = 7;
  w.Step(0.02f);
  EXPECT_EQ(Text(0, "TxtScore"), "7") << "the follow-up in the next frame";
  car->score = 8;
  for (int i = 0; i < 3; ++i) w.Step(0.02f);
  EXPECT_EQ(Text(0, "TxtScore"), "7") << "no third refresh";
}

TEST_F(Board, RowsSortByScoreFillWithZerosAndColourOwnAndTeam) {
  struct Case {
    ModeType mode;
    const char* what;
    std::vector<std::string> names;  // expected text of TxtName rows 0 to 4
  };
  // Green for the own name wins over the team colour, and white covers the rest, the "0" fillers
  // included.
  const std::string green = "<color=#1BBA3E>", cyan = "<color=#21CCD5>", white = "<color=#FFFFFF>", end = "</color>";
  for (const Case& c :
       {Case{ModeType::TEAM,
             "team match",
             {cyan + "mate" + end, green + "me" + end, white + "foe" + end, white + "0" + end, white + "0" + end}},
        Case{ModeType::IO,
             "free-for-all: no cyan",
             {white + "mate" + end, green + "me" + end, white + "foe" + end, white + "0" + end, white + "0" + end}}}) {
    eng::World& world = w;
    // Clears the cars of the previous case. The frame lets the destruction take effect, and
    // CheckListPlayer then drops the entries whose car is gone.
    for (auto& [key, car] : board->listPlayersObjs) world.Destroy(car.get());
    world.Step(0.02f);
    board->CheckListPlayer();
    // Only the mode is read: a manager that never starts (a started one
    // without a room would load the menu scene).
    eng::GameObject* holder = world.CreateObject("GameManager");
    holder->SetActive(false);
    auto* gm = holder->AddComponent<GameManager>();
    GameManager::Instance = gm;
    gm->modeGame = c.mode;
    // Registered as 10, 3, 20, so the expected order mate, me, foe can only come from sorting. The
    // bot "mate" shares team 0 with the own player, "foe" is on team 1.
    Car("u-me", "me", 10, 1);
    Car("bot-foe", "foe", 3, 1, true);
    Car("bot-mate", "mate", 20, 0, true);
    board->SetRefresh();
    world.Step(0.02f);
    for (int row = 0; row < 5; ++row) EXPECT_EQ(Text(row, "TxtName"), c.names[static_cast<std::size_t>(row)]) << c.what;
    EXPECT_EQ(Text(0, "TxtScore"), "20");
    EXPECT_EQ(Text(4, "TxtScore"), "0");
    world.Destroy(&gm->gameObject());
    world.Step(0.02f);
  }
}

TEST_F(Board, AnEmptyRoomKeepsTheRowsAndRegistrationNeedsAKeyAndAnObject) {
  TestCounters* first = Car("k1", "alice", 5, -1);
  board->SetRefresh();
  w.Step(0.02f);
  // Neither a null object nor an empty key may enter the map, which therefore stays at one entry.
  board->AddPlayer(nullptr, "k2");
  board->AddPlayer(&first->gameObject(), "");
  EXPECT_EQ(board->listPlayersObjs.size(), 1u);

  eng::GameObject* replacement = w.CreateObject("k1-new");
  auto* counters = replacement->AddComponent<TestCounters>();
  counters->score = 9;
  counters->playerName = "alice2";
  // A known key takes the new object in place of the old one, so the map does not grow.
  board->AddPlayer(replacement, "k1");
  ASSERT_EQ(board->listPlayersObjs.size(), 1u);
  EXPECT_EQ(board->CarOf("k1"), replacement);

  w.Destroy(replacement);
  w.Step(0.02f);
  board->CheckListPlayer();
  EXPECT_TRUE(board->listPlayersObjs.empty());
  w.Step(0.02f);
  EXPECT_EQ(Text(0, "TxtScore"), "5") << "no registered car: the rows keep what they show";
  EXPECT_EQ(Text(0, "TxtName"), "<color=#FFFFFF>alice</color>");
}

// The handler is given only the target, whose parent carries the text. "bob_12" splits at the
// underscore into "bob" and "12", while a lone "0" goes to both children.
TEST_F(Board, AScoreTextSplitsIntoItsTwoChildren) {
  eng::GameObject* source = w.CreateObject("Source");
  auto* text = source->AddComponent<eng::ui::Text>();
  eng::GameObject* target = w.CreateObject("Target", &source->transform());
  auto* a = w.CreateObject("A", &target->transform())->AddComponent<eng::ui::Text>();
  auto* b = w.CreateObject("B", &target->transform())->AddComponent<eng::ui::Text>();
  // The order of the cases counts: "solo" has no second part and must clear the "0" that the case
  // before it left in B.
  for (const auto& [shown, first, second] : std::vector<std::tuple<std::string, std::string, std::string>>{
           {"bob_12", "bob", "12"}, {"0", "0", "0"}, {"solo", "solo", ""}}) {
    text->SetText(shown);
    board->OnScoreValueChanged(target);
    EXPECT_EQ(a->text(), first) << shown;
    EXPECT_EQ(b->text(), second) << shown;
  }
}

}  // namespace

}  // namespace score_controller_test
