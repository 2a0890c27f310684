#pragma once
// The menu's counter of waiting friend requests. Binds `instance` while it
// lives; the friends flow fills it in.
#include <string>

#include "common/screen_widgets.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

class NewFriendRequest : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<NewFriendRequest>> instance;

  // Scene-supplied: the badge and its count, empty until told.
  eng::Ref<eng::GameObject> badge;
  eng::Ref<eng::ui::Text> txtCount;

  void Awake() override { instance = this; }
  // The badge shows while requests wait; its text holds the count.
  void updateRequest(int count) {
    screen::ShowText(txtCount, std::to_string(count));
    screen::Show(badge, count > 0);
  }
};
