#pragma once
// The rank ladder of the profile's user-rank tab. `_userRank` is the first
// ladder that was shown. The ladder flow adds the medal row, the level in
// view with its boxes and the player's progress; the profile only rebuilds it
// and the rename dialog hides its medals.
#include "common/screen_widgets.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

class UserRank : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<UserRank>> _userRank;

  // Scene-supplied: the container of the level medals.
  eng::Ref<eng::GameObject> listLevelsItemsParent;

  void OnEnable() override {
    if (!_userRank.get()) _userRank = this;
    InitRankUser();
  }
  // (Re)builds the ladder around the player's level.
  void InitRankUser() {}
  void ShowListMedals(bool isShow) { screen::Show(listLevelsItemsParent, isShow); }
};
