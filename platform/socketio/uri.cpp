/*
 * Splits a server URI into the parts a connection needs and builds the request target for its
 * handshake. The functions keep no state; EngineTarget() relies on EncodeQueryComponent() for the
 * extra parameters.
 */
#include "platform/socketio/uri.hpp"

#include <cctype>
#include <utility>
#include <variant>

#include "engine/web/url.hpp"

namespace plat::sio {

std::optional<Endpoint> ParseUri(std::string_view uri) {
  auto parsed = eng::web::ParseUrl(uri, eng::web::UrlUse::kGameLink);
  auto* url = std::get_if<eng::web::Url>(&parsed);
  if (!url) return std::nullopt;
  Endpoint endpoint;
  endpoint.tls = url->tls();
  endpoint.host = std::move(url->host);
  endpoint.port = url->port;
  endpoint.path = std::move(url->path);
  endpoint.query = url->query.empty() ? std::string() : url->query.substr(1);  // without its '?'
  return endpoint;
}

std::string EncodeQueryComponent(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  // Unsigned bytes keep isalnum() defined and both hex indexes within 0..15. A space (0x20)
  // becomes "%20", and a multi-byte UTF-8 character is escaped byte by byte.
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 15]);
    }
  }
  return out;
}

std::string EngineTarget(const std::string& path, const std::string& uri_query,
                         const std::map<std::string, std::string>& extra) {
  std::string target = path.empty() ? "/socket.io/" : path;
  target += "?EIO=4&transport=websocket";
  // The URI's query goes in as written, while extras are encoded: key "t" with value "a b" adds
  // "&t=a%20b".
  if (!uri_query.empty()) target += "&" + uri_query;
  for (const auto& [key, value] : extra) {
    target += "&" + EncodeQueryComponent(key) + "=" + EncodeQueryComponent(value);
  }
  return target;
}

}  // namespace plat::sio
