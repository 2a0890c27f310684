#pragma once
// A parsed description value (the JSON data model), owned by the engine so
// that field tables and their codecs never see the parser's own types.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace eng::scene {

class Value {
 public:
  using Array = std::vector<Value>;
  using Members = std::vector<std::pair<std::string, Value>>;  // in file order

  Value() = default;
  explicit Value(bool b) : data_(b) {}
  explicit Value(std::int64_t i) : data_(i) {}
  explicit Value(double d) : data_(d) {}
  explicit Value(std::string s) : data_(std::move(s)) {}
  explicit Value(Array a) : data_(std::move(a)) {}
  explicit Value(Members m) : data_(std::move(m)) {}

  bool isNull() const { return std::holds_alternative<std::monostate>(data_); }
  bool isBool() const { return std::holds_alternative<bool>(data_); }
  bool isInteger() const { return std::holds_alternative<std::int64_t>(data_); }
  bool isNumber() const { return isInteger() || std::holds_alternative<double>(data_); }
  bool isString() const { return std::holds_alternative<std::string>(data_); }
  bool isArray() const { return std::holds_alternative<Array>(data_); }
  bool isObject() const { return std::holds_alternative<Members>(data_); }

  // Each accessor expects its kind (check first).
  bool boolean() const { return std::get<bool>(data_); }
  std::int64_t integer() const { return std::get<std::int64_t>(data_); }
  double number() const { return isInteger() ? static_cast<double>(integer()) : std::get<double>(data_); }
  const std::string& string() const { return std::get<std::string>(data_); }
  const Array& array() const { return std::get<Array>(data_); }
  const Members& members() const { return std::get<Members>(data_); }

  // The member of that key; nullptr when this is not an object or has no such key.
  const Value* Find(std::string_view key) const {
    if (!isObject()) return nullptr;
    for (const auto& [k, v] : members())
      if (k == key) return &v;
    return nullptr;
  }

 private:
  std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> data_;
};

}  // namespace eng::scene
