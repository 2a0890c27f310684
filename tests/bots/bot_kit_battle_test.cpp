// A whole team battle on the match kit, three complete clients of one lobby
// against the three bots the stand-in server adds: a run is a function of its
// seed (the same scores, kills, deaths, end rows and reports on every client,
// run after run), the bots fight to the end, and no animator is asked for a
// parameter it lacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/download_asset.hpp"
#include "combat/attacked_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/graphic.hpp"
#include "match/manager/game_manager.hpp"
#include "match/team/team_controller.hpp"
#include "tests/e2e/match_road_helpers.hpp"
#include "tests/e2e/team_road_helpers.hpp"
#include "tests/support/match_kit.hpp"

namespace bot_kit_battle_test {

namespace {

using cbtest::kRoadSeconds;
using cbtest::MatchKit;
using Json = nlohmann::ordered_json;

constexpr const char* kEndPanel = "CanvasPlay/PanelEndBattleTeam";
constexpr double kBattleSeconds = 320;  // past the 300 s clock

void TextsUnder(const eng::Transform& t, Json& out) {
  if (!t.gameObject().activeInHierarchy()) return;
  if (const auto* text = t.gameObject().GetComponent<eng::ui::Text>()) out.push_back(text->text());
  for (const eng::Transform* child : t.children()) TextsUnder(*child, out);
}

bool EndShownOnAll(MatchKit& kit) {
  for (int i = 0; i < kit.size(); ++i)
    if (!kit.Get<bool>(i, [](eng::World& w) {
          const eng::GameObject* panel = w.Find(kEndPanel);
          return panel && panel->activeInHierarchy();
        }))
      return false;
  return true;
}

// What one client holds at the battle's end: the team scores, every car's
// kills, deaths and score, the end panel's rows and what it reported.
Json EndOf(MatchKit& kit, int i) {
  Json seen = kit.Get<Json>(i, [](eng::World& w) {
    Json out;
    out["scores"] = {TeamController::Instance->scoreA, TeamController::Instance->scoreB};
    Json cars = Json::object();
    for (const auto* car : w.FindObjectsOfType<AttackedManager>())
      cars[car->gameObject().name()] = {car->kill, car->deathNm, car->score};
    out["cars"] = cars;
    for (const char* rows : {"RowsTeam", "RowsEnemy"}) {
      Json texts = Json::array();
      if (const eng::GameObject* o = w.Find(std::string(kEndPanel) + "/" + rows)) TextsUnder(o->transform(), texts);
      out[rows] = texts;
    }
    return out;
  });
  seen["team_endbattle"] = kit.SentBy(i, "team_endbattle");
  return seen;
}

struct Battle {
  std::vector<Json> ends;  // per client
  std::vector<std::string> animatorWarnings;
};

// lateRounds: rounds stepped before the sign-in, as when a busy machine's
// sign-in takes longer; the battle must not follow them.
Battle PlayBattle(std::uint32_t seed, int lateRounds = 0) {
  cbtest::MatchKitOptions options;
  options.seed = seed;
  MatchKit kit({{"kit-battle-a", 1}, {"kit-battle-b", 3}, {"kit-battle-c", 1}}, options);
  Battle battle;
  // The engine log stays on past the start-up (the game switches it off
  // there) and goes to this sink, which keeps animator complaints only.
  for (int i = 0; i < kit.size(); ++i)
    kit.On(i, [&battle](eng::World& w) {
      w.app().settings.Set(DownLoadAsset::kKeepEngineLogSetting, true);
      eng::Log::SetSink([&battle](eng::LogLevel level, std::string_view text) {
        if (level != eng::LogLevel::Info && text.find("animator") != std::string_view::npos)
          battle.animatorWarnings.emplace_back(text);
      });
    });
  if (lateRounds > 0) kit.Step(lateRounds);
  EXPECT_TRUE(kit.SignInAll());
  cbtest::IntoOneTeamBattle(kit);
  // Stepped without the kit's pacing: the game server is settled every round.
  const int battleFrames = kit.Frames(kBattleSeconds);
  int frames = 0;
  for (; frames < battleFrames && !EndShownOnAll(kit); ++frames) kit.Step();
  EXPECT_LT(frames, battleFrames) << "the battle does not end, seed " << seed;
  // The end panel fills its rows about 2 s after it shows.
  kit.RunFor(3);
  for (int i = 0; i < kit.size(); ++i) {
    battle.ends.push_back(EndOf(kit, i));
    kit.On(i, [](eng::World&) { eng::Log::SetSink({}); });
  }
  return battle;
}

TEST(KitBattle, ATeamBattleAgainstBotsIsAFunctionOfItsSeed) {
  constexpr std::uint32_t kSeed = 1000;
  const Battle first = PlayBattle(kSeed);
  ASSERT_EQ(first.ends.size(), 3u);
  EXPECT_TRUE(first.animatorWarnings.empty()) << first.animatorWarnings.front();
  // The bots engaged the idle players: team B scored.
  EXPECT_GT(first.ends[0]["scores"][1].get<int>(), 0) << first.ends[0].dump();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(first.ends[static_cast<std::size_t>(i)]["scores"], first.ends[0]["scores"]) << "client " << i;
    EXPECT_EQ(first.ends[static_cast<std::size_t>(i)]["team_endbattle"].size(), 1u) << "client " << i;
  }
  // The later runs' sign-ins start a hundred and two hundred rounds later.
  for (int run = 2; run <= 3; ++run) {
    const Battle again = PlayBattle(kSeed, 100 * (run - 1));
    ASSERT_EQ(again.ends.size(), first.ends.size());
    for (std::size_t i = 0; i < first.ends.size(); ++i)
      EXPECT_EQ(again.ends[i], first.ends[i]) << "run " << run << ", client " << i;
  }
}

}  // namespace

}  // namespace bot_kit_battle_test
