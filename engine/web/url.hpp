#pragma once
// Server addresses, parsed once for the whole client: what downloads fetch
// (http and https) and what the game link connects to (ws and wss as well),
// split into what a connection needs (where to connect, what to ask for),
// and a redirect's Location resolved against the address it answered.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace eng::web {

struct Url {
  std::string scheme;  // lowercase: "http" or "https", or "ws" or "wss" for the game link
  std::string host;    // an IPv6 address without its brackets; lowercase for downloads
  std::uint16_t port = 0;
  std::string path;   // starts with '/'
  std::string query;  // with its '?', or empty

  bool tls() const { return scheme == "https" || scheme == "wss"; }
  // The Host header: the host (IPv6 in brackets) and a port other than the scheme's.
  std::string authority() const;
  std::string target() const { return path + query; }
  std::string text() const { return scheme + "://" + authority() + target(); }
};

// What an address is for, which decides the schemes it may have. Downloads
// fetch http and https and compare hosts in lowercase; the game link also
// connects to ws and wss and keeps the host as it was written.
enum class UrlUse { kFetch, kGameLink };

// The address, or why it is refused ("not a valid address", "addresses with
// a user name are not fetched", or "only http and https addresses are
// fetched, not \"ftp\"").
std::variant<Url, std::string> ParseUrl(std::string_view text, UrlUse use = UrlUse::kFetch);

// A Location header (absolute, scheme-relative, absolute path, relative path
// or query only) resolved against the address that answered with it; the
// result is fetched, so http and https only.
std::variant<Url, std::string> ResolveLocation(const Url& base, std::string_view location);

}  // namespace eng::web
