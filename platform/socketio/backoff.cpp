#include "platform/socketio/backoff.hpp"

#include <algorithm>
#include <cmath>

namespace plat::sio {

std::chrono::milliseconds BackoffDelay(int attempt, std::chrono::milliseconds base, std::chrono::milliseconds max,
                                       double factor, double random01) {
  double base_ms = static_cast<double>(std::max<std::chrono::milliseconds::rep>(base.count(), 0));
  double max_ms = static_cast<double>(std::max<std::chrono::milliseconds::rep>(max.count(), 0));
  factor = std::clamp(factor, 0.0, 1.0);
  random01 = std::clamp(random01, 0.0, 1.0);
  // 2^attempt overflows nothing: the exponent is capped well before doubles lose range.
  double wait = base_ms * std::pow(2.0, std::clamp(attempt, 0, 62));
  if (factor > 0.0) {
    double deviation = std::floor(random01 * factor * wait);
    // The low bit of a second draw from the same number picks the sign.
    bool lower = (static_cast<long long>(std::floor(random01 * 10.0)) & 1) == 0;
    wait = lower ? wait - deviation : wait + deviation;
  }
  wait = std::min(wait, max_ms);
  return std::chrono::milliseconds(static_cast<std::chrono::milliseconds::rep>(std::max(wait, 0.0)));
}

}  // namespace plat::sio
