#pragma once
// The counter of waiting friend requests. The first one binds `instance`
// when it starts (a second destroys its own object) and counts the store's
// waiting requests; accepting, denying and accepted-request replies change
// it, a pushed request list does not.
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"

class NewFriendRequest : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<NewFriendRequest>> instance;

  // Scene-supplied: the badge and its count.
  eng::Ref<eng::GameObject> imgRequestNotice;
  eng::Ref<eng::ui::Text> txtRequest;
  int totalRequest = 0;

  void Start() override;
  void updateRequest(int value);
  // Hidden with an empty text while no request waits, else the count.
  void ShowOrHideNotice();
};

// The menu's request badge on the friends tab: drawn from the store's flag
// and count, which the store sets when requests arrive or leave.
class MenuRequestNotice : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<MenuRequestNotice>> instance;

  eng::Ref<eng::GameObject> imgNotice;
  eng::Ref<eng::ui::Text> txtNumber;

  void Awake() override { instance = this; }
  void Start() override;
  void Show(bool isShow, int value);
};
