#pragma once
// The mode choice screen. Binds `instance` while it lives; the mode choice
// flow fills it in.
#include <string>

#include "common/screen_widgets.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/input_field.hpp"

class ChoosePlayMode : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<ChoosePlayMode>> instance;

  // The text of the room-number input field.
  std::string inputRoomId;
  // True after the player asked to create a team room, false when joining
  // one by its typed number; the launcher sends the request it names.
  bool isCreateRoom = false;
  // Scene-supplied: the field where the player types a room number.
  eng::Ref<eng::ui::InputField> fieldRoomIDInput;
  std::string joinedRegion;
  // Scene-supplied: the popup of a room that cannot be entered.
  eng::Ref<eng::GameObject> popupAccessFailed;

  void Awake() override { instance = this; }
  // The typed room number: the input field's text when the scene has one.
  std::string TypedRoomText() const {
    const eng::ui::InputField* field = fieldRoomIDInput.get();
    return field ? field->text() : inputRoomId;
  }
  void JoinRoomFinihsed(const std::string& region) { joinedRegion = region; }
  void OnAccessRoomFailed() { screen::Show(popupAccessFailed, true); }
};
