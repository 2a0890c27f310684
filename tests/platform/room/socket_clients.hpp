#pragma once
// Clients of the WebSocket room server for its tests: a reader that records
// the state relays it gets, and a member that sends but never reads (a raw
// socket with a small receive buffer, speaking just enough WebSocket).
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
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

// A raw socket speaking just enough WebSocket to send frames of its own
// making and read the server's frames one by one.
class RawWebSocket {
 public:
  // receiveBuffer: the socket's receive buffer (0: the system's).
  explicit RawWebSocket(int port, int receiveBuffer = 0) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    if (receiveBuffer > 0) setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<std::uint16_t>(port));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) return;
    std::string upgrade =
        "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
    if (!SendRaw(upgrade.data(), upgrade.size())) return;
    // The response up to its blank line, and not a byte more: the messages after it stay unread.
    std::string response;
    char ch = 0;
    while (response.size() < 4096 && response.find("\r\n\r\n") == std::string::npos && read(fd_, &ch, 1) == 1)
      response += ch;
    upgraded_ = response.rfind("HTTP/1.1 101", 0) == 0;
  }
  ~RawWebSocket() {
    if (fd_ >= 0) close(fd_);
  }
  RawWebSocket(const RawWebSocket&) = delete;
  RawWebSocket& operator=(const RawWebSocket&) = delete;

  bool upgraded() const { return upgraded_; }

  // One frame: `first` is its FIN bit and opcode; masked with a fixed key (unmasked if asked).
  static Bytes Frame(std::uint8_t first, const Bytes& payload, bool masked = true) {
    Bytes out{first};
    std::uint8_t maskBit = masked ? 0x80 : 0;
    if (payload.size() < 126) {
      out.push_back(static_cast<std::uint8_t>(maskBit | payload.size()));
    } else {
      out.push_back(maskBit | 127);
      for (int shift = 56; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(payload.size() >> shift));
    }
    const std::uint8_t key[4] = {0x12, 0x34, 0x56, 0x78};
    if (masked) out.insert(out.end(), key, key + 4);
    for (std::size_t i = 0; i < payload.size(); ++i)
      out.push_back(masked ? static_cast<std::uint8_t>(payload[i] ^ key[i & 3]) : payload[i]);
    return out;
  }
  // The messages packed into frames, each a masked binary frame.
  static Bytes MessageFrames(const std::vector<Bytes>& messages) {
    FramePacker packer;
    for (const auto& m : messages) packer.Add(m);
    Bytes out;
    for (const auto& frame : packer.Take()) {
      Bytes f = Frame(0x82, frame);
      out.insert(out.end(), f.begin(), f.end());
    }
    return out;
  }

  bool SendRaw(const void* data, std::size_t size) {
    auto* at = static_cast<const char*>(data);
    while (size > 0) {
      ssize_t n = send(fd_, at, size, MSG_NOSIGNAL);
      if (n <= 0) return false;
      at += n;
      size -= static_cast<std::size_t>(n);
    }
    return true;
  }
  bool SendRaw(const Bytes& bytes) { return SendRaw(bytes.data(), bytes.size()); }

  struct ServerFrame {
    std::uint8_t first = 0;  // FIN bit and opcode
    bool masked = false;
    Bytes payload;
  };
  // The server's next frame; nullopt once the stream ends or nothing comes for the time given.
  std::optional<ServerFrame> ReadFrame(int timeoutMs = 5000) {
    Bytes head;
    if (!ReadExactly(head, 2, timeoutMs)) return std::nullopt;
    ServerFrame f;
    f.first = head[0];
    f.masked = (head[1] & 0x80) != 0;
    std::uint64_t length = head[1] & 0x7f;
    Bytes ext;
    if (length == 126 || length == 127) {
      if (!ReadExactly(ext, length == 126 ? 2 : 8, timeoutMs)) return std::nullopt;
      length = 0;
      for (auto b : ext) length = (length << 8) | b;
    }
    if (!ReadExactly(f.payload, static_cast<std::size_t>(length), timeoutMs)) return std::nullopt;
    return f;
  }
  // True when the server ends the stream within the time given (after any frames still coming).
  bool Ended(int timeoutMs = 5000) {
    while (ReadFrame(timeoutMs)) {
    }
    return ended_;
  }

 private:
  bool ReadExactly(Bytes& out, std::size_t n, int timeoutMs) {
    out.resize(n);
    std::size_t got = 0;
    while (got < n) {
      pollfd p{fd_, POLLIN, 0};
      if (poll(&p, 1, timeoutMs) <= 0) return false;
      ssize_t r = read(fd_, out.data() + got, n - got);
      if (r <= 0) return !(ended_ = true);
      got += static_cast<std::size_t>(r);
    }
    return true;
  }

  int fd_ = -1;
  bool upgraded_ = false;
  bool ended_ = false;
};

// Joins a room, then only sends: what the server writes to it piles up.
class StalledMember : public RawWebSocket {
 public:
  explicit StalledMember(int port) : RawWebSocket(port, 4096) {}
  // One masked binary frame holding the messages; false once the server has gone.
  bool Send(const std::vector<Bytes>& messages) { return SendRaw(MessageFrames(messages)); }
};

}  // namespace room_test
