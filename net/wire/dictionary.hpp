#pragma once
// The wire value: one JSON object per event, keys in field order.
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace OSNet {

using Dictionary = nlohmann::ordered_json;

// Raised inside decoding when a wire value can't be stored in its field; the
// event's dispatch catches it, logs it and drops the event.
class DecodeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace OSNet
