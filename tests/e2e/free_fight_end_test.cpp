// A whole client alone in a free-for-all room: its car is destroyed, the
// victory panel opens, and when nobody presses anything its main-menu
// countdown ends the run at the game server ("io_endgame" with the room) and
// takes the client home.
#include <string>

#include <gtest/gtest.h>

#include "bots/bot_controller.hpp"
#include "combat/bullet.hpp"
#include "combat/player_attacked_manager.hpp"
#include "match/health_player.hpp"
#include "match/hud/ui_play_game_manager.hpp"
#include "match/manager/game_manager.hpp"
#include "tests/e2e/match_road_helpers.hpp"
#include "tests/support/match_kit.hpp"

namespace free_fight_end_test {

namespace {

using cbtest::kRoadSeconds;
using cbtest::MatchKit;
using cbtest::SceneOf;
using Json = nlohmann::ordered_json;

// False also while the HUD or its panel does not exist yet, so a wait can poll this from the
// moment of the hit.
bool PanelShown(MatchKit& kit) {
  return kit.Get<bool>(0, [](eng::World&) {
    const UIPlayGameManager* hud = UIPlayGameManager::Instance.get();
    return hud && hud->panelVictory && hud->panelVictory->activeSelf();
  });
}

TEST(FreeFightEnd, TheMainMenuCountdownEndsTheRunAtTheServerAndGoesHome) {
  MatchKit kit({{"free-fight-end-device", 1}});
  ASSERT_TRUE(kit.SignInAll());
  ASSERT_TRUE(cbtest::AllIntoOneArena(kit));
  // Taken while the client is in the arena, because the leave message is compared with it after
  // the client has gone home.
  const std::string room = cbtest::RoomOf(kit, 0);
  // Looks the car up anew on each call and gives null until the match has one. The shot below uses
  // the result unchecked, which holds only because the wait before it has already seen the car.
  const auto ownCar = [](eng::World&) -> PlayerAttackedManager* {
    GameManager* match = GameManager::Instance.get();
    eng::GameObject* car = match ? match->pPlayer.get() : nullptr;
    return car ? car->GetComponent<PlayerAttackedManager>() : nullptr;
  };
  ASSERT_TRUE(kit.RunUntil(
      [&] {
        return kit.Get<bool>(0, [&](eng::World& w) {
          for (auto* bot : w.FindObjectsOfType<BotController>(true)) bot->isDie = true;  // hold their fire
          const PlayerAttackedManager* car = ownCar(w);
          // Without the first comparison a car with both values still at 0 would pass as having
          // full health.
          return car && car->maxHealth > 0 && car->currentHealth == car->maxHealth;
        });
      },
      kRoadSeconds));
  kit.On(0, [&](eng::World& w) {
    PlayerAttackedManager* car = ownCar(w);
    auto* shot = w.CreateObject("Shot")->AddComponent<Bullet>();
    // One hit has to be enough: a car with 500 points takes a shot of 1500.
    shot->damageSkill = car->maxHealth * 3;
    car->GetComponent<HealthPlayer>()->TakeDamage(shot, {}, false, false, false, true);
  });
  ASSERT_TRUE(kit.RunUntil([&] { return PanelShown(kit); }, 3));
  // 3 s before the count starts, then 30 s.
  kit.RunFor(32);
  // The count ends 33 s after the panel opens. This look comes after 32 s and the wait below runs
  // to at most 35 s, so both an early and a missing end fail.
  EXPECT_TRUE(kit.SentBy(0, "io_endgame").empty()) << "still counting";
  ASSERT_TRUE(kit.RunUntil([&] { return !kit.SentBy(0, "io_endgame").empty(); }, 3));
  // Compares the whole list, so a second message, another field or another field order fails as
  // well. The room is kept as text but travels as a number.
  EXPECT_EQ(kit.SentBy(0, "io_endgame"), (std::vector<Json>{{{"uid", kit.Uid(0)}, {"roomId", std::stoi(room)}}}));
  ASSERT_TRUE(kit.RunUntil([&] { return SceneOf(kit, 0) == "Menu"; }, kRoadSeconds));
  // Counted again in the menu, since the way home must not end the run a second time.
  EXPECT_EQ(kit.SentBy(0, "io_endgame").size(), 1u);
  EXPECT_EQ(kit.SentBy(0, "io_leaveroom"),
            (std::vector<Json>{{{"uid", kit.Uid(0)}, {"leaveUid", kit.Uid(0)}, {"roomId", std::stoi(room)}}}))
      << "the last player leaves the room at the server too";
  EXPECT_TRUE(kit.server().Violations().empty());
}

}  // namespace

}  // namespace free_fight_end_test
