#pragma once
// Clients of the WebSocket room server for its tests: a reader that records
// the state relays it gets, and a member that sends but never reads (a raw
// socket with a small receive buffer, speaking just enough WebSocket).
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/room/protocol.hpp"
#include "platform/room/room_client.hpp"

namespace room_test {

using namespace plat::room;

inline Bytes HelloMessage(const std::string& nick, int disconnectTimeoutMs = 20000) {
  return Encode(Op::Hello,
                {std::string("app"), std::string("1"), std::string(""), nick, std::string(""), disconnectTimeoutMs});
}
inline Bytes EnterMessage(const std::string& room, int maxPlayers) {
  return Encode(Op::EnterRoom, {room, static_cast<int>(EnterMode::JoinOrCreate), maxPlayers, true, true});
}

struct RawClient {
  std::unique_ptr<ClientTransport> link;
  std::string room;
  int actor = 0;
  bool joined = false, closed = false;
  std::vector<int> entered, left;           // other actors, as announced
  std::map<int, std::vector<int>> relayed;  // sender actor -> sequence numbers, in arrival order
  std::vector<std::string> foreignRooms;    // relays whose room tag is not this client's room

  // The tag is the relay's records when they are short; long records are filler.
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
      } else if (m->op == Op::PlayerEntered) {
        entered.push_back(m->I(0));
      } else if (m->op == Op::PlayerLeft || m->op == Op::PlayerRemoved) {
        left.push_back(m->I(0));
      } else if (m->op == Op::StateRelay) {
        relayed[m->I(0)].push_back(m->I(1));
        if (m->X(2).size() > 256) continue;
        std::string tag(m->X(2).begin(), m->X(2).end());
        if (tag != room) foreignRooms.push_back(tag);
      }
    }
  }
  bool Saw(const std::vector<int>& list, int actorNumber) const {
    return std::find(list.begin(), list.end(), actorNumber) != list.end();
  }
};

inline bool PollUntil(std::vector<RawClient>& clients, const std::function<bool()>& done, int timeoutMs = 15000) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (std::chrono::steady_clock::now() < deadline) {
    for (auto& c : clients) c.Take();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

// Joins a room, then only sends: what the server writes to it piles up.
class StalledMember {
 public:
  explicit StalledMember(int port) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    int small = 4096;
    setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<std::uint16_t>(port));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) return;
    std::string upgrade =
        "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
    if (!SendAll(upgrade.data(), upgrade.size())) return;
    // The response up to its blank line, and not a byte more: the messages after it stay unread.
    std::string response;
    char ch = 0;
    while (response.size() < 4096 && response.find("\r\n\r\n") == std::string::npos && read(fd_, &ch, 1) == 1)
      response += ch;
    upgraded_ = response.rfind("HTTP/1.1 101", 0) == 0;
  }
  ~StalledMember() {
    if (fd_ >= 0) close(fd_);
  }
  StalledMember(const StalledMember&) = delete;
  StalledMember& operator=(const StalledMember&) = delete;

  bool upgraded() const { return upgraded_; }

  // One masked binary frame (mask key zero) holding the messages; false once the server has gone.
  bool Send(const std::vector<Bytes>& messages) {
    FramePacker packer;
    for (const auto& m : messages) packer.Add(m);
    for (const auto& frame : packer.Take()) {
      Bytes header{0x82};
      if (frame.size() < 126) {
        header.push_back(static_cast<std::uint8_t>(0x80 | frame.size()));
      } else {
        header.push_back(0x80 | 127);
        for (int shift = 56; shift >= 0; shift -= 8) header.push_back(static_cast<std::uint8_t>(frame.size() >> shift));
      }
      header.insert(header.end(), 4, 0);
      if (!SendAll(header.data(), header.size()) || !SendAll(frame.data(), frame.size())) return false;
    }
    return true;
  }

 private:
  bool SendAll(const void* data, std::size_t size) {
    auto* at = static_cast<const char*>(data);
    while (size > 0) {
      ssize_t n = send(fd_, at, size, MSG_NOSIGNAL);
      if (n <= 0) return false;
      at += n;
      size -= static_cast<std::size_t>(n);
    }
    return true;
  }

  int fd_ = -1;
  bool upgraded_ = false;
};

}  // namespace room_test
