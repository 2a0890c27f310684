// The client's own socket reading against a raw TCP server that writes the
// WebSocket bytes in chosen pieces: frames split across reads, several in one
// read, one longer than the read buffer, and the peer closing mid-frame. Then
// the owner's loop waiting on an idle link: its timers, a write that waits
// for room while messages come in, and a frame loop that never waits.
#include "engine/core/log.hpp"
#include "platform/socketio/socket_client.hpp"
#include "platform/socketio/transport.hpp"
#include "platform/socketio/ws_handshake.hpp"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace raw_server_link_test {
namespace {

using namespace std::chrono_literals;
using plat::sio::Json;

std::string ServerFrame(std::string_view payload) {
  std::string frame{static_cast<char>(0x81)};
  const std::size_t size = payload.size();
  if (size < 126) {
    frame += static_cast<char>(size);
  } else if (size <= 0xffff) {
    frame += {static_cast<char>(126), static_cast<char>(size >> 8), static_cast<char>(size & 0xff)};
  } else {
    frame += static_cast<char>(127);
    for (int shift = 56; shift >= 0; shift -= 8) frame += static_cast<char>((std::uint64_t{size} >> shift) & 0xff);
  }
  return frame.append(payload);
}

// One client at a time, blocking calls with a timeout (a stuck test fails
// instead of hanging).
class RawServer {
 public:
  RawServer() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof at;
    if (bind(listener_, reinterpret_cast<sockaddr*>(&at), size) != 0 || listen(listener_, 4) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&at), &size) != 0)
      throw std::runtime_error("raw server: cannot listen");
    port_ = ntohs(at.sin_port);
  }
  ~RawServer() {
    if (client_ >= 0) close(client_);
    close(listener_);
  }

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  std::uint16_t Port() const { return static_cast<std::uint16_t>(port_); }

  // Accepts the client and takes it through the WebSocket, Engine.IO and
  // namespace handshakes.
  void AcceptAndJoin() {
    AcceptWebSocket(
        ServerFrame(R"(0{"sid":"e1","upgrades":[],"pingInterval":25000,"pingTimeout":20000,"maxPayload":1000000})"));
    if (ReadMessage() != "40") throw std::runtime_error("raw server: no namespace join");
    Write(ServerFrame(R"(40{"sid":"s1"})"));
  }

  // Accepts the client's WebSocket upgrade; `first` follows the reply.
  void AcceptWebSocket(const std::string& first = "") {
    Await(listener_);
    client_ = accept(listener_, nullptr, nullptr);
    int on = 1;
    setsockopt(client_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    std::size_t end;
    while ((end = in_.find("\r\n\r\n")) == std::string::npos) Fill();
    const std::string request = in_.substr(0, end);
    in_.erase(0, end + 4);
    const std::size_t key_at = request.find("Sec-WebSocket-Key: ") + 19;
    const std::string key = request.substr(key_at, request.find("\r\n", key_at) - key_at);
    Write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: " +
          plat::sio::ws::AcceptFor(key) + "\r\n\r\n" + first);
  }

  void Write(std::string_view bytes) {
    while (!bytes.empty()) {
      ssize_t put = send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (put <= 0) throw std::runtime_error("raw server: write failed");
      bytes.remove_prefix(static_cast<std::size_t>(put));
    }
  }

  // The next client text message, unmasked.
  std::string ReadMessage() {
    in_.reserve(in_.size() + 64 * 1024);
    while (in_.size() < 2) Fill();
    std::size_t size = static_cast<std::uint8_t>(in_[1]) & 0x7f;
    std::size_t header = size == 126 ? 4 : size == 127 ? 10 : 2;
    while (in_.size() < header + 4) Fill();
    if (header > 2) {
      size = 0;
      for (std::size_t i = 2; i < header; ++i) size = size << 8 | static_cast<std::uint8_t>(in_[i]);
    }
    while (in_.size() < header + 4 + size) Fill();
    if ((static_cast<std::uint8_t>(in_[1]) & 0x80) == 0) throw std::runtime_error("raw server: unmasked frame");
    const std::string key = in_.substr(header, 4);
    std::string payload = in_.substr(header + 4, size);
    for (std::size_t i = 0; i < size; ++i) payload[i] = static_cast<char>(payload[i] ^ key[i % 4]);
    in_.erase(0, header + 4 + size);
    return payload;
  }

  void CloseClient() {
    close(client_);
    client_ = -1;
  }

 private:
  static void Await(int fd) {
    pollfd ready{fd, POLLIN, 0};
    if (poll(&ready, 1, 5000) != 1) throw std::runtime_error("raw server: timed out");
  }
  void Fill() {
    Await(client_);
    char chunk[65536];
    ssize_t got = recv(client_, chunk, sizeof chunk, 0);
    if (got <= 0) throw std::runtime_error("raw server: the client closed");
    in_.append(chunk, static_cast<std::size_t>(got));
  }

  int listener_ = -1;
  int client_ = -1;
  int port_ = 0;
  std::string in_;
};

std::string Event(const std::string& name, const Json& payload) { return "42" + Json::array({name, payload}).dump(); }

struct Ending {
  const char* name;
  std::string last_bytes;  // written before the server closes
  std::string disconnect;
  std::string description;
};

class RawServerLink : public ::testing::TestWithParam<bool> {};

TEST_P(RawServerLink, FramesCutAnyWayArriveWholeAndInOrderAndACloseMidFrameIsATransportError) {
  const std::string big(300 * 1024, 'b');  // several reads of the client's buffer
  const std::string split = ServerFrame(Event("split", {{"n", 1}}));
  const std::vector<Ending> endings = {
      {"mid-frame", split.substr(0, 9), "transport error", "read: the server closed the link mid-frame"},
      {"between frames", "", "transport close", "transport close"},
  };
  for (const auto& ending : endings) {
    SCOPED_TRACE(ending.name);
    RawServer server;
    plat::sio::Options options;
    options.io_thread = GetParam();
    options.reconnection = false;
    plat::sio::Manager manager(server.Url(), options);
    std::vector<std::string> log;
    std::string description;
    for (const char* name : {"connect", "split", "one", "two", "three", "big"}) {
      manager.On(name, [&log, name, &big](const Json& payload) {
        log.push_back(std::string(name) +
                      (payload.contains("blob") ? (payload["blob"] == big ? ":whole" : ":cut") : ""));
      });
    }
    manager.On("disconnect", [&](const Json& payload) {
      log.push_back("disconnect:" + payload.value("reason", std::string()));
      description = payload.value("description", std::string());
    });

    std::string emitted;
    std::string failure;
    std::thread script([&] {
      try {
        server.AcceptAndJoin();
        // One frame in three writes: header cut, payload cut.
        server.Write(split.substr(0, 1));
        std::this_thread::sleep_for(20ms);
        server.Write(split.substr(1, 6));
        std::this_thread::sleep_for(20ms);
        server.Write(split.substr(7));
        // Three frames in one write.
        server.Write(ServerFrame(Event("one", Json::object())) + ServerFrame(Event("two", Json::object())) +
                     ServerFrame(Event("three", Json::object())));
        server.Write(ServerFrame(Event("big", {{"blob", big}})));
        emitted = server.ReadMessage();
        server.Write(ending.last_bytes);
        std::this_thread::sleep_for(20ms);
        server.CloseClient();
      } catch (const std::exception& error) {
        failure = error.what();
      }
    });
    manager.Open();
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    bool acked = false;
    eng::Log::SetEnabled(false);
    while (std::chrono::steady_clock::now() < deadline && (log.empty() || !log.back().starts_with("disconnect"))) {
      manager.Wait(20ms);
      manager.Dispatch();
      if (!acked && !log.empty() && log.back() == "big:whole") {
        acked = manager.Emit("ack", Json{{"n", 5}, {"text", "é\""}});
      }
    }
    eng::Log::SetEnabled(true);
    script.join();
    EXPECT_EQ(failure, "");
    EXPECT_EQ(emitted, R"(42["ack",{"n":5,"text":"é\""}])");
    EXPECT_EQ(log, (std::vector<std::string>{"connect", "split", "one", "two", "three", "big:whole",
                                             "disconnect:" + ending.disconnect}));
    EXPECT_EQ(description, ending.description);
  }
}

// The owner's loop waiting on an idle link wakes for its next timer, not at
// the end of its wait.
TEST(OwnersLoop, AWaitOnAnIdleLinkEndsAtTheNextTimer) {
  RawServer server;
  auto transport = plat::sio::Transport::Create(plat::sio::LoopMode::Owner);
  bool opened = false;
  plat::sio::TransportRequest request;
  request.endpoint.host = "127.0.0.1";
  request.endpoint.port = server.Port();
  request.target = "/";
  std::thread script([&] { server.AcceptWebSocket(); });
  transport->Connect(request, {[&] { opened = true; }, nullptr, nullptr, nullptr});
  for (auto until = std::chrono::steady_clock::now() + 5s; !opened && std::chrono::steady_clock::now() < until;)
    transport->RunOne(100ms);
  script.join();
  ASSERT_TRUE(opened);

  bool fired = false;
  transport->After(100ms, [&] { fired = true; });
  const auto start = std::chrono::steady_clock::now();
  while (!fired && std::chrono::steady_clock::now() - start < 20s) transport->RunOne(20s);
  EXPECT_TRUE(fired);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s) << "the wait ran to its end";
  transport->Stop();
}

// An emit larger than the socket takes at once waits for room; meanwhile the
// server's messages are still read (the loop waits on both), and the emit
// arrives whole. A frame loop that only dispatches reads the link too.
TEST(OwnersLoop, MessagesArriveWhileAWriteWaitsAndWithoutWaits) {
  const std::string blob(48 * 1024 * 1024, 'w');
  for (const bool waits : {true, false}) {
    SCOPED_TRACE(waits ? "waits" : "dispatch only");
    RawServer server;
    plat::sio::Options options;
    options.reconnection = false;
    plat::sio::Manager manager(server.Url(), options);
    std::atomic<bool> during{false};
    std::vector<std::string> log;
    manager.On("during", [&](const Json&) {
      log.push_back("during");
      during = true;
    });
    manager.On("after", [&](const Json&) { log.push_back("after"); });
    std::string received, failure;  // read once the script has ended
    std::atomic<bool> script_failed{false};
    std::thread script([&] {
      try {
        server.AcceptAndJoin();
        server.Write(ServerFrame(Event("ready", Json::object())));
        // The client's emit fills the socket; this side reads none of it
        // until the client has handled "during".
        std::this_thread::sleep_for(200ms);
        server.Write(ServerFrame(Event("during", Json::object())));
        for (auto until = std::chrono::steady_clock::now() + 5s; !during && std::chrono::steady_clock::now() < until;)
          std::this_thread::sleep_for(5ms);
        if (!during) throw std::runtime_error("\"during\" was not read while the write waited");
        received = server.ReadMessage();
        server.Write(ServerFrame(Event("after", Json::object())));
      } catch (const std::exception& error) {
        failure = error.what();
        script_failed = true;
      }
    });
    bool emitted = false;
    manager.On("ready", [&](const Json&) { emitted = manager.Emit("big", Json{{"blob", blob}}); });
    manager.Open();
    for (auto until = std::chrono::steady_clock::now() + 20s;
         std::chrono::steady_clock::now() < until && log.size() < 2;) {
      if (waits) {
        manager.Wait(10s);  // long: the wait itself must watch the read
      } else {
        std::this_thread::sleep_for(2ms);
      }
      manager.Dispatch();
      if (script_failed) break;
    }
    script.join();
    EXPECT_EQ(failure, "");
    EXPECT_TRUE(emitted);
    EXPECT_EQ(log, (std::vector<std::string>{"during", "after"}));
    EXPECT_TRUE(received == R"(42["big",{"blob":")" + blob + R"("}])") << received.size() << " bytes received";
  }
}

INSTANTIATE_TEST_SUITE_P(LoopModes, RawServerLink, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "SocketThread" : "OwnerThread"; });

}  // namespace
}  // namespace raw_server_link_test
