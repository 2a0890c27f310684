#pragma once
// How long a repairing garage slot is waited for before the slots are asked
// for again.

namespace repair_wait {

// The slot's seconds left at decoding less the real time passed since; 1 s
// when that is 0 or less (the server is asked every second until it reports
// the slot done).
float SecondsUntilAsked(int timeLeft, double sinceStartup, double timeFromGameStart);

}  // namespace repair_wait
