// The match's master client, which runs the bots and the room's objects,
// changes hands when the master leaves: also when it leaves inactive (its
// place kept for a return), a master that is gone never keeps the role.
#include <gtest/gtest.h>

#include "platform/room/testing/room_clients.hpp"

namespace room_master_handover_test {

namespace {

using plat::room::RoomClient;
using plat::room::testkit::RoomClients;

TEST(RoomMasterHandOver, TheMasterLeavingActiveOrInactiveHandsTheRoleToAPlayerStillThere) {
  for (const bool inactive : {true, false}) {
    SCOPED_TRACE(inactive ? "inactive" : "for good");
    // An inactive place is kept far longer than the hand-over may take.
    plat::room::testkit::RoomClientsOptions options;
    options.disconnectTimeoutMs = 60000;
    RoomClients room(3, options);
    ASSERT_TRUE(room.ConnectAll());
    ASSERT_TRUE(room.JoinAll("match-1"));
    const auto isMaster = [&](int i) {
      return room.Get<bool>(i, [](eng::World&, RoomClient& c) { return c.IsMasterClient(); });
    };
    ASSERT_TRUE(isMaster(0));

    room.On(0, [&](eng::World&, RoomClient& c) { c.LeaveRoom(inactive); });
    ASSERT_TRUE(room.StepUntil([&] { return isMaster(1) || isMaster(2); }, 20)) << "no master within a second";
    room.Step(2);
    const int actor1 = room.Get<int>(1, [](eng::World&, RoomClient& c) { return c.LocalPlayer()->actorNumber; });
    EXPECT_TRUE(isMaster(1)) << "the first player still in the room";
    EXPECT_FALSE(isMaster(2));
    // Both remaining players agree, and so does the server.
    EXPECT_EQ(room.Get<int>(2, [](eng::World&, RoomClient& c) { return c.MasterClient()->actorNumber; }), actor1);
    const auto rooms = room.hub().Rooms();
    ASSERT_EQ(rooms.size(), 1u);
    EXPECT_EQ(rooms[0].master, actor1);
  }
}

}  // namespace

}  // namespace room_master_handover_test
