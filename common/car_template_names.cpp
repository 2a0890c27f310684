#include "common/car_template_names.hpp"

namespace car_templates {
namespace {

template <std::size_t N>
std::string NameOf(const std::array<std::string_view, N>& table, int carid) {
  // Ids 1..19 name their entry; 20, larger and non-positive ids the first one.
  const bool known = carid >= 1 && carid < 20 && static_cast<std::size_t>(carid) <= N;
  return std::string(table[known ? static_cast<std::size_t>(carid - 1) : 0]);
}

}  // namespace

std::string NameCarPlay(int carid) { return NameOf(listnameCar, carid); }
std::string NameBot(int carid) { return NameOf(listnameBotCar, carid); }

}  // namespace car_templates
