// The match test kit: three whole clients sign in with their own device ids,
// then meet in one room of the in-process room server, created by client 0.
// The room side is stepped in lock step on a manual clock, so two runs agree
// on the master client and the player order.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "match/manager/launcher.hpp"
#include "net/messages/cs_match.hpp"
#include "net/messages/sc_match.hpp"
#include "net/net_manager.hpp"
#include "net/netwowk_data.hpp"
#include "tests/support/match_kit.hpp"

namespace match_kit_test {

namespace {

using cbtest::MatchKit;

// What one client sees of the room.
struct RoomView {
  int players = 0;
  int masterActor = -1;
  std::vector<std::string> order;  // "actor nickname", in join order
  bool operator==(const RoomView&) const = default;
};

RoomView ViewOf(eng::World& world) {
  RoomView view;
  auto& room = MatchKit::Room(world);
  if (!room.InRoom()) return view;
  const auto list = room.PlayerList();
  view.players = static_cast<int>(list.size());
  for (const auto* player : list) view.order.push_back(std::to_string(player->actorNumber) + " " + player->nickName);
  if (const auto* master = room.MasterClient()) view.masterActor = master->actorNumber;
  return view;
}

// Signs three clients in and gathers them in one room; every client's view.
std::vector<RoomView> MeetInOneRoom() {
  MatchKit kit({{"kit-device-a", 1}, {"kit-device-b", 2}, {"kit-device-c", 3}});
  EXPECT_TRUE(kit.SignInAll());
  for (int i = 0; i < kit.size(); ++i) {
    EXPECT_EQ(kit.Get<std::string>(i, [](eng::World&) { return *NetwowkData::uid; }), kit.Uid(i));
    EXPECT_EQ(kit.Get<int>(i, [](eng::World&) { return *Launcher::carID; }), i + 1);
    EXPECT_FALSE(kit.SentBy(i, "login2").empty());
  }
  EXPECT_NE(kit.Uid(0), kit.Uid(1));

  for (int i = 0; i < kit.size(); ++i)
    kit.On(i, [&](eng::World& world) {
      MatchKit::Room(world).SetNickName(*NetwowkData::userName);
      MatchKit::Room(world).ConnectUsingSettings();
    });
  EXPECT_TRUE(kit.StepUntil(
      [&] {
        for (int i = 0; i < kit.size(); ++i)
          if (!kit.Get<bool>(i, [](eng::World& w) { return MatchKit::Room(w).IsConnectedAndReady(); })) return false;
        return true;
      },
      400));
  kit.On(0, [](eng::World& world) { MatchKit::Room(world).CreateRoom("kit-room"); });
  EXPECT_TRUE(
      kit.StepUntil([&] { return kit.Get<bool>(0, [](eng::World& w) { return MatchKit::Room(w).InRoom(); }); }, 400));
  for (int i = 1; i < kit.size(); ++i) {
    kit.On(i, [](eng::World& world) { MatchKit::Room(world).JoinRoom("kit-room"); });
    EXPECT_TRUE(
        kit.StepUntil([&] { return kit.Get<bool>(i, [](eng::World& w) { return MatchKit::Room(w).InRoom(); }); }, 400));
  }
  kit.Step(2);  // everyone hears of the last one

  std::vector<RoomView> views;
  for (int i = 0; i < kit.size(); ++i) views.push_back(kit.Get<RoomView>(i, ViewOf));

  // The game link dropping in the menu takes the room service down with it.
  kit.server().Disconnect("deliberate", kit.server().Clients().at(0).value("sid", ""));
  EXPECT_TRUE(kit.StepUntil(
      [&] {
        for (int i = 0; i < kit.size(); ++i)
          if (!kit.Get<bool>(i, [](eng::World& w) { return !MatchKit::Room(w).IsConnected(); })) return true;
        return false;
      },
      400));
  int disconnected = 0;
  for (int i = 0; i < kit.size(); ++i)
    disconnected += kit.Get<bool>(i, [](eng::World& w) {
      const auto& room = MatchKit::Room(w);
      return !room.IsConnected() && !room.automaticallySyncScene;
    });
  EXPECT_EQ(disconnected, 1);
  return views;
}

TEST(MatchKit, ThreeSignedInClientsShareOneRoomTheSameWayEveryRun) {
  const std::vector<RoomView> first = MeetInOneRoom();
  ASSERT_EQ(first.size(), 3u);
  for (const RoomView& view : first) {
    EXPECT_EQ(view.players, 3);
    EXPECT_GE(view.masterActor, 0);
    EXPECT_EQ(view, first[0]) << "every client sees the same room";
  }
  EXPECT_EQ(MeetInOneRoom(), first);
}

// Each client's own script picks its car; the game server places the three
// in one free-for-all room, and each client decodes the same room id.
TEST(MatchKit, ScriptedCarsAndTheGameServersRoomForEveryClient) {
  MatchKit kit({{"kit-ffa-a", 1}, {"kit-ffa-b", 1}, {"kit-ffa-c", 1}});
  for (int i = 0; i < kit.size(); ++i) {
    std::string error;
    ASSERT_TRUE(kit.SetScript(i, "wait-scene Menu\nset-car " + std::to_string(4 + i), error)) << error;
  }
  ASSERT_TRUE(kit.SignInAll());
  for (int i = 0; i < kit.size(); ++i) {
    EXPECT_TRUE(kit.ScriptFinished(i));
    ASSERT_EQ(kit.ScriptLog(i).size(), 2u);
    EXPECT_EQ(kit.ScriptLog(i)[1]["command"], "set-car");
    EXPECT_EQ(kit.Get<int>(i, [](eng::World&) { return *Launcher::carID; }), 4 + i);
  }

  for (int i = 0; i < kit.size(); ++i)
    kit.On(i, [](eng::World&) { OSNet::CSIoJoinRoom{*NetwowkData::uid, *Launcher::carID, "asia"}.Send(); });
  // The room id of the client's last "io_joinroom" answer, as it decoded it.
  const auto joined = [&](int i) {
    return kit.Get<int>(i, [](eng::World&) {
      auto* reply = dynamic_cast<OSNet::SCIoJoinRoom*>(OSNet::NetManager::Instance().Registered("io_joinroom"));
      return reply && reply->status == 1 ? reply->roomId : -1;
    });
  };
  ASSERT_TRUE(kit.StepUntil(
      [&] {
        for (int i = 0; i < kit.size(); ++i)
          if (joined(i) < 0) return false;
        return true;
      },
      600));
  EXPECT_EQ(joined(1), joined(0));
  EXPECT_EQ(joined(2), joined(0));
  for (int i = 0; i < kit.size(); ++i) {
    const auto asked = kit.SentBy(i, "io_joinroom");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]["uid"], kit.Uid(i));
    EXPECT_EQ(asked[0]["carId"], 4 + i);
  }
}

// The status of a reply class on client i's connection and one of its fields.
template <class Reply, class Field>
Field Decoded(MatchKit& kit, int i, const char* event, Field Reply::*field, Field none) {
  return kit.Get<Field>(i, [&](eng::World&) {
    auto* reply = dynamic_cast<Reply*>(OSNet::NetManager::Instance().Registered(event));
    return reply && reply->status == 1 ? reply->*field : none;
  });
}

// A team room of two signed-in clients: the joiner's arrival reaches the
// owner, and the owner's battle search gives both the same rosters.
TEST(MatchKit, ATeamRoomsMembersAllGetTheRoomAndTheBattle) {
  MatchKit kit({{"kit-team-owner", 1}, {"kit-team-guest", 2}});
  ASSERT_TRUE(kit.SignInAll());

  kit.On(0, [](eng::World&) { OSNet::CSTeamCreateRoom{*NetwowkData::uid, "asia"}.Send(); });
  int roomId = -1;
  ASSERT_TRUE(kit.StepUntil(
      [&] { return (roomId = Decoded(kit, 0, "team_createroom", &OSNet::SCTeamCreateRoom::roomId, -1)) >= 0; }, 600));
  kit.On(1, [&](eng::World&) { OSNet::CSTeamJoinRoom{*NetwowkData::uid, roomId, "asia"}.Send(); });
  const auto members = [&](int i) {
    const rec::Text players = Decoded(kit, i, "team_roomstatus", &OSNet::SCTeamRoomStatus::players, rec::Text{});
    const auto list = nlohmann::json::parse(rec::TextString(players), nullptr, false);
    return list.is_array() ? list.size() : 0u;
  };
  ASSERT_TRUE(kit.StepUntil([&] { return members(0) == 2 && members(1) == 2; }, 600));

  kit.On(0, [&](eng::World&) { OSNet::CSTeamFindBattle{*NetwowkData::uid, roomId}.Send(); });
  struct Rosters {
    int teamID = -1;
    std::vector<std::string> teamA;
    std::size_t teamB = 0;
  };
  const auto rostersOf = [&](int i) {
    return kit.Get<Rosters>(i, [](eng::World&) {
      Rosters held;
      const NetwowkData* net = NetwowkData::instance_.get();
      if (!net || !net->teamA || !net->teamA->listPlayersIDs) return held;
      held.teamID = net->teamID;
      for (const auto& id : *net->teamA->listPlayersIDs) held.teamA.push_back(rec::TextString(id));
      if (net->teamB && net->teamB->listPlayersIDs) held.teamB = net->teamB->listPlayersIDs->size();
      return held;
    });
  };
  ASSERT_TRUE(kit.StepUntil([&] { return rostersOf(0).teamA.size() == 2 && rostersOf(1).teamA.size() == 2; }, 600));
  for (int i = 0; i < kit.size(); ++i) {
    SCOPED_TRACE(i);
    const Rosters held = rostersOf(i);
    EXPECT_EQ(held.teamA, (std::vector<std::string>{kit.Uid(0), kit.Uid(1)}));
    EXPECT_EQ(held.teamID, 0);
    EXPECT_EQ(held.teamB, 0u) << "the other side is all bots";
  }
}

}  // namespace

}  // namespace match_kit_test
