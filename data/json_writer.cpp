#include "data/json_writer.hpp"

#include <nlohmann/json.hpp>

namespace jr {

Builder::Builder() : value_(std::make_unique<nlohmann::ordered_json>()) {}
Builder::Builder(std::int64_t number) : value_(std::make_unique<nlohmann::ordered_json>(number)) {}
Builder::Builder(std::string_view text) : value_(std::make_unique<nlohmann::ordered_json>(std::string(text))) {}
Builder::Builder(Builder&&) noexcept = default;
Builder& Builder::operator=(Builder&&) noexcept = default;
Builder::~Builder() = default;

Builder Builder::Array() {
  Builder array;
  *array.value_ = nlohmann::ordered_json::array();
  return array;
}

Builder Builder::Object() {
  Builder object;
  *object.value_ = nlohmann::ordered_json::object();
  return object;
}

Builder& Builder::Add(Builder value) & {
  value_->push_back(std::move(*value.value_));
  return *this;
}

Builder& Builder::Set(std::string_view key, Builder value) & {
  (*value_)[std::string(key)] = std::move(*value.value_);
  return *this;
}

bool Builder::empty() const { return value_->empty(); }

std::string Builder::Dump() const { return value_->dump(); }

}  // namespace jr
