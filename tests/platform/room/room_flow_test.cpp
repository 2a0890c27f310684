// Scripted rooms of several complete clients over the in-process transport.
#include <gtest/gtest.h>

#include "tests/platform/room/room_fixture.hpp"

namespace room_flow_test {

using namespace room_test;

namespace {

bool Has(const std::vector<std::string>& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

// Gives the view id by which every client finds the same box, or 0 when nothing was created. The
// value is set on client i alone after the object exists; the others get it through Counter's
// state, so a test has to step the room before reading it there.
int InstantiateBox(testkit::RoomClients& rc, int i, bool roomObject, int value = 0) {
  return rc.Get<int>(i, [&](World&, RoomClient& c) {
    GameObject* g = roomObject ? c.InstantiateRoomObject("Box", {}, Quaternion::identity())
                               : c.Instantiate("Box", {}, Quaternion::identity());
    if (!g) return 0;
    g->GetComponent<Counter>()->value = value;
    return g->GetComponent<NetworkView>()->viewId();
  });
}

// The box must already exist on client i, since the view is used without a null check. For a box
// made by another client, step the room first.
void Call(testkit::RoomClients& rc, int i, int viewId, RpcTarget target, const std::string& text) {
  rc.On(i, [&](World&, RoomClient& c) { c.FindView(viewId)->RPC("Note", target, text); });
}

}  // namespace

TEST(RoomFlow, JoinGivesPlayersInJoinOrderAndPropertiesReachEveryone) {
  ScriptedRoom room(3);
  ASSERT_TRUE(room->ConnectAll());
  ASSERT_TRUE(room->JoinAll("lobby-1", {.maxPlayers = 4}));

  // Client i is actor i + 1 here. The creator sees the later players enter, while the last one to
  // join gets no entered event for those already present or for itself.
  EXPECT_EQ(room.Events(0), (std::vector<std::string>{"master-server", "created", "joined", "entered:2", "entered:3"}));
  EXPECT_EQ(room.Events(2), (std::vector<std::string>{"master-server", "joined"}));
  for (int i = 0; i < 3; ++i) {
    room->On(i, [&](World&, RoomClient& c) {
      std::vector<std::string> names;
      for (const Player* p : c.PlayerList()) names.push_back(p->nickName);
      EXPECT_EQ(names, (std::vector<std::string>{"player0", "player1", "player2"}));
      EXPECT_EQ(c.IsMasterClient(), i == 0);
      EXPECT_EQ(c.CurrentRoom()->maxPlayers, 4);
    });
  }

  // Three separate updates, seen in order by everyone, the setter included.
  room->On(1, [](World&, RoomClient& c) {
    c.SetCustomProperties({{"uid", std::string("u7")}});
    c.SetCustomProperties({{"teamID", 1}});
    c.SetCustomProperties({{"OnGame", true}});
  });
  room->Step(2);
  for (int i = 0; i < 3; ++i) {
    auto events = room.Events(i);
    auto first = std::find(events.begin(), events.end(), "props:2:uid");
    ASSERT_NE(first, events.end()) << "client " << i;
    // Comparing everything from the first update to the end of the list catches a repeated or
    // extra event as well as a wrong order.
    EXPECT_EQ(std::vector<std::string>(first, events.end()),
              (std::vector<std::string>{"props:2:uid", "props:2:teamID", "props:2:OnGame"}));
    room->On(i, [](World&, RoomClient& c) {
      const Player* p = c.FindPlayer(2);
      EXPECT_EQ(p->Property<std::string>("uid"), "u7");
      EXPECT_EQ(p->Property<int>("teamID"), 1);
      EXPECT_EQ(p->Property<bool>("OnGame"), true);
      EXPECT_EQ(p->Property<float>("teamID"), std::nullopt);  // another type reads as absent
    });
  }
}

TEST(RoomFlow, EnteringFailsWithACodeAndScopesNeverMeet) {
  ScriptedRoom room(3, {.setup = [](int i, World&, RoomClient& c) {
                      // The region is set in the setup callback so that it is in place before
                      // ConnectAll connects the client.
                      if (i == 2) c.settings().fixedRegion = "us";
                    }});
  ASSERT_TRUE(room->ConnectAll());
  // The creator takes the only place, so the room is full from the start.
  room->On(0, [](World&, RoomClient& c) { c.CreateRoom("solo", {.maxPlayers = 1}); });
  room->Step(2);
  room->On(1, [](World&, RoomClient& c) { c.JoinRoom("solo"); });
  room->On(2, [](World&, RoomClient& c) { c.JoinRoom("solo"); });
  room->Step(2);
  EXPECT_TRUE(Has(room.Events(1), "join-failed:" + std::to_string(int(RoomError::RoomFull))));
  EXPECT_TRUE(Has(room.Events(2), "join-failed:" + std::to_string(int(RoomError::NoSuchRoom))));  // another region
  room->On(1, [](World&, RoomClient& c) {
    // A failed join leaves the client connected to the master server, so it can try to create a
    // room right away. That try fails too, because the name is taken in its region.
    EXPECT_EQ(c.state(), ClientState::ConnectedToMaster);
    c.CreateRoom("solo");
  });
  room->Step(2);
  EXPECT_TRUE(Has(room.Events(1), "create-failed:" + std::to_string(int(RoomError::RoomExists))));
  room->On(2, [](World&, RoomClient& c) { EXPECT_EQ(c.CloudRegion(), "us"); });
}

TEST(RoomFlow, MasterHandOverMovesRoomObjectsAndTheirState) {
  ScriptedRoom room(3);
  ASSERT_TRUE(room->ConnectAll());
  ASSERT_TRUE(room->JoinAll("arena"));
  // Both boxes are made by client 0, one for the room and one as its own. Their different fates
  // when it leaves are what this test is about.
  int roomBox = InstantiateBox(*room, 0, true, 7);
  int ownBox = InstantiateBox(*room, 0, false, 3);
  ASSERT_NE(roomBox, 0);
  room->Step(3);
  for (int i = 1; i < 3; ++i)
    room->On(i, [&](World& w, RoomClient& c) {
      // Guards the dereference on the next line. Inside a lambda, a failed ASSERT leaves only the
      // lambda and the test goes on.
      ASSERT_NE(ScriptedRoom::Box(w, c, roomBox), nullptr);
      EXPECT_EQ(ScriptedRoom::Box(w, c, roomBox)->value, 7);
      EXPECT_FALSE(c.FindView(roomBox)->IsMine());
    });

  room->On(0, [](World&, RoomClient& c) { c.LeaveRoom(); });
  ASSERT_TRUE(
      room->StepUntil([&] { return room->Get<bool>(1, [](World&, RoomClient& c) { return c.IsMasterClient(); }); }));
  // The wait above watches client 1 only; one more round lets client 2 catch up before both are
  // checked.
  room->Step();
  EXPECT_TRUE(Has(room.Events(0), "left-room"));
  for (int i = 1; i < 3; ++i) {
    auto events = room.Events(i);
    // Actor 1 is client 0, which left, and actor 2 is client 1, next in join order and so the new
    // master.
    EXPECT_TRUE(Has(events, "left:1")) << i;
    EXPECT_TRUE(Has(events, "master:2")) << i;
    room->On(i, [&](World& w, RoomClient& c) {
      EXPECT_EQ(ScriptedRoom::Box(w, c, ownBox), nullptr) << "the leaver's own object goes with it";
      ASSERT_NE(ScriptedRoom::Box(w, c, roomBox), nullptr) << "the room's object stays";
      EXPECT_EQ(c.FindView(roomBox)->IsMine(), i == 1);
    });
  }
  // The new master writes on from the state it had read.
  room->On(1, [&](World& w, RoomClient& c) { ScriptedRoom::Box(w, c, roomBox)->value += 2; });
  room->Step(3);
  // 7 from the first master plus 2 from the second. A new master that started from a fresh Counter
  // would give 2.
  room->On(2, [&](World& w, RoomClient& c) { EXPECT_EQ(ScriptedRoom::Box(w, c, roomBox)->value, 9); });
  room->On(0, [&](World& w, RoomClient& c) { EXPECT_EQ(ScriptedRoom::Box(w, c, roomBox), nullptr); });
}

TEST(RoomFlow, ViaServerCallsRunInOneOrderEverywhereTheSenderIncluded) {
  ScriptedRoom room(3);
  ASSERT_TRUE(room->ConnectAll());
  ASSERT_TRUE(room->JoinAll("order"));
  int box = InstantiateBox(*room, 0, true);
  room->Step(2);
  // Calls from every client, queued in one round, several per client.
  Call(*room, 2, box, RpcTarget::AllViaServer, "c2-a");
  Call(*room, 0, box, RpcTarget::AllViaServer, "c0-a");
  Call(*room, 1, box, RpcTarget::AllViaServer, "c1-a");
  Call(*room, 2, box, RpcTarget::AllViaServer, "c2-b");
  EXPECT_TRUE(room.Calls(2).empty()) << "a via-server call waits for the server's echo";
  Call(*room, 1, box, RpcTarget::All, "c1-now");
  EXPECT_EQ(room.Calls(1), (std::vector<std::string>{"c1-now"})) << "a plain call to all runs at once on the sender";
  room->Step(3);
  auto reference = room.Calls(0);
  // Four calls through the server and the plain one.
  EXPECT_EQ(reference.size(), 5u);
  std::vector<std::string> viaServer0;
  // The plain call is left out of the comparison because its place may differ: client 1 ran it
  // before any echo arrived. The remaining calls of each client are held against those of client
  // 0.
  for (int i = 0; i < 3; ++i) {
    std::vector<std::string> via;
    for (const auto& s : room.Calls(i))
      if (s != "c1-now") via.push_back(s);
    if (i == 0) viaServer0 = via;
    EXPECT_EQ(via, viaServer0) << "client " << i;
  }
  // Without this, three empty lists would also count as the same order.
  EXPECT_EQ(viaServer0.size(), 4u);
}

TEST(RoomFlow, LateJoinerGetsBufferedCallsInOrderWithoutThoseOfDestroyedObjects) {
  ScriptedRoom room(3);
  ASSERT_TRUE(room->ConnectAll());
  // The room is filled by hand instead of with JoinAll, so that client 2 stays outside until the
  // calls have been made.
  room->On(0, [](World&, RoomClient& c) { c.CreateRoom("late"); });
  room->Step(2);
  ASSERT_TRUE(room->Join(1, "late"));
  int a = InstantiateBox(*room, 0, false);
  int b = InstantiateBox(*room, 1, false);
  int gone = InstantiateBox(*room, 0, false);
  // Client 1 calls on box a below, so it must have received that box by then.
  room->Step(2);
  Call(*room, 0, a, RpcTarget::AllBuffered, "a1");
  Call(*room, 1, b, RpcTarget::AllBufferedViaServer, "b1");
  Call(*room, 0, gone, RpcTarget::AllBuffered, "gone1");
  Call(*room, 0, a, RpcTarget::All, "a-unbuffered");
  Call(*room, 1, a, RpcTarget::OthersBuffered, "a2");
  Call(*room, 0, gone, RpcTarget::AllBufferedViaServer, "gone2");
  room->Step(2);
  // Destroying the object must also drop its buffered calls, both the plain buffered one and the
  // one sent through the server.
  room->On(0, [&](World&, RoomClient& c) { EXPECT_TRUE(c.Destroy(&c.FindView(gone)->gameObject())); });
  room->Step(2);
  ASSERT_TRUE(room->Join(2, "late"));
  room->Step();
  // The unbuffered call and both calls of the destroyed box are absent. The call a2, buffered for
  // others, is replayed because the late joiner is an other to its sender, client 1.
  EXPECT_EQ(room.Calls(2), (std::vector<std::string>{"a1", "b1", "a2"}));
  room->On(2, [&](World& w, RoomClient& c) {
    EXPECT_NE(ScriptedRoom::Box(w, c, a), nullptr);
    EXPECT_NE(ScriptedRoom::Box(w, c, b), nullptr);
    EXPECT_EQ(ScriptedRoom::Box(w, c, gone), nullptr);
  });
  room->On(1, [&](World& w, RoomClient& c) { EXPECT_EQ(ScriptedRoom::Box(w, c, gone), nullptr); });
}

// A master that syncs scenes takes the room along however it loads a scene:
// a joiner lands in the scene it entered, and follows the next one.
TEST(RoomFlow, JoinersFollowTheScenesTheMasterEnters) {
  // Scenes are followed by name, so each world needs both of them registered, even with nothing in
  // them.
  ScriptedRoom room(2, {.setup = [](int, World& w, RoomClient&) {
                      for (const char* name : {"FollowedA", "FollowedB"}) w.registry().AddScene(name, [](World&) {});
                    }});
  ASSERT_TRUE(room->ConnectAll());
  room->On(0, [](World&, RoomClient& c) {
    c.automaticallySyncScene = true;
    c.CreateRoom("arena");
  });
  ASSERT_TRUE(room->StepUntil([&] { return room->Get<bool>(0, [](World&, RoomClient& c) { return c.InRoom(); }); }));
  // This load goes through the world itself and the later one through the client's LoadLevel; the
  // joiner has to follow both.
  room->On(0, [](World& w, RoomClient&) { w.LoadSceneAsync("FollowedA"); });
  auto scene = [&](int i) {
    return room->Get<std::string>(i, [](World& w, RoomClient&) { return w.activeSceneName(); });
  };
  // The master must have arrived before client 1 joins. The joiner then has to learn the scene
  // from the room it enters, not from seeing the change happen.
  ASSERT_TRUE(room->StepUntil([&] { return scene(0) == "FollowedA"; }));

  room->On(1, [](World&, RoomClient& c) {
    c.automaticallySyncScene = true;
    c.JoinRoom("arena");
  });
  EXPECT_TRUE(room->StepUntil([&] { return scene(1) == "FollowedA"; }));
  room->On(0, [](World&, RoomClient& c) { c.LoadLevel("FollowedB"); });
  EXPECT_TRUE(room->StepUntil([&] { return scene(1) == "FollowedB"; }));
}

// A joiner that follows the master into its scene keeps what the room already
// holds: the objects replayed to it are made in that scene, not in the one
// it leaves, and take their state from then on.
TEST(RoomFlow, AJoinerFollowingTheMastersSceneKeepsTheObjectsAlreadyInTheRoom) {
  ScriptedRoom room(2,
                    {.setup = [](int, World& w, RoomClient&) { w.registry().AddScene("FollowedA", [](World&) {}); }});
  ASSERT_TRUE(room->ConnectAll());
  room->On(0, [](World&, RoomClient& c) {
    c.automaticallySyncScene = true;
    c.CreateRoom("arena");
  });
  ASSERT_TRUE(room->StepUntil([&] { return room->Get<bool>(0, [](World&, RoomClient& c) { return c.InRoom(); }); }));
  room->On(0, [](World&, RoomClient& c) { c.LoadLevel("FollowedA"); });
  room->Step(2);
  // The two values differ from each other and from Counter's initial 0, so a box that was
  // recreated but never got its state would fail the checks below.
  const int own = InstantiateBox(*room, 0, false, 7);
  const int shared = InstantiateBox(*room, 0, true, 8);
  room->Step(2);
  room->On(1, [](World&, RoomClient& c) {
    c.automaticallySyncScene = true;
    c.JoinRoom("arena");
  });
  ASSERT_TRUE(room->StepUntil([&] {
    return room->Get<std::string>(1, [](World& w, RoomClient&) { return w.activeSceneName(); }) == "FollowedA";
  }));
  // Arriving in the scene is not enough: these rounds leave time for the replayed objects and
  // their next state to come in.
  room->Step(3);
  room->On(1, [&](World& w, RoomClient& c) {
    const Counter* a = ScriptedRoom::Box(w, c, own);
    const Counter* b = ScriptedRoom::Box(w, c, shared);
    ASSERT_NE(a, nullptr) << "the master's own object";
    ASSERT_NE(b, nullptr) << "the room's object";
    EXPECT_EQ(a->value, 7);
    EXPECT_EQ(b->value, 8);
    // Following the scene must not leave the message queue stopped, or the client would take no
    // further updates.
    EXPECT_TRUE(c.isMessageQueueRunning());
  });
}

}  // namespace room_flow_test
