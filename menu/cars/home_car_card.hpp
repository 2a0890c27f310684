#pragma once
// The texts of the home car card: the card count toward the next upgrade and
// the durability, with the repair progress of the car's garage slot.
#include <cstddef>
#include <string>

#include "data/records/car_records.hpp"
#include "data/records/shop_records.hpp"

namespace home_car_card {

// A value below its full mark is written grey.
std::string Greyed(int value, bool grey);
// "num/upgradeNum", num grey while below upgradeNum.
std::string PartsText(int num, int upgradeNum);
// "durability/100", the number grey while below 100.
std::string DurabilityText(int durability);

// The stored "KV_activeCar" position among `count` cars, 0 when unreadable
// or not below `count`.
std::size_t ActiveCarPosition(std::size_t count);

// The durability the card shows: the car's own, or, for the first garage
// slot holding the car, 100 once repaired and the repaired share while
// repairing. `secondsNow` is the real time since start-up. A garage record
// with no seconds per point keeps the car's own durability.
int ShownDurability(const RovarkGenericInfor::CarUserDetail& car,
                    const std::vector<RovarkGenericInfor::GarageSlot>& slots,
                    const RovarkGenericInfor::GarageInfo& garage, double secondsNow);

}  // namespace home_car_card
