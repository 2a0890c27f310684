#pragma once
// The frame clock of one world. Tests step frames with a fixed frame time; the
// runner may step in real time. The wall clock is injectable.
#include <chrono>
#include <cstdint>
#include <functional>

namespace eng {

// The client's frame: the runner steps its world by this much each frame
// (unless it runs in real time), and the benchmarks step theirs by it too.
inline constexpr float kClientFrameSeconds = 1.0f / 60.0f;

struct FrameClock {
  float deltaTime = 0;          // scaled length of the current frame
  float unscaledDeltaTime = 0;  // real length of the current frame
  double time = 0;              // scaled seconds since start
  double unscaledTime = 0;      // unscaled seconds since start
  double realtimeSinceStartup = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
  std::uint64_t frameCount = 0;
  bool inFixedStep = false;

  using WallClock = std::function<std::chrono::system_clock::time_point()>;
  WallClock wallClock;       // empty: the system clock
  int utcOffsetMinutes = 0;  // the device's time zone

  std::chrono::system_clock::time_point Now() const {
    return wallClock ? wallClock() : std::chrono::system_clock::now();
  }
  // Local wall-clock time as seconds since 1970 in the device's zone.
  std::int64_t LocalUnixSeconds() const {
    using namespace std::chrono;
    return duration_cast<seconds>(Now().time_since_epoch()).count() + std::int64_t{utcOffsetMinutes} * 60;
  }
};

}  // namespace eng
