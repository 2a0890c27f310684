/*
 * Turns id lists into bracketed text through one shared Join, where the caller's function decides
 * how a single id is shown.
 */
#include "data/text/id_list.hpp"

namespace rec {
namespace {

template <class T, class Show>
std::string Join(const std::vector<T>& ids, Show show) {
  std::string out = "[";
  for (std::size_t i = 0; i < ids.size(); ++i) {
    // The comma goes before every id but the first.
    if (i > 0) out += ',';
    out += show(ids[i]);
  }
  return out + "]";
}

}  // namespace

std::string IdListText(const std::vector<int>& ids) {
  return Join(ids, [](int id) { return std::to_string(id); });
}

std::string IdListText(const std::vector<std::string>& ids) {
  return Join(ids, [](const std::string& id) { return id; });
}

}  // namespace rec
