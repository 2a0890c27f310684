#include "platform/socketio/uri.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace plat::sio {
namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

}  // namespace

std::optional<Endpoint> ParseUri(std::string_view uri) {
  auto scheme_end = uri.find("://");
  if (scheme_end == std::string_view::npos) return std::nullopt;
  std::string scheme = Lower(uri.substr(0, scheme_end));
  Endpoint endpoint;
  if (scheme == "http" || scheme == "ws") {
    endpoint.tls = false;
    endpoint.port = 80;
  } else if (scheme == "https" || scheme == "wss") {
    endpoint.tls = true;
    endpoint.port = 443;
  } else {
    return std::nullopt;
  }
  std::string_view rest = uri.substr(scheme_end + 3);
  std::size_t authority_end = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, authority_end);
  std::string_view tail = authority_end == std::string_view::npos ? std::string_view() : rest.substr(authority_end);
  if (authority.find('@') != std::string_view::npos) return std::nullopt;  // no user info

  std::string_view host = authority;
  std::string_view port;
  if (!authority.empty() && authority.front() == '[') {
    auto close = authority.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    host = authority.substr(1, close - 1);
    std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') return std::nullopt;
      port = after.substr(1);
    }
  } else if (auto colon = authority.rfind(':'); colon != std::string_view::npos) {
    host = authority.substr(0, colon);
    port = authority.substr(colon + 1);
  }
  if (host.empty()) return std::nullopt;
  if (!port.empty()) {
    unsigned value = 0;
    auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
    if (error != std::errc() || end != port.data() + port.size() || value == 0 || value > 65535) {
      return std::nullopt;
    }
    endpoint.port = static_cast<std::uint16_t>(value);
  }
  endpoint.host = std::string(host);

  std::string_view path = tail.substr(0, tail.find_first_of("?#"));
  endpoint.path = path.empty() ? "/" : std::string(path);
  if (auto q = tail.find('?'); q != std::string_view::npos) {
    std::string_view query = tail.substr(q + 1);
    endpoint.query = std::string(query.substr(0, query.find('#')));
  }
  return endpoint;
}

std::string EncodeQueryComponent(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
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
  if (!uri_query.empty()) target += "&" + uri_query;
  for (const auto& [key, value] : extra) {
    target += "&" + EncodeQueryComponent(key) + "=" + EncodeQueryComponent(value);
  }
  return target;
}

}  // namespace plat::sio
