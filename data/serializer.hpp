#pragma once
// A binary serializer for single values over a byte stream, in the standard
// little-endian binary writer layout (fixed-width integers and IEEE floats,
// UTF-8 text behind a 7-bit encoded byte count) plus a one-byte presence flag
// for values that may be absent: 0 the database-null marker, 1 null, 2 a value
// follows. Values are written back to back with no count or separator; the
// reader asks for the same types in the same order.
//
// Its user is the offer-rule file "condition.axc": one text value.
#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "data/serializer_values.hpp"
#include "data/type_io.hpp"
#include "engine/core/bounded_json.hpp"

namespace Tavlin::Tools::Data {

class RawSerializer {
 public:
  explicit RawSerializer(std::ostream& output) : out_(output) {}
  virtual ~RawSerializer() = default;
  RawSerializer(const RawSerializer&) = delete;
  RawSerializer& operator=(const RawSerializer&) = delete;

  // Writes a value through the type table, or a structure as its image;
  // any other type throws "Cannot serialize <full name>".
  virtual void InternalSerialize(const Object& value);
  // The presence flag, then the value when there is one.
  virtual void SerializeNullable(const Object& value);
  // 0 for the marker, 1 for null (both: true, no value follows), else 2.
  virtual bool WriteNullFlag(const Object& value);
  // 1 for null (true), else 2.
  virtual bool WriteSimpleNullFlag(const Object& value);
  // Each element in order, with no count.
  virtual void Serialize(std::span<const Object> values);
  virtual void SerializeNullable(std::span<const Object> values);
  // Each element as nullable or not, as its info says.
  virtual void Serialize(std::span<const ObjectInfo> values);
  // The image size as a signed 32-bit integer, then the image.
  virtual void SerializeStruct(const Object& value);

  // Null and the marker throw; use SerializeNullable.
  void Serialize(const Object& value);
  void Serialize(std::nullptr_t) { Serialize(Object()); }

  template <class T>
  requires std::is_arithmetic_v<T>
  void Serialize(T value) { WriteValue(Out(), value); }
  // One UTF-16 code unit written as UTF-8; a lone surrogate cannot be written.
  void Serialize(char16_t value) { WriteValue(Out(), value); }
  void Serialize(std::string_view value) { WriteValue(Out(), value); }
  void Serialize(const std::string& value) { WriteValue(Out(), value); }
  void Serialize(const char* value) = delete;
  // A null text throws; use SerializeNullable.
  void Serialize(const std::optional<std::string>& value);
  void Serialize(const Bytes& bytes) { WriteValue(Out(), bytes); }
  void Serialize(const std::u16string& chars) { WriteValue(Out(), chars); }
  void Serialize(const Decimal& value) { WriteValue(Out(), value); }
  void Serialize(DateTime value) { WriteValue(Out(), value); }
  // The structure path: the size 16, then the image.
  void Serialize(const Guid& value) { Serialize(Object(value)); }

  // A nullable value: flag 2 and the value, or flag 1 when absent.
  template <class T>
  void Serialize(const std::optional<T>& value) requires(!std::is_same_v<T, std::string>) {
    if constexpr (std::is_same_v<T, Guid>) {
      SerializeNullable(Boxed(value));
    } else if (!WriteSimpleNullFlag(Boxed(value)) && value.has_value()) {
      Serialize(*value);
    }
  }

  // A value that may be absent: an empty optional is null.
  void SerializeNullable(std::nullptr_t) { SerializeNullable(Object()); }
  template <class T>
  void SerializeNullable(const std::optional<T>& value) {
    SerializeNullable(Boxed(value));
  }

  // Writes what was serialized to the stream.
  void Flush();
  // Flushes, then closes the stream (a file stream's file); the serializer
  // refuses to write after that.
  void Close();

 protected:
  // The writer, refusing once the serializer is closed.
  BinaryWriter& Out();

  BinaryWriter bw;
  TypeIO tw;

 private:
  // The value, or null when absent.
  template <class T>
  static Object Boxed(const std::optional<T>& value) {
    Object boxed;
    if (value.has_value()) boxed.emplace<T>(*value);
    return boxed;
  }

  std::ostream& out_;
  bool closed_ = false;
};

class RawDeserializer {
 public:
  // Reads the whole stream.
  explicit RawDeserializer(std::istream& input);
  explicit RawDeserializer(Bytes bytes);
  virtual ~RawDeserializer() = default;
  RawDeserializer(const RawDeserializer&) = delete;
  RawDeserializer& operator=(const RawDeserializer&) = delete;

  // Rebuilds a structure (or a Guid) from its image; a size that does not
  // fit the type throws.
  virtual Object Deserialize(const Bytes& image, const Type& type);

  // A value of the type through the type table, or a structure behind its
  // image size; any other type throws "Cannot deserialize <qualified name>".
  Object Deserialize(const Type& type);
  // The flag: 0 the marker, 1 null, 2 the value; any other flag throws.
  Object DeserializeNullable(const Type& type);

  template <class T>
  requires std::is_arithmetic_v<T> T Deserialize() { return ReadValue<T>(br); }
  bool DeserializeBool() { return ReadValue<bool>(br); }
  std::uint8_t DeserializeByte() { return ReadValue<std::uint8_t>(br); }
  std::int8_t DeserializeSByte() { return ReadValue<std::int8_t>(br); }
  std::int16_t DeserializeShort() { return ReadValue<std::int16_t>(br); }
  std::uint16_t DeserializeUShort() { return ReadValue<std::uint16_t>(br); }
  std::int32_t DeserializeInt() { return ReadValue<std::int32_t>(br); }
  std::uint32_t DeserializeUInt() { return ReadValue<std::uint32_t>(br); }
  std::int64_t DeserializeLong() { return ReadValue<std::int64_t>(br); }
  std::uint64_t DeserializeULong() { return ReadValue<std::uint64_t>(br); }
  float DeserializeFloat() { return ReadValue<float>(br); }
  double DeserializeDouble() { return ReadValue<double>(br); }
  char16_t DeserializeChar() { return ReadValue<char16_t>(br); }
  std::string DeserializeString() { return ReadValue<std::string>(br); }
  Bytes DeserializeBytes() { return ReadValue<Bytes>(br); }
  std::u16string DeserializeChars() { return ReadValue<std::u16string>(br); }
  Decimal DeserializeDecimal() { return ReadValue<Decimal>(br); }
  DateTime DeserializeDateTime() { return Cast<DateTime>(Deserialize(Type::Of(TypeKind::DateTime))); }
  Guid DeserializeGuid() { return Cast<Guid>(Deserialize(Type::Of(TypeKind::Guid))); }

  // The flag, then the value when it is 2; any other flag reads as absent.
  template <class T>
  std::optional<T> DeserializeN() {
    if (DeserializeByte() != 2) return std::nullopt;
    return Cast<T>(Deserialize(Type::Of(KindOf<T>())));
  }
  std::optional<bool> DeserializeNBool() { return DeserializeN<bool>(); }
  std::optional<std::uint8_t> DeserializeNByte() { return DeserializeN<std::uint8_t>(); }
  std::optional<char16_t> DeserializeNChar() { return DeserializeN<char16_t>(); }
  std::optional<Decimal> DeserializeNDecimal() { return DeserializeN<Decimal>(); }
  std::optional<double> DeserializeNDouble() { return DeserializeN<double>(); }
  std::optional<std::int16_t> DeserializeNShort() { return DeserializeN<std::int16_t>(); }
  std::optional<std::int32_t> DeserializeNInt() { return DeserializeN<std::int32_t>(); }
  std::optional<std::int64_t> DeserializeNLong() { return DeserializeN<std::int64_t>(); }
  std::optional<std::int8_t> DeserializeNSByte() { return DeserializeN<std::int8_t>(); }
  std::optional<float> DeserializeNFloat() { return DeserializeN<float>(); }
  std::optional<std::uint16_t> DeserializeNUShort() { return DeserializeN<std::uint16_t>(); }
  std::optional<std::uint32_t> DeserializeNUInt() { return DeserializeN<std::uint32_t>(); }
  std::optional<std::uint64_t> DeserializeNULong() { return DeserializeN<std::uint64_t>(); }
  std::optional<DateTime> DeserializeNDateTime() { return DeserializeN<DateTime>(); }
  std::optional<Guid> DeserializeNGuid() { return DeserializeN<Guid>(); }

  std::size_t Remaining() const { return br.Remaining(); }

 protected:
  Bytes bytes_;
  BinaryReader br;
  TypeIO tr;

 private:
  template <class T>
  static T Cast(const Object& value) {
    return std::get<T>(value);
  }
};

// Compact JSON text of values, and values filled from JSON text, through the
// JSON library's conversions (to_json / from_json of the type).
struct StringSerializationAPI {
  template <class T>
  static std::string Serialize(const T& value) {
    return nlohmann::json(value).dump();
  }
  // Fills `target` from the text; throws on text that is not JSON, nests
  // deeper than the engine's bound, or does not fit the type.
  template <class T>
  static void DeserializeOverride(std::string_view text, T& target) {
    Parse(text).get_to(target);
  }
  template <class T>
  static T Deserialize(std::string_view text) {
    return Parse(text).get<T>();
  }

 private:
  static nlohmann::json Parse(std::string_view text) {
    eng::JsonFault fault = eng::JsonFault::Malformed;
    auto tree = eng::ParseJson(text, &fault);
    if (!tree) throw std::invalid_argument("StringSerializationAPI: the text " + eng::DescribeJsonFault(fault));
    return std::move(*tree);
  }
};

// "condition.axc": one text value. Writing replaces the whole file at once
// (a temporary file renamed over it), so a reader sees the old value or the
// new one, never a mix.
struct ConditionFile {
  static constexpr const char* kFileName = "condition.axc";
  static bool Write(const std::filesystem::path& path, std::string_view text, std::string* error = nullptr);
  // Nothing when the file is missing or its value cannot be read.
  static std::optional<std::string> Read(const std::filesystem::path& path);
};

}  // namespace Tavlin::Tools::Data
