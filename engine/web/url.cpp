/*
 * Turns address text into its parts and back, and resolves redirects. Parsing goes from left to
 * right: scheme, host and port, then path and query, which are cleaned before dot segments are
 * taken out of the path; the first part that breaks a rule ends it with a message instead of an
 * address. Redirect resolution only builds a full address text and parses that, so a redirect's
 * target passes the same checks as a first address.
 */
#include "engine/web/url.hpp"

#include <charconv>
#include <vector>

namespace eng::web {
namespace {

constexpr const char* kInvalid = "not a valid address";

// Unlike std::isalpha, these tests depend on no locale and accept negative char values.
bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = Lower(c);
  return out;
}

// The scheme before the first ':' (letters, digits, "+-."), lowercase; empty
// when the text has none.
std::string SchemeOf(std::string_view text) {
  const auto colon = text.find(':');
  if (colon == std::string_view::npos || colon == 0 || !IsAlpha(text[0])) return {};
  for (char c : text.substr(0, colon))
    if (!IsAlpha(c) && !IsDigit(c) && c != '+' && c != '-' && c != '.') return {};
  return Lowered(text.substr(0, colon));
}

bool IsFetchedScheme(std::string_view scheme) { return scheme == "http" || scheme == "https"; }
bool IsGameLinkScheme(std::string_view scheme) { return IsFetchedScheme(scheme) || scheme == "ws" || scheme == "wss"; }

bool IsHostChar(char c) { return IsAlpha(c) || IsDigit(c) || c == '-' || c == '.' || c == '_' || c == '~'; }
bool IsIpv6Char(char c) { return IsDigit(c) || (Lower(c) >= 'a' && Lower(c) <= 'f') || c == ':' || c == '.'; }

// Bytes of 0x80 and above are percent-encoded (they come from addresses
// written by hand); control characters, spaces and backslashes are refused:
// a CR or LF would end the request line.
bool CleanInto(std::string_view in, std::string& out) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (char c : in) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7F || c == '\\') return false;
    if (byte >= 0x80) {
      // UTF-8 "é" (C3 A9) becomes "%C3%A9". A '%' already present takes the other branch
      // unchanged, so parsing a cleaned path again does not encode it twice.
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += c;
    }
  }
  return true;
}

// "." and ".." segments taken out of an absolute path.
std::string RemoveDotSegments(std::string_view path) {
  // The path must be empty or start with '/', as each step skips one character before a segment.
  // "/a/b/../c/." gives "/a/c/": ".." drops b, and the final "." leaves a trailing slash. An empty
  // path becomes "/".
  std::vector<std::string_view> segments;
  bool endsInFolder = false;
  for (std::size_t at = 0; at < path.size();) {
    const auto next = std::min(path.find('/', at + 1), path.size());
    const auto segment = path.substr(at + 1, next - at - 1);
    endsInFolder = segment == "." || segment == "..";
    if (segment == "..") {
      if (!segments.empty()) segments.pop_back();
    } else if (segment != ".") {
      segments.push_back(segment);
    }
    at = next;
  }
  std::string out;
  for (auto segment : segments) (out += '/') += segment;
  if (endsInFolder || out.empty()) out += '/';
  return out;
}

}  // namespace

std::string Url::authority() const {
  // The parser keeps the port apart, so a ':' in the host can only mean IPv6.
  std::string out = host.find(':') == std::string::npos ? host : "[" + host + "]";
  if (port != (tls() ? 443 : 80)) out += ":" + std::to_string(port);
  return out;
}

std::variant<Url, std::string> ParseUrl(std::string_view text, UrlUse use) {
  Url url;
  url.scheme = SchemeOf(text);
  if (url.scheme.empty()) return kInvalid;
  if (use == UrlUse::kGameLink ? !IsGameLinkScheme(url.scheme) : !IsFetchedScheme(url.scheme))
    return use == UrlUse::kGameLink
               ? "only http, https, ws and wss addresses are connected to, not \"" + url.scheme + "\""
               : "only http and https addresses are fetched, not \"" + url.scheme + "\"";
  const auto hostOf = [use](std::string_view host) {
    return use == UrlUse::kGameLink ? std::string(host) : Lowered(host);
  };
  auto rest = text.substr(url.scheme.size() + 1);
  if (!rest.starts_with("//")) return kInvalid;
  rest.remove_prefix(2);
  const auto authorityEnd = std::min(rest.find_first_of("/?#"), rest.size());
  auto authority = rest.substr(0, authorityEnd);
  rest.remove_prefix(authorityEnd);
  // An '@' would fail the host or port checks below as well, but only as an invalid address.
  if (authority.find('@') != std::string_view::npos) return "addresses with a user name are not fetched";

  std::string_view port;
  if (authority.starts_with('[')) {
    const auto close = authority.find(']');
    if (close == std::string_view::npos) return kInvalid;
    url.host = hostOf(authority.substr(1, close - 1));
    for (char c : url.host)
      if (!IsIpv6Char(c)) return kInvalid;
    authority.remove_prefix(close + 1);
    if (!authority.empty() && !authority.starts_with(':')) return kInvalid;
    if (!authority.empty()) port = authority.substr(1);
  } else {
    const auto colon = authority.find(':');
    url.host = hostOf(authority.substr(0, colon));
    for (char c : url.host)
      if (!IsHostChar(c)) return kInvalid;
    if (colon != std::string_view::npos) port = authority.substr(colon + 1);
  }
  if (url.host.empty()) return kInvalid;
  url.port = url.tls() ? 443 : 80;
  // "host:" with nothing after the colon keeps the scheme's port.
  if (!port.empty()) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
    // The end check refuses "80x"; the range check refuses 0, and 65536, which would wrap to 0 in
    // 16 bits.
    if (error != std::errc() || end != port.data() + port.size() || value == 0 || value > 65535) return kInvalid;
    url.port = static_cast<std::uint16_t>(value);
  }

  // The fragment goes first, so that a '?' inside it, as in "/a#b?c", does not start a query.
  rest = rest.substr(0, rest.find('#'));
  const auto queryAt = std::min(rest.find('?'), rest.size());
  std::string path;
  if (!CleanInto(rest.substr(0, queryAt), path) || !CleanInto(rest.substr(queryAt), url.query)) return kInvalid;
  url.path = RemoveDotSegments(path);
  return url;
}

std::variant<Url, std::string> ResolveLocation(const Url& base, std::string_view location) {
  // Text that reads as a scheme counts as one: "localhost:8080/x" is refused for its scheme
  // "localhost", while "a/b:c" stays relative because of the '/' before its colon.
  if (!SchemeOf(location).empty()) return ParseUrl(location);
  if (location.starts_with("//")) return ParseUrl(base.scheme + ":" + std::string(location));
  location = location.substr(0, location.find('#'));
  const auto queryAt = std::min(location.find('?'), location.size());
  const auto path = location.substr(0, queryAt);
  const auto query = location.substr(queryAt);
  std::string merged;
  if (path.empty()) {
    // With base "/a/b?x=1", an empty location keeps "?x=1" and "?p=2" replaces it.
    merged = base.path + std::string(query.empty() ? std::string_view(base.query) : query);
  } else if (path.starts_with('/')) {
    merged = location;
  } else {
    // Base path "/a/b/c" and "../d" merge to "/a/b/../d", which ParseUrl reduces to "/a/d".
    merged = base.path.substr(0, base.path.rfind('/') + 1) + std::string(location);
  }
  return ParseUrl(base.scheme + "://" + base.authority() + merged);
}

}  // namespace eng::web
