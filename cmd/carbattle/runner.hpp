#pragma once
// One headless client: its world on the runner's thread, stepped frame by
// frame (a fixed 1/60 s, or real frame times), with the event log, the
// automation script and the exit conditions.
#include "cmd/carbattle/event_log.hpp"
#include "cmd/carbattle/options.hpp"

// Exit codes of the runner (2 is a usage error, given before a run starts).
enum class RunResult { Done = 0, Failed = 1, Timeout = 3, Stopped = 4 };

// Runs the client with resolved addresses (server and room filled in). The
// run's "exit" entry is left in `exitEntry` for the caller to write last.
RunResult RunClient(const RunnerOptions& options, EventLog& log, nlohmann::ordered_json& exitEntry);
