/*
 * Builds the car list text by walking kMyCarKeys for each record, so key order follows that table,
 * not MyCar's declaration.
 */
#include "combat/my_car.hpp"

#include "data/json_writer.hpp"

std::string CarListText(const std::vector<MyCar>& cars) {
  jr::Builder list = jr::Builder::Array();
  for (const MyCar& car : cars) {
    jr::Builder record = jr::Builder::Object();
    for (const MyCarKey& entry : kMyCarKeys) record.Set(entry.key, static_cast<std::int64_t>(car.*entry.field));
    list.Add(std::move(record));
  }
  return list.Dump();
}
