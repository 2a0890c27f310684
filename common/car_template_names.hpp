#pragma once
// The template names of the match cars: car ids count from 1, id n is
// position n - 1 of each table. Ids outside 1..19 name the first entry.
#include <array>
#include <string>
#include <string_view>

namespace car_templates {

inline constexpr std::array<std::string_view, 20> listnameCar = {
    "Car_Fire",  "Car_Rinho", "Car_Lighting", "Car_Panther", "Car_Health", "Car_Poisson", "Car_Saw",
    "Car_Train", "Car_Ice",   "Car_Laze",     "Car_Archer",  "Car_Crane",  "Car_Rocket",  "Car_Ballon",
    "Car_Trash", "Car_Sword", "Car_Bullet",   "Car_Armor",   "Car_Hammer", "Car_Thunder"};
inline constexpr std::array<std::string_view, 20> listnameBotCar = {
    "Bot_Fire",  "Bot_Rinho", "Bot_Lighting", "Bot_Panther", "Bot_Health", "Bot_Poisson", "Bot_Saw",
    "Bot_Train", "Bot_Ice",   "Bot_Laze",     "Bot_Archer",  "Bot_Crane",  "Bot_Rocket",  "Bot_Ballon",
    "Bot_Trash", "Bot_Sword", "Bot_Bullet",   "Bot_Armor",   "Bot_Hammer", "Bot_Thunder"};

// The own car's template of a car id.
std::string NameCarPlay(int carid);
// A bot's template of a car id.
std::string NameBot(int carid);

}  // namespace car_templates
