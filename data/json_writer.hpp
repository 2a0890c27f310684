#pragma once
// JSON texts the client writes (the reports and lists it sends inside request
// fields), built in code and written out compact, keys in the order they were
// set: Builder::Array().Add(Builder::Object().Set("carId", 3)).Dump() gives
// [{"carId":3}]. The JSON library stays behind it (see json_reader.hpp).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace jr {

class Builder {
 public:
  static Builder Array();
  static Builder Object();
  // A number or a text.
  Builder(std::int64_t number);
  Builder(int number) : Builder(static_cast<std::int64_t>(number)) {}
  Builder(std::string_view text);
  Builder(const std::string& text) : Builder(std::string_view(text)) {}
  Builder(const char* text) : Builder(std::string_view(text)) {}

  Builder(Builder&&) noexcept;
  Builder& operator=(Builder&&) noexcept;
  ~Builder();

  // Appends to an array.
  Builder& Add(Builder value) &;
  Builder&& Add(Builder value) && { return std::move(Add(std::move(value))); }
  // Sets a key of an object (a new key goes last).
  Builder& Set(std::string_view key, Builder value) &;
  Builder&& Set(std::string_view key, Builder value) && { return std::move(Set(key, std::move(value))); }

  // True for an array or object with nothing in it.
  bool empty() const;
  std::string Dump() const;

 private:
  struct Value;  // the library's value (json_writer.cpp)
  Builder();
  std::unique_ptr<Value> value_;
};

}  // namespace jr
