#pragma once
// The menu's counter of waiting friend requests. Binds `instance` while it
// lives; the friends flow fills it in.
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

class NewFriendRequest : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<NewFriendRequest>> instance;

  void Awake() override { instance = this; }
  void updateRequest(int count) { requests = count; }

  int requests = -1;  // -1 until told
};
