#pragma once
// The gift-code dialog. Binds `giftcodeControl_` while it lives; the dialog
// flow fills it in.
#include <optional>
#include <utility>

#include "common/screen_widgets.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

class GiftcodeControl : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<GiftcodeControl>> giftcodeControl_;

  // Scene-supplied: the answers' popups.
  eng::Ref<eng::GameObject> popupSuccess, popupBlocked, popupFailed;

  void Awake() override { giftcodeControl_ = this; }
  // The answer's popup shows: the code worked, the user is blocked, or it failed.
  void EnterGiftcodeFinished(bool isSuccess, bool isBlocked) {
    screen::Show(popupSuccess, isSuccess);
    screen::Show(popupBlocked, !isSuccess && isBlocked);
    screen::Show(popupFailed, !isSuccess && !isBlocked);
  }
};
