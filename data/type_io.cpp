/*
 * Turns values into bytes and back, and keeps the table that picks the right pair of functions by
 * kind. Each WriteValue overload has a ReadValue branch that takes the same parts in the same
 * order, so the two must change together or stored data no longer reads back. The table is filled
 * in the TypeIO constructor and only looked up afterwards; an unregistered kind is reported to the
 * caller, not thrown.
 */
#include "data/type_io.hpp"

#include <algorithm>
#include <ios>
#include <span>

namespace Tavlin::Tools::Data {

void ThrowEndOfData() { throw std::ios_base::failure("Unable to read beyond the end of the stream."); }

// Picks one, two or three bytes by the size of the code unit: U+00E9 gives C3 A9 and U+20AC gives
// E2 82 AC. A surrogate is half of a pair with no UTF-8 form of its own, so it is refused before
// anything is written.
void WriteValue(BinaryWriter& out, char16_t value) {
  if (value >= 0xD800 && value <= 0xDFFF) {
    throw RawSerializerException("A lone surrogate character cannot be serialized.");
  }
  std::uint8_t utf8[3];
  std::size_t size = 0;
  if (value < 0x80) {
    utf8[size++] = static_cast<std::uint8_t>(value);
  } else if (value < 0x800) {
    utf8[size++] = static_cast<std::uint8_t>(0xC0 | (value >> 6));
    utf8[size++] = static_cast<std::uint8_t>(0x80 | (value & 0x3F));
  } else {
    utf8[size++] = static_cast<std::uint8_t>(0xE0 | (value >> 12));
    utf8[size++] = static_cast<std::uint8_t>(0x80 | ((value >> 6) & 0x3F));
    utf8[size++] = static_cast<std::uint8_t>(0x80 | (value & 0x3F));
  }
  out.WriteBytes(std::span(utf8, size));
}

void WriteValue(BinaryWriter& out, std::string_view value) { out.WriteString(value); }

void WriteValue(BinaryWriter& out, const Bytes& value) {
  out.Write(static_cast<std::int32_t>(value.size()));
  out.WriteBytes(value);
}

void WriteValue(BinaryWriter& out, const std::u16string& value) {
  // The count is in code units, not bytes: a lone U+00E9 is stored as 1 followed by two bytes.
  out.Write(static_cast<std::int32_t>(value.size()));
  for (char16_t c : value) WriteValue(out, c);
}

void WriteValue(BinaryWriter& out, const Decimal& value) {
  out.Write(value.lo);
  out.Write(value.mid);
  out.Write(value.hi);
  out.Write(value.flags);
}

void WriteValue(BinaryWriter& out, DateTime value) { out.Write(value.ticks); }

namespace {

std::size_t ReadCount(BinaryReader& in, const char* what) {
  const auto count = ReadArithmetic<std::int32_t>(in);
  // Checked before the cast, since -1 as an unsigned size would become an enormous count.
  if (count < 0) throw RawSerializerException(std::string("Negative ") + what + " count in the stream.");
  return static_cast<std::size_t>(count);
}

}  // namespace

template <class T>
T ReadValue(BinaryReader& in) {
  // char16_t is arithmetic too, but it is stored as UTF-8 rather than as a fixed-width number, so
  // it must stay out of this branch.
  if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, char16_t>) {
    return ReadArithmetic<T>(in);
  } else if constexpr (std::is_same_v<T, char16_t>) {
    const auto lead = ReadArithmetic<std::uint8_t>(in);
    if (lead < 0x80) return lead;
    // The number of bytes still to come. Stray continuation bytes and four-byte leads give -1, as
    // neither can start a single UTF-16 unit.
    const int extra = (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : -1;
    if (extra < 0) throw RawSerializerException("Invalid UTF-8 character in the stream.");
    auto value = static_cast<char16_t>(lead & (extra == 1 ? 0x1F : 0x0F));
    for (int i = 0; i < extra; ++i) {
      const auto next = ReadArithmetic<std::uint8_t>(in);
      if ((next & 0xC0) != 0x80) throw RawSerializerException("Invalid UTF-8 character in the stream.");
      // Six more bits per byte: C3 A9 starts as 3, shifts to C0 and takes 29 from A9, giving E9.
      value = static_cast<char16_t>((value << 6) | (next & 0x3F));
    }
    return value;
  } else if constexpr (std::is_same_v<T, std::string>) {
    auto value = in.ReadString();
    if (!value) ThrowEndOfData();
    return *value;
  } else if constexpr (std::is_same_v<T, Bytes>) {
    auto bytes = in.ReadBytes(ReadCount(in, "byte"));
    if (!bytes) ThrowEndOfData();
    return Bytes(bytes->begin(), bytes->end());
  } else if constexpr (std::is_same_v<T, std::u16string>) {
    const std::size_t count = ReadCount(in, "character");
    std::u16string chars;
    // The text grows one character at a time, so a count larger than the data ends in the
    // end-of-data error, not in a huge allocation up front.
    for (std::size_t i = 0; i < count; ++i) chars += ReadValue<char16_t>(in);
    return chars;
  } else if constexpr (std::is_same_v<T, Decimal>) {
    Decimal value;
    value.lo = ReadArithmetic<std::int32_t>(in);
    value.mid = ReadArithmetic<std::int32_t>(in);
    value.hi = ReadArithmetic<std::int32_t>(in);
    value.flags = ReadArithmetic<std::int32_t>(in);
    return value;
  } else if constexpr (std::is_same_v<T, DateTime>) {
    // Ticks of 31 December 9999 23:59:59.9999999, the last valid date.
    constexpr std::int64_t kMaxTicks = 3155378975999999999;
    const auto ticks = ReadArithmetic<std::int64_t>(in);
    if (ticks < 0 || ticks > kMaxTicks) throw RawSerializerException("The stored date is out of range.");
    return DateTime{ticks};
  } else {
    static_assert(sizeof(T) == 0, "no layout for this type");
  }
}

// The registered kinds, in registration order.
#define CB_REGISTERED_TYPES(X) \
  X(bool)                      \
  X(std::uint8_t)              \
  X(Bytes)                     \
  X(char16_t)                  \
  X(std::u16string)            \
  X(Decimal)                   \
  X(double)                    \
  X(std::int16_t)              \
  X(std::int32_t)              \
  X(std::int64_t)              \
  X(std::int8_t)               \
  X(float)                     \
  X(std::string)               \
  X(std::uint16_t)             \
  X(std::uint32_t)             \
  X(std::uint64_t)             \
  X(DateTime)

// The template's body is in this file, so other files can link only to the types instantiated
// here.
#define CB_INSTANTIATE_READER(T) template T ReadValue<T>(BinaryReader&);
CB_REGISTERED_TYPES(CB_INSTANTIATE_READER)
#undef CB_INSTANTIATE_READER

template <class T>
void TypeIO::Register() {
  // Both lambdas capture nothing, which lets them convert to plain function pointers. Write looks
  // the entry up by the value's own kind, so std::get finds the alternative it asks for.
  const WriterDlgt writer = [](BinaryWriter& out, const Object& value) { WriteValue(out, std::get<T>(value)); };
  const ReaderDlgt reader = [](BinaryReader& in) { return Object(ReadValue<T>(in)); };
  typeToDelegateMap.emplace(KindOf<T>(), IODelegate(writer, reader));
}

TypeIO::TypeIO() {
#define CB_REGISTER(T) Register<T>();
  CB_REGISTERED_TYPES(CB_REGISTER)
#undef CB_REGISTER
}

bool TypeIO::Write(BinaryWriter& out, const Object& value) const {
  if (value.IsNull() || value.IsDBNull()) return false;
  const auto found = typeToDelegateMap.find(value.GetType().kind);
  if (found == typeToDelegateMap.end()) return false;
  found->second.Writer()(out, value);
  return true;
}

std::optional<Object> TypeIO::Read(BinaryReader& in, const Type& type) const {
  const auto found = typeToDelegateMap.find(type.kind);
  // Nothing has been read yet, so the caller can still try another layout at the same position.
  if (found == typeToDelegateMap.end()) return std::nullopt;
  return found->second.Reader()(in);
}

}  // namespace Tavlin::Tools::Data
