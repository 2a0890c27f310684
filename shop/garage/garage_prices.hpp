#pragma once
// The garage's arithmetic: durability while a car repairs, the coin and gem
// prices from the price table by star, the cooldown text.
#include <cstdint>
#include <optional>
#include <string>

#include "data/records/shop_records.hpp"

namespace garage {

// Whole prices: above 0 and at most 1 gives 1, above 1 the nearest whole
// number with halves up, 0 or less gives 0.
inline int Round2Int(float value) {
  if (value > 0 && value <= 1) return 1;
  if (value >= 2147483520.0f) return 2147483647;
  if (value > 1) return static_cast<int>(value + 0.5f);
  return 0;
}

// 100 - seconds left / seconds per point, cut toward zero; a speed of 0 or
// less shows `stored` (the car's own durability).
inline int DurabilityWhileRepairing(double secondsLeft, int secondsPerPoint, int stored) {
  if (secondsPerPoint <= 0) return stored;
  return static_cast<int>(100.0 - secondsLeft / secondsPerPoint);
}

// The full-repair prices of a car with `star` stars; none outside the table.
inline std::optional<RovarkGenericInfor::GarageRepairBase> RepairBase(const RovarkGenericInfor::GarageInfo& info,
                                                                      int star) {
  if (!info.repairBase || star < 1 || static_cast<std::size_t>(star) > info.repairBase->size()) return std::nullopt;
  return (*info.repairBase)[static_cast<std::size_t>(star - 1)];
}

// "(h:mm:ss)" with the hours only when at least 1, else "(mm:ss)".
inline std::string CooldownText(long long seconds) {
  if (seconds < 0) seconds = 0;
  const long long hours = seconds / 3600, minutes = seconds / 60 % 60, secs = seconds % 60;
  auto two = [](long long v) { return (v < 10 ? "0" : "") + std::to_string(v); };
  return "(" + (hours >= 1 ? std::to_string(hours) + ":" : std::string()) + two(minutes) + ":" + two(secs) + ")";
}

}  // namespace garage
