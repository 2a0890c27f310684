/*
 * Turns the command line into a ParsedOptions, walking the arguments once from left to right and
 * stopping at the first fault. Flags without a value are handled first; any other argument must be
 * in the known-option list and then takes the next argument as its value, which goes straight into
 * a text field or through a branch of its own. Checks that span options run after the walk. A name
 * added to kKnownOptions but to neither kTextOptions nor a branch would have its value read and
 * silently dropped.
 */
#include "cmd/carbattle/options.hpp"

#include "cmd/carbattle/preference_value.hpp"
#include "platform/socketio/uri.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

// A const at namespace scope is private to its file by default; the extern declaration in
// options.hpp is what lets other files link to this one.
const char* const kRunnerUsage = R"(usage: carbattle [options]
  --server URL         game server, http(s):// or ws(s)://host[:port] (default: start the stand-in
                       server of server/ on loopback)
  --room URL           room service, ws://host:port (default: start cmd/roomserver on loopback when
                       built, also with --server; without one a match cannot be joined)
  --scenario NAME      the stand-in server's scenario (server/scenarios/NAME.js; default: "default");
                       only without --server
  --data DIR           the client's persistent folder (default: ~/.local/share/carbattle)
  --device-id ID       the advertising id the device reports (default: none)
  --settings FILE      settings file (a JSON object of keys; README.md lists them)
  --pref KEY=VALUE     a stored preference set before the start (repeatable), stored as the kind the
                       game reads it with: an integer, a number, or text (KV_userlogintype is text);
                       a key the game does not read, or a value of another kind, is refused
  --script FILE        automation script (its commands: cmd/carbattle/script.hpp)
  --log FILE           event log, one JSON object a line (default: a new file per run,
                       DATA/logs/event-log-<UTC date-time>-<pid>.jsonl; the newest 20 are kept)
  --exit-on-scene NAME end once NAME is loaded and settled ("Menu": signed in and filled, or showing
                       the tutorial's start on a fresh data folder)
  --timeout SECONDS    give up after this much real time (exit code 3)
  --realtime           real frame times (default: a fixed 1/60 s, as fast as the machine goes)
  --verbose            write the engine log to stderr
  --dump-catalogue FILE write every request's event, keys and JSON types (JSON) to FILE and exit
Exit codes: 0 done (exit scene reached, or the game quit), 1 failure (a failed script step too), 2 usage,
3 timeout,
4 stopped by SIGINT or SIGTERM (preferences saved, event log complete).)";

namespace {
// The options whose value is kept as it is given.
std::string RunnerOptions::*TextOption(std::string_view arg) {
  // Options that need a check, may repeat or tell absent from empty (--timeout, --pref,
  // --device-id) stay out of this table and have branches in ParseOptions.
  static constexpr std::pair<std::string_view, std::string RunnerOptions::*> kTextOptions[] = {
      {"--server", &RunnerOptions::server},
      {"--room", &RunnerOptions::room},
      {"--scenario", &RunnerOptions::scenario},
      {"--data", &RunnerOptions::data},
      {"--settings", &RunnerOptions::settings},
      {"--script", &RunnerOptions::script},
      {"--log", &RunnerOptions::log},
      {"--exit-on-scene", &RunnerOptions::exitOnScene},
      {"--dump-catalogue", &RunnerOptions::dumpCatalogue},
  };
  for (const auto& [name, field] : kTextOptions)
    if (name == arg) return field;
  return nullptr;
}

// Every option the runner knows, for the "did you mean" hint.
constexpr std::array<std::string_view, 16> kKnownOptions = {
    "--help",   "--server", "--room",          "--scenario", "--data",     "--device-id", "--settings",       "--pref",
    "--script", "--log",    "--exit-on-scene", "--timeout",  "--realtime", "--verbose",   "--dump-catalogue", "-h"};

// Compares whole arguments, so "--log=x" is unknown: a value must be an argument of its own.
bool KnownOption(std::string_view arg) {
  return std::find(kKnownOptions.begin(), kKnownOptions.end(), arg) != kKnownOptions.end();
}

// Counts the single-character insertions, deletions and substitutions that turn a into b, keeping
// one row of the usual table: row[j] is the distance from the first i characters of a to the first
// j of b. "--sever" to "--server" gives 1.
std::size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      // The old row[j] is saved before it is overwritten, since the next column needs it as its
      // diagonal.
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// "unknown option X", with the nearest known option when one is close.
std::string UnknownOption(std::string_view arg) {
  std::string text = "unknown option " + std::string(arg);
  std::string_view nearest;
  std::size_t best = 4;  // further than three edits is no hint
  for (const std::string_view known : kKnownOptions) {
    const std::size_t distance = EditDistance(arg, known);
    // Strictly less, so the first listed option wins a tie and a distance of 4 gives no hint. "-x"
    // is 1 from "-h" and gets it as its hint.
    if (distance < best) {
      best = distance;
      nearest = known;
    }
  }
  if (!nearest.empty()) text += " (did you mean " + std::string(nearest) + "?)";
  return text;
}
}  // namespace

ParsedOptions ParseOptions(int argc, char** argv) {
  ParsedOptions parsed;
  RunnerOptions& o = parsed.options;
  // Returns a copy of parsed, so the options read before the fault travel along with the error.
  auto fail = [&parsed](std::string text) {
    parsed.error = std::move(text) + "\n" + kRunnerUsage;
    return parsed;
  };
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Help ends the walk at once: later arguments go unchecked, but a fault before it has already
    // returned.
    if (arg == "--help" || arg == "-h") {
      parsed.help = true;
      return parsed;
    }
    if (arg == "--realtime") {
      o.realtime = true;
      continue;
    }
    if (arg == "--verbose") {
      o.verbose = true;
      continue;
    }
    // Tested before the missing value, so that a mistyped last argument gets its hint and not a
    // complaint about a value.
    if (!KnownOption(arg)) return fail(UnknownOption(arg));
    if (i + 1 >= argc) return fail("missing value for " + std::string(arg));
    const std::string value = argv[++i];
    if (const auto field = TextOption(arg)) {
      o.*field = value;
      continue;
    }
    if (arg == "--device-id")
      o.deviceId = value;
    else if (arg == "--pref") {
      // Splits at the first '=', so the value may hold more of them: "K=a=b" is key "K" and value
      // "a=b". An empty key is refused here.
      const auto eq = value.find('=');
      if (eq == std::string::npos || eq == 0) return fail("--pref needs KEY=VALUE, got \"" + value + "\"");
      // A key the game does not read, or a value of another kind, is a usage error.
      if (auto read = ReadPreferenceValue(value.substr(0, eq), value.substr(eq + 1)); !read.error.empty())
        return fail(std::move(read.error));
      // Kept as text and in the order given, repeats included; SetPreference converts each one
      // again when the run starts.
      o.prefs.emplace_back(value.substr(0, eq), value.substr(eq + 1));
    } else if (arg == "--timeout") {
      char* end = nullptr;
      o.timeout = std::strtod(value.c_str(), &end);
      // Text left over after the number, as in "10s", leaves end on the "s" and is refused. The
      // negated comparison also catches NaN, which "timeout < 0" would let through.
      if (!end || *end != '\0' || !(o.timeout >= 0)) return fail("--timeout needs a number of seconds");
    }
  }
  // An address the connection cannot use would only show as a timeout.
  if (!o.server.empty() && !plat::sio::ParseUri(o.server))
    return fail("--server needs an http, https, ws or wss address with a host, not \"" + o.server + "\"");
  // Checked after the loop because the two options may come in either order.
  if (!o.scenario.empty() && !o.server.empty())
    return fail("--scenario picks the stand-in server's; --server names another");
  return parsed;
}
