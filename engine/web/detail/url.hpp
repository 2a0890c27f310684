#pragma once
// The web layer's addresses: only http and https, split into what a request
// needs (where to connect, what to ask for), and a redirect's Location
// resolved against the address it answered.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace eng::web::detail {

struct Url {
  std::string scheme;  // "http" or "https"
  std::string host;    // lowercase; an IPv6 address without its brackets
  std::uint16_t port = 0;
  std::string path;   // starts with '/'
  std::string query;  // with its '?', or empty

  bool tls() const { return scheme == "https"; }
  // The Host header: the host (IPv6 in brackets) and a port other than the scheme's.
  std::string authority() const;
  std::string target() const { return path + query; }
  std::string text() const { return scheme + "://" + authority() + target(); }
};

// The address, or why it is not fetched ("not a valid address", or "only
// http and https addresses are fetched, not \"ftp\"").
std::variant<Url, std::string> ParseUrl(std::string_view text);

// A Location header (absolute, scheme-relative, absolute path, relative path
// or query only) resolved against the address that answered with it.
std::variant<Url, std::string> ResolveLocation(const Url& base, std::string_view location);

}  // namespace eng::web::detail
