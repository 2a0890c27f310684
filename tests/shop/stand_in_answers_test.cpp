// The stand-in game server moves a player's wallet as a real server would:
// battle ends pay the coins their replies announce and a paid revival costs
// the announced gems, both visible in the next "gamedata"; a store token is
// credited once however often it comes; a repair taken off in the garage
// shows in the account's "garage" list. Its free-for-all rooms hold bots only
// in the places no player holds.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/files.hpp"
#include "engine/core/world.hpp"
#include "net/messages/cs_match.hpp"
#include "net/messages/cs_profile.hpp"
#include "net/messages/cs_shop.hpp"
#include "net/messages/cs_startup.hpp"
#include "net/net_manager.hpp"
#include "platform/socketio/socket_client.hpp"
#include "tests/support/stand_in_server.hpp"

namespace stand_in_answers_test {

namespace {

using namespace std::chrono_literals;
using Json = plat::sio::Json;
using OSNet::NetManager;

constexpr const char* kUid = "u-wallet";

// A bare connection to a strict stand-in that keeps every reply it hears of
// the listed events, in order.
struct StandInAnswers : ::testing::Test {
  eng::World world;  // the client side's own, for the replies' reactions
  cbtest::StandInServer server{cbtest::StrictOptions()};
  std::map<std::string, std::vector<Json>> heard;

  void SetUp() override {
    bool connected = false;
    NetManager& net = NetManager::Instance();
    net.OnStartListening = [this, &connected](plat::sio::Manager& manager) {
      manager.On("connect", [&connected](const Json&) { connected = true; });
      for (const char* event :
           {"gamedata", "endbattle", "respawn", "team_endbattle", "io_endbattle_demo", "purchase", "garage",
            "garage_submit", "garage_finish", "io_joinroom", "io_updatebot", "io_leaveroom", "language", "login2"})
        manager.On(event, [this, event](const Json& data) { heard[event].push_back(data); });
    };
    net.Start(server.Url());
    ASSERT_TRUE(Pump([&] { return connected; }));
  }
  void TearDown() override { NetManager::Destroy(); }

  bool Pump(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!done()) {
      if (std::chrono::steady_clock::now() >= deadline) return false;
      if (plat::sio::Manager* manager = NetManager::Instance().manager()) manager->Wait(20ms);
      NetManager::Instance().DispatchEvents();
    }
    return true;
  }
  // Sends, then waits for the next reply of `event`; returns it.
  Json Ask(const std::string& event, const std::function<void()>& send) {
    const std::size_t before = heard[event].size();
    send();
    if (!Pump([&] { return heard[event].size() > before; })) {
      ADD_FAILURE() << "no " << event << " reply";
      return Json::object();
    }
    return heard[event].back();
  }
  // The account's wallet as the next "gamedata" shows it: {coin, gem}.
  std::vector<long long> Wallet() {
    const Json reply = Ask("gamedata", [] { OSNet::CSGameData{kUid}.Send(); });
    const Json& wallet = reply.at("gameData");
    return {wallet.at("coin").get<long long>(), wallet.at("gem").get<long long>()};
  }
  static void EndBattle(int kills) { OSNet::CSEndBattle{kUid, 2, 1, 100, 0, 0, 0, 0, 0, kills, 0, 60}.Send(); }
};

using Purse = std::vector<long long>;  // {coin, gem}

TEST_F(StandInAnswers, BattleRewardsAndPaidRevivalsReachTheNextGamedata) {
  ASSERT_EQ(Wallet(), (Purse{5000, 100}));

  Json end = Ask("endbattle", [] { EndBattle(2); });
  EXPECT_EQ(end.at("coin"), 40);
  EXPECT_EQ(end.at("respawnGem"), 10);
  EXPECT_EQ(Wallet(), (Purse{5040, 100}));

  EXPECT_EQ(Ask("respawn", [] { OSNet::CSRespawn{kUid, 1}.Send(); }).at("status"), 1);
  EXPECT_EQ(Wallet(), (Purse{5040, 90})) << "the announced price is paid";
  EXPECT_EQ(Ask("respawn", [] { OSNet::CSRespawn{kUid, 0}.Send(); }).at("status"), 1);
  EXPECT_EQ(Wallet(), (Purse{5040, 90})) << "a free respawn costs nothing";

  end = Ask("endbattle", [] { EndBattle(0); });
  EXPECT_EQ(end.at("respawnGem"), 20);
  Ask("respawn", [] { OSNet::CSRespawn{kUid, 1}.Send(); });
  EXPECT_EQ(Wallet(), (Purse{5060, 70}));
  Ask("endbattle", [] { EndBattle(0); });  // 40 gems now
  Ask("respawn", [] { OSNet::CSRespawn{kUid, 1}.Send(); });
  end = Ask("endbattle", [] { EndBattle(0); });
  EXPECT_EQ(end.at("respawnGem"), 80);
  EXPECT_EQ(Ask("respawn", [] { OSNet::CSRespawn{kUid, 1}.Send(); }).at("status"), 0) << "30 gems cannot pay 80";
  EXPECT_EQ(Wallet(), (Purse{5100, 30}));

  const Json won = Ask("team_endbattle", [] { OSNet::CSTeamEndBattle{kUid, 5001, 1, "[]", false, true}.Send(); });
  EXPECT_EQ(won.at("coin"), 150);
  EXPECT_EQ(won.at("gameData").at("coin"), 5250) << "the reply's wallet holds the reward";
  Ask("team_endbattle", [] { OSNet::CSTeamEndBattle{kUid, 5002, 0, "[]", false, false}.Send(); });
  Ask("io_endbattle_demo", [] { OSNet::CSIoEndBattleDemo{kUid, 1}.Send(); });
  EXPECT_EQ(Wallet(), (Purse{5250 + 60 + 100, 30}));
}

TEST_F(StandInAnswers, AStoreTokenIsCreditedOnceHoweverOftenItComes) {
  const auto buy = [] { OSNet::CSPurchase{kUid, 31, "tok-once", 0}.Send(); };
  for (int i = 0; i < 2; ++i) {
    const Json reply = Ask("purchase", buy);
    EXPECT_EQ(reply.at("status"), 1);
    EXPECT_EQ(reply.at("token"), "tok-once");
  }
  EXPECT_EQ(Wallet(), (Purse{5000, 180}));
  EXPECT_EQ(Ask("purchase", [] { OSNet::CSPurchase{kUid, 31, "tok-next", 0}.Send(); }).at("status"), 1);
  EXPECT_EQ(Wallet(), (Purse{5000, 260}));
}

// Car 2 starts at 35: repaired, finished for gems and taken off, the
// account's car list shows it whole.
TEST_F(StandInAnswers, ARepairedCarShowsFullDurabilityInTheGarageList) {
  const auto durabilityOf = [this](int carId) {
    const Json reply = Ask("garage", [] { OSNet::CSGarage{kUid}.Send(); });
    for (const auto& car : Json::parse(reply.at("garage").get<std::string>()))
      if (car.at("carId") == carId) return car.at("durability").get<int>();
    return -1;
  };
  ASSERT_EQ(durabilityOf(2), 35);
  EXPECT_EQ(Ask("garage_submit", [] { OSNet::CSGarageSubmit{2, 1}.Send(); }).at("status"), 1);
  EXPECT_EQ(Ask("garage_finish", [] { OSNet::CSGarageFinish{1, 2}.Send(); }).at("status"), 1);
  EXPECT_EQ(durabilityOf(2), 35) << "repaired but still in its slot";
  EXPECT_EQ(Ask("garage_finish", [] { OSNet::CSGarageFinish{1, 1}.Send(); }).at("status"), 1);
  EXPECT_EQ(durabilityOf(2), 100);
  EXPECT_EQ(Wallet(), (Purse{5000 - 130, 100 - 4})) << "65% of 200 coins; all 4 gems, as the whole time was left";
}

// Four players ask for a room in turn: the first one's start brings three
// bots, and each later player takes a bot's place (its master is told to
// destroy it), so the full room holds four players and no bot.
TEST_F(StandInAnswers, BotsFillOnlyThePlacesNoPlayerHolds) {
  const auto join = [this](const std::string& uid) {
    return Ask("io_joinroom", [&] { OSNet::CSIoJoinRoom{uid, 2, "europe"}.Send(); }).at("roomId").get<int>();
  };
  const auto botsHeard = [this](std::size_t count) {
    EXPECT_TRUE(Pump([&] { return heard["io_updatebot"].size() >= count; }));
    return count <= heard["io_updatebot"].size()
               ? Json::parse(heard["io_updatebot"][count - 1].at("bot").get<std::string>())
               : Json::array();
  };
  const int room = join("u-room-1");
  const Json created = Json::parse(Ask("io_updatebot",
                                       [&] {
                                         OSNet::CSIoStartBattle{"u-room-1", room}.Send();
                                       })
                                       .at("bot")
                                       .get<std::string>());
  ASSERT_EQ(created.size(), 3u) << "a lone player's three empty places";
  for (const auto& bot : created) EXPECT_EQ(bot.at("action"), "createbot");

  for (int player = 2; player <= 4; ++player) {
    SCOPED_TRACE("player " + std::to_string(player));
    EXPECT_EQ(join("u-room-" + std::to_string(player)), room);
    const Json& gone = created[static_cast<std::size_t>(4 - player)];
    EXPECT_EQ(botsHeard(static_cast<std::size_t>(player)),
              (Json::array({{{"action", "destroybot"}, {"botId", gone.at("botId")}}})));
  }
  EXPECT_EQ(Ask("io_updatebot",
                [&] {
                  OSNet::CSIoStartBattle{"u-room-4", room}.Send();
                })
                .at("bot"),
            "[]")
      << "no place is left for a bot";
  EXPECT_NE(join("u-room-5"), room) << "a full room takes no fifth player";
}

// The last player gone, the room's bots go too: a player who comes back to
// the room starts against a full set of bots again.
TEST_F(StandInAnswers, ARoomLeftByItsLastPlayerHasItsBotsAgainForTheNext) {
  const auto startBots = [this](const std::string& uid) {
    const int room = Ask("io_joinroom", [&] { OSNet::CSIoJoinRoom{uid, 2, "oceania"}.Send(); }).at("roomId").get<int>();
    const Json bots = Json::parse(Ask("io_updatebot",
                                      [&] {
                                        OSNet::CSIoStartBattle{uid, room}.Send();
                                      })
                                      .at("bot")
                                      .get<std::string>());
    return std::pair{room, bots.size()};
  };
  const auto [room, first] = startBots("u-back");
  EXPECT_EQ(first, 3u);
  Ask("io_leaveroom", [&, room = room] { OSNet::CSIoLeaveRoom{"u-back", "u-back", room}.Send(); });
  EXPECT_EQ(startBots("u-back").second, 3u) << "the room's old bots left with its last player";
}

// The language list names each id by the language of the shipped texts of
// that id, so every screen (by id or by list position) reads one language;
// a new account logs in with English and keeps the language it picks.
TEST_F(StandInAnswers, TheLanguageListMatchesTheShippedTexts) {
  const auto texts = eng::ReadFile(std::filesystem::path(CB_CONTENT_DIR) / "JsonConfig" / "localizedText.json");
  ASSERT_TRUE(texts);
  const auto tipOf = [content = Json::parse(*texts)](int id) {
    for (const auto& language : content.at("languages"))
      if (language.at("id") == id)
        for (const auto& item : language.at("items"))
          if (item.at("key") == "keyTip1") {
            const auto tip = item.at("value").get<std::string>();
            return tip.substr(0, tip.find(':'));  // "Tip" in English
          }
    return std::string();
  };
  const Json list =
      Json::parse(Ask("language", [] { OSNet::CSLanguage{kUid}.Send(); }).at("language").get<std::string>());
  std::vector<std::pair<std::string, std::string>> shown;
  for (const auto& language : list) shown.emplace_back(language.at("code"), tipOf(language.at("id").get<int>()));
  EXPECT_EQ(shown, (std::vector<std::pair<std::string, std::string>>{{"vi", "Mẹo"}, {"en", "Tip"}}));
  EXPECT_EQ(list.at(1).at("name"), "English");

  const auto login = [this] {
    return Ask("login2", [] { OSNet::CSLogin2{"", "device-language", "", 1, "", 1, 0}.Send(); }).at("language");
  };
  EXPECT_EQ(login(), 2);
  const std::string uid = heard["login2"].back().at("uid");
  OSNet::CSLanguageUpdate{uid, "vi"}.Send();
  EXPECT_EQ(login(), 1);
}

}  // namespace

}  // namespace stand_in_answers_test
