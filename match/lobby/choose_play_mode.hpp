#pragma once
// The mode choice screen. Binds `instance` while it lives. Its buttons start a
// free fight with the active car, create a team room or join one by its
// typed number; the room replies come back through the server-message
// handlers. It also shows the user's rank: medal, name and stars or points.
#include <optional>
#include <string>

#include "common/screen_widgets.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/input_field.hpp"

class ChoosePlayMode : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<ChoosePlayMode>> instance;

  // The typed room number when the scene gives no input field.
  std::string inputRoomId;
  // True after the player asked to create a team room, false when joining
  // one by its typed number; the launcher sends the request it names.
  bool isCreateRoom = false;
  int rankUser = 0;
  int pointUser = 0;
  // Scene-supplied: the room-number field and its join button, the star row
  // (each star slot's first child is its filled picture), the medals (child
  // k shows rank k + 1), the rank name, the points counter and its panel.
  eng::Ref<eng::ui::InputField> fieldRoomIDInput;
  eng::Ref<eng::ui::Button> btnJoin;
  eng::Ref<eng::GameObject> tfStars, transformRank, panelStar;
  eng::Ref<eng::ui::Text> txtLevelName, txtNumberStar;
  // Scene-supplied: the two objects of the durability popup and its message.
  eng::Ref<eng::GameObject> tabNotifyPlayGame, tabDuraProblem;
  eng::Ref<eng::ui::Text> txtMessage;

  // Binds `instance` and subscribes to the room-region reply.
  void Awake() override;
  // Every showing starts unlocked, with no room number and no create
  // request, and draws the rank once the rank list is there.
  void OnEnable() override;
  // The typed room number, trimmed of white space: its text.
  std::string TypedRoomText() const {
    const eng::ui::InputField* field = fieldRoomIDInput.get();
    return field ? field->text() : inputRoomId;
  }
  // The typed room number as a decimal integer; nothing for other text. The
  // join button, the launcher and the join reply all read it here.
  std::optional<int> TypedRoomId() const;

  // Asks the game server where the typed room lives (a number above 0);
  // the join button then rests for 2 seconds.
  void ButtonJoinRoom();
  // The typed room's region: the launcher connects there and joins it.
  void JoinRoomFinihsed(const std::string& regionCode);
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
  // Draws the medal, the rank name and the stars or the points counter.
  void OnMedalIndexChanged();

 private:
  void SetLocked(bool locked);
  eng::Routine IEShowData();
  eng::RoutineHandle showData_;
};
