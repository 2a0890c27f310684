#pragma once
// The cars' template names, kept in one table: car ids count from 1, and
// each row gives the car's menu model and bot template names and its place
// in the match lists of cars and bots that the bundles are read by. The name
// lists are projections of the table: `listnameCar` and `listnameBotCar` by
// id, `listnameCarPlay` and `listnameBotPlay` by their own positions (the
// order the bundles list their templates in). Ids outside 1..19 name the
// first entry.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace car_templates {

// A car that is not in a match list has no position in it.
inline constexpr int kNotPlayed = -1;

struct CarRow {
  int id = 0;
  std::string_view car;              // the menu model and the own car's template
  std::string_view bot;              // the bot's template
  int playPosition = kNotPlayed;     // position in `listnameCarPlay`
  int botPlayPosition = kNotPlayed;  // position in `listnameBotPlay`
};

inline constexpr std::array<CarRow, 20> kCars{{
    {1, "Car_Fire", "Bot_Fire", 8, 1},
    {2, "Car_Rinho", "Bot_Rinho", 5, 9},
    {3, "Car_Lighting", "Bot_Lighting", 6, 6},
    {4, "Car_Panther", "Bot_Panther", 0, 4},
    {5, "Car_Health", "Bot_Health", 2, 10},
    {6, "Car_Poisson", "Bot_Poisson", 4, 3},
    {7, "Car_Saw", "Bot_Saw"},
    {8, "Car_Train", "Bot_Train"},
    {9, "Car_Ice", "Bot_Ice", 1, 0},
    {10, "Car_Laze", "Bot_Laze"},
    {11, "Car_Archer", "Bot_Archer", 3, 8},
    {12, "Car_Crane", "Bot_Crane", 10, 5},
    {13, "Car_Rocket", "Bot_Rocket", 9, 2},
    {14, "Car_Ballon", "Bot_Ballon"},
    {15, "Car_Trash", "Bot_Trash"},
    {16, "Car_Sword", "Bot_Sword", 7, 7},
    {17, "Car_Bullet", "Bot_Bullet"},
    {18, "Car_Armor", "Bot_Armor"},
    {19, "Car_Hammer", "Bot_Hammer"},
    {20, "Car_Thunder", "Bot_Thunder"},
}};

namespace detail {

// The table's names of column `name`, in id order.
template <std::string_view CarRow::*name>
consteval std::array<std::string_view, kCars.size()> ById() {
  std::array<std::string_view, kCars.size()> names{};
  for (std::size_t i = 0; i < kCars.size(); ++i) {
    if (kCars[i].id != static_cast<int>(i) + 1) throw "car ids count from 1 in table order";
    names[i] = kCars[i].*name;
  }
  return names;
}

// How many rows have a place in the list of column `position`.
template <int CarRow::*position>
consteval std::size_t Played() {
  std::size_t n = 0;
  for (const CarRow& row : kCars) n += row.*position != kNotPlayed ? 1 : 0;
  return n;
}

// The names of column `name` by column `position`; every position from 0 is
// held by exactly one row.
template <std::string_view CarRow::*name, int CarRow::*position>
consteval std::array<std::string_view, Played<position>()> ByPosition() {
  std::array<std::string_view, Played<position>()> names{};
  for (const CarRow& row : kCars) {
    const int at = row.*position;
    if (at == kNotPlayed) continue;
    if (at < 0 || at >= static_cast<int>(names.size())) throw "a list position past the list";
    if (!names[static_cast<std::size_t>(at)].empty()) throw "two cars at one list position";
    names[static_cast<std::size_t>(at)] = row.*name;
  }
  return names;
}

}  // namespace detail

inline constexpr auto listnameCar = detail::ById<&CarRow::car>();
inline constexpr auto listnameBotCar = detail::ById<&CarRow::bot>();
inline constexpr auto listnameCarPlay = detail::ByPosition<&CarRow::car, &CarRow::playPosition>();
inline constexpr auto listnameBotPlay = detail::ByPosition<&CarRow::bot, &CarRow::botPlayPosition>();

// The own car's template of a car id.
std::string NameCarPlay(int carid);
// A bot's template of a car id.
std::string NameBot(int carid);

}  // namespace car_templates
