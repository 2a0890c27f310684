// A team battle of several complete clients: from the team lobby into the
// battle, the car choice, the end of the battle once on every client with one
// result and one report each, the result and reward panels and back home.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "combat/my_car.hpp"
#include "combat/player_attacked_manager.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/slider.hpp"
#include "match/hud/ui_play_game_manager.hpp"
#include "match/lobby/choose_play_mode.hpp"
#include "match/lobby/matches.hpp"
#include "match/manager/game_manager.hpp"
#include "match/manager/launcher.hpp"
#include "match/team/choose_car_team_mode.hpp"
#include "match/team/player_data.hpp"
#include "match/team/team_controller.hpp"
#include "tests/e2e/match_road_helpers.hpp"
#include "tests/e2e/team_road_helpers.hpp"

namespace team_battle_test {

namespace {

using cbtest::IntoOneTeamBattle;
using cbtest::kRoadSeconds;
using cbtest::MatchKit;
using cbtest::SceneOf;
using Json = nlohmann::ordered_json;

bool Shown(eng::World& w, const char* path) {
  const eng::GameObject* o = w.Find(path);
  return o && o->activeInHierarchy();
}

std::string TextAt(eng::World& w, const char* path) {
  const eng::GameObject* o = w.Find(path);
  const auto* t = o ? o->GetComponent<eng::ui::Text>() : nullptr;
  return t ? t->text() : std::string();
}

// The reward panel as it stands once its point animation is over.
struct Reward {
  int rankUser = 0, pointUser = 0, goldStars = 0;
  std::string medals, rankText;
  bool barEmpty = false, barFull = false;  // the point bar at the end of its run
  bool operator==(const Reward&) const = default;
};

Reward RewardOf(MatchKit& kit, int i) {
  return kit.Get<Reward>(i, [](eng::World& w) {
    const UIPlayGameManager* hud = UIPlayGameManager::Instance.get();
    Reward r;
    r.rankUser = hud->rankUser;
    r.pointUser = hud->pointUser;
    for (int star = 0; star < 5; ++star)
      r.goldStars += Shown(w, ("CanvasPlay/PanelReward/Stars/Star" + std::to_string(star) + "/Gold").c_str());
    for (int medal = 1; medal <= 7; ++medal)
      r.medals += Shown(w, ("CanvasPlay/PanelReward/Ranks/Medal" + std::to_string(medal)).c_str()) ? '1' : '0';
    r.rankText = TextAt(w, "CanvasPlay/PanelReward/TxtRewardRank");
    const float bar = hud->sliderRewardRank ? hud->sliderRewardRank->value() : -1;
    r.barEmpty = bar >= 0 && bar < 0.1f;
    r.barFull = bar > 0.9f;
    return r;
  });
}

// The result titles in the stored display language (the second of the table).
constexpr const char* kVictory = "VICTORY";
constexpr const char* kDefeat = "DEFEAT";

std::string Title(MatchKit& kit, int i) {
  return kit.Get<std::string>(i,
                              [](eng::World& w) { return TextAt(w, "CanvasPlay/PanelEndBattleTeam/TxtTitleResult"); });
}

TEST(TeamBattle, EveryClientEndsOnceWithOneResultReportsItsOwnCarAndGoesHome) {
  MatchKit kit({{"team-device-a", 1}, {"team-device-b", 3}, {"team-device-c", 1}});
  ASSERT_TRUE(kit.SignInAll());
  IntoOneTeamBattle(kit, true);
  // The first choice spawns the car under the marker when its 10 s run out.
  const auto hasCar = [&](int i) {
    return kit.Get<bool>(
        i, [](eng::World&) { return GameManager::Instance && GameManager::Instance->pPlayer.get() != nullptr; });
  };
  for (int i = 0; i < kit.size(); ++i) ASSERT_TRUE(kit.RunUntil([&] { return hasCar(i); }, kRoadSeconds)) << i;
  const auto clock = [&](int i) {
    return kit.Get<float>(i, [](eng::World&) { return PlayerData::instance->timeBattleCountdown; });
  };
  ASSERT_TRUE(kit.RunUntil([&] { return clock(0) < 290; }, kRoadSeconds));
  for (int i = 1; i < kit.size(); ++i)
    EXPECT_NEAR(clock(i), clock(0), 1.0f) << "the master's clock corrects client " << i;
  EXPECT_FALSE(kit.Get<bool>(0, [](eng::World& w) { return Shown(w, "HomeBaseA"); })) << "home bases off at 291";

  // The players' statistics, as every client's copies of their cars store
  // them: client 1 heads team A.
  std::vector<std::string> uids;
  for (int i = 0; i < kit.size(); ++i) uids.push_back(kit.Uid(i));
  for (int i = 0; i < kit.size(); ++i)
    kit.On(i, [&uids](eng::World&) {
      for (std::size_t k = 0; k < uids.size(); ++k)
        PlayerData::instance->AddPlayerData(uids[k], static_cast<int>(k), 1, 0, 0, k == 1 ? 30 : 10);
    });
  // Client 0's car: two kills, and 930 damage that client 1 judged and sent
  // to the car's owner.
  const int drivenCar = kit.Get<int>(0, [](eng::World&) {
    auto* car = GameManager::Instance->pPlayer->GetComponent<PlayerAttackedManager>();
    CarTallies& t = TeamController::Instance->tallies;
    t.carKills[static_cast<std::size_t>(car->carID)] = 2;
    t.carScores[static_cast<std::size_t>(car->carID)] = 20;
    return car->carID;
  });
  ASSERT_GE(drivenCar, 1);
  kit.On(1, [&uids](eng::World& w) {
    for (auto* car : w.FindObjectsOfType<PlayerAttackedManager>())
      if (car->userID == uids[0]) car->AddTotalDame(930);
  });
  ASSERT_TRUE(kit.RunUntil(
      [&] {
        return kit.Get<int>(0, [drivenCar](eng::World&) {
          return TeamController::Instance->tallies.carTotalDames[static_cast<std::size_t>(drivenCar)];
        }) == 930;
      },
      kRoadSeconds));
  // Team B at 198 scores a kill on every client (the kill credit's call): 203.
  for (int i = 0; i < kit.size(); ++i)
    kit.On(i, [](eng::World&) {
      TeamController::Instance->scoreB = 198;
      TeamController::Instance->KillPlayer(1, 5);
    });
  int ends = 0;
  for (int i = 0; i < kit.size(); ++i)
    kit.On(i, [&ends](eng::World&) {
      PlayerData::instance->SubscribeEndTeamBattle(*PlayerData::instance, [&ends] { ++ends; });
    });
  ASSERT_TRUE(kit.RunUntil(
      [&] {
        for (int i = 0; i < kit.size(); ++i)
          if (!kit.Get<bool>(i, [](eng::World& w) { return Shown(w, "CanvasPlay/PanelEndBattleTeam"); })) return false;
        return true;
      },
      kRoadSeconds));
  // Both end conditions once more: nothing ends twice.
  for (int i = 0; i < kit.size(); ++i) kit.On(i, [](eng::World&) { PlayerData::instance->ShowBattleTeam(); });
  kit.RunFor(0.25);
  EXPECT_EQ(ends, kit.size()) << "the end is raised once per client";
  for (int i = 0; i < kit.size(); ++i) {
    EXPECT_EQ(
        kit.Get<std::string>(i, [](eng::World& w) { return TextAt(w, "CanvasPlay/PanelEndBattleTeam/TxtScoreTeam"); }),
        "0");
    EXPECT_EQ(
        kit.Get<std::string>(i, [](eng::World& w) { return TextAt(w, "CanvasPlay/PanelEndBattleTeam/TxtScoreEnemy"); }),
        "203");
    EXPECT_EQ(Title(kit, i), kDefeat) << "client " << i;
    const auto reports = kit.SentBy(i, "team_endbattle");
    ASSERT_EQ(reports.size(), 1u) << "client " << i;
    EXPECT_EQ(reports[0]["uid"], kit.Uid(i));
    EXPECT_EQ(reports[0]["result"], 0) << "team A lost";
    EXPECT_EQ(reports[0]["fightWithFriend"], false);
    EXPECT_TRUE(reports[0]["carList"].is_string());
  }
  // The whole report of client 0: its chosen cars 1 and 3 in order, the
  // driven one with its figures.
  const std::vector<MyCar> cars = kit.Get<std::vector<MyCar>>(0, [drivenCar](eng::World&) {
    const ChooseCarTeamMode* choice = ChooseCarTeamMode::_chooseCarTeamMode.get();
    const CarTallies& t = TeamController::Instance->tallies;
    std::vector<MyCar> out;
    for (std::size_t k = 0; choice && k < choice->listCarsIDs.size(); ++k) {
      MyCar car;
      car.carId = choice->listCarsIDs[k];
      car.star = k < choice->listStar.size() ? choice->listStar[k] : 0;
      if (car.carId == drivenCar) {
        car.kill = 2;
        car.score = 20;
        car.totalDame = 930;
        car.playingTime = static_cast<int>(t.TimeOf(drivenCar));
      }
      out.push_back(car);
    }
    return out;
  });
  ASSERT_EQ(cars.size(), 2u);
  EXPECT_EQ(cars[0].carId, 1);
  EXPECT_EQ(cars[1].carId, 3);
  const Json expected = {{"uid", kit.Uid(0)},
                         {"battleId", kit.Get<int>(0, [](eng::World&) { return *Launcher::roomName; })},
                         {"result", 0},
                         {"carList", CarListText(cars)},
                         {"fightWithFriend", false},
                         {"winAndMVP", false}};
  EXPECT_EQ(kit.SentBy(0, "team_endbattle")[0], expected);
  for (int i = 0; i < kit.size(); ++i)
    EXPECT_EQ(kit.SentBy(i, "team_endbattle")[0]["winAndMVP"], i == 1)
        << "the player heading the own list is the MVP, even on a loss";
  EXPECT_EQ(
      kit.Get<std::string>(0, [](eng::World& w) { return TextAt(w, "CanvasPlay/PanelEndBattleTeam/TxtKillTeam"); }),
      "3");

  // Continue on client 0, the countdown on the others: the reward panels,
  // then the main-menu countdown takes everyone home.
  kit.On(0, [](eng::World&) { UIPlayGameManager::Instance->TeamContinueButton(); });
  kit.RunFor(0.1);
  EXPECT_TRUE(kit.Get<bool>(0, [](eng::World& w) { return Shown(w, "CanvasPlay/PanelReward"); }));
  EXPECT_FALSE(kit.Get<bool>(1, [](eng::World& w) { return Shown(w, "CanvasPlay/PanelReward"); }));
  // The lost point: 340 of rank 3 (300 to 599, five stars of 60 steps) become
  // 339, the bar runs down and the fifth star of the step lights; rank 3's medal.
  kit.RunFor(2.5f);
  const Reward lost = RewardOf(kit, 0);
  EXPECT_EQ(lost, (Reward{3, 339, 5, "0010000", lost.rankText, true, false})) << lost.rankText;
  EXPECT_TRUE(lost.rankText.ends_with(" 53")) << lost.rankText;
  for (int i = 0; i < kit.size(); ++i) ASSERT_TRUE(kit.RunUntil([&] { return SceneOf(kit, i) == "Menu"; }, 100)) << i;
}

// The battle clock runs out with team A ahead: every client ends there once,
// with the victory title and report, and the won point fills the bar and
// lights the second star of the step.
TEST(TeamBattle, TheClockEndsTheBattleOnEveryClientAndTheWinnersGainAPoint) {
  MatchKit kit({{"team-clock-device-a", 1}, {"team-clock-device-b", 3}});
  ASSERT_TRUE(kit.SignInAll());
  IntoOneTeamBattle(kit);
  for (int i = 0; i < kit.size(); ++i)
    ASSERT_TRUE(kit.RunUntil(
        [&] {
          return kit.Get<bool>(i, [](eng::World&) {
            return GameManager::Instance && GameManager::Instance->pPlayer.get() != nullptr &&
                   PlayerData::instance->timeBattleCountdown < 295;
          });
        },
        kRoadSeconds))
        << i;
  int ends = 0;
  for (int i = 0; i < kit.size(); ++i)
    kit.On(i, [&ends](eng::World&) {
      PlayerData::SubscribeEndTeamBattle(*PlayerData::instance, [&ends] { ++ends; });
      TeamController::Instance->scoreA = 40;
      PlayerData::instance->timeBattleCountdown = 3;
    });
  kit.RunFor(2.5f);
  EXPECT_EQ(ends, 0) << "the clock has not run out yet";
  ASSERT_TRUE(kit.RunUntil(
      [&] {
        for (int i = 0; i < kit.size(); ++i)
          if (!kit.Get<bool>(i, [](eng::World& w) { return Shown(w, "CanvasPlay/PanelEndBattleTeam"); })) return false;
        return true;
      },
      5));
  EXPECT_EQ(ends, kit.size()) << "once per client";
  for (int i = 0; i < kit.size(); ++i) {
    EXPECT_EQ(Title(kit, i), kVictory) << "client " << i;
    EXPECT_EQ(
        kit.Get<std::string>(i, [](eng::World& w) { return TextAt(w, "CanvasPlay/PanelEndBattleTeam/TxtScoreTeam"); }),
        "40");
    const auto reports = kit.SentBy(i, "team_endbattle");
    ASSERT_EQ(reports.size(), 1u) << "client " << i;
    EXPECT_EQ(reports[0]["result"], 1) << "client " << i;
  }
  kit.On(0, [](eng::World&) { UIPlayGameManager::Instance->TeamContinueButton(); });
  kit.RunFor(2.5f);
  const Reward won = RewardOf(kit, 0);
  EXPECT_EQ(won, (Reward{3, 341, 2, "0010000", won.rankText, false, true})) << won.rankText;
  EXPECT_TRUE(won.rankText.ends_with(" 52")) << won.rankText;
}

}  // namespace

}  // namespace team_battle_test
