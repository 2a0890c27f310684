#pragma once
// How each kind of field value reads from a description:
//   bool, integers, float, double, std::string, enums (as integers),
//   Vector2/3 ([x, y(, z)]), Quaternion (euler degrees [x, y, z]),
//   Color ([r, g, b(, a)], 0..1), Ref<GameObject> and Ref<SomeComponent>
//   ("@path", or null for none), Template ("template:Name", or null),
//   ControllerName ("animator:Name", or null), and
//   std::vector of any of these (a list).
// Decode checks the value and writes `out`; on a refusal it reports through
// the resolver and returns false.
#include <cmath>
#include <concepts>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/registry.hpp"
#include "engine/math/color.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector.hpp"
#include "engine/scene/component_type.hpp"

namespace eng::scene {

template <class V>
struct Codec;  // a field of a type without a codec does not compile

// Is-a checks for component references, through the type's thrown null pointer.
template <class C>
bool Catches(void (*thrower)()) {
  try {
    thrower();
  } catch (C*) {
    return true;
  } catch (...) {
  }
  return false;
}
template <class C>
bool IsComponent(const ComponentType& type) {
  return Catches<C>(type.throwNull);
}
template <class C>
Component* FindComponent(GameObject& object) {
  return object.GetComponent<C>();
}

template <>
struct Codec<bool> {
  static bool Decode(const Value& v, bool& out, Resolver& r) {
    if (!v.isBool()) return r.Fail("expected true or false"), false;
    out = v.boolean();
    return true;
  }
};

template <class V>
requires(std::integral<V> && !std::same_as<V, bool>) struct Codec<V> {
  static bool Decode(const Value& v, V& out, Resolver& r) {
    using Limits = std::numeric_limits<V>;
    if (!v.isInteger() || !std::in_range<V>(v.integer()))
      return r.Fail("expected an integer from " + std::to_string(Limits::min()) + " to " +
                    std::to_string(Limits::max())),
             false;
    out = static_cast<V>(v.integer());
    return true;
  }
};

template <class V>
requires std::is_enum_v<V>
struct Codec<V> {
  static bool Decode(const Value& v, V& out, Resolver& r) {
    std::underlying_type_t<V> raw{};
    if (!Codec<std::underlying_type_t<V>>::Decode(v, raw, r)) return false;
    out = static_cast<V>(raw);
    return true;
  }
};

template <std::floating_point V>
struct Codec<V> {
  static bool Decode(const Value& v, V& out, Resolver& r) {
    if (!v.isNumber()) return r.Fail("expected a number"), false;
    out = static_cast<V>(v.number());
    return true;
  }
};

template <>
struct Codec<std::string> {
  static bool Decode(const Value& v, std::string& out, Resolver& r) {
    if (!v.isString()) return r.Fail("expected a string"), false;
    out = v.string();
    return true;
  }
};

// A list of `count` numbers (or count - 1 when the last may be left out).
inline bool Numbers(const Value& v, std::size_t count, bool lastOptional, float* out, Resolver& r, const char* shape) {
  const bool sized = v.isArray() && (v.array().size() == count || (lastOptional && v.array().size() == count - 1));
  if (sized)
    for (const auto& n : v.array())
      if (!n.isNumber()) return r.Fail(std::string("expected ") + shape), false;
  if (!sized) return r.Fail(std::string("expected ") + shape), false;
  for (std::size_t i = 0; i < v.array().size(); ++i) out[i] = static_cast<float>(v.array()[i].number());
  return true;
}

template <>
struct Codec<Vector2> {
  static bool Decode(const Value& v, Vector2& out, Resolver& r) {
    float n[2];
    if (!Numbers(v, 2, false, n, r, "[x, y]")) return false;
    out = {n[0], n[1]};
    return true;
  }
};

template <>
struct Codec<Vector3> {
  static bool Decode(const Value& v, Vector3& out, Resolver& r) {
    float n[3];
    if (!Numbers(v, 3, false, n, r, "[x, y, z]")) return false;
    out = {n[0], n[1], n[2]};
    return true;
  }
};

template <>
struct Codec<Quaternion> {
  static bool Decode(const Value& v, Quaternion& out, Resolver& r) {
    float n[3];
    if (!Numbers(v, 3, false, n, r, "euler degrees [x, y, z]")) return false;
    out = Quaternion::Euler(n[0], n[1], n[2]);
    return true;
  }
};

template <>
struct Codec<Color> {
  static bool Decode(const Value& v, Color& out, Resolver& r) {
    float n[4] = {0, 0, 0, 1};
    if (!Numbers(v, 4, true, n, r, "[r, g, b] or [r, g, b, a]")) return false;
    out = {n[0], n[1], n[2], n[3]};
    return true;
  }
};

template <>
struct Codec<Template> {
  static bool Decode(const Value& v, Template& out, Resolver& r) {
    if (v.isNull()) return out = {}, true;
    constexpr std::string_view prefix = "template:";
    if (!v.isString() || !v.string().starts_with(prefix)) return r.Fail("expected \"template:Name\""), false;
    std::string name = v.string().substr(prefix.size());
    if (!r.TemplateKnown(name)) return r.Fail("no template named \"" + name + "\""), false;
    out = Template{std::move(name)};
    return true;
  }
};

// A named animator controller, as a field reads it ("animator:Name").
struct ControllerName {
  std::string name;  // empty: none
};

template <>
struct Codec<ControllerName> {
  static bool Decode(const Value& v, ControllerName& out, Resolver& r) {
    if (v.isNull()) return out = {}, true;
    constexpr std::string_view prefix = "animator:";
    if (!v.isString() || !v.string().starts_with(prefix)) return r.Fail("expected \"animator:Name\""), false;
    std::string name = v.string().substr(prefix.size());
    if (!r.ControllerKnown(name)) return r.Fail("no animator controller named \"" + name + "\""), false;
    out = ControllerName{std::move(name)};
    return true;
  }
};

template <>
struct Codec<Ref<GameObject>> {
  static bool Decode(const Value& v, Ref<GameObject>& out, Resolver& r) {
    if (v.isNull()) return out = {}, true;
    if (!v.isString()) return r.Fail("expected \"@path\""), false;
    GameObject* object = nullptr;
    if (!r.Object(v.string(), object)) return false;
    out = object;
    return true;
  }
};

template <class C>
requires std::derived_from<C, Component>
struct Codec<Ref<C>> {
  static bool Decode(const Value& v, Ref<C>& out, Resolver& r) {
    if (v.isNull()) return out = {}, true;
    if (!v.isString()) return r.Fail("expected \"@path\""), false;
    Component* found = nullptr;
    if (!r.ComponentAt(v.string(), &IsComponent<C>, &FindComponent<C>, found)) return false;
    out = dynamic_cast<C*>(found);
    return true;
  }
};

template <class E>
struct Codec<std::vector<E>> {
  static bool Decode(const Value& v, std::vector<E>& out, Resolver& r) {
    if (!v.isArray()) return r.Fail("expected a list"), false;
    std::vector<E> items;
    items.reserve(v.array().size());
    for (std::size_t i = 0; i < v.array().size(); ++i) {
      E item{};
      if (!Codec<E>::Decode(v.array()[i], item, r)) return r.Fail("item " + std::to_string(i)), false;
      items.push_back(std::move(item));
    }
    out = std::move(items);
    return true;
  }
};

}  // namespace eng::scene
