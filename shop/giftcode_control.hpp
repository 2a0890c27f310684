#pragma once
// The gift-code dialog. Binds `giftcodeControl_` while it lives; the dialog
// flow fills it in.
#include <optional>
#include <utility>

#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

class GiftcodeControl : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<GiftcodeControl>> giftcodeControl_;

  // (success, blocked) of the last answer.
  std::optional<std::pair<bool, bool>> lastResult;

  void Awake() override { giftcodeControl_ = this; }
  void EnterGiftcodeFinished(bool isSuccess, bool isBlocked) { lastResult = {isSuccess, isBlocked}; }
};
