#pragma once
// Command-line options of the client runner.
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct RunnerOptions {
  std::string server;                   // game server URL; empty: start the stand-in
  std::string room;                     // room service URL (ws://host:port); empty: start cmd/roomserver if built
  std::string scenario;                 // the stand-in server's scenario; empty: its default
  std::string data;                     // the client's persistent folder
  std::optional<std::string> deviceId;  // the advertising id; absent: the device reports none
  std::string settings;                 // settings file (JSON object)
  std::vector<std::pair<std::string, std::string>> prefs;  // stored preferences set before the start
  std::string script;                                      // automation script
  std::string log;                                         // event log (JSON lines)
  std::string exitOnScene;                                 // end once this scene is loaded and settled
  double timeout = 0;                                      // seconds of real time; 0: none
  bool realtime = false;                                   // real frame times in place of a fixed 1/60 s
  bool verbose = false;                                    // the engine log on stderr
  std::string dumpCatalogue;                               // write the request catalogue here and exit
};

// The options, or an error text (usage included) to print before exiting 2.
struct ParsedOptions {
  RunnerOptions options;
  std::string error;
  bool help = false;
};
ParsedOptions ParseOptions(int argc, char** argv);
extern const char* const kRunnerUsage;
