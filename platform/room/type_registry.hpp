#pragma once
// Value types under one-character codes. The built-ins come first, in this
// order: "W" 2-D vector, "V" 3-D vector, "Q" rotation, "P" room player; an
// application registers its own after them, each with a serializer and a
// deserializer. A deserializer reads from a reader bounded by the length the
// record was framed with, so it can never read past it.
#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/room/bytes.hpp"
#include "platform/room/value.hpp"

namespace plat::room {

// Writes the value into the stream; returns the bytes written, or a negative
// number to refuse the value (nothing may be written then).
using CustomSerializer = std::function<std::int16_t(ByteWriter& out, const std::any& value)>;
// Rebuilds a value from the stream; an empty any refuses the bytes.
using CustomDeserializer = std::function<std::any(ByteReader& in, std::int16_t length)>;

class TypeRegistry {
 public:
  TypeRegistry();

  // False (logged) when the code or the type is taken already.
  bool Register(char code, std::type_index type, CustomSerializer write, CustomDeserializer read);
  template <class T>
  bool Register(char code, CustomSerializer write, CustomDeserializer read) {
    return Register(code, typeid(T), std::move(write), std::move(read));
  }

  struct Entry {
    char code;
    std::optional<std::type_index> type;  // empty for the built-ins
    CustomSerializer write;
    CustomDeserializer read;
  };
  const Entry* ByCode(char code) const;
  const Entry* ByType(std::type_index type) const;
  // Codes in registration order, built-ins first.
  std::string Codes() const;

 private:
  std::vector<Entry> entries_;
};

// The encoding of one value: a tag byte, then its content. Custom values are
// 'c', their code, a 16-bit length and that many bytes.
// Returns false (logged into *error) for a value that cannot be written.
// The longest array a value may hold.
inline constexpr std::uint32_t kMaxArrayLength = 16u << 20;

bool WriteValue(ByteWriter& out, const Value& value, const TypeRegistry& types, std::string* error = nullptr);
// Reads one value; nullopt with *error set for a malformed or unknown one.
std::optional<Value> ReadValue(ByteReader& in, const TypeRegistry& types, std::string* error = nullptr);

// A whole sequence of values, as one payload.
bool EncodeValues(ByteWriter& out, const std::vector<Value>& values, const TypeRegistry& types,
                  std::string* error = nullptr);
std::optional<std::vector<Value>> DecodeValues(std::span<const std::uint8_t> data, const TypeRegistry& types,
                                               std::string* error = nullptr);

// The registry with the built-ins only (what the server uses).
const TypeRegistry& BuiltinTypes();

}  // namespace plat::room
