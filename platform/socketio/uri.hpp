#pragma once
// The parts of a server address that a connection needs.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace plat::sio {

struct Endpoint {
  bool tls = false;
  std::string host;  // without brackets for IPv6
  std::uint16_t port = 0;
  std::string path;   // path of the URI, "/" when none
  std::string query;  // query of the URI without '?', may be empty
};

// http, https, ws and wss URIs, read by the web layer's address parser (the
// host as written, the path normalised); nullopt for anything it refuses.
std::optional<Endpoint> ParseUri(std::string_view uri);

// Percent-encodes a query key or value (RFC 3986 unreserved characters kept).
std::string EncodeQueryComponent(std::string_view text);

// The WebSocket request target of an Engine.IO connection: the handler path,
// EIO=4, transport=websocket, the URI's own query and the extra parameters.
std::string EngineTarget(const std::string& path, const std::string& uri_query,
                         const std::map<std::string, std::string>& extra);

}  // namespace plat::sio
