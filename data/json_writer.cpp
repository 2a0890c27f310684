/*
 * Each builder owns one JSON library value on the heap, and adding or setting moves the child's
 * value into its parent, so a nested text grows inside the root builder and is written out by one
 * dump there.
 */
#include "data/json_writer.hpp"

#include <nlohmann/json.hpp>

namespace jr {

struct Builder::Value {
  nlohmann::ordered_json json;
};

Builder::Builder() : value_(std::make_unique<Value>()) {}
Builder::Builder(std::int64_t number) : value_(std::make_unique<Value>(Value{number})) {}
Builder::Builder(std::string_view text) : value_(std::make_unique<Value>(Value{std::string(text)})) {}
Builder::Builder(Builder&&) noexcept = default;
Builder& Builder::operator=(Builder&&) noexcept = default;
Builder::~Builder() = default;

Builder Builder::Array() {
  Builder array;
  array.value_->json = nlohmann::ordered_json::array();
  return array;
}

Builder Builder::Object() {
  Builder object;
  object.value_->json = nlohmann::ordered_json::object();
  return object;
}

Builder& Builder::Add(Builder value) & {
  value_->json.push_back(std::move(value.value_->json));
  return *this;
}

// A key set twice keeps its first place and takes the later value; on an array the library throws.
Builder& Builder::Set(std::string_view key, Builder value) & {
  value_->json[std::string(key)] = std::move(value.value_->json);
  return *this;
}

bool Builder::empty() const { return value_->json.empty(); }

std::string Builder::Dump() const { return value_->json.dump(); }

}  // namespace jr
