#pragma once
// The client's WebSocket opening handshake (RFC 6455, section 4), no I/O:
// the HTTP upgrade request and the check of the server's reply head.
#include <cstddef>
#include <string>
#include <string_view>

namespace plat::sio::ws {

// A fresh Sec-WebSocket-Key: 16 random bytes, base64.
std::string NewHandshakeKey();
// The Sec-WebSocket-Accept a server must answer to `key`.
std::string AcceptFor(std::string_view key);

std::string UpgradeRequest(std::string_view host_header, std::string_view target, std::string_view key,
                           std::string_view user_agent);

struct HandshakeReply {
  enum class Status { Incomplete, Accepted, Refused };
  Status status = Status::Incomplete;
  std::size_t head_bytes = 0;  // the reply head with its blank line; frames follow
  int http_status = 0;
  std::string error;  // Refused: why
};

// Reads the reply head at the start of `bytes`; `max_head_bytes` bounds a
// head that never ends.
HandshakeReply ReadHandshakeReply(std::string_view bytes, std::string_view key, std::size_t max_head_bytes);

}  // namespace plat::sio::ws
