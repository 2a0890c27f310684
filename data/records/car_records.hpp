#pragma once
// The menu-side car catalogue (base statistics, skill numbers, classes and
// texts), the player's owned cars, the skill list, and the small holders that
// tag list items with a car. The match keeps its own copies with other number
// widths (match_records.hpp).
#include "data/fields/field_table.hpp"
#include "engine/core/component.hpp"

#include <memory>

namespace RovarkGenericInfor {

// Base statistics of one car type ("profile" of a car in the car-profile file).
struct GenericCarProfile {
  // clang-format off
  CB_RECORD(GenericCarProfile,
    F(int, hp),
    F(float, def),
    F(int, speed),
    F(float, size),
    F(int, dame),
    F(float, armorBreak),
    F(float, critical),
    F(float, range))
  // clang-format on
};

// The numbers of one skill of a car type. The names double as the "#name"
// placeholders of the skill description texts.
struct GenericCarSkillsDetail {
  // clang-format off
  CB_RECORD(GenericCarSkillsDetail,
    F(int, skill_id),
    F(int, dame),
    F(float, delay),
    F(float, range),
    F(float, active_dame),
    F(float, active_time),
    F(float, active_area),
    F(float, slow_time),
    F(float, stun_time),
    F(float, silent_time),
    F(float, bomb_time),
    F(float, heath_increase),
    F(float, def_increase),
    F(float, speed_increase),
    F(float, dame_increase),
    F(float, cast_time),
    F(float, duration_time))
  // clang-format on
};

// One car type of the car-profile file.
struct GenericCarInforDetail {
  // clang-format off
  CB_RECORD(GenericCarInforDetail,
    F(int, car_id),
    F(rec::List<GenericCarSkillsDetail>, skills),
    F(std::shared_ptr<GenericCarProfile>, profile))
  // clang-format on
};

// One car class name in one language.
struct CarClassInfor {
  // clang-format off
  CB_RECORD(CarClassInfor,
    F(int, languateId),
    F(int, classId),
    F(rec::Text, className))
  // clang-format on
};

// The texts of one skill; `description` is a template with "#" placeholders.
struct GenericCarSkillDescription {
  // clang-format off
  CB_RECORD(GenericCarSkillDescription,
    F(int, id),
    F(rec::Text, name),
    F(rec::Text, description))
  // clang-format on
};

// The texts of one car type, from the shipped car descriptions.
struct GenericCarDescription {
  // clang-format off
  CB_RECORD(GenericCarDescription,
    F(int, car_id),
    F(int, car_class),
    F(rec::Text, name),
    F(rec::Text, car_description),
    F(rec::List<GenericCarSkillDescription>, skills))
  // clang-format on
};

// One car the player owns. A new record has a null skin list.
struct CarUserDetail {
  // clang-format off
  CB_RECORD(CarUserDetail,
    F(int, car_id),
    F(rec::List<int>, skins),
    F(int, num),
    F(int, upgradeNum),
    F(int, star),
    F(int, nextUpgradeCoin),
    F(rec::DateTime, createDate),
    F(int, durability))
  // clang-format on
};

}  // namespace RovarkGenericInfor

// One entry of the skill list of the skill-config answer.
struct SkillInfor {
  // clang-format off
  CB_RECORD(SkillInfor,
    F(int, id),
    F(int, type),
    F(rec::Text, name),
    F(rec::Text, description),
    F(int, dame),
    F(float, rank))
  // clang-format on
};

// Holds the number of stars that make one car level.
struct CarBaseInfor {
  // clang-format off
  CB_RECORD(CarBaseInfor,
    CONSTANT(int, numberStarsPerLevel, 5))
  // clang-format on
};

// A scene component that tags an item of a car list (garage, lobby car
// selection, auto bonus) with the car type it shows, so a tapped item tells
// which car it is.
class CarID : public eng::Component {
 public:
  // clang-format off
  CB_RECORD(CarID,
    F(int, carID))
  // clang-format on
};
