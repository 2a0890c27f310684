#pragma once
// The name of a data member or member function, from a pointer to it, as
// the source spells it: MemberName<&Graphic::color>() is "color". Tables that
// describe members by name take it from here, so each row names its member
// once.
#include <string_view>

namespace eng {

template <auto Member>
consteval std::string_view MemberName() {
  // GCC: "... [with auto Member = &Graphic::color; ...]", clang: "... [Member = &Graphic::color]".
  constexpr std::string_view kSignature = __PRETTY_FUNCTION__;
  constexpr auto kStart = kSignature.find("Member = ");
  static_assert(kStart != std::string_view::npos, "unknown compiler signature");
  constexpr auto kEnd = kSignature.find_first_of(";]", kStart);
  constexpr auto kCut = kSignature.rfind("::", kEnd);
  static_assert(kCut != std::string_view::npos && kCut > kStart, "not a pointer to a member");
  return kSignature.substr(kCut + 2, kEnd - kCut - 2);
}

}  // namespace eng
