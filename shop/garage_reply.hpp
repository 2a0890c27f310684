#pragma once
// Whether a "garage" reply carries a list the store can read (the store then
// holds the decoded cars; otherwise the collection shows unfiltered).
#include "data/json_reader.hpp"
#include "net/messages/sc_garage.hpp"

inline bool ReadableGarageList(const OSNet::SCGarage& m) {
  return m.garage && !m.garage->empty() && jr::Parse(m.garage).has_value();
}
