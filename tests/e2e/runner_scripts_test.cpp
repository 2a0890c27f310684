// The shipped scripts through the runner, with the stand-in game server and
// the room server it starts itself: each match script signs in, plays its
// match in "GamePlayIO" and comes back to "Menu"; the chest script opens the
// home's chests; the menu script taps its way through the screens without a
// tab, the leaderboard script every board and the rank ladder, the friends
// script a request, a search and a claimed and deleted mail, the lobby script a team room, an invitation
// accepted and the way out; every command succeeds and every request is on the catalogue.
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/stand_in_server.hpp"

namespace {

using Json = nlohmann::ordered_json;

struct ScriptRun {
  int exitCode = -1;
  std::vector<std::string> scenes;
  std::vector<Json> failedCommands, violations;
  std::vector<std::string> sentInMatch;  // requests sent while in "GamePlayIO"
  std::vector<std::string> sent;         // every request sent
  std::vector<Json> reports;             // the states the script's "report" commands logged
};

ScriptRun RunScript(const std::string& data, const std::string& script) {
  const std::string log = data + "/events.jsonl";
  const std::string command = std::string(CB_CARBATTLE) + " --data " + data + " --device-id " + script + " --log " +
                              log + " --script " + script + " --timeout 120 > " + data + "/stdout.txt 2>&1";
  ScriptRun run;
  const int status = std::system(command.c_str());
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(log);
  for (std::string line; std::getline(in, line);) {
    Json entry = Json::parse(line, nullptr, false);
    if (entry.is_discarded()) continue;
    const std::string type = entry.value("type", "");
    if (type == "scene") run.scenes.push_back(entry.value("name", ""));
    if (type == "script" && !entry.value("ok", false)) run.failedCommands.push_back(entry);
    if (type == "catalogue_violation") run.violations.push_back(entry);
    if (type == "script" && entry.value("command", "") == "report" && entry.contains("state"))
      run.reports.push_back(Json{{"name", entry["args"][0]}, {"state", entry["state"]}});
    if (type == "sent") run.sent.push_back(entry.value("event", ""));
    if (type == "sent" && !run.scenes.empty() && run.scenes.back() == "GamePlayIO")
      run.sentInMatch.push_back(entry.value("event", ""));
  }
  return run;
}

bool Has(const std::vector<std::string>& events, const std::string& event) {
  return std::find(events.begin(), events.end(), event) != events.end();
}

class RunnerScripts : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override { data = cbtest::MakeTempDir("cb-e2e-scripts"); }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
  }
  std::string data;
};

TEST_P(RunnerScripts, PlaysItsMatchAndComesBackToTheMenu) {
  const std::string script = GetParam();
  const ScriptRun run = RunScript(data, script);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.scenes, (std::vector<std::string>{"DownloadAsset", "Menu", "GamePlayIO", "Menu"}));
  for (const auto& f : run.failedCommands) ADD_FAILURE() << f.dump();
  for (const auto& v : run.violations) ADD_FAILURE() << v.dump();
  EXPECT_TRUE(Has(run.sentInMatch, "ping_master")) << "the room's master reports to the game server";
  if (script == "free_for_all.txt") {
    EXPECT_TRUE(Has(run.sentInMatch, "io_startbattle"));
    EXPECT_TRUE(Has(run.sentInMatch, "updatebot")) << "the server's bots fill the room";
  } else {
    EXPECT_FALSE(Has(run.sentInMatch, "io_startbattle")) << "a demo is no battle";
    // The skill panel is bound to the own car, and the HUD's stick drives it.
    ASSERT_EQ(run.reports.size(), 3u);
    const Json& hud = run.reports[0]["state"];
    EXPECT_EQ(hud["isSetActived"], true);
    EXPECT_FALSE(hud["car"].get<std::string>().empty());
    EXPECT_EQ(hud["skills"], 4);
    const Json& before = run.reports[1]["state"];
    const Json& after = run.reports[2]["state"];
    EXPECT_EQ(before["name"], hud["car"]) << "the own car, named after its player";
    const float dz = after["position"][2].get<float>() - before["position"][2].get<float>();
    EXPECT_GT(dz, 1.0f) << "a drag up the screen drives the car forward: " << before.dump() << " " << after.dump();
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, RunnerScripts, ::testing::Values("demo_match.txt", "free_for_all.txt"),
                         [](const auto& info) {
                           std::string name = info.param;
                           return name.substr(0, name.find('.')) == "demo_match" ? std::string("DemoMatch")
                                                                                 : std::string("FreeForAll");
                         });

// The bots' road: the room's bots have their profiles and cars and run on
// this client, the master; one dies from a hit and comes back as the same
// car with full health.
TEST(RunnerBotsScript, TheRoomsBotsFightDieAndComeBack) {
  const std::string data = cbtest::MakeTempDir("cb-e2e-bots");
  const ScriptRun run = RunScript(data, "bots_free_for_all.txt");
  std::error_code ec;
  std::filesystem::remove_all(data, ec);
  EXPECT_EQ(run.exitCode, 0);
  for (const auto& f : run.failedCommands) ADD_FAILURE() << f.dump();
  for (const auto& v : run.violations) ADD_FAILURE() << v.dump();
  ASSERT_EQ(run.reports.size(), 3u);
  const Json& start = run.reports[0]["state"];
  ASSERT_FALSE(start.empty()) << "the server's bots fill the room";
  for (const Json& bot : start) {
    EXPECT_EQ(bot["isReady"], true) << bot.dump();
    EXPECT_EQ(bot["isMine"], true) << "the only player is the master";
    EXPECT_EQ(bot["teamID"], -1);
    EXPECT_GT(bot["carId"].get<int>(), 0);
    EXPECT_EQ(bot["maxHealth"], 1500) << "the stand-in's car statistics";
    EXPECT_EQ(bot["isRun"], true);
    EXPECT_NE(bot["name"], "") << "named after the bot";
  }
  const auto named = [](const Json& list, const Json& name) {
    for (const Json& bot : list)
      if (bot["name"] == name) return bot;
    return Json();
  };
  int deaths = 0;
  for (const Json& bot : run.reports[1]["state"]) {
    if (bot["isDie"] != true) continue;
    ++deaths;
    EXPECT_EQ(bot["deathNm"], 1);
    const Json back = named(run.reports[2]["state"], bot["name"]);
    ASSERT_FALSE(back.is_null()) << "the same object comes back";
    EXPECT_EQ(back["carId"], bot["carId"]);
    // The room's other bots fight on with all their attacks: a bot that came
    // back may have fallen again by the last report.
    if (back["isDie"] == true) {
      EXPECT_GE(back["deathNm"].get<int>(), 2) << back.dump();
      continue;
    }
    EXPECT_EQ(back["isRun"], true);
    EXPECT_GT(back["currentHealth"].get<int>(), 0);
  }
  EXPECT_EQ(deaths, 1) << run.reports[1].dump();
}

// The combat road: shots at the nearest car, a death ended by the replay
// (back after 5 s with the run's counters reset, "io_endgame") and one ended
// by the paid revival (back at once, "respawn"); each death reports its life.
TEST(RunnerCombatScript, FiresDiesAndComesBackByTheReplayAndThePaidRevival) {
  const std::string data = cbtest::MakeTempDir("cb-e2e-combat");
  const ScriptRun run = RunScript(data, "combat_road.txt");
  std::error_code ec;
  std::filesystem::remove_all(data, ec);
  EXPECT_EQ(run.exitCode, 0);
  for (const auto& f : run.failedCommands) ADD_FAILURE() << f.dump();
  for (const auto& v : run.violations) ADD_FAILURE() << v.dump();
  ASSERT_EQ(run.reports.size(), 7u);
  const Json& start = run.reports[0]["state"];
  EXPECT_GT(start["maxHealth"].get<int>(), 0);
  // The room's bots fight from the start: the car may have taken a shot.
  EXPECT_GT(start["currentHealth"].get<int>(), 0);
  EXPECT_LE(start["currentHealth"].get<int>(), start["maxHealth"].get<int>());
  const Json& dead = run.reports[2]["state"];
  EXPECT_EQ(dead["isDead"], true);
  EXPECT_EQ(dead["deathNm"], 1);
  // The stand-in's reply: 20 coins for no kill, the first revival at 10 gems.
  const Json& panel = run.reports[3]["state"];
  EXPECT_EQ(panel["shown"], true);
  EXPECT_EQ(panel["gifCoin"], 20);
  EXPECT_EQ(panel["respawnGem"], 10);
  const Json& replayed = run.reports[4]["state"];
  EXPECT_EQ(replayed["isDead"], false);
  // Back with its full hit points; the room's bots fight, so it may have
  // taken shots since.
  EXPECT_EQ(replayed["maxHealth"], start["maxHealth"]);
  EXPECT_GT(replayed["currentHealth"].get<int>(), dead["currentHealth"].get<int>());
  EXPECT_LE(replayed["currentHealth"].get<int>(), replayed["maxHealth"].get<int>());
  EXPECT_EQ(replayed["isRespawn"], 0);
  const Json& revived = run.reports[6]["state"];
  EXPECT_EQ(revived["isDead"], false);
  EXPECT_EQ(revived["isRespawn"], 1);
  EXPECT_EQ(revived["deathNm"], 2);
  EXPECT_EQ(std::count(run.sentInMatch.begin(), run.sentInMatch.end(), "endbattle"), 2);
  EXPECT_EQ(std::count(run.sentInMatch.begin(), run.sentInMatch.end(), "io_endgame"), 1);
  EXPECT_EQ(std::count(run.sentInMatch.begin(), run.sentInMatch.end(), "respawn"), 1);
}

// The chests of the stand-in server: the ready one (slot 3) and the unlocking
// one bought with gems (slot 2) open through their reveals; the closed one
// (slot 1) starts its unlock.
TEST(RunnerChestScript, OpensTheHomesChestsThroughTheirReveals) {
  const std::string data = cbtest::MakeTempDir("cb-e2e-chests");
  const ScriptRun run = RunScript(data, "open_chest.txt");
  std::error_code ec;
  std::filesystem::remove_all(data, ec);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.scenes, (std::vector<std::string>{"DownloadAsset", "Menu"}));
  for (const auto& f : run.failedCommands) ADD_FAILURE() << f.dump();
  for (const auto& v : run.violations) ADD_FAILURE() << v.dump();
  EXPECT_EQ(std::count(run.sent.begin(), run.sent.end(), "endopenbox"), 2);
  EXPECT_EQ(std::count(run.sent.begin(), run.sent.end(), "startopenbox"), 1);
}

// The buttons of the menu's screens without a tab, tapped as a player does:
// every tap reaches its button and every screen opens.
TEST(RunnerMenuScript, TapsThroughTheScreensWithoutATab) {
  const std::string data = cbtest::MakeTempDir("cb-e2e-menu");
  const ScriptRun run = RunScript(data, "menu_screens.txt");
  std::error_code ec;
  std::filesystem::remove_all(data, ec);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.scenes, (std::vector<std::string>{"DownloadAsset", "Menu"}));
  for (const auto& f : run.failedCommands) ADD_FAILURE() << f.dump();
  for (const auto& v : run.violations) ADD_FAILURE() << v.dump();
}

// The leaderboards from the tab bar: each of the ten boards is asked once and
// drawn, the reward table once, and the rank ladder steps through its levels.
TEST(RunnerLeaderboardScript, OpensEveryBoardTheRewardsAndTheLadder) {
  const std::string data = cbtest::MakeTempDir("cb-e2e-ranks");
  const ScriptRun run = RunScript(data, "leaderboards.txt");
  std::error_code ec;
  std::filesystem::remove_all(data, ec);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.scenes, (std::vector<std::string>{"DownloadAsset", "Menu"}));
  for (const auto& f : run.failedCommands) ADD_FAILURE() << f.dump();
  for (const auto& v : run.violations) ADD_FAILURE() << v.dump();
  EXPECT_EQ(std::count(run.sent.begin(), run.sent.end(), "rank"), 10);
  EXPECT_EQ(std::count(run.sent.begin(), run.sent.end(), "rank_reward"), 1);
}

// The friends screen and the mailbox: a request accepted, a search and a
// request sent, a player mail read, a system mail claimed and deleted.
TEST(RunnerFriendsAndMailScript, BefriendsSearchesAndClaimsAndDeletesMail) {
  const std::string data = cbtest::MakeTempDir("cb-e2e-friends");
  const ScriptRun run = RunScript(data, "friends_and_mail.txt");
  std::error_code ec;
  std::filesystem::remove_all(data, ec);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.scenes, (std::vector<std::string>{"DownloadAsset", "Menu"}));
  for (const auto& f : run.failedCommands) ADD_FAILURE() << f.dump();
  for (const auto& v : run.violations) ADD_FAILURE() << v.dump();
  for (const char* event : {"acceptfriend", "search", "addfriend", "mail_reward"})
    EXPECT_EQ(std::count(run.sent.begin(), run.sent.end(), event), 1) << event;
  EXPECT_EQ(std::count(run.sent.begin(), run.sent.end(), "mail"), 2);
  EXPECT_EQ(std::count(run.sent.begin(), run.sent.end(), "mail_update"), 2);  // read, then delete
}

// The team lobby road: a room of its own, an invitation sent from the invite
// panel, the answering invitation accepted on the received list, that room's
// lobby as a member, and back home.
TEST(RunnerTeamLobbyScript, CreatesARoomInvitesAcceptsAndLeaves) {
  const std::string data = cbtest::MakeTempDir("cb-e2e-lobby");
  const ScriptRun run = RunScript(data, "team_lobby.txt");
  std::error_code ec;
  std::filesystem::remove_all(data, ec);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.scenes, (std::vector<std::string>{"DownloadAsset", "Menu"}));
  for (const auto& f : run.failedCommands) ADD_FAILURE() << f.dump();
  for (const auto& v : run.violations) ADD_FAILURE() << v.dump();
  for (const char* event : {"team_createroom", "team_friendlist", "inviteplay", "team_joinroom", "team_leaveroom"})
    EXPECT_TRUE(Has(run.sent, event)) << event;
  ASSERT_EQ(run.reports.size(), 2u);
  const Json& own = run.reports[0]["state"];
  EXPECT_TRUE(own["isMaster"]);
  const Json& joined = run.reports[1]["state"];
  EXPECT_EQ(joined["roomId"], 777);
  EXPECT_FALSE(joined["isMaster"]);
  ASSERT_EQ(joined["members"].size(), 2u);
  EXPECT_EQ(joined["members"][0]["name"], "RoadRunner");
  EXPECT_TRUE(joined["members"][0]["owner"]);
}

// The shop and the cars: a daily car, a gem pack through the purchase kit, a
// chest with its reveal, the upgrade requirements and a skin change.
TEST(RunnerShopScript, BuysOpensUpgradesAndChangesASkin) {
  const std::string data = cbtest::MakeTempDir("cb-e2e-shop");
  const ScriptRun run = RunScript(data, "shop_and_cars.txt");
  std::error_code ec;
  std::filesystem::remove_all(data, ec);
  EXPECT_EQ(run.exitCode, 0);
  for (const auto& f : run.failedCommands) ADD_FAILURE() << f.dump();
  for (const auto& v : run.violations) ADD_FAILURE() << v.dump();
  EXPECT_EQ(std::count(run.sent.begin(), run.sent.end(), "purchase"), 2);
  for (const char* event : {"openchest", "default_skin"})
    EXPECT_EQ(std::count(run.sent.begin(), run.sent.end(), event), 1) << event;
}

}  // namespace
