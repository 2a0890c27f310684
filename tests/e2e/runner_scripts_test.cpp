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
#include "tests/support/tied_child.hpp"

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
};

// `extra`: further runner options; the device id is the script's name unless
// `deviceId` is given. Every script but the tutorial's starts with the
// tutorial done ("FinishTut" 1); the tutorial's plays it from the fresh data
// folder.
ScriptRun RunScript(const std::string& data, const std::string& script, const std::string& extra = "",
                    const std::string& deviceId = "") {
  const std::string log = data + "/events.jsonl";
  std::filesystem::remove(log);
  // The tutorial's skill presses keep the skill panel's press gap, which is
  // on the wall clock: that script runs in real time.
  const bool tutorial = script == "tutorial.txt";
  std::vector<std::string> args = {
      CB_CARBATTLE, "--data", data,       "--device-id", deviceId.empty() ? script : deviceId,
      "--log",      log,      "--script", script};
  for (std::string& word : cbtest::Words(tutorial ? "--realtime --timeout 240" : "--pref FinishTut=1 --timeout 120"))
    args.push_back(std::move(word));
  for (std::string& word : cbtest::Words(extra)) args.push_back(std::move(word));
  ScriptRun run;
  run.exitCode = cbtest::RunTied(args, data + "/stdout.txt");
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

// The shop and the cars on the seasoned account: a daily car, a gem pack
// through the purchase kit, a chest with its reveal, car 12's upgrade (its
// second star, the cards and coins paid), the requirements panel of the next
// press and a skin change.
TEST(RunnerShopScript, BuysOpensUpgradesAndChangesASkin) {
  const std::string data = cbtest::MakeTempDir("cb-e2e-shop");
  const ScriptRun run = RunScript(data, "shop_and_cars.txt", "--scenario seasoned");
  std::error_code ec;
  std::filesystem::remove_all(data, ec);
  EXPECT_EQ(run.exitCode, 0);
  for (const auto& f : run.failedCommands) ADD_FAILURE() << f.dump();
  for (const auto& v : run.violations) ADD_FAILURE() << v.dump();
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
TEST(RunnerOfferScript, BuysTheOffersTheStandInsRulesChoose) {
  const std::string data = cbtest::MakeTempDir("cb-e2e-offers");
  const std::string first = data + "/first.txt";
  std::ofstream(first) << "wait-scene Menu\nwait 5\nquit\n";
  const ScriptRun download = RunScript(data, first, "", "offer-device");
  ASSERT_EQ(download.exitCode, 0);
  const ScriptRun run = RunScript(data, "package_offers.txt", "--pref FinishTut=1", "offer-device");
  std::error_code ec;
  std::filesystem::remove_all(data, ec);
  EXPECT_EQ(run.exitCode, 0);
  for (const auto& f : run.failedCommands) ADD_FAILURE() << f.dump();
  for (const auto& v : run.violations) ADD_FAILURE() << v.dump();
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
TEST(RunnerTutorialScript, PlaysTheTutorialFromAFreshDataFolderToItsEnd) {
  const std::string data = cbtest::MakeTempDir("cb-e2e-tutorial");
  const ScriptRun run = RunScript(data, "tutorial.txt");
  std::error_code ec;
  std::filesystem::remove_all(data, ec);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.scenes, (std::vector<std::string>{"DownloadAsset", "Menu", "GamePlayIO", "Menu"}));
  for (const auto& f : run.failedCommands) ADD_FAILURE() << f.dump();
  for (const auto& v : run.violations) ADD_FAILURE() << v.dump();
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
