#pragma once
// The physical floor of a round trip: a client of plain blocking socket calls
// that speaks just enough WebSocket, Engine.IO and Socket.IO to emit "bench"
// and read its "bench_reply" (answering the server's pings). What it costs
// per round trip is what any client pays for the system calls and the
// kernel's loopback; ours is reported as a multiple of it.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace bench_sio {

class FloorClient {
 public:
  // `url`: "http://127.0.0.1:<port>".
  explicit FloorClient(const std::string& url) {
    const int port = std::stoi(url.substr(url.rfind(':') + 1));
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<std::uint16_t>(port));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd_ < 0 || connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0)
      throw std::runtime_error("floor client: cannot connect");
    int on = 1;
    setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    WriteAll("GET /socket.io/?EIO=4&transport=websocket HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
             "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
             "Sec-WebSocket-Version: 13\r\n\r\n");
    std::size_t end = std::string::npos;
    while ((end = buffer_.find("\r\n\r\n")) == std::string::npos) Fill();
    if (buffer_.rfind("HTTP/1.1 101", 0) != 0) throw std::runtime_error("floor client: no WebSocket upgrade");
    buffer_.erase(0, end + 4);
    if (NextMessage().rfind('0', 0) != 0) throw std::runtime_error("floor client: no Engine.IO open");
    SendText("40");
    while (NextMessage().rfind("40", 0) != 0) {
    }
  }
  ~FloorClient() {
    if (fd_ >= 0) close(fd_);
  }
  FloorClient(const FloorClient&) = delete;
  FloorClient& operator=(const FloorClient&) = delete;

  // One emit and its reply; `payload` is the JSON text of the event's object.
  void RoundTrip(const std::string& payload) {
    SendText("42[\"bench\"," + payload + "]");
    while (NextMessage().rfind("42[\"bench_reply\"", 0) != 0) {
    }
  }

 private:
  void Fill() {
    char chunk[65536];
    const ssize_t n = recv(fd_, chunk, sizeof chunk, 0);
    if (n <= 0) throw std::runtime_error("floor client: the server closed the link");
    buffer_.append(chunk, static_cast<std::size_t>(n));
  }

  void WriteAll(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t n = send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (n <= 0) throw std::runtime_error("floor client: write failed");
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
  }

  // A masked text frame (mask key zero: the payload goes as it is).
  void SendText(const std::string& text) {
    std::string frame{static_cast<char>(0x81)};
    if (text.size() < 126) {
      frame += static_cast<char>(0x80 | text.size());
    } else {
      frame += static_cast<char>(0x80 | 126);
      frame += static_cast<char>(text.size() >> 8);
      frame += static_cast<char>(text.size() & 0xff);
    }
    frame.append(4, '\0');
    WriteAll(frame + text);
  }

  // The next server message; a ping ("2") is answered with a pong and skipped.
  std::string NextMessage() {
    for (;;) {
      while (buffer_.size() < 2) Fill();
      std::size_t length = static_cast<std::uint8_t>(buffer_[1]) & 0x7f;
      std::size_t header = 2;
      if (length >= 126) {
        header = length == 126 ? 4 : 10;
        while (buffer_.size() < header) Fill();
        length = 0;
        for (std::size_t i = 2; i < header; ++i) length = length << 8 | static_cast<std::uint8_t>(buffer_[i]);
      }
      while (buffer_.size() < header + length) Fill();
      std::string message = buffer_.substr(header, length);
      buffer_.erase(0, header + length);
      if (message == "2") {
        SendText("3");
        continue;
      }
      return message;
    }
  }

  int fd_ = -1;
  std::string buffer_;
};

}  // namespace bench_sio
