#pragma once
// SIGINT and SIGTERM ask the runner to stop: the handler only sets a flag,
// which the frame loop reads to end the run cleanly (event log closed,
// preferences saved, stand-in servers stopped).
#include <string>

// Installs the handlers (once, before any helper process starts).
void InstallStopHandlers();
// The signal that asked for a stop, or 0.
int StopSignal();
inline bool StopRequested() { return StopSignal() != 0; }
// "SIGINT", "SIGTERM" or the number.
std::string StopSignalName(int signal);
