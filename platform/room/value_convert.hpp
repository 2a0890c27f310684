#pragma once
// Between C++ values and room values: what RPC arguments and stream items
// are sent as, and the typed reads that refuse a value of another type.
// short is std::int16_t, int std::int32_t; a room player is `const Player*`;
// any other type travels as a registered custom type.
#include <any>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/room/player.hpp"
#include "platform/room/value.hpp"

namespace plat::room {

using PlayerLookup = std::function<const Player*(int actor)>;

template <class T>
inline constexpr bool kBuiltinValue =
    std::is_same_v<T, std::int16_t> || std::is_same_v<T, std::int32_t> || std::is_same_v<T, float> ||
    std::is_same_v<T, bool> || std::is_same_v<T, Bytes> || std::is_same_v<T, std::vector<std::int16_t>> ||
    std::is_same_v<T, std::string> || std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
    std::is_same_v<T, Quaternion> || std::is_same_v<T, PlayerRef>;

template <class T>
Value ToValue(const T& v) {
  using D = std::decay_t<T>;
  if constexpr (std::is_same_v<D, Value>) {
    return v;
  } else if constexpr (kBuiltinValue<D>) {
    return Value(v);
  } else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
    return Value(std::string(v));
  } else if constexpr (std::is_same_v<D, const Player*> || std::is_same_v<D, Player*>) {
    return v ? Value(PlayerRef{v->actorNumber}) : Value(std::monostate{});
  } else if constexpr (std::is_same_v<D, std::nullptr_t>) {
    return Value(std::monostate{});
  } else {
    return Value(Custom{0, std::any(v)});
  }
}

template <class T>
bool FromValue(const Value& v, T& out, const PlayerLookup& players) {
  if constexpr (std::is_same_v<T, Value>) {
    out = v;
    return true;
  } else if constexpr (kBuiltinValue<T>) {
    if (const T* p = std::get_if<T>(&v)) {
      out = *p;
      return true;
    }
    return false;
  } else if constexpr (std::is_same_v<T, const Player*>) {
    if (std::holds_alternative<std::monostate>(v)) {
      out = nullptr;
      return true;
    }
    const auto* ref = std::get_if<PlayerRef>(&v);
    if (!ref) return false;
    out = players ? players(ref->actor) : nullptr;
    return true;
  } else {
    const auto* c = std::get_if<Custom>(&v);
    const T* p = c ? std::any_cast<T>(&c->value) : nullptr;
    if (!p) return false;
    out = *p;
    return true;
  }
}

}  // namespace plat::room
