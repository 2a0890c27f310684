#pragma once
// The wire value's name and the decoding error, for headers that pass wire
// values by reference only. The full type and the codec are in dictionary.hpp
// and dictionary_utils.hpp, included by the .cpp files that build or read one.
#include <nlohmann/json_fwd.hpp>

#include <stdexcept>

namespace OSNet {

using Dictionary = nlohmann::ordered_json;

// Raised inside decoding when a wire value can't be stored in its field; the
// event's dispatch catches it, logs it and drops the event.
class DecodeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace OSNet
