#pragma once
// The byte layout of each supported type over the platform's binary writer
// and reader, and the type table that maps a kind to its writer and reader.
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "data/serializer_values.hpp"
#include "engine/text/binary_io.hpp"

namespace Tavlin::Tools::Data {

using eng::text::BinaryReader;
using eng::text::BinaryWriter;

// Writing: fixed-width little-endian numbers, UTF-8 characters (a lone
// surrogate throws), text behind its 7-bit encoded byte count, arrays behind
// a signed 32-bit count, a decimal as its four parts, a date as its ticks.
template <class T>
requires std::is_arithmetic_v<T>
void WriteValue(BinaryWriter& out, T value) { out.Write(value); }
void WriteValue(BinaryWriter& out, char16_t value);
void WriteValue(BinaryWriter& out, std::string_view value);
void WriteValue(BinaryWriter& out, const Bytes& value);
void WriteValue(BinaryWriter& out, const std::u16string& value);
void WriteValue(BinaryWriter& out, const Decimal& value);
void WriteValue(BinaryWriter& out, DateTime value);

// Reading the same layouts. The end of the data throws std::ios_base::failure;
// bytes no value can have (bad UTF-8, a negative count, a date out of range)
// throw RawSerializerException.
template <class T>
T ReadValue(BinaryReader& in);
[[noreturn]] void ThrowEndOfData();

template <class T>
requires std::is_arithmetic_v<T> T ReadArithmetic(BinaryReader& in) {
  auto value = in.Read<T>();
  if (!value) ThrowEndOfData();
  return *value;
}

// Each registered kind's writer and reader.
class TypeIO {
 public:
  // Both fail with std::bad_variant_access when the value is not of their kind.
  using WriterDlgt = void (*)(BinaryWriter&, const Object&);
  using ReaderDlgt = Object (*)(BinaryReader&);

  class IODelegate {
   public:
    IODelegate(WriterDlgt writer, ReaderDlgt reader) : writer(writer), reader(reader) {}
    WriterDlgt Writer() const { return writer; }
    ReaderDlgt Reader() const { return reader; }

   protected:
    WriterDlgt writer;
    ReaderDlgt reader;
  };

  // Every kind from Boolean to DateTime; a Guid is written as a structure.
  TypeIO();

  // Writes the value when its kind is registered; false and nothing written
  // otherwise.
  bool Write(BinaryWriter& out, const Object& value) const;
  // The value read for a registered kind; nothing (and nothing read)
  // otherwise.
  std::optional<Object> Read(BinaryReader& in, const Type& type) const;

 private:
  template <class T>
  void Register();

  std::unordered_map<TypeKind, IODelegate> typeToDelegateMap;
};

}  // namespace Tavlin::Tools::Data
