#include "data/serializer.hpp"

#include <fstream>
#include <ios>
#include <iterator>

namespace Tavlin::Tools::Data {

void RawSerializer::Serialize(char16_t value) {
  if (value >= 0xD800 && value <= 0xDFFF) {
    throw RawSerializerException("A lone surrogate character cannot be serialized.");
  }
  std::string utf8;
  if (value < 0x80) {
    utf8 += static_cast<char>(value);
  } else if (value < 0x800) {
    utf8 += static_cast<char>(0xC0 | (value >> 6));
    utf8 += static_cast<char>(0x80 | (value & 0x3F));
  } else {
    utf8 += static_cast<char>(0xE0 | (value >> 12));
    utf8 += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
    utf8 += static_cast<char>(0x80 | (value & 0x3F));
  }
  bw.WriteBytes(std::span(reinterpret_cast<const std::uint8_t*>(utf8.data()), utf8.size()));
}

void RawSerializer::Serialize(const std::optional<std::string>& value) {
  if (!value) {
    throw RawSerializerException(
        "Serialize(string val) cannot be used to serialize a null string.  Use SerializeNullable instead.");
  }
  bw.WriteString(*value);
}

void RawSerializer::Serialize(const std::vector<std::uint8_t>& bytes) {
  bw.Write(static_cast<std::int32_t>(bytes.size()));
  bw.WriteBytes(bytes);
}

void RawSerializer::Serialize(const std::u16string& chars) {
  bw.Write(static_cast<std::int32_t>(chars.size()));
  for (char16_t c : chars) Serialize(c);
}

void RawSerializer::Serialize(const Guid& value) {
  bw.Write(static_cast<std::int32_t>(value.bytes.size()));
  bw.WriteBytes(value.bytes);
}

void RawSerializer::Flush() {
  auto bytes = bw.TakeBytes();
  out_.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out_.flush();
}

RawDeserializer::RawDeserializer(std::istream& input)
    : bytes_((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>()), br(bytes_) {}

RawDeserializer::RawDeserializer(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)), br(bytes_) {}

void RawDeserializer::EndOfData() { throw std::ios_base::failure("Unable to read beyond the end of the stream."); }

char16_t RawDeserializer::DeserializeChar() {
  const std::uint8_t lead = DeserializeByte();
  if (lead < 0x80) return lead;
  const int extra = (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : -1;
  if (extra < 0) throw RawSerializerException("Invalid UTF-8 character in the stream.");
  char16_t value = lead & (extra == 1 ? 0x1F : 0x0F);
  for (int i = 0; i < extra; ++i) {
    const std::uint8_t next = DeserializeByte();
    if ((next & 0xC0) != 0x80) throw RawSerializerException("Invalid UTF-8 character in the stream.");
    value = static_cast<char16_t>((value << 6) | (next & 0x3F));
  }
  return value;
}

std::string RawDeserializer::DeserializeString() {
  auto value = br.ReadString();
  if (!value) EndOfData();
  return *value;
}

std::vector<std::uint8_t> RawDeserializer::DeserializeBytes() {
  const std::int32_t count = DeserializeInt();
  if (count < 0) throw RawSerializerException("Negative byte count in the stream.");
  auto bytes = br.ReadBytes(static_cast<std::size_t>(count));
  if (!bytes) EndOfData();
  return {bytes->begin(), bytes->end()};
}

std::u16string RawDeserializer::DeserializeChars() {
  const std::int32_t count = DeserializeInt();
  if (count < 0) throw RawSerializerException("Negative character count in the stream.");
  std::u16string chars;
  for (std::int32_t i = 0; i < count; ++i) chars += DeserializeChar();
  return chars;
}

DateTime RawDeserializer::DeserializeDateTime() {
  // Ticks of 31 December 9999 23:59:59.9999999, the last valid date.
  constexpr std::int64_t kMaxTicks = 3155378975999999999;
  const std::int64_t ticks = DeserializeLong();
  if (ticks < 0 || ticks > kMaxTicks) throw RawSerializerException("The stored date is out of range.");
  return DateTime{ticks};
}

Guid RawDeserializer::DeserializeGuid() {
  const std::int32_t size = DeserializeInt();
  if (size != 16)
    throw RawSerializerException("A globally unique identifier image has 16 bytes, not " + std::to_string(size) + ".");
  auto bytes = br.ReadBytes(16);
  if (!bytes) EndOfData();
  Guid guid;
  std::copy(bytes->begin(), bytes->end(), guid.bytes.begin());
  return guid;
}

bool ConditionFile::Write(const std::filesystem::path& path, std::string_view text) {
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  if (!file) file.open(path, std::ios::out | std::ios::binary);
  if (!file) return false;
  RawSerializer serializer(file);
  serializer.Serialize(text);
  serializer.Close();
  return static_cast<bool>(file);
}

std::optional<std::string> ConditionFile::Read(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  try {
    RawDeserializer reader(file);
    return reader.DeserializeString();
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace Tavlin::Tools::Data
