#pragma once
// The rank ladder of the profile's user-rank tab. The first ladder shown
// binds `_userRank`; the ladder flow adds the levels, the boxes and the scroll.
#include "common/screen_widgets.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

class UserRank : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<UserRank>> _userRank;

  // Scene-supplied: the container of the level medals.
  eng::Ref<eng::GameObject> listLevelsItemsParent;

  void Start() override {
    if (!_userRank) _userRank = this;
  }
  void ShowListMedals(bool isShow) { screen::Show(listLevelsItemsParent, isShow); }
};
