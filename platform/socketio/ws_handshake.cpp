/*
 * Builds the client's HTTP upgrade request and judges the server's answer to it, working on
 * strings alone. The key from NewHandshakeKey goes into UpgradeRequest and must reach
 * ReadHandshakeReply unchanged, because the expected accept value is computed from it again. The
 * reader keeps no state between calls: while the result is Incomplete, the caller calls again with
 * the whole head so far plus the new bytes.
 */
#include "platform/socketio/ws_handshake.hpp"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <random>

namespace plat::sio::ws {
namespace {

constexpr std::string_view kGuid = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";

std::string Base64(const unsigned char* bytes, int size) {
  // Each started group of 3 bytes becomes 4 characters: 16 bytes give 4 * 6 = 24. EVP_EncodeBlock
  // also writes a closing NUL, which lands on the string's own terminator and is left out of the
  // returned count.
  std::string out(static_cast<std::size_t>(4 * ((size + 2) / 3)), '\0');
  const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes, size);
  out.resize(static_cast<std::size_t>(written));
  return out;
}

// The cast matters: std::tolower is undefined for a negative char.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool EqualNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

// True when the comma-separated list holds the token (any case).
bool HasToken(std::string_view list, std::string_view token) {
  while (!list.empty()) {
    std::size_t comma = list.find(',');
    // Without a comma, substr(0, npos) takes the rest of the list, so "keep-alive, Upgrade" is
    // tried as two items.
    std::string_view item = list.substr(0, comma);
    while (!item.empty() && (item.front() == ' ' || item.front() == '\t')) item.remove_prefix(1);
    while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.remove_suffix(1);
    if (EqualNoCase(item, token)) return true;
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return false;
}

HandshakeReply Refuse(HandshakeReply reply, std::string why) {
  reply.status = HandshakeReply::Status::Refused;
  reply.error = std::move(why);
  return reply;
}

}  // namespace

std::string NewHandshakeKey() {
  std::array<unsigned char, 16> nonce{};
  if (RAND_bytes(nonce.data(), static_cast<int>(nonce.size())) != 1) {
    std::random_device device;
    for (auto& byte : nonce) byte = static_cast<unsigned char>(device());
  }
  return Base64(nonce.data(), static_cast<int>(nonce.size()));
}

std::string AcceptFor(std::string_view key) {
  // The key's base64 text is hashed as it stands, not decoded to its 16 bytes.
  std::string text(key);
  text += kGuid;
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  EVP_Digest(text.data(), text.size(), digest.data(), &size, EVP_sha1(), nullptr);
  return Base64(digest.data(), static_cast<int>(size));
}

std::string UpgradeRequest(std::string_view host_header, std::string_view target, std::string_view key,
                           std::string_view user_agent) {
  std::string request;
  request.reserve(256 + target.size());
  request.append("GET ").append(target).append(" HTTP/1.1\r\nHost: ").append(host_header);
  request.append("\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: ").append(key);
  request.append("\r\nSec-WebSocket-Version: 13\r\nUser-Agent: ").append(user_agent).append("\r\n\r\n");
  return request;
}

HandshakeReply ReadHandshakeReply(std::string_view bytes, std::string_view key, std::size_t max_head_bytes) {
  HandshakeReply reply;
  const std::size_t end = bytes.find("\r\n\r\n");
  if (end == std::string_view::npos) {
    if (bytes.size() > max_head_bytes) return Refuse(reply, "reply head too long");
    return reply;
  }
  reply.head_bytes = end + 4;
  std::string_view head = bytes.substr(0, end + 2);  // every line ends with CRLF
  std::size_t line_end = head.find("\r\n");
  std::string_view status_line = head.substr(0, line_end);
  head.remove_prefix(line_end + 2);
  if (!status_line.starts_with("HTTP/1.1 ") || status_line.size() < 12) return Refuse(reply, "not an HTTP reply");
  // The prefix is 9 characters long, so the code sits at 9 to 11, inside the 12 checked above.
  // Without digits there, http_status stays 0 and is refused as not 101.
  std::from_chars(status_line.data() + 9, status_line.data() + 12, reply.http_status);
  if (reply.http_status != 101) return Refuse(reply, "the server declined the upgrade");

  bool upgrade = false, connection = false, accepted = false;
  const std::string expected = AcceptFor(key);
  // Each pass removes one line with its CRLF, so the find always succeeds and the loop ends on an
  // empty head.
  while (!head.empty()) {
    line_end = head.find("\r\n");
    std::string_view line = head.substr(0, line_end);
    head.remove_prefix(line_end + 2);
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return Refuse(reply, "bad header line");
    std::string_view name = line.substr(0, colon);
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
    if (EqualNoCase(name, "Upgrade")) upgrade = HasToken(value, "websocket");
    if (EqualNoCase(name, "Connection")) connection = HasToken(value, "upgrade");
    // Base64 is case-sensitive, so this value is compared exactly, unlike the names and tokens.
    if (EqualNoCase(name, "Sec-WebSocket-Accept")) accepted = value == expected;
    // UpgradeRequest offers no extension, so the mere presence of this header refuses the reply,
    // whatever its value.
    if (EqualNoCase(name, "Sec-WebSocket-Extensions")) return Refuse(reply, "an extension this client did not ask for");
  }
  if (!upgrade || !connection) return Refuse(reply, "no upgrade to websocket");
  if (!accepted) return Refuse(reply, "wrong Sec-WebSocket-Accept");
  reply.status = HandshakeReply::Status::Accepted;
  return reply;
}

}  // namespace plat::sio::ws
