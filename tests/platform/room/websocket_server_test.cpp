// The WebSocket room server with its connections spread over several I/O
// threads: rooms whose members live on different threads still relay every
// message, in each sender's order, and only within the room.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/room/websocket.hpp"
#include "tests/platform/room/socket_clients.hpp"

namespace websocket_server_test {

using namespace room_test;

TEST(RoomWebSocketServer, RoomsSpreadOverThreadsRelayEverythingInOrderAndOnlyWithinTheRoom) {
  constexpr int kRooms = 5, kPerRoom = 3, kMessages = 60;
  std::string error;
  auto server = WebSocketServer::Start("127.0.0.1", 0, ServerConfig{}, &error, 3);
  ASSERT_TRUE(server) << error;

  // Room members join one after another, so each room has members on different threads.
  std::vector<RawClient> clients(kRooms * kPerRoom);
  for (std::size_t i = 0; i < clients.size(); ++i) {
    RawClient& c = clients[i];
    c.room = "room-" + std::to_string(i % kRooms);
    c.link = ConnectWebSocket("127.0.0.1", server->port());
    c.link->SendAll({HelloMessage("p" + std::to_string(i)), EnterMessage(c.room, kPerRoom)});
  }
  ASSERT_TRUE(PollUntil(clients, [&] {
    return std::all_of(clients.begin(), clients.end(), [](const RawClient& c) { return c.joined; });
  }));

  // Every client sends its numbered messages, some alone and some several to a frame.
  for (int n = 0; n < kMessages;) {
    for (auto& c : clients) {
      Bytes roomTag(c.room.begin(), c.room.end());
      if (n % 3 == 0) {
        c.link->Send(Encode(Op::State, {n, roomTag}));
      } else {
        c.link->SendAll({Encode(Op::State, {n, roomTag}), Encode(Op::State, {n + 1, roomTag})});
      }
    }
    n += n % 3 == 0 ? 1 : 2;
  }
  std::vector<int> all(kMessages);
  for (int n = 0; n < kMessages; ++n) all[static_cast<std::size_t>(n)] = n;
  auto complete = [&](const RawClient& c) {
    if (c.relayed.size() != kPerRoom - 1) return false;
    for (const auto& [sender, numbers] : c.relayed)
      if (numbers.size() < all.size()) return false;
    return true;
  };
  EXPECT_TRUE(PollUntil(clients, [&] { return std::all_of(clients.begin(), clients.end(), complete); }));
  for (const auto& c : clients) {
    EXPECT_TRUE(c.foreignRooms.empty()) << c.room << " got relays of " << c.foreignRooms.front();
    EXPECT_EQ(c.relayed.count(c.actor), 0u) << "a state is not relayed back to its sender";
    for (const auto& [sender, numbers] : c.relayed)
      EXPECT_EQ(numbers, all) << c.room << ": the relays of actor " << sender << " to actor " << c.actor;
  }

  // Stopping with every client still connected ends each link.
  server->Stop();
  EXPECT_TRUE(PollUntil(clients, [&] {
    return std::all_of(clients.begin(), clients.end(), [](const RawClient& c) { return c.closed; });
  }));
}

// Every member of several rooms on four threads sends a burst of states at
// once: the server's threads hand the frames to the
// core while another thread runs it, and none of the relays may be lost or
// reordered on the way.
TEST(RoomWebSocketServer, ABurstFromEveryMemberAtOnceLosesNoRelay) {
  constexpr int kRooms = 4, kPerRoom = 6, kBurst = 150;
  std::string error;
  auto server = WebSocketServer::Start("127.0.0.1", 0, ServerConfig{}, &error, 4);
  ASSERT_TRUE(server) << error;
  std::vector<RawClient> clients(kRooms * kPerRoom);
  for (std::size_t i = 0; i < clients.size(); ++i) {
    RawClient& c = clients[i];
    c.room = "burst-" + std::to_string(i % kRooms);
    c.link = ConnectWebSocket("127.0.0.1", server->port());
    c.link->SendAll({HelloMessage("p" + std::to_string(i)), EnterMessage(c.room, kPerRoom)});
  }
  ASSERT_TRUE(PollUntil(clients, [&] {
    return std::all_of(clients.begin(), clients.end(), [](const RawClient& c) { return c.joined; });
  }));

  for (int n = 0; n < kBurst; ++n)
    for (auto& c : clients) c.link->Send(Encode(Op::State, {n, Bytes(c.room.begin(), c.room.end())}));
  std::vector<int> all(kBurst);
  for (int n = 0; n < kBurst; ++n) all[static_cast<std::size_t>(n)] = n;
  auto complete = [&](const RawClient& c) {
    if (c.relayed.size() != kPerRoom - 1) return false;
    return std::all_of(c.relayed.begin(), c.relayed.end(),
                       [](const auto& entry) { return entry.second.size() >= static_cast<std::size_t>(kBurst); });
  };
  EXPECT_TRUE(PollUntil(clients, [&] { return std::all_of(clients.begin(), clients.end(), complete); }));
  for (const auto& c : clients) {
    EXPECT_FALSE(c.closed);
    EXPECT_TRUE(c.foreignRooms.empty()) << c.room << " got relays of " << c.foreignRooms.front();
    EXPECT_EQ(c.relayed.size(), static_cast<std::size_t>(kPerRoom - 1)) << c.room;
    for (const auto& [sender, numbers] : c.relayed)
      EXPECT_EQ(numbers, all) << c.room << ": the relays of actor " << sender << " to actor " << c.actor;
  }
  // The server's counters account for every relay: each member's state to
  // each of its five peers, all written, none freed or refused.
  ServerCounters counters = server->counters();
  EXPECT_EQ(counters.relays, static_cast<std::uint64_t>(kRooms * kPerRoom * (kPerRoom - 1) * kBurst));
  EXPECT_EQ(counters.messagesWritten, counters.messagesOut) << FormatCounters(counters);
  EXPECT_EQ(counters.freedUnsent + counters.toEndedLinks + counters.refused + counters.linksDropped, 0u)
      << FormatCounters(counters);
  EXPECT_GE(counters.messagesIn, static_cast<std::uint64_t>(kRooms * kPerRoom * kBurst));
  EXPECT_GE(counters.framesRead, static_cast<std::uint64_t>(kRooms * kPerRoom));
  EXPECT_LE(counters.writes, counters.messagesWritten);
  server->Stop();
}

}  // namespace websocket_server_test
