#pragma once
// The 32 named layers of a world. Layer 0..5 carry the usual built-in names,
// 20..25 the project's hide-area layers "Hiden1".."Hiden6"; scenes define the rest.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace eng {

class Layers {
 public:
  Layers();
  void Define(int index, std::string name);
  // -1 when no layer has that name.
  int NameToLayer(std::string_view name) const;
  // Empty for an undefined or out-of-range index.
  std::string LayerToName(int index) const;
  // Bit mask of the named layers; unknown names add nothing.
  std::uint32_t GetMask(std::initializer_list<std::string_view> names) const;

 private:
  std::array<std::string, 32> names_;
};

}  // namespace eng
