#pragma once
// The values the binary serializer handles: a tagged value (`Object`) that
// holds any supported type, null or the database-null marker, and a type tag
// (`Type`) that names what a reader should expect.
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Tavlin::Tools::Data {

// Misuse of the serializer (a null where a value is required, a type it
// cannot handle, a bad flag).
class RawSerializerException : public std::runtime_error {
 public:
  explicit RawSerializerException(const std::string& message) : std::runtime_error(message) {}
};

// The database-null marker.
struct DBNullT {
  bool operator==(const DBNullT&) const = default;
};
inline constexpr DBNullT DBNull{};

using Bytes = std::vector<std::uint8_t>;

// A date as its tick count (100 ns since 1 January of year 1); the kind is
// not stored.
struct DateTime {
  std::int64_t ticks = 0;
  bool operator==(const DateTime&) const = default;
};
// A globally unique identifier: its 16-byte in-memory image.
struct Guid {
  std::array<std::uint8_t, 16> bytes{};
  bool operator==(const Guid&) const = default;
};
// A 96-bit decimal: the integer in lo, mid, hi, the sign and scale in flags.
struct Decimal {
  std::int32_t lo = 0;
  std::int32_t mid = 0;
  std::int32_t hi = 0;
  std::int32_t flags = 0;
  bool operator==(const Decimal&) const = default;
};

// The supported types in the order the type table registers them, then the
// two kinds it has no entry for: a structure (written as its image) and a
// reference to an object of any other class (which cannot be written).
enum class TypeKind : std::uint8_t {
  Boolean,
  Byte,
  ByteArray,
  Char,
  CharArray,
  Decimal,
  Double,
  Int16,
  Int32,
  Int64,
  SByte,
  Single,
  String,
  UInt16,
  UInt32,
  UInt64,
  DateTime,
  Guid,
  Structure,
  Reference,
};

// A type tag: its kind and its name, namespace and module (for messages).
// A structure also gives the size of its fixed-layout image.
struct Type {
  TypeKind kind = TypeKind::Reference;
  std::string name;
  std::string space;
  std::string module;
  std::size_t imageSize = 0;

  // The built-in type of a kind below Structure.
  static Type Of(TypeKind builtin);
  static Type StructureType(std::string name, std::string space, std::string module, std::size_t imageSize);
  static Type ReferenceType(std::string name, std::string space, std::string module);

  bool IsValueType() const {
    return kind != TypeKind::Reference && kind != TypeKind::ByteArray && kind != TypeKind::CharArray &&
           kind != TypeKind::String;
  }
  // "Space.Name".
  std::string FullName() const;
  // "Space.Name, Module".
  std::string AssemblyQualifiedName() const;
  bool operator==(const Type&) const = default;
};

// A value of a structure type: its fixed-layout, little-endian image.
struct Structure {
  Type type;
  Bytes image;
  bool operator==(const Structure&) const = default;
};
// An object of a class the serializer knows nothing about.
struct Reference {
  Type type;
  bool operator==(const Reference&) const = default;
};

// The alternatives after null and the marker follow TypeKind's order.
using ObjectVariant =
    std::variant<std::monostate, DBNullT, bool, std::uint8_t, Bytes, char16_t, std::u16string, Decimal, double,
                 std::int16_t, std::int32_t, std::int64_t, std::int8_t, float, std::string, std::uint16_t,
                 std::uint32_t, std::uint64_t, DateTime, Guid, Structure, Reference>;

// A tagged value: null (the default), the database-null marker, or a value
// of one of the kinds.
class Object : public ObjectVariant {
 public:
  using ObjectVariant::ObjectVariant;
  Object() = default;
  // Null, never a text built from a null pointer.
  Object(std::nullptr_t) {}

  bool IsNull() const { return std::holds_alternative<std::monostate>(*this); }
  bool IsDBNull() const { return std::holds_alternative<DBNullT>(*this); }
  // The type of a value; null and the marker have none and give a Reference
  // tag named after them.
  Type GetType() const;
  template <class T>
  const T* As() const {
    return std::get_if<T>(this);
  }
};

// The position of T among Object's alternatives.
template <class T, std::size_t I = 0>
constexpr std::size_t AlternativeIndex() {
  if constexpr (I == std::variant_size_v<ObjectVariant>)
    return I;
  else if constexpr (std::is_same_v<T, std::variant_alternative_t<I, ObjectVariant>>)
    return I;
  else
    return AlternativeIndex<T, I + 1>();
}

// The kind of a value type held by Object.
template <class T>
constexpr TypeKind KindOf() {
  constexpr std::size_t index = AlternativeIndex<T>();
  static_assert(index >= 2 && index < std::variant_size_v<ObjectVariant>, "not a value type of Object");
  return static_cast<TypeKind>(index - 2);
}

// A value and whether it may be written as absent.
class ObjectInfo {
 public:
  explicit ObjectInfo(Data::Object obj, bool nullable = false) : obj(std::move(obj)), nullable(nullable) {}

  const Data::Object& Object() const { return obj; }
  void SetObject(Data::Object value) { obj = std::move(value); }
  bool Nullable() const { return nullable; }
  void SetNullable(bool value) { nullable = value; }

 protected:
  Data::Object obj;
  bool nullable = false;
};

}  // namespace Tavlin::Tools::Data
