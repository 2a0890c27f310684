// The WebSocket room server with its connections spread over several I/O
// threads: rooms whose members live on different threads still relay every
// message, in each sender's order, and only within the room.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <thread>

#include "platform/room/protocol.hpp"
#include "platform/room/room_client.hpp"
#include "platform/room/websocket.hpp"

using namespace plat::room;

namespace {

struct RawClient {
  std::unique_ptr<ClientTransport> link;
  std::string room;
  int actor = 0;
  bool joined = false, closed = false;
  std::map<int, std::vector<int>> relayed;  // sender actor -> sequence numbers, in arrival order
  std::vector<std::string> foreignRooms;    // relays whose room tag is not this client's room

  void Take() {
    std::vector<TransportEvent> events;
    link->Poll(events);
    for (auto& e : events) {
      if (e.kind == TransportEvent::Kind::Closed) {
        closed = true;
        continue;
      }
      auto m = Decode(e.frame, nullptr);
      ASSERT_TRUE(m) << "the server sent a message that does not decode";
      if (m->op == Op::Joined) {
        joined = true;
        actor = m->I(1);
      } else if (m->op == Op::StateRelay) {
        relayed[m->I(0)].push_back(m->I(1));
        std::string tag(m->X(2).begin(), m->X(2).end());
        if (tag != room) foreignRooms.push_back(tag);
      }
    }
  }
};

bool PollUntil(std::vector<RawClient>& clients, const std::function<bool()>& done, int timeoutMs = 15000) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (std::chrono::steady_clock::now() < deadline) {
    for (auto& c : clients) c.Take();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

}  // namespace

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
    c.link->SendAll({Encode(Op::Hello, {std::string("app"), std::string("1"), std::string(""), "p" + std::to_string(i),
                                        std::string(""), 20000}),
                     Encode(Op::EnterRoom, {c.room, static_cast<int>(EnterMode::JoinOrCreate), kPerRoom, true, true})});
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
