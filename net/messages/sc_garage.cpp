/*
 * Turns garage replies into car records and dates, and asks the server for fresh garage data after
 * a successful level update or finished repair. The two handlers don't apply the reply themselves:
 * they send new requests, whose own replies bring the state. The date parser consumes a shrinking
 * string view from the front through two small helpers.
 */
#include "net/messages/sc_garage.hpp"

#include "net/reactions.hpp"

#include <array>
#include <charconv>
#include <chrono>

#include "data/json_reader.hpp"
#include "net/messages/cs_shop.hpp"
#include "net/netwowk_data.hpp"

namespace OSNet {
namespace {

// Reads 1 to `maxDigits` decimal digits.
bool Digits(std::string_view& text, int minDigits, int maxDigits, int& out) {
  std::size_t n = 0;
  while (n < text.size() && n < static_cast<std::size_t>(maxDigits) && text[n] >= '0' && text[n] <= '9') ++n;
  // On too few digits `text` and `out` stay untouched, as the prefix is removed only after a
  // match.
  if (n < static_cast<std::size_t>(minDigits)) return false;
  std::from_chars(text.data(), text.data() + n, out);
  text.remove_prefix(n);
  return true;
}

bool Literal(std::string_view& text, std::string_view literal) {
  if (!text.starts_with(literal)) return false;
  text.remove_prefix(literal.size());
  return true;
}

}  // namespace

RovarkGenericInfor::CarUserDetail SCGarage::CarOf(const jr::Json& element) {
  RovarkGenericInfor::CarUserDetail car;
  car.car_id = jr::Int(element, "carId");
  car.num = jr::Int(element, "num");
  car.upgradeNum = jr::Int(element, "upgradeNum");
  car.star = jr::Int(element, "star");
  car.nextUpgradeCoin = jr::Int(element, "nextUpgradeCoin");
  car.durability = jr::Int(element, "durability");
  // Every element is one skin id, read as an integer like any other field.
  car.skins.emplace();
  // The list is engaged before this loop, so a car without skins holds an empty list, not an
  // absent one.
  for (const auto& skin : jr::Elements(element, "skins")) car.skins->push_back(jr::Int(skin));
  return car;
}

// Accepts text such as "Mar 5, 2024 12:07:09 AM", with or without double quotes; any other shape
// or leftover text gives nullopt.
std::optional<rec::DateTime> SCGarage::ParseCreateDate(std::string_view raw) {
  std::string cleaned;
  for (char c : raw) {
    if (c != '"') cleaned += c;
  }
  std::string_view text = cleaned;
  static constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  unsigned month = 0;
  for (unsigned i = 0; i < kMonths.size(); ++i) {
    // No break is needed: the names differ, so at most one matches.
    if (text.starts_with(kMonths[i])) month = i + 1;
  }
  if (month == 0) return std::nullopt;
  text.remove_prefix(3);
  int day = 0, year = 0, hour = 0, minute = 0, second = 0;
  if (!Literal(text, " ") || !Digits(text, 1, 2, day) || !Literal(text, ", ") || !Digits(text, 4, 4, year) ||
      !Literal(text, " ") || !Digits(text, 1, 2, hour) || !Literal(text, ":") || !Digits(text, 1, 2, minute) ||
      !Literal(text, ":") || !Digits(text, 1, 2, second) || !Literal(text, " ")) {
    return std::nullopt;
  }
  bool pm = false;
  if (Literal(text, "PM"))
    pm = true;
  else if (!Literal(text, "AM"))
    return std::nullopt;
  if (!text.empty() || hour < 1 || hour > 12 || minute > 59 || second > 59) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month),
                                         std::chrono::day(static_cast<unsigned>(day))};
  // The calendar check rejects days such as Feb 30 or day 0, which the digit counts let through.
  if (!date.ok()) return std::nullopt;
  // 12 AM gives 12 % 12 + 0 = 0, 12 PM gives 12, and 3 PM gives 15.
  const int hour24 = hour % 12 + (pm ? 12 : 0);
  return std::chrono::sys_days(date) + std::chrono::hours(hour24) + std::chrono::minutes(minute) +
         std::chrono::seconds(second);
}

void SCGarageLevelUpdate::OnData() {
  if (status != 1) return;
  CSGarageLevelGet{}.Send();
  CSGarageSlotGet{}.Send();
  CSGarage{*NetwowkData::uid}.Send();
}

// Unlike a level update, this leaves the garage level alone, so only slots and cars are requested
// again.
void SCGarageFinish::OnData() {
  if (status != 1) return;
  CSGarageSlotGet{}.Send();
  CSGarage{*NetwowkData::uid}.Send();
}

}  // namespace OSNet
