#pragma once
// The numbers and texts the profile shows, worked out of its entries.
#include <string>
#include <vector>

#include "engine/text/time_span.hpp"
#include "menu/profile/profile_records.hpp"

namespace profile {

// Team win rate: win ÷ battle × 100 in single precision, to the nearest whole
// number (halves to even), then "%"; with no battles the win count itself.
std::string TeamWinRateText(int win, int battle);
// A favourite's win rate: (win × 100) ÷ battle truncated, 0 with no battles, then "%".
std::string FavoriteWinRateText(int win, int battle);
// How long ago a battle was: whole hours, at least two digits, "07 hours".
std::string HoursAgoText(eng::text::TimeSpan since);

// The car of a battle with the most kills (the earlier one on a tie); car 1
// when the battle lists no car.
int BestCarId(const std::vector<RovarkGenericInfor::carList>& cars);

}  // namespace profile
