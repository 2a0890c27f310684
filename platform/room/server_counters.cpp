/*
 * Turns the server's counters into one line of name=value text and back again. Both directions
 * walk the same table of names and member pointers, so a counter added to the table is written by
 * the formatter and demanded by the parser at once.
 */
#include "platform/room/server_counters.hpp"

#include <charconv>
#include <cstddef>
#include <iterator>

namespace plat::room {
namespace {

struct CounterName {
  const char* name;
  std::uint64_t ServerCounters::*member;
};

// The order here is the order of the text. Renaming an entry makes text written under the old name
// fail to parse: the old name is skipped as unknown and its counter is then missing.
constexpr CounterName kCounters[] = {
    {"frames_read", &ServerCounters::framesRead},
    {"messages_in", &ServerCounters::messagesIn},
    {"refused", &ServerCounters::refused},
    {"relays", &ServerCounters::relays},
    {"messages_out", &ServerCounters::messagesOut},
    {"to_ended_links", &ServerCounters::toEndedLinks},
    {"messages_written", &ServerCounters::messagesWritten},
    {"writes", &ServerCounters::writes},
    {"freed_unsent", &ServerCounters::freedUnsent},
    {"links_dropped", &ServerCounters::linksDropped},
};

}  // namespace

std::string FormatCounters(const ServerCounters& counters) {
  std::string text;
  for (const auto& c : kCounters) {
    if (!text.empty()) text += ' ';
    text += c.name;
    text += '=';
    text += std::to_string(counters.*c.member);
  }
  return text;
}

std::optional<ServerCounters> ParseCounters(std::string_view text) {
  ServerCounters counters;
  std::size_t found = 0;
  while (!text.empty()) {
    std::size_t end = text.find(' ');
    std::string_view pair = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    std::size_t eq = pair.find('=');
    if (eq == std::string_view::npos) continue;
    for (const auto& c : kCounters) {
      if (pair.substr(0, eq) != c.name) continue;
      std::string_view number = pair.substr(eq + 1);
      auto [at, error] = std::from_chars(number.data(), number.data() + number.size(), counters.*c.member);
      // The number must take up the whole rest of the pair: "writes=12x" stops at the x and fails,
      // as do "writes=" and a value past 64 bits.
      if (error != std::errc{} || at != number.data() + number.size()) return std::nullopt;
      ++found;
    }
  }
  if (found != std::size(kCounters)) return std::nullopt;
  return counters;
}

}  // namespace plat::room
