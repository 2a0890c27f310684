// The name lists made from the car table keep each list's entries in the
// order the bundles and the stored files read them by.
#include "common/car_template_names.hpp"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace car_template_names_test {

namespace {

using Names = std::vector<std::string_view>;

template <std::size_t N>
Names AsNames(const std::array<std::string_view, N>& list) {
  return {list.begin(), list.end()};
}

TEST(CarTemplateNames, EachListKeepsItsEntriesInItsOrder) {
  const struct {
    const char* list;
    Names made, expected;
  } cases[] = {
      {"listnameCar",
       AsNames(car_templates::listnameCar),
       {"Car_Fire",  "Car_Rinho", "Car_Lighting", "Car_Panther", "Car_Health", "Car_Poisson", "Car_Saw",
        "Car_Train", "Car_Ice",   "Car_Laze",     "Car_Archer",  "Car_Crane",  "Car_Rocket",  "Car_Ballon",
        "Car_Trash", "Car_Sword", "Car_Bullet",   "Car_Armor",   "Car_Hammer", "Car_Thunder"}},
      {"listnameBotCar",
       AsNames(car_templates::listnameBotCar),
       {"Bot_Fire",  "Bot_Rinho", "Bot_Lighting", "Bot_Panther", "Bot_Health", "Bot_Poisson", "Bot_Saw",
        "Bot_Train", "Bot_Ice",   "Bot_Laze",     "Bot_Archer",  "Bot_Crane",  "Bot_Rocket",  "Bot_Ballon",
        "Bot_Trash", "Bot_Sword", "Bot_Bullet",   "Bot_Armor",   "Bot_Hammer", "Bot_Thunder"}},
      {"listnameCarPlay",
       AsNames(car_templates::listnameCarPlay),
       {"Car_Panther", "Car_Ice", "Car_Health", "Car_Archer", "Car_Poisson", "Car_Rinho", "Car_Lighting", "Car_Sword",
        "Car_Fire", "Car_Rocket", "Car_Crane"}},
      {"listnameBotPlay",
       AsNames(car_templates::listnameBotPlay),
       {"Bot_Ice", "Bot_Fire", "Bot_Rocket", "Bot_Poisson", "Bot_Panther", "Bot_Crane", "Bot_Lighting", "Bot_Sword",
        "Bot_Archer", "Bot_Rinho", "Bot_Health"}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.made, c.expected) << c.list;
}

TEST(CarTemplateNames, AMatchCarHasBothTemplatesInItsRow) {
  // A car the match plays is played as the own car and as a bot alike.
  for (const car_templates::CarRow& row : car_templates::kCars)
    EXPECT_EQ(row.playPosition == car_templates::kNotPlayed, row.botPlayPosition == car_templates::kNotPlayed)
        << row.car;
}

}  // namespace

}  // namespace car_template_names_test
