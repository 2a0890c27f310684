#pragma once
// A binary serializer for single values over a byte stream, in the standard
// little-endian binary writer layout (fixed-width integers and IEEE floats,
// UTF-8 text behind a 7-bit encoded byte count) plus a one-byte presence flag
// for values that may be absent: 0 the database-null marker, 1 null, 2 a value
// follows. Values are written back to back with no count or separator; the
// reader asks for the same types in the same order.
//
// Its user is the offer-rule file "condition.axc": one text value.
#include <array>
#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/text/binary_io.hpp"

namespace Tavlin::Tools::Data {

// Misuse of the serializer (a null where a value is required, a bad flag).
class RawSerializerException : public std::runtime_error {
 public:
  explicit RawSerializerException(const std::string& message) : std::runtime_error(message) {}
};

// The database-null marker.
struct DBNullT {
  bool operator==(const DBNullT&) const = default;
};
inline constexpr DBNullT DBNull{};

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

// The simple name of a supported type ("Int32"), used in messages.
template <class T>
constexpr std::string_view TypeName() {
  if constexpr (std::is_same_v<T, bool>)
    return "Boolean";
  else if constexpr (std::is_same_v<T, std::uint8_t>)
    return "Byte";
  else if constexpr (std::is_same_v<T, std::int8_t>)
    return "SByte";
  else if constexpr (std::is_same_v<T, std::int16_t>)
    return "Int16";
  else if constexpr (std::is_same_v<T, std::uint16_t>)
    return "UInt16";
  else if constexpr (std::is_same_v<T, std::int32_t>)
    return "Int32";
  else if constexpr (std::is_same_v<T, std::uint32_t>)
    return "UInt32";
  else if constexpr (std::is_same_v<T, std::int64_t>)
    return "Int64";
  else if constexpr (std::is_same_v<T, std::uint64_t>)
    return "UInt64";
  else if constexpr (std::is_same_v<T, float>)
    return "Single";
  else if constexpr (std::is_same_v<T, double>)
    return "Double";
  else if constexpr (std::is_same_v<T, char16_t>)
    return "Char";
  else if constexpr (std::is_same_v<T, std::string>)
    return "String";
  else if constexpr (std::is_same_v<T, DateTime>)
    return "DateTime";
  else if constexpr (std::is_same_v<T, Guid>)
    return "Guid";
  else
    return "Object";
}

// A value read with its presence flag.
template <class T>
struct NullableValue {
  enum class Kind { DBNull = 0, Null = 1, Value = 2 } kind = Kind::Null;
  std::optional<T> value;
};

class RawSerializer {
 public:
  explicit RawSerializer(std::ostream& output) : out_(output) {}

  template <class T>
  requires std::is_arithmetic_v<T>
  void Serialize(T value) { bw.Write(value); }
  // One UTF-16 code unit written as UTF-8; a lone surrogate cannot be written.
  void Serialize(char16_t value);
  void Serialize(std::string_view value) { bw.WriteString(value); }
  void Serialize(const char* value) = delete;
  // A null text throws; use SerializeNullable.
  void Serialize(const std::optional<std::string>& value);
  void Serialize(const std::vector<std::uint8_t>& bytes);
  void Serialize(const std::u16string& chars);
  void Serialize(DateTime value) { bw.Write(value.ticks); }
  // The structure path: the size 16, then the image.
  void Serialize(const Guid& value);

  // A nullable value: flag 2 and the value, or flag 1 when absent.
  template <class T>
  void Serialize(const std::optional<T>& value) requires(!std::is_same_v<T, std::string>) {
    bw.Write<std::uint8_t>(value ? 2 : 1);
    if (value) Serialize(*value);
  }

  // Any value that may be absent: 0 for the marker, 1 for null, else 2 and
  // the value.
  void SerializeNullable(DBNullT) { bw.Write<std::uint8_t>(0); }
  void SerializeNullable(std::nullptr_t) { bw.Write<std::uint8_t>(1); }
  template <class T>
  void SerializeNullable(const T& value) {
    bw.Write<std::uint8_t>(2);
    Serialize(value);
  }

  // Writes what was serialized to the stream.
  void Flush();
  void Close() { Flush(); }

 protected:
  eng::text::BinaryWriter bw;

 private:
  std::ostream& out_;
};

class RawDeserializer {
 public:
  // Reads the whole stream.
  explicit RawDeserializer(std::istream& input);
  explicit RawDeserializer(std::vector<std::uint8_t> bytes);

  template <class T>
  requires std::is_arithmetic_v<T> T Deserialize() {
    auto value = br.Read<T>();
    if (!value) EndOfData();
    return *value;
  }
  bool DeserializeBool() { return Deserialize<bool>(); }
  std::uint8_t DeserializeByte() { return Deserialize<std::uint8_t>(); }
  std::int8_t DeserializeSByte() { return Deserialize<std::int8_t>(); }
  std::int16_t DeserializeShort() { return Deserialize<std::int16_t>(); }
  std::uint16_t DeserializeUShort() { return Deserialize<std::uint16_t>(); }
  std::int32_t DeserializeInt() { return Deserialize<std::int32_t>(); }
  std::uint32_t DeserializeUInt() { return Deserialize<std::uint32_t>(); }
  std::int64_t DeserializeLong() { return Deserialize<std::int64_t>(); }
  std::uint64_t DeserializeULong() { return Deserialize<std::uint64_t>(); }
  float DeserializeFloat() { return Deserialize<float>(); }
  double DeserializeDouble() { return Deserialize<double>(); }
  char16_t DeserializeChar();
  std::string DeserializeString();
  std::vector<std::uint8_t> DeserializeBytes();
  std::u16string DeserializeChars();
  DateTime DeserializeDateTime();
  Guid DeserializeGuid();

  // The flag, then the value when it is 2; any other flag reads as absent.
  template <class T>
  std::optional<T> DeserializeN() {
    if (DeserializeByte() != 2) return std::nullopt;
    return Read<T>();
  }
  std::optional<std::int32_t> DeserializeNInt() { return DeserializeN<std::int32_t>(); }

  // The flag: 0 the marker, 1 null, 2 a value; any other flag throws.
  template <class T>
  NullableValue<T> DeserializeNullable() {
    const std::uint8_t flag = DeserializeByte();
    NullableValue<T> result;
    switch (flag) {
      case 0: result.kind = NullableValue<T>::Kind::DBNull; return result;
      case 1: result.kind = NullableValue<T>::Kind::Null; return result;
      case 2:
        result.kind = NullableValue<T>::Kind::Value;
        result.value = Read<T>();
        return result;
      default:
        throw RawSerializerException("Expected a code byte during deserialization of " + std::string(TypeName<T>()));
    }
  }

  std::size_t Remaining() const { return br.Remaining(); }

 protected:
  std::vector<std::uint8_t> bytes_;
  eng::text::BinaryReader br;

 private:
  template <class T>
  T Read() {
    if constexpr (std::is_arithmetic_v<T>)
      return Deserialize<T>();
    else if constexpr (std::is_same_v<T, std::string>)
      return DeserializeString();
    else if constexpr (std::is_same_v<T, DateTime>)
      return DeserializeDateTime();
    else if constexpr (std::is_same_v<T, Guid>)
      return DeserializeGuid();
    else if constexpr (std::is_same_v<T, std::vector<std::uint8_t>>)
      return DeserializeBytes();
    else
      static_assert(sizeof(T) == 0, "no reader for this type");
  }
  [[noreturn]] static void EndOfData();
};

// Compact JSON text of values, and values filled from JSON text, through the
// JSON library's conversions (to_json / from_json of the type).
struct StringSerializationAPI {
  template <class T>
  static std::string Serialize(const T& value) {
    return nlohmann::json(value).dump();
  }
  // Fills `target` from the text; throws on text that is not JSON or does
  // not fit the type.
  template <class T>
  static void DeserializeOverride(std::string_view text, T& target) {
    nlohmann::json::parse(text).get_to(target);
  }
  template <class T>
  static T Deserialize(std::string_view text) {
    return nlohmann::json::parse(text).get<T>();
  }
};

// "condition.axc": one text value. Writing opens the file without truncating
// it (a shorter text leaves the old tail behind, which reading ignores).
struct ConditionFile {
  static constexpr const char* kFileName = "condition.axc";
  static bool Write(const std::filesystem::path& path, std::string_view text);
  // Nothing when the file is missing or its value cannot be read.
  static std::optional<std::string> Read(const std::filesystem::path& path);
};

}  // namespace Tavlin::Tools::Data
