// The WebSocket room server with its connections spread over several I/O
// threads: rooms whose members live on different threads still relay every
// message, in each sender's order, and only within the room.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <thread>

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

// Members come while their room keeps sending: the ones already in it move
// to the room's thread mid-stream and the newcomers follow. Every member gets
// each state sent after it joined, once and in order, and the server loses
// nothing on the way.
TEST(RoomWebSocketServer, MembersMovingToTheirRoomsThreadMidStreamLoseAndReorderNothing) {
  constexpr int kRooms = 4, kPerRoom = 3, kMessages = 120, kJoinEvery = 30;
  std::string error;
  auto server = WebSocketServer::Start("127.0.0.1", 0, ServerConfig{}, &error, 3);
  ASSERT_TRUE(server) << error;
  std::vector<RawClient> clients(kRooms * kPerRoom);
  auto connect = [&](int member) {
    for (int r = 0; r < kRooms; ++r) {
      RawClient& c = clients[static_cast<std::size_t>(member * kRooms + r)];
      c.room = "moving-" + std::to_string(r);
      c.link = ConnectWebSocket("127.0.0.1", server->port());
      c.link->SendAll({HelloMessage(c.room + "-" + std::to_string(member)), EnterMessage(c.room, kPerRoom)});
    }
  };
  connect(0);
  std::map<std::size_t, int> firstSent;  // client -> the first number it sent
  for (int n = 0; n < kMessages; ++n) {
    if (n > 0 && n % kJoinEvery == 0 && n / kJoinEvery < kPerRoom) connect(n / kJoinEvery);
    for (auto& c : clients) {
      if (c.link) c.Take();
    }
    for (std::size_t i = 0; i < clients.size(); ++i) {
      RawClient& c = clients[i];
      if (!c.joined) continue;
      firstSent.try_emplace(i, n);
      c.link->Send(Encode(Op::State, {n, Bytes(c.room.begin(), c.room.end())}));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(firstSent.size(), clients.size()) << "every member joined while the others sent";
  auto complete = [&](const RawClient& c) {
    if (c.relayed.size() != kPerRoom - 1) return false;
    return std::all_of(c.relayed.begin(), c.relayed.end(),
                       [](const auto& entry) { return !entry.second.empty() && entry.second.back() == kMessages - 1; });
  };
  EXPECT_TRUE(PollUntil(clients, [&] { return std::all_of(clients.begin(), clients.end(), complete); }));
  for (const auto& c : clients) {
    EXPECT_FALSE(c.closed);
    EXPECT_TRUE(c.foreignRooms.empty()) << c.room << " got relays of " << c.foreignRooms.front();
    for (const auto& [sender, numbers] : c.relayed) {
      ASSERT_FALSE(numbers.empty());
      std::vector<int> consecutive(numbers.size());
      for (std::size_t k = 0; k < numbers.size(); ++k) consecutive[k] = numbers.front() + static_cast<int>(k);
      EXPECT_EQ(numbers, consecutive) << c.room << ": the relays of actor " << sender << " to actor " << c.actor;
    }
  }
  ServerCounters counters = server->counters();
  EXPECT_EQ(counters.messagesWritten, counters.messagesOut) << FormatCounters(counters);
  EXPECT_EQ(counters.freedUnsent + counters.toEndedLinks + counters.refused + counters.linksDropped, 0u)
      << FormatCounters(counters);
  server->Stop();
}

namespace {

std::vector<Bytes> MessagesOf(const RawWebSocket::ServerFrame& f) {
  std::vector<Bytes> out;
  if (auto split = SplitFrame(f.payload, nullptr))
    for (auto m : *split) out.emplace_back(m.begin(), m.end());
  return out;
}

}  // namespace

// A client of its own making: its frames may come in pieces and fragments,
// its pings are answered with their payload, and its close is answered with
// its code before the server ends the stream.
TEST(RoomWebSocketServer, AClientsFramesMayComeInPiecesAndItsPingsAndCloseAreAnswered) {
  std::string error;
  auto server = WebSocketServer::Start("127.0.0.1", 0, ServerConfig{}, &error, 2);
  ASSERT_TRUE(server) << error;
  RawWebSocket raw(server->port());
  ASSERT_TRUE(raw.upgraded());

  // Hello and Enter in one frame, sent in three pieces (the header split), then a ping.
  Bytes frames = RawWebSocket::MessageFrames({HelloMessage("raw"), EnterMessage("raw-room", 2)});
  for (auto [from, to] : {std::pair<std::size_t, std::size_t>{0, 1}, {1, 9}, {9, frames.size()}}) {
    ASSERT_TRUE(raw.SendRaw(frames.data() + from, to - from));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_TRUE(raw.SendRaw(RawWebSocket::Frame(0x89, Bytes{'a', 'b', 'c'})));
  bool joined = false, ponged = false;
  while (!(joined && ponged)) {
    auto f = raw.ReadFrame();
    ASSERT_TRUE(f) << "the server answered neither the enter nor the ping";
    EXPECT_FALSE(f->masked) << "a server's frames are not masked";
    if (f->first == 0x8a) {
      EXPECT_EQ(f->payload, (Bytes{'a', 'b', 'c'}));
      ponged = true;
    } else if (f->first == 0x82) {
      for (const auto& m : MessagesOf(*f)) joined = joined || Decode(m, nullptr)->op == Op::Joined;
    }
  }

  // A message in two fragments is one message: the room's ping comes back as its pong.
  Bytes ping = RawWebSocket::MessageFrames({Encode(Op::Ping, {7})});
  Bytes packed(ping.begin() + 6, ping.end());  // the frame's payload, unmasked below
  Bytes payload(packed.size());
  const std::uint8_t key[4] = {0x12, 0x34, 0x56, 0x78};
  for (std::size_t i = 0; i < packed.size(); ++i) payload[i] = static_cast<std::uint8_t>(packed[i] ^ key[i & 3]);
  std::size_t half = payload.size() / 2;
  ASSERT_TRUE(raw.SendRaw(RawWebSocket::Frame(0x02, Bytes(payload.begin(), payload.begin() + half))));
  ASSERT_TRUE(raw.SendRaw(RawWebSocket::Frame(0x80, Bytes(payload.begin() + half, payload.end()))));
  bool answered = false;
  while (!answered) {
    auto f = raw.ReadFrame();
    ASSERT_TRUE(f) << "the fragmented message was not answered";
    for (const auto& m : MessagesOf(*f)) {
      auto decoded = Decode(m, nullptr);
      if (decoded && decoded->op == Op::Pong) answered = decoded->I(0) == 7;
    }
  }

  // The close is answered with the client's code, then the stream ends.
  ASSERT_TRUE(raw.SendRaw(RawWebSocket::Frame(0x88, Bytes{0x03, 0xe9})));
  std::optional<RawWebSocket::ServerFrame> f;
  while ((f = raw.ReadFrame()) && f->first != 0x88) {
  }
  ASSERT_TRUE(f) << "the close was not answered";
  EXPECT_EQ(f->payload, (Bytes{0x03, 0xe9}));
  EXPECT_TRUE(raw.Ended());
  server->Stop();
}

// A client that breaks the framing (here: an unmasked frame) is closed with
// a protocol error; the server goes on serving the others.
TEST(RoomWebSocketServer, AClientBreakingTheFramingIsClosedWithAProtocolError) {
  std::string error;
  auto server = WebSocketServer::Start("127.0.0.1", 0, ServerConfig{}, &error, 2);
  ASSERT_TRUE(server) << error;
  RawWebSocket bad(server->port());
  ASSERT_TRUE(bad.upgraded());
  FramePacker packer;
  packer.Add(HelloMessage("bad"));
  ASSERT_TRUE(bad.SendRaw(RawWebSocket::Frame(0x82, packer.Take().front(), false)));
  auto f = bad.ReadFrame();
  ASSERT_TRUE(f);
  EXPECT_EQ(f->first, 0x88);
  EXPECT_EQ(f->payload, (Bytes{0x03, 0xea}));
  EXPECT_TRUE(bad.Ended());

  RawWebSocket good(server->port());
  ASSERT_TRUE(good.upgraded());
  ASSERT_TRUE(good.SendRaw(RawWebSocket::Frame(0x89, Bytes{'x'})));
  f = good.ReadFrame();
  ASSERT_TRUE(f);
  EXPECT_EQ(f->first, 0x8a);
  server->Stop();
}

// A member whose socket keeps filling up (it reads slowly, through a small
// receive buffer): the server writes what the socket takes and the rest once
// it takes more; the member reads every relay whole and in order.
TEST(RoomWebSocketServer, AMemberThatReadsSlowlyGetsEveryRelayWholeAndInOrder) {
  // 30 MB in all, more than any socket holds; each message more than one
  // segment, so the socket also takes parts of frames.
  constexpr int kMessages = 300;
  constexpr std::size_t kBytes = 100000;
  ServerConfig config;
  config.maxQueuedBytes = 128u << 20;
  config.maxMessagesPerSecond = 1000000;
  std::string error;
  auto server = WebSocketServer::Start("127.0.0.1", 0, config, &error, 2);
  ASSERT_TRUE(server) << error;
  RawWebSocket late(server->port(), 4096);
  ASSERT_TRUE(late.upgraded());
  ASSERT_TRUE(late.SendRaw(RawWebSocket::MessageFrames({HelloMessage("late"), EnterMessage("late-room", 2)})));
  bool joined = false;
  while (!joined) {
    auto f = late.ReadFrame();
    ASSERT_TRUE(f) << "the late member was not let in";
    for (const auto& m : MessagesOf(*f)) joined = joined || Decode(m, nullptr)->op == Op::Joined;
  }
  std::vector<RawClient> senders(1);
  senders[0].room = "late-room";
  senders[0].link = ConnectWebSocket("127.0.0.1", server->port());
  senders[0].link->SendAll({HelloMessage("sender"), EnterMessage("late-room", 2)});
  ASSERT_TRUE(PollUntil(senders, [&] { return senders[0].joined; }));

  // Far more than the member's socket holds, while it reads a few frames now and then.
  std::vector<int> numbers;
  auto readOne = [&](int timeoutMs) {
    auto f = late.ReadFrame(timeoutMs);
    if (!f) return false;
    EXPECT_EQ(f->first, 0x82);
    EXPECT_FALSE(f->masked);
    auto messages = MessagesOf(*f);
    EXPECT_FALSE(messages.empty()) << "a frame that does not split into messages";
    for (const auto& m : messages) {
      auto decoded = Decode(m, nullptr);
      if (!decoded) return false;
      if (decoded->op != Op::StateRelay) continue;
      EXPECT_EQ(decoded->X(2).size(), kBytes + static_cast<std::size_t>(decoded->I(1) % 7) * 301);
      numbers.push_back(decoded->I(1));
    }
    return !messages.empty();
  };
  for (int n = 0; n < kMessages; ++n) {
    senders[0].link->Send(Encode(Op::State, {n, Bytes(kBytes + static_cast<std::size_t>(n % 7) * 301, 0x3c)}));
    if (n % 50 == 49) {  // now and then it reads a little, long after its socket filled up
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
      for (int k = 0; k < 3; ++k) readOne(2);
    }
  }
  while (static_cast<int>(numbers.size()) < kMessages)
    ASSERT_TRUE(readOne(5000)) << "relays stopped or broke after " << numbers.size();
  std::vector<int> all(kMessages);
  for (int n = 0; n < kMessages; ++n) all[static_cast<std::size_t>(n)] = n;
  EXPECT_EQ(numbers, all);
  ServerCounters counters = server->counters();
  EXPECT_EQ(counters.freedUnsent + counters.linksDropped, 0u) << FormatCounters(counters);
  server->Stop();
}

}  // namespace websocket_server_test
