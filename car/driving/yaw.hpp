#pragma once
// Headings about the vertical axis, in degrees.
#include <cmath>

// target - current, wrapped into -180..180: a turn from 350 to 10 is +20.
inline float YawDifference(float targetYaw, float currentYaw) {
  float d = std::fmod(targetYaw - currentYaw, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}
