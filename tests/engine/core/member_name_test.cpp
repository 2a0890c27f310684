#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/member_name.hpp"

namespace member_name_test {

namespace {
struct Panel {
  int txtTips = 0;
  std::map<std::string, int> lstskillType;
  void ClickReconnect() {}
  void Select(int) {}
};
template <class T, int N>
struct Holder {
  T value_2{};
};
namespace inner {
struct Deep {
  Holder<std::map<int, int>, 3> a;
};
}  // namespace inner
}  // namespace

// The name comes out as written for data members and member functions, also
// of class templates and nested namespaces whose arguments hold "::" and ",".
TEST(MemberName, IsTheMembersOwnName) {
  static_assert(eng::MemberName<&Panel::txtTips>() == "txtTips");
  static_assert(eng::MemberName<&Panel::lstskillType>() == "lstskillType");
  static_assert(eng::MemberName<&Panel::ClickReconnect>() == "ClickReconnect");
  static_assert(eng::MemberName<&Panel::Select>() == "Select");
  static_assert(eng::MemberName<&Holder<std::map<int, int>, 3>::value_2>() == "value_2");
  static_assert(eng::MemberName<&inner::Deep::a>() == "a");
  EXPECT_EQ(eng::MemberName<&Panel::txtTips>(), "txtTips");
}

}  // namespace member_name_test
