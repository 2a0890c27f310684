#pragma once
// The mode choice screen. Binds `instance` while it lives; the mode choice
// flow fills it in.
#include <string>

#include "common/screen_widgets.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

class ChoosePlayMode : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<ChoosePlayMode>> instance;

  // The text of the room-number input field.
  std::string inputRoomId;
  std::string joinedRegion;
  // Scene-supplied: the popup of a room that cannot be entered.
  eng::Ref<eng::GameObject> popupAccessFailed;

  void Awake() override { instance = this; }
  void JoinRoomFinihsed(const std::string& region) { joinedRegion = region; }
  void OnAccessRoomFailed() { screen::Show(popupAccessFailed, true); }
};
