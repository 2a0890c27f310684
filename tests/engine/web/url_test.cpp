/*
 * Checks how an address is split into the parts needed to connect and to ask, and how a redirect's
 * Location is resolved against the address that sent it. Both functions return either a Url or the
 * reason for refusing, and Show turns either outcome into one line, so a table row compares the
 * whole result at once. The parsing table covers two uses, plain fetching and the game link, which
 * accept different schemes.
 */
#include "engine/web/url.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace url_test {

using eng::web::ParseUrl;
using eng::web::ResolveLocation;
using eng::web::Url;
using eng::web::UrlUse;

namespace {

// What a parsed address connects to and asks for: "host port target", or the
// refusal.
std::string Show(const std::variant<Url, std::string>& parsed) {
  // get_if returns null when the variant holds a Url, so the std::get below cannot throw.
  if (const auto* problem = std::get_if<std::string>(&parsed)) return "refused: " + *problem;
  const auto& url = std::get<Url>(parsed);
  // The authority differs from host and port: it leaves out the scheme's default port and puts the
  // brackets back around an IPv6 host. An https address with port 443 shows the bare host there,
  // while wss with port 80 keeps ":80".
  return url.scheme + " " + url.host + " " + std::to_string(url.port) + " " + url.target() + " " + url.authority();
}

TEST(UrlTest, AddressesSplitIntoWhereToConnectAndWhatToAsk) {
  struct Row {
    std::string text;
    std::string shown;
    // The default lets rows about fetching leave the use out.
    UrlUse use = UrlUse::kFetch;
  };
  constexpr auto kLink = UrlUse::kGameLink;
  // Schemes are lowercased and fragments dropped. Dot segments are resolved, so /a/./b/../c/
  // becomes /a/c/, and an empty path becomes "/" even before a query. Bytes outside ASCII are
  // percent-encoded, but spaces, backslashes and line breaks are refused; a raw line break would
  // end the request line early. Ports 0 and 65536 are out of range, and an IPv6 host needs its
  // brackets, since its colons could not be told from a port's.
  const std::vector<Row> rows = {
      {"http://example.com", "http example.com 80 / example.com"},
      {"HTTPS://Example.COM:8443/a/b?x=1#frag", "https example.com 8443 /a/b?x=1 example.com:8443"},
      {"https://example.com:443/", "https example.com 443 / example.com"},
      {"http://[::1]:8080/p", "http ::1 8080 /p [::1]:8080"},
      {"http://127.0.0.1/a/./b/../c/", "http 127.0.0.1 80 /a/c/ 127.0.0.1"},
      {"http://h/a/..", "http h 80 / h"},
      {"http://h/caf\xC3\xA9?q=\xC3\xA9", "http h 80 /caf%C3%A9?q=%C3%A9 h"},
      {"http://h?only=query", "http h 80 /?only=query h"},
      {"ftp://h/x", "refused: only http and https addresses are fetched, not \"ftp\""},
      {"File:///etc/passwd", "refused: only http and https addresses are fetched, not \"file\""},
      {"http://user:secret@h/", "refused: addresses with a user name are not fetched"},
      {"http://h/a\r\nX-Injected: 1", "refused: not a valid address"},
      {"http://h/a b", "refused: not a valid address"},
      {"http://h/a\\b", "refused: not a valid address"},
      {"http://h:0/", "refused: not a valid address"},
      {"http://h:65536/", "refused: not a valid address"},
      {"http://h:80x/", "refused: not a valid address"},
      {"http:///path", "refused: not a valid address"},
      {"http:/h/path", "refused: not a valid address"},
      {"http://[::1/", "refused: not a valid address"},
      {"http://[::1]x/", "refused: not a valid address"},
      {"http://ex ample/", "refused: not a valid address"},
      {"example.com/x", "refused: not a valid address"},
      {"", "refused: not a valid address"},
      // Downloads fetch no WebSocket addresses; the game link connects to
      // them with the same rules for hosts, ports and paths, its host as written.
      {"ws://h/x", "refused: only http and https addresses are fetched, not \"ws\""},
      {"WSS://h/x", "refused: only http and https addresses are fetched, not \"wss\""},
      {"ws://Game.Example:81/socket.io/?a=1#f", "ws Game.Example 81 /socket.io/?a=1 Game.Example:81", kLink},
      {"WSS://h", "wss h 443 / h", kLink},
      {"wss://h:80", "wss h 80 / h:80", kLink},
      {"ws://[::1]:80/a/./b/../c", "ws ::1 80 /a/c [::1]", kLink},
      {"https://h?q", "https h 443 /?q h", kLink},
      {"ftp://h/", "refused: only http, https, ws and wss addresses are connected to, not \"ftp\"", kLink},
      {"ws://user@h/", "refused: addresses with a user name are not fetched", kLink},
      {"ws://h:65536/", "refused: not a valid address", kLink},
      {"ws://h:1:2/", "refused: not a valid address", kLink},
      {"ws://::1/", "refused: not a valid address", kLink},
      {"ws://[::1/", "refused: not a valid address", kLink},
      {"ws://[zz]/", "refused: not a valid address", kLink},
      {"ws://h /", "refused: not a valid address", kLink},
      {"ws://h/?a=1\r\nX-Injected: 1", "refused: not a valid address", kLink},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(Show(ParseUrl(row.text, row.use)), row.shown);
  }
}

TEST(UrlTest, LocationsResolveAgainstTheAddressThatAnswered) {
  // The last path segment, c, is what a relative location replaces. The port is not the default,
  // so the rows show when it is kept. std::get would throw here if the base itself were refused.
  const Url base = std::get<Url>(ParseUrl("https://h:8443/a/b/c?q=1"));
  struct Row {
    std::string location;
    std::string shown;
  };
  // "d" replaces c and gives /a/b/d; "../d?x" first climbs out of b and gives /a/d?x; surplus ".."
  // steps stop at the root. A lone query keeps the path, and a lone fragment keeps path and query.
  // "//other/x" keeps only the scheme, so the port falls back to 443. Text before a first colon
  // counts as a scheme, so the javascript row is refused, not taken as a relative path.
  const std::vector<Row> rows = {
      {"d", "https h 8443 /a/b/d h:8443"},
      {"../d?x", "https h 8443 /a/d?x h:8443"},
      {"../../../../d", "https h 8443 /d h:8443"},
      {"./", "https h 8443 /a/b/ h:8443"},
      {"/root", "https h 8443 /root h:8443"},
      {"?z=2", "https h 8443 /a/b/c?z=2 h:8443"},
      {"#frag", "https h 8443 /a/b/c?q=1 h:8443"},
      {"//other/x", "https other 443 /x other"},
      {"http://other:81/y", "http other 81 /y other:81"},
      {"gopher://other/", "refused: only http and https addresses are fetched, not \"gopher\""},
      {"javascript:alert(1)", "refused: only http and https addresses are fetched, not \"javascript\""},
      {"/a\nb", "refused: not a valid address"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.location);
    // A resolved location passes the same checks as a typed address, so refusals read the same in
    // both tables.
    EXPECT_EQ(Show(ResolveLocation(base, row.location)), row.shown);
  }
}

}  // namespace

}  // namespace url_test
