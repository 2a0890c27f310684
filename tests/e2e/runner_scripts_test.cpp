// The shipped scripts (cmd/carbattle/scripts) through the runner, with the
// stand-in game server and the room server it starts itself, each checked
// for what README.md's line says it does, from its event log: the requests
// sent and their payloads, the scenes, and the states its reports log. Every
// command succeeds (a failed one ends the run) and every request is on the
// catalogue. All of them are the suite "ShippedScript" (CTest label
// "scripts"); they run in fixed frames but the tutorial's, which the README
// runs in real time.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/stand_in_server.hpp"
#include "tests/support/tied_child.hpp"

namespace runner_scripts_test {

namespace {

using Json = nlohmann::ordered_json;

struct ScriptRun {
  int exitCode = -1;
  std::vector<std::string> scenes;
  std::vector<Json> failedCommands, violations;
  std::vector<std::string> sentInMatch;  // requests sent while in "GamePlayIO"
  std::vector<std::string> sent;         // every request sent
  std::vector<Json> sentData;            // every request sent with its payload: {event, data}
  std::vector<Json> reports;             // the states the script's "report" commands logged
  std::vector<std::string> analytics;    // the analytics events logged, by name
  std::vector<Json> log;                 // every entry
  // The payloads sent as `event`, in order.
  std::vector<Json> Sent(const std::string& event) const {
    std::vector<Json> payloads;
    for (const Json& s : sentData)
      if (s["event"] == event) payloads.push_back(s["data"]);
    return payloads;
  }
  // The states of the reports named `name`, in order.
  std::vector<Json> Reports(const std::string& name) const {
    std::vector<Json> states;
    for (const Json& r : reports)
      if (r["name"] == name) states.push_back(r["state"]);
    return states;
  }
  // The frame of the first entry that `match` takes; -1 when none does.
  long long FrameOf(const std::function<bool(const Json&)>& match) const {
    for (const Json& entry : log)
      if (match(entry)) return entry.value("frame", -1LL);
    return -1;
  }
};

// Each shipped script's options as README.md's command gives them (the
// data and log folders aside). Every script but the tutorial's starts with
// the tutorial done; the tutorial's plays it from the fresh data folder, in
// real time.
const char* ReadmeOptions(const std::string& script) {
  static const std::pair<const char*, const char*> kCommands[] = {
      {"tutorial.txt", "--device-id tutorial-device --realtime --timeout 300"},
      {"demo_match.txt", "--pref FinishTut=1 --device-id demo-device --timeout 600"},
      {"free_for_all.txt", "--pref FinishTut=1 --device-id ffa-device --timeout 300"},
      {"bots_free_for_all.txt", "--pref FinishTut=1 --device-id bots-device --timeout 300"},
      {"combat_road.txt", "--pref FinishTut=1 --device-id combat-device --timeout 300"},
      {"car_weapons.txt", "--pref FinishTut=1 --device-id weapons-device --timeout 900"},
      {"open_chest.txt", "--pref FinishTut=1 --device-id chest-device --timeout 120"},
      {"menu_screens.txt", "--pref FinishTut=1 --device-id menu-device --timeout 120"},
      {"shop_and_cars.txt", "--pref FinishTut=1 --scenario seasoned --device-id shop-device --timeout 120"},
      {"garage_rewards.txt", "--pref FinishTut=1 --device-id garage-device --timeout 180"},
      {"tasks_trophies.txt", "--pref FinishTut=1 --device-id tasks-device --timeout 180"},
      {"leaderboards.txt", "--pref FinishTut=1 --device-id rank-device --timeout 120"},
      {"friends_and_mail.txt", "--pref FinishTut=1 --device-id friends-device --timeout 120"},
      {"team_lobby.txt", "--pref FinishTut=1 --device-id lobby-device --timeout 120"},
      {"team_match.txt", "--pref FinishTut=1 --device-id team-device --timeout 900"},
      {"package_offers.txt", "--device-id offer-device --pref FinishTut=1 --timeout 120"},
  };
  for (const auto& [name, options] : kCommands)
    if (script == name) return options;
  return "--pref FinishTut=1 --device-id script-device --timeout 120";  // a script of the test's own
}

// Runs `script` with its README options and `extra` ones after them.
ScriptRun RunScript(const std::string& data, const std::string& script, const std::string& extra = "") {
  const std::string log = data + "/events.jsonl";
  std::filesystem::remove(log);
  std::vector<std::string> args = {CB_CARBATTLE, "--data", data, "--log", log, "--script", script};
  for (std::string& word : cbtest::Words(ReadmeOptions(script))) args.push_back(std::move(word));
  for (std::string& word : cbtest::Words(extra)) args.push_back(std::move(word));
  ScriptRun run;
  run.exitCode = cbtest::RunTied(args, data + "/stdout.txt");
  std::ifstream in(log);
  for (std::string line; std::getline(in, line);) {
    Json entry = Json::parse(line, nullptr, false);
    if (entry.is_discarded()) continue;
    run.log.push_back(entry);
    const std::string type = entry.value("type", "");
    if (type == "scene") run.scenes.push_back(entry.value("name", ""));
    if (type == "script" && !entry.value("ok", false)) run.failedCommands.push_back(entry);
    if (type == "catalogue_violation") run.violations.push_back(entry);
    if (type == "script" && entry.value("command", "") == "report" && entry.contains("state"))
      run.reports.push_back(Json{{"name", entry["args"][0]}, {"state", entry["state"]}});
    if (type == "sent") run.sent.push_back(entry.value("event", ""));
    if (type == "sent") run.sentData.push_back(Json{{"event", entry.value("event", "")}, {"data", entry["data"]}});
    if (type == "analytics" && entry.value("kind", "") == "event") run.analytics.push_back(entry.value("name", ""));
    if (type == "sent" && !run.scenes.empty() && run.scenes.back() == "GamePlayIO")
      run.sentInMatch.push_back(entry.value("event", ""));
  }
  return run;
}

bool Has(const std::vector<std::string>& events, const std::string& event) {
  return std::find(events.begin(), events.end(), event) != events.end();
}

class ShippedScript : public ::testing::Test {
 protected:
  void SetUp() override { data = cbtest::MakeTempDir("cb-e2e-scripts"); }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
  }
  std::string data;
};

// What every run must show: exit code 0, the scenes in order, no failed
// command and no request off the catalogue.
void ExpectCleanRun(const ScriptRun& run, const std::vector<std::string>& scenes) {
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.scenes, scenes);
  for (const auto& f : run.failedCommands) ADD_FAILURE() << f.dump();
  for (const auto& v : run.violations) ADD_FAILURE() << v.dump();
}

const std::vector<std::string> kMenuOnly = {"DownloadAsset", "Menu"};
const std::vector<std::string> kOneMatch = {"DownloadAsset", "Menu", "GamePlayIO", "Menu"};

// A demo match: the skill panel is bound to the own car, and the HUD's stick
// drives it forward; no battle is reported; back to the menu.
TEST_F(ShippedScript, DemoMatchDrivesTheOwnCarWithTheStickAndComesBack) {
  const ScriptRun run = RunScript(data, "demo_match.txt");
  ExpectCleanRun(run, kOneMatch);
  EXPECT_TRUE(Has(run.sentInMatch, "ping_master")) << "the room's master reports to the game server";
  EXPECT_FALSE(Has(run.sentInMatch, "io_startbattle")) << "a demo is no battle";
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

// A free-for-all room with the server's bots, left after 30 s of game time.
TEST_F(ShippedScript, FreeForAllIsARoomWithBotsLeftAfter30Seconds) {
  const ScriptRun run = RunScript(data, "free_for_all.txt");
  ExpectCleanRun(run, kOneMatch);
  EXPECT_TRUE(Has(run.sentInMatch, "ping_master")) << "the room's master reports to the game server";
  EXPECT_TRUE(Has(run.sentInMatch, "io_startbattle"));
  EXPECT_TRUE(Has(run.sentInMatch, "updatebot")) << "the server's bots fill the room";
  const long long entered =
      run.FrameOf([](const Json& e) { return e.value("type", "") == "scene" && e.value("name", "") == "GamePlayIO"; });
  const long long left = run.FrameOf([](const Json& e) {
    return e.value("type", "") == "script" && e.value("command", "") == "call" &&
           e["args"][0] == "GameManager.LeaveRoom";
  });
  ASSERT_GT(entered, 0);
  EXPECT_GE(left - entered, 30 * 60) << "30 s of fixed 1/60 s frames in the room";
  EXPECT_LE(left - entered, 30 * 60 + 5);
}

// The bots' road: the room's bots have their profiles and cars and run on
// this client, the master; one dies from a hit and comes back as the same
// car with full health.
TEST_F(ShippedScript, BotsFreeForAllBotsFightDieAndComeBack) {
  const ScriptRun run = RunScript(data, "bots_free_for_all.txt");
  ExpectCleanRun(run, kOneMatch);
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
TEST_F(ShippedScript, CombatRoadFiresDiesAndComesBackByTheReplayAndThePaidRevival) {
  const ScriptRun run = RunScript(data, "combat_road.txt");
  ExpectCleanRun(run, kOneMatch);
  ASSERT_EQ(run.reports.size(), 7u);
  const Json& start = run.reports[0]["state"];
  EXPECT_GT(start["maxHealth"].get<int>(), 0);
  // The room's bots fight from the start: the car may have taken a shot.
  EXPECT_GT(start["currentHealth"].get<int>(), 0);
  EXPECT_LE(start["currentHealth"].get<int>(), start["maxHealth"].get<int>());
  // On the ground, its shots and its aimed skill reach the car it aims at.
  const Json& fired = run.reports[1]["state"];
  EXPECT_NEAR(start["position"][1].get<float>(), 0, 0.05f) << start.dump();
  EXPECT_NEAR(fired["position"][1].get<float>(), 0, 0.05f) << fired.dump();
  EXPECT_EQ(start["damageDeal"], 0);
  EXPECT_GT(fired["damageDeal"].get<int>(), 0) << fired.dump();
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

// Every weapon car in a free-for-all room of its own: the skill panel binds
// to it with four slots, and each tap of a slot casts that skill, which
// starts the slot's cooldown (a press refused by the panel's press gap would
// leave it at 0).
TEST_F(ShippedScript, CarWeaponsEveryWeaponCarCastsItsFourSkills) {
  const ScriptRun run = RunScript(data, "car_weapons.txt");
  constexpr int kCars = 11;
  std::vector<std::string> scenes = {"DownloadAsset", "Menu"};
  for (int i = 0; i < kCars; ++i) scenes.insert(scenes.end(), {"GamePlayIO", "Menu"});
  ExpectCleanRun(run, scenes);
  const std::vector<Json> huds = run.Reports("skill-hud");
  ASSERT_EQ(huds.size(), 5u * kCars) << "on entering, then after each slot's tap";
  for (int car = 0; car < kCars; ++car) {
    SCOPED_TRACE(car);
    const Json& bound = huds[5 * car];
    EXPECT_EQ(bound["isSetActived"], true);
    EXPECT_EQ(bound["skills"], 4);
    EXPECT_EQ(bound["cooldowns"], Json::array({0, 0, 0, 0})) << "nothing cast yet";
    for (int slot = 0; slot < 4; ++slot) {
      const Json& after = huds[5 * car + 1 + slot];
      EXPECT_GT(after["cooldowns"][slot].get<double>(), 0) << "slot " << slot << ": " << after.dump();
    }
  }
  // Each room asked for its own car's data.
  EXPECT_EQ(run.Sent("car_info_player").size(), static_cast<std::size_t>(kCars));
}

// A team match against bots as the room's owner: the mode choice makes the
// room, the owner locks his two cars in and asks for the battle, the car
// choice spawns the car, the battle runs to its end (its clock, or a team's
// score), then the result panel and the reward panel with its coins, and home.
TEST_F(ShippedScript, TeamMatchPlaysABattleAgainstBotsToItsEndScreensAndHome) {
  const ScriptRun run = RunScript(data, "team_match.txt");
  ExpectCleanRun(run, {"DownloadAsset", "Menu", "GamePlayTeamMatch", "Menu"});
  ASSERT_EQ(run.Sent("team_createroom").size(), 1u);
  const std::vector<Json> lockIn = run.Sent("team_selectcar");
  ASSERT_EQ(lockIn.size(), 1u);
  EXPECT_EQ(lockIn[0]["carList"], "[1,3]") << lockIn[0].dump();
  const std::vector<Json> find = run.Sent("team_findbattle");
  ASSERT_EQ(find.size(), 1u);
  EXPECT_EQ(find[0], (Json{{"uid", lockIn[0]["uid"]}, {"roomId", lockIn[0]["roomId"]}}));
  EXPECT_EQ(run.Sent("team_endbattle").size(), 1u) << "one end-of-battle report";
  const std::vector<Json> lobby = run.Reports("team-lobby");
  ASSERT_EQ(lobby.size(), 1u);
  EXPECT_EQ(lobby[0]["isMaster"], true);
  EXPECT_EQ(lobby[0]["cars"], Json::array({1, 3}));
  const std::vector<Json> car = run.Reports("own-car");
  ASSERT_EQ(car.size(), 1u);
  EXPECT_EQ(car[0]["isDead"], false) << "the chosen car is spawned";
  EXPECT_GT(car[0]["currentHealth"].get<int>(), 0);
  const std::vector<Json> battle = run.Reports("team-battle");
  ASSERT_EQ(battle.size(), 3u);
  EXPECT_EQ(battle[0]["isEndGame"], false);
  EXPECT_EQ(battle[1]["isEndGame"], true) << battle[1].dump();
  EXPECT_EQ(battle[1]["scoreTeam"], std::to_string(battle[1]["scoreA"].get<int>()));
  EXPECT_EQ(battle[1]["scoreEnemy"], std::to_string(battle[1]["scoreB"].get<int>()));
  EXPECT_GT(battle[2]["rewardCoin"].get<int>(), 0) << "the reward panel shows the reply's coins";
}

// The tasks screen: the first daily task, the second weekly milestone and
// the first achievement claimed, then the trophy at point 300 with its chests.
TEST_F(ShippedScript, TasksTrophiesClaimsATaskAMilestoneAnAchievementAndATrophy) {
  const ScriptRun run = RunScript(data, "tasks_trophies.txt");
  ExpectCleanRun(run, kMenuOnly);
  const std::vector<Json> claims = run.Sent("taskreward");
  ASSERT_EQ(claims.size(), 3u);
  const Json uid = claims[0]["uid"];
  EXPECT_EQ(claims, (std::vector<Json>{{{"uid", uid}, {"userTaskId", 11}, {"type", 1}},
                                       {{"uid", uid}, {"userTaskId", 22}, {"type", 1}},
                                       {{"uid", uid}, {"userTaskId", 31}, {"type", 1}}}))
      << "a daily task, a weekly milestone, an achievement";
  EXPECT_EQ(run.Sent("trophies_reward"), (std::vector<Json>{{{"id", 3}}})) << "the trophy at point 300";
}

// The garage and the timed rewards: the most worn car into repair slot 1, its
// repair sped up by a video and finished with gems, the car taken off; the
// home's video; the auto bonus's cars parked again, saved and collected.
TEST_F(ShippedScript, GarageRewardsRepairsWatchesBothVideosAndCollectsTheAutoBonus) {
  const ScriptRun run = RunScript(data, "garage_rewards.txt");
  ExpectCleanRun(run, kMenuOnly);
  const std::vector<Json> garage = run.Reports("garage");
  ASSERT_EQ(garage.size(), 4u);
  // The most worn car of the account.
  int worn = 0, least = 101;
  for (const auto& [id, durability] : garage[0]["durability"].items())
    if (durability.get<int>() < least) {
      least = durability.get<int>();
      worn = std::stoi(id);
    }
  EXPECT_EQ(run.Sent("garage_submit"), (std::vector<Json>{{{"carId", worn}, {"slot", 1}}}));
  EXPECT_EQ(garage[0]["slots"][0]["carId"], worn);
  EXPECT_EQ(run.Sent("garage_video_reward"), (std::vector<Json>{{{"slot", 1}}}));
  EXPECT_LT(garage[1]["slots"][0]["timeLeft"].get<int>(), garage[0]["slots"][0]["timeLeft"].get<int>())
      << "the video shortens the repair";
  EXPECT_EQ(run.Sent("garage_finish"), (std::vector<Json>{{{"slot", 1}, {"type", 2}}, {{"slot", 1}, {"type", 1}}}))
      << "finished with gems, then taken off";
  EXPECT_EQ(garage[3]["slots"][0]["carId"], 0) << "the slot is free again";
  EXPECT_EQ(run.Sent("video_reward_update").size(), 1u) << "the home's rewarded video";
  const std::vector<Json> saves = run.Sent("autobattle_save");
  ASSERT_EQ(saves.size(), 1u);
  const std::vector<Json> bonus = run.Reports("auto-bonus");
  ASSERT_EQ(bonus.size(), 3u);
  std::string parked = "[";
  for (const Json& id : bonus[1]["parked"]) parked += (parked.size() > 1 ? "," : "") + std::to_string(id.get<int>());
  EXPECT_EQ(saves[0]["carList"], parked + "]") << "the parked cars as the panel shows them";
  EXPECT_EQ(run.Sent("autobattle_reward").size(), 1u);
  EXPECT_GT(bonus[1]["rewardCoins"].get<int>(), 0);
  EXPECT_EQ(bonus[2]["rewardCoins"], 0) << "collected";
  EXPECT_EQ(bonus[2]["getUnlocked"], false);
}

// The chests of the stand-in server: the ready one (slot 3) and the unlocking
// one bought with gems (slot 2) open through their reveals; the closed one
// (slot 1) starts its unlock.
TEST_F(ShippedScript, OpenChestOpensTheHomesChestsThroughTheirReveals) {
  const ScriptRun run = RunScript(data, "open_chest.txt");
  ExpectCleanRun(run, kMenuOnly);
  EXPECT_EQ(std::count(run.sent.begin(), run.sent.end(), "endopenbox"), 2);
  EXPECT_EQ(std::count(run.sent.begin(), run.sent.end(), "startopenbox"), 1);
}

// The buttons of the menu's screens without a tab, tapped as a player does:
// every tap reaches its button and every screen opens.
TEST_F(ShippedScript, MenuScreensTapsThroughTheScreensWithoutATab) {
  const ScriptRun run = RunScript(data, "menu_screens.txt");
  ExpectCleanRun(run, kMenuOnly);
  std::vector<std::string> opened;
  for (const Json& e : run.log)
    if (e.value("type", "") == "script" && e.value("command", "") == "wait-object" && e.value("ok", false))
      opened.push_back(e["args"][0].get<std::string>());
  const std::string main = "CanvasMenu/CanvasMainMenu/";
  EXPECT_EQ(opened, (std::vector<std::string>{main + "TopBar/BtnBack", main + "TapProfile", main + "TapSetting",
                                              main + "Mail", main + "Garage", main + "AutoBonus", main + "Tasks",
                                              main + "ChoosePlayMode", main + "TapMainMenu/ScrollView"}))
      << "the profile, settings, mail, garage, auto bonus, trophies and mode choice open, then home";
}

// The leaderboards from the tab bar: each of the ten boards is asked once and
// drawn, the reward table once, and the rank ladder steps through its levels.
TEST_F(ShippedScript, LeaderboardsOpensEveryBoardTheRewardsAndTheLadder) {
  const ScriptRun run = RunScript(data, "leaderboards.txt");
  ExpectCleanRun(run, kMenuOnly);
  EXPECT_EQ(std::count(run.sent.begin(), run.sent.end(), "rank"), 10);
  EXPECT_EQ(std::count(run.sent.begin(), run.sent.end(), "rank_reward"), 1);
}

// The friends screen and the mailbox: a request accepted, a search and a
// request sent, a player mail read, a system mail claimed and deleted.
TEST_F(ShippedScript, FriendsAndMailBefriendsSearchesAndClaimsAndDeletesMail) {
  const ScriptRun run = RunScript(data, "friends_and_mail.txt");
  ExpectCleanRun(run, kMenuOnly);
  for (const char* event : {"acceptfriend", "search", "addfriend", "mail_reward"})
    EXPECT_EQ(std::count(run.sent.begin(), run.sent.end(), event), 1) << event;
  EXPECT_EQ(std::count(run.sent.begin(), run.sent.end(), "mail"), 2);
  EXPECT_EQ(std::count(run.sent.begin(), run.sent.end(), "mail_update"), 2);  // read, then delete
}

// The team lobby road: a room of its own, an invitation sent from the invite
// panel, the answering invitation accepted on the received list, that room's
// lobby as a member, and back home.
TEST_F(ShippedScript, TeamLobbyCreatesARoomInvitesAcceptsAndLeaves) {
  const ScriptRun run = RunScript(data, "team_lobby.txt");
  ExpectCleanRun(run, kMenuOnly);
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

// The shop and the cars on the seasoned account: a daily car, a gem pack
// through the purchase kit, a chest with its reveal, car 12's upgrade (its
// second star, the cards and coins paid), the requirements panel of the next
// press and a skin change.
TEST_F(ShippedScript, ShopAndCarsBuysOpensUpgradesAndChangesASkin) {
  const ScriptRun run = RunScript(data, "shop_and_cars.txt");
  ExpectCleanRun(run, kMenuOnly);
  EXPECT_EQ(std::count(run.sent.begin(), run.sent.end(), "purchase"), 2);
  for (const char* event : {"openchest", "default_skin", "upgrade"})
    EXPECT_EQ(std::count(run.sent.begin(), run.sent.end(), event), 1) << event;
  ASSERT_EQ(run.reports.size(), 2u);
  const Json& before = run.reports[0]["state"];
  const Json& after = run.reports[1]["state"];
  EXPECT_EQ(before["carId"], 12);
  EXPECT_EQ(before["star"], 1);
  EXPECT_EQ(before["cards"], 10);
  EXPECT_TRUE(before["upgradeAvailable"]);
  EXPECT_EQ(after["carId"], 12);
  EXPECT_EQ(after["star"], 2);
  EXPECT_EQ(after["cards"], 0);
  EXPECT_EQ(after["cardsShown"], "0/20");
  EXPECT_FALSE(after["upgradeAvailable"]);
  EXPECT_EQ(before["coin"].get<std::int64_t>() - after["coin"].get<std::int64_t>(), 500);
}

// The package offers: a first run downloads the stand-in's rules, the second
// (tutorial finished) sees the home screen's chest package, buys it through
// the kit's stand-in and gets its chest; the shop's combo package is bought
// with its reward popup; the car list's card offer is closed.
TEST_F(ShippedScript, PackageOffersBuysTheOffersTheStandInsRulesChoose) {
  const std::string first = data + "/first.txt";
  std::ofstream(first) << "wait-scene Menu\nwait 5\nquit\n";
  const ScriptRun download = RunScript(data, first, "--device-id offer-device");
  ASSERT_EQ(download.exitCode, 0);
  const ScriptRun run = RunScript(data, "package_offers.txt");
  ExpectCleanRun(run, kMenuOnly);
  ASSERT_EQ(run.reports.size(), 6u);
  const Json& chest = run.reports[0]["state"];
  EXPECT_EQ(chest["layout"], "Layout03");
  EXPECT_EQ(chest["purchaseId"], 605);
  EXPECT_EQ(chest["sku"], "offer.chest");
  EXPECT_EQ(chest["title"], "Gold chest");
  EXPECT_EQ(chest["sale"], "40%");
  const std::string left = chest["timeLeft"].get<std::string>();  // a week ahead, read on the device's clock
  EXPECT_TRUE(left == "7d 0h" || left == "6d 23h") << chest.dump();
  EXPECT_EQ(run.reports[1]["state"]["layout"], nullptr) << "a bought package closes its layout";
  const Json& combo = run.reports[2]["state"];
  EXPECT_EQ(combo["layout"], "Layout01");
  EXPECT_EQ(combo["purchaseId"], 601);
  EXPECT_EQ(combo["items"], Json::array({"X200", "X5000", "X10"}));
  EXPECT_EQ(combo["timeLeft"], nullptr) << "a package without an end shows no time";
  EXPECT_EQ(run.reports[3]["state"]["layout"], nullptr);
  const Json& cards = run.reports[4]["state"];
  EXPECT_EQ(cards["layout"], "Layout02");
  EXPECT_EQ(cards["purchaseId"], 603) << "the focus car's card package";
  const Json& last = run.reports[5]["state"];
  EXPECT_EQ(last["layout"], nullptr);
  EXPECT_EQ(last["shownToday"]["chest_pack"], 1);
  EXPECT_EQ(last["shownToday"]["starter_pack"], 1);
  EXPECT_EQ(last["shownToday"]["car_cards"], 1);
  EXPECT_EQ(last["shownToday"]["gem_sale"], 0);

  std::vector<Json> purchases;
  for (const auto& s : run.sentData)
    if (s["event"] == "purchase") purchases.push_back(s["data"]);
  ASSERT_EQ(purchases.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(purchases[i]["packId"], i == 0 ? 605 : 601);
    EXPECT_EQ(purchases[i]["token"], "***");
    EXPECT_EQ(purchases[i]["device"], 0);
    EXPECT_FALSE(purchases[i]["uid"].get<std::string>().empty());
    EXPECT_EQ(purchases[i].size(), 4u) << purchases[i].dump();
  }
}

// The first-run tutorial from a fresh data folder, as a player plays it:
// each report shows the stored step and the controls the guide leaves, the
// enemy's end sends one whole end-of-battle message (however many shots
// follow), the victory panel takes the reply's chest and coins and unlocks
// with the main-menu hint, the menu resumes at the auto-battle hint, and the
// auto-bonus tour (its panel listing the owned cars after the match) goes
// first car, Save, Get, Close, each with its hint, and ends the tutorial.
TEST_F(ShippedScript, TutorialPlaysFromAFreshDataFolderToItsEnd) {
  const ScriptRun run = RunScript(data, "tutorial.txt");
  ExpectCleanRun(run, kOneMatch);
  ASSERT_EQ(run.reports.size(), 18u);
  struct Expected {
    const char* report;
    int storedStep;
    const char* controls;  // "" in the menu
  } expected[] = {{"tutorial", 0, ""},       {"tutorial", 1, "10000"}, {"tutorial", 2, "10000"},
                  {"tutorial", 4, "01000"},  {"tutorial", 5, "00100"}, {"tutorial", 6, "00001"},
                  {"tutorial", 7, "01111"},  {"tutorial", 8, "11111"}, {"tutorial", 10, "00000"},
                  {"tutorial", 10, "00000"}, {"tutorial", 12, ""},     {"tutorial", 12, ""},
                  {"auto-bonus", -1, ""},    {"tutorial", 13, ""},     {"tutorial", 14, ""},
                  {"auto-bonus", -1, ""},    {"tutorial", 15, ""},     {"tutorial", 16, ""}};
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    ASSERT_EQ(run.reports[i]["name"], expected[i].report) << i;
    const Json& state = run.reports[i]["state"];
    if (expected[i].storedStep >= 0) {
      EXPECT_EQ(state["storedStep"], expected[i].storedStep) << i << ": " << state.dump();
    }
    if (*expected[i].controls) {
      EXPECT_EQ(state["controls"], expected[i].controls) << i << ": " << state.dump();
    }
  }
  EXPECT_EQ(run.reports[3]["state"]["enemyHealth"], 7000) << "the enemy comes with the third target";
  const Json& victory = run.reports[8]["state"];
  EXPECT_LE(victory["enemyHealth"].get<int>(), 0);
  EXPECT_EQ(victory["victory"]["shown"], true);
  EXPECT_EQ(victory["victory"]["typeBox"], 1);
  EXPECT_EQ(victory["victory"]["gifCoin"], 100);
  EXPECT_EQ(run.reports[9]["state"]["victory"]["interactable"], true) << "unlocked with the main-menu hint";
  // The tour: each step's hint shows, and the close ends the tutorial.
  const char* tourSteps[][2] = {{"10", "AUTOBATTLE"}, {"11", "AUTOBATTLE"}, {"13", "AUTOCAR"},
                                {"14", "AUTOSAVE"},   {"16", "AUTOINCOME"}, {"17", "AUTOCLOSE"}};
  std::vector<Json> tourHints;
  for (const auto& [index, step] : tourSteps) {
    const Json& state = run.reports[static_cast<std::size_t>(std::stoi(index))]["state"];
    EXPECT_EQ(state["step"], step) << index;
    if (std::string(step) != "AUTOCLOSE") {
      EXPECT_EQ(state["hints"].size(), 1u) << index << ": " << state.dump();
      tourHints.push_back(state["hints"]);
    }
  }
  for (std::size_t i = 1; i < tourHints.size(); ++i) EXPECT_NE(tourHints[i], tourHints[i - 1]) << "a new hint at " << i;
  EXPECT_EQ(run.reports[10]["state"]["finishTut"], 0);
  EXPECT_EQ(run.reports[16]["state"]["finishTut"], 0);
  EXPECT_EQ(run.reports[17]["state"]["finishTut"], 1);
  EXPECT_EQ(run.reports[17]["state"]["hints"], Json::array()) << "the overlay is gone";
  // The panel lists the owned cars after the match; the tour's tap on the
  // first car parks it (or takes it out when the account had it parked).
  const Json& opened = run.reports[12]["state"];
  ASSERT_FALSE(opened["cars"].empty()) << opened.dump();
  const int firstCar = opened["cars"][0].get<int>();
  std::vector<int> parked = opened["parked"].get<std::vector<int>>();
  if (const auto at = std::find(parked.begin(), parked.end(), firstCar); at != parked.end())
    parked.erase(at);
  else
    parked.push_back(firstCar);
  EXPECT_EQ(run.reports[15]["state"]["parked"], Json(parked));
  std::string carList = "[";
  for (std::size_t i = 0; i < parked.size(); ++i) carList += (i ? "," : "") + std::to_string(parked[i]);
  carList += "]";
  std::vector<Json> ends, dailyLogins, saves, rewards;
  for (const Json& e : run.sentData) {
    if (e["event"] == "io_endbattle_demo") ends.push_back(e["data"]);
    if (e["event"] == "dailylogin_get") dailyLogins.push_back(e["data"]);
    if (e["event"] == "autobattle_save") saves.push_back(e["data"]);
    if (e["event"] == "autobattle_reward") rewards.push_back(e["data"]);
  }
  ASSERT_EQ(ends.size(), 1u) << "one end-of-battle message, however many hits follow the enemy's end";
  ASSERT_TRUE(ends[0]["uid"].is_string());
  EXPECT_FALSE(ends[0]["uid"].get<std::string>().empty());
  const Json uid = ends[0]["uid"];
  EXPECT_EQ(ends[0], (Json{{"uid", uid}, {"killNumber", 1}}));
  EXPECT_EQ(saves, (std::vector<Json>{{{"uid", uid}, {"carList", carList}}}));
  EXPECT_EQ(rewards, (std::vector<Json>{{{"uid", uid}}}));
  // The end asks for the daily login; the home's daily-login panel asks too.
  ASSERT_FALSE(dailyLogins.empty());
  for (const Json& d : dailyLogins) EXPECT_EQ(d, (Json{{"uid", uid}}));
  EXPECT_EQ(std::count(run.analytics.begin(), run.analytics.end(), "tutorial_begin"), 2)
      << "the menu and the match both begin at step 0";
}

}  // namespace

}  // namespace runner_scripts_test
