#pragma once
// A typed value of the room service: what remote-call arguments, state items
// and custom properties are made of.
#include <any>
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/math/quaternion.hpp"
#include "engine/math/vector.hpp"
#include "platform/room/bytes.hpp"

namespace plat::room {

// The room client is built on the engine: its types by their plain names.
using namespace eng;

// A room player on the wire: its actor number.
struct PlayerRef {
  int actor = 0;
  bool operator==(const PlayerRef&) const = default;
};

// A value of an application type registered under a one-character code.
// Writers may leave the code 0: it is found from the held type.
struct Custom {
  char code = 0;
  std::any value;
};

using Value = std::variant<std::monostate, std::int16_t, std::int32_t, float, bool, Bytes, std::vector<std::int16_t>,
                           std::string, Vector2, Vector3, Quaternion, PlayerRef, Custom>;

// Custom properties of a player or a room; a null value removes the key.
using Properties = std::map<std::string, Value>;

// Short name of a value's type, for log lines.
const char* TypeName(const Value& v);

}  // namespace plat::room
