/*
 * Turns an entry's raw counts into the profile's short texts and picks a battle's best car; each
 * function works from its arguments alone, so the calls need no order.
 */
#include "menu/profile/profile_texts.hpp"

#include <cstdint>

#include "engine/text/format.hpp"
#include "engine/text/rounding.hpp"

namespace profile {

std::string TeamWinRateText(int win, int battle) {
  if (battle == 0) return std::to_string(win) + "%";
  const float rate = static_cast<float>(win) / static_cast<float>(battle) * 100.0f;
  // 1 win in 8 gives 12.5 and so "12%", while 3 in 8 gives 37.5 and so "38%".
  return std::to_string(eng::text::ToInt32(eng::text::Round(rate, eng::text::Rounding::HalfToEven))) + "%";
}

std::string FavoriteWinRateText(int win, int battle) {
  // In 64 bits: a large win count times 100 does not overflow.
  const std::int64_t rate = battle == 0 ? 0 : static_cast<std::int64_t>(win) * 100 / battle;
  // 2 wins in 3 give 200 / 3 = 66 here, where TeamWinRateText would round to 67.
  return std::to_string(rate) + "%";
}

std::string HoursAgoText(eng::text::TimeSpan since) { return eng::text::Format("{0:00} hours", since.TotalHours()); }

int BestCarId(const std::vector<RovarkGenericInfor::carList>& cars) {
  if (cars.empty()) return 1;
  // Starting from the first car means a battle without a single kill still returns a car it lists.
  int bestKills = cars.front().kill, bestId = cars.front().carId;
  for (const auto& car : cars)
    if (car.kill > bestKills) {
      bestKills = car.kill;
      bestId = car.carId;
    }
  return bestId;
}

}  // namespace profile
