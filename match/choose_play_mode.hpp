#pragma once
// The mode choice screen. Binds `instance` while it lives. Its buttons start a
// free fight with the active car or create a team room; the room replies come
// back through the server-message handlers.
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
  // Scene-supplied: the two objects of the durability popup and its message.
  eng::Ref<eng::GameObject> tabNotifyPlayGame, tabDuraProblem;
  eng::Ref<eng::ui::Text> txtMessage;

  // Binds `instance` and subscribes to the room-region reply.
  void Awake() override;
  // Every showing starts unlocked, with no room number and no create request.
  void OnEnable() override;
  // The typed room number: the input field's text when the scene has one.
  std::string TypedRoomText() const {
    const eng::ui::InputField* field = fieldRoomIDInput.get();
    return field ? field->text() : inputRoomId;
  }
  void JoinRoomFinihsed(const std::string& region) { joinedRegion = region; }
  // A refused room request: the watchdog stops and the screen unlocks (no
  // message is shown).
  void OnAccessRoomFailed();

  // A free fight with the active car, unless it stands in a repair slot or
  // is worn below the garage's limit (the durability popup says which).
  void ButtonFreeFight();
  // Asks the launcher for a new team room; the screen stays locked until a
  // reply opens the lobby or refuses.
  void ButtonTeamMatch();
  void OpenPopupDuraProblem(const std::string& key);
  void ClickClosePopupDuraProblem();

 private:
  void SetLocked(bool locked);
};
