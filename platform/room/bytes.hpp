#pragma once
// Big-endian byte writing and bounds-checked reading. A reader never reads
// past its end: a short read marks it failed and yields zeros.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plat::room {

using Bytes = std::vector<std::uint8_t>;

class ByteWriter {
 public:
  ByteWriter() = default;
  explicit ByteWriter(Bytes& out) : out_(&out) {}

  void U8(std::uint8_t v) { out().push_back(v); }
  void I16(std::int16_t v) { U16(static_cast<std::uint16_t>(v)); }
  void U16(std::uint16_t v);
  void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
  void U32(std::uint32_t v);
  void F32(float v);
  void Raw(std::span<const std::uint8_t> bytes);
  void Raw(std::string_view text);
  std::size_t size() const { return out_ ? out_->size() : own_.size(); }
  // Overwrites two bytes at an earlier offset (a length written afterwards).
  void PatchU16(std::size_t offset, std::uint16_t v);

  Bytes& out() { return out_ ? *out_ : own_; }
  Bytes Take() { return std::move(out()); }

 private:
  Bytes own_;
  Bytes* out_ = nullptr;
};

class ByteReader {
 public:
  ByteReader() = default;
  explicit ByteReader(std::span<const std::uint8_t> data) : data_(data) {}

  std::uint8_t U8();
  std::int16_t I16() { return static_cast<std::int16_t>(U16()); }
  std::uint16_t U16();
  std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
  std::uint32_t U32();
  float F32();
  // The next n bytes, or an empty span (and failed) when fewer remain.
  std::span<const std::uint8_t> Raw(std::size_t n);
  // Copies exactly out.size() bytes; false (and failed) when fewer remain.
  bool ReadInto(std::span<std::uint8_t> out);
  // A reader over the next n bytes, which this reader skips.
  ByteReader Sub(std::size_t n);

  std::size_t remaining() const { return data_.size() - pos_; }
  bool empty() const { return remaining() == 0; }
  bool failed() const { return failed_; }
  void Fail() { failed_ = true; }

 private:
  bool Have(std::size_t n);
  std::span<const std::uint8_t> data_;
  std::size_t pos_ = 0;
  bool failed_ = false;
};

}  // namespace plat::room
