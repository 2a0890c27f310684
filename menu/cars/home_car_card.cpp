/*
 * Builds the texts and figures of the home car card from the stored preference and the garage
 * records. ShownDurability works out a number of the kind DurabilityText formats, and both text
 * functions leave the greying to Greyed. Nothing is kept between calls.
 */
#include "menu/cars/home_car_card.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/prefs_keys.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/text/number_parse.hpp"

namespace home_car_card {

std::size_t ActiveCarPosition(std::size_t count) {
  const auto stored = eng::text::ParseInt32(eng::PlayerPrefs::GetString(PrefsKeys::activeCar, "0"));
  // With no cars this gives 0 too, so a caller must check for an empty list before indexing.
  if (!stored || *stored < 0 || static_cast<std::size_t>(*stored) >= count) return 0;
  return static_cast<std::size_t>(*stored);
}

std::string Greyed(int value, bool grey) {
  const std::string number = std::to_string(value);
  return grey ? "<color=#D6D6D6>" + number + "</color>" : number;
}

std::string PartsText(int num, int upgradeNum) {
  return Greyed(num, num < upgradeNum) + "/" + std::to_string(upgradeNum);
}

std::string DurabilityText(int durability) { return Greyed(durability, durability < 100) + "/100"; }

int ShownDurability(const RovarkGenericInfor::CarUserDetail& car,
                    const std::vector<RovarkGenericInfor::GarageSlot>& slots,
                    const RovarkGenericInfor::GarageInfo& garage, double secondsNow) {
  const auto slot = std::find_if(slots.begin(), slots.end(), [&car](const auto& s) { return s.carId == car.car_id; });
  if (slot == slots.end()) return car.durability;
  if (slot->status == 2) return 100;
  if (slot->status != 1 || garage.seconds == 0) return car.durability;
  // Whole seconds left on the slot's timer: negative once it ran out.
  const auto elapsed = static_cast<std::int64_t>(std::trunc(secondsNow - slot->timeFromGameStart));
  const std::int64_t remaining = std::int64_t{slot->timeLeft} - elapsed;
  // With 600 s left at decoding, 120 s passed and 12 s per point, 480 / 12 = 40 points are missing
  // and 60 is shown. A timer that ran out can go past 100, hence the clamp.
  const std::int64_t shown = 100 - remaining / garage.seconds;
  return static_cast<int>(std::clamp<std::int64_t>(shown, INT32_MIN, 100));
}

}  // namespace home_car_card
