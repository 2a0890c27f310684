#pragma once
// Waits between reconnection attempts: exponential growth from a base delay
// up to a maximum, with a random deviation of up to +-factor of the wait.
#include <chrono>

namespace plat::sio {

// attempt: 0 for the first retry. random01: a uniform number in [0, 1).
std::chrono::milliseconds BackoffDelay(int attempt, std::chrono::milliseconds base, std::chrono::milliseconds max,
                                       double factor, double random01);

}  // namespace plat::sio
