#pragma once
// The platform's little-endian binary writer and reader layout: fixed-width
// integers and IEEE floats, 7-bit encoded integers (7 bits a byte, lowest
// group first, top bit set on every byte but the last), and strings as the
// 7-bit encoded UTF-8 byte count followed by the UTF-8 bytes.
//
// The reader is bounds-checked: a read past the end, a 7-bit integer longer
// than five bytes or a negative string length gives nullopt and leaves the
// position where it was.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace eng::text {

class BinaryWriter {
 public:
  template <class T>
  requires std::is_arithmetic_v<T>
  void Write(T value) {
    if constexpr (std::same_as<T, bool>) {
      bytes_.push_back(value ? 1 : 0);
    } else {
      std::uint8_t raw[sizeof(T)];
      std::memcpy(raw, &value, sizeof(T));
      if constexpr (std::endian::native == std::endian::big) std::reverse(raw, raw + sizeof(T));
      bytes_.insert(bytes_.end(), raw, raw + sizeof(T));
    }
  }
  // A negative value is written as its 32-bit pattern (five bytes).
  void Write7BitEncodedInt(std::int32_t value);
  // Invalid UTF-8 is written with U+FFFD in its place.
  void WriteString(std::string_view utf8);
  void WriteBytes(std::span<const std::uint8_t> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  std::vector<std::uint8_t> TakeBytes() { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};

class BinaryReader {
 public:
  explicit BinaryReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  template <class T>
  requires std::is_arithmetic_v<T> std::optional<T> Read() {
    if (Remaining() < sizeof(T)) return std::nullopt;
    std::uint8_t raw[sizeof(T)];
    std::memcpy(raw, bytes_.data() + pos_, sizeof(T));
    if constexpr (std::endian::native == std::endian::big) std::reverse(raw, raw + sizeof(T));
    pos_ += sizeof(T);
    if constexpr (std::same_as<T, bool>) {
      return raw[0] != 0;
    } else {
      T value;
      std::memcpy(&value, raw, sizeof(T));
      return value;
    }
  }
  std::optional<std::int32_t> Read7BitEncodedInt();
  // Invalid UTF-8 in the bytes comes back with U+FFFD in its place.
  std::optional<std::string> ReadString();
  std::optional<std::span<const std::uint8_t>> ReadBytes(std::size_t count);

  std::size_t Position() const { return pos_; }
  std::size_t Remaining() const { return bytes_.size() - pos_; }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

}  // namespace eng::text
