#pragma once
// Bounded retries with growing waits, for routines that repeat a request:
//
//   eng::RetryPolicy retry;                      // 4 attempts: waits 1, 2, 4 s
//   for (int attempt = 1;; ++attempt) {
//     auto op = eng::Web::GetText(url);
//     co_await eng::WaitFor(op);
//     if (Good(*op) || !retry.CanRetry(attempt)) break;
//     co_await eng::WaitSeconds(retry.WaitAfter(attempt));
//   }
#include <algorithm>
#include <cmath>

namespace eng {

struct RetryPolicy {
  int maxAttempts = 4;  // the first attempt included
  double firstWaitSeconds = 1;
  double growth = 2;
  double maxWaitSeconds = 30;

  // Whether another attempt may follow the given number of attempts made.
  bool CanRetry(int attemptsMade) const { return attemptsMade < maxAttempts; }

  // The wait after attempt n (from 1): first wait × growth^(n−1), capped.
  // Nonsense values give sane ones: no negative wait, no shrinking.
  double WaitAfter(int attemptsMade) const {
    const double first = std::isfinite(firstWaitSeconds) ? std::max(0.0, firstWaitSeconds) : 0.0;
    const double factor = std::isfinite(growth) ? std::max(1.0, growth) : 1.0;
    const double cap = std::isfinite(maxWaitSeconds) ? std::max(0.0, maxWaitSeconds) : first;
    const int steps = std::clamp(attemptsMade - 1, 0, 64);
    return std::min(cap, first * std::pow(factor, steps));
  }
};

}  // namespace eng
