#pragma once
// One headless client: its world on the runner's thread, stepped frame by
// frame (a fixed 1/60 s, or real frame times), with the event log, the
// automation script and the exit conditions.
#include <functional>
#include <optional>

#include "cmd/carbattle/event_log.hpp"
#include "cmd/carbattle/options.hpp"

// Exit codes of the runner (2 is a usage error, given before a run starts).
enum class RunResult { Done = 0, Failed = 1, Timeout = 3, Stopped = 4 };

// Fills in the server and room addresses once they are known (the stand-in
// servers start while the client sets itself up): nothing to go on, or the
// run's result, its "exit" entry left in the given object.
using AwaitServers = std::function<std::optional<RunResult>(RunnerOptions&, nlohmann::ordered_json& exitEntry)>;

// Runs the client; `awaitServers`, when given, resolves the addresses after
// the world and its scenes are set up, before the first connection. The
// run's "exit" entry is left in `exitEntry` for the caller to write last.
RunResult RunClient(RunnerOptions options, EventLog& log, nlohmann::ordered_json& exitEntry,
                    const AwaitServers& awaitServers = {});
