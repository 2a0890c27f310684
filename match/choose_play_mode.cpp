/*
 * Turns the buttons of the mode choice screen into match requests and handles the room-region
 * reply. A free fight is checked against the local menu data before the launcher menu gets the
 * car, while a team match locks the screen and goes straight to the launcher. A reply with status
 * 1 records the region; any other status stops the launcher's wait routine and unlocks the screen
 * for another try.
 */
#include "match/choose_play_mode.hpp"

#include <algorithm>
#include <string>

#include "common/localization_manager.hpp"
#include "common/prefs_keys.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/text/number_parse.hpp"
#include "engine/ui/canvas.hpp"
#include "match/launcher.hpp"
#include "match/launcher_menu.hpp"
#include "net/messages/sc_match.hpp"
#include "net/reactions.hpp"

void ChoosePlayMode::Awake() {
  instance = this;
  OSNet::Reactions<OSNet::SCRoomRegion>::Subscribe(*this, [](ChoosePlayMode& self, OSNet::SCRoomRegion& m) {
    if (m.status == 1)
      self.JoinRoomFinihsed(rec::TextString(m.region));
    else
      self.OnAccessRoomFailed();
  });
}

void ChoosePlayMode::OnEnable() {
  isCreateRoom = false;
  inputRoomId.clear();
  if (eng::ui::InputField* field = fieldRoomIDInput.get()) field->SetText("");
  SetLocked(false);
}

void ChoosePlayMode::SetLocked(bool locked) {
  // Only `interactable` carries the lock. `blocksRaycasts` stays true in both states, so a locked
  // screen still takes the touches instead of letting them through to what lies behind it.
  if (auto* group = GetComponent<eng::ui::CanvasGroup>()) {
    group->interactable = !locked;
    group->blocksRaycasts = true;
  }
}

void ChoosePlayMode::OnAccessRoomFailed() {
  if (Launcher* launcher = Launcher::_launcher.get()) launcher->DestroyWaitRoutine();
  SetLocked(false);
}

void ChoosePlayMode::ButtonFreeFight() {
  if (!MenuData::_menuData) return;
  const MenuDataStore* store = &MenuData::_menuData.data();
  const auto& cars = store->listUserCarsDetails;
  // The preference holds a position in the car list as text, not a car id. With three cars "2"
  // passes, while "3", a negative number or text that is no number ends here.
  const auto index = eng::text::ParseInt32(eng::PlayerPrefs::GetString(PrefsKeys::activeCar, "0"));
  if (!index || *index < 0 || static_cast<std::size_t>(*index) >= cars.size()) {
    eng::Log::Info("free fight: no active car");
    return;
  }
  const auto& car = cars[static_cast<std::size_t>(*index)];
  // Garage data not received yet: no car in repair and no durability limit.
  const auto& slots = store->garageSlots;
  // The repair check comes first, so a car that is both in a slot and worn out gets the repair
  // message.
  if (slots && std::any_of(slots->begin(), slots->end(), [&](const auto& s) { return s.carId == car.car_id; })) {
    OpenPopupDuraProblem("notify_car_repairing");
    return;
  }
  // The limit itself still passes: with a limit of 20, durability 20 may play and 19 opens the
  // popup.
  if (store->garageInfo && car.durability < store->garageInfo->numberMustFix) {
    OpenPopupDuraProblem("notify_durability_out");
    return;
  }
  if (LauncherMenu* menu = LauncherMenu::Current()) menu->SellectPlayers(car.car_id, car.star);
}

void ChoosePlayMode::ButtonTeamMatch() {
  Launcher* launcher = Launcher::_launcher.get();
  if (!launcher) {
    eng::Log::Warning("team match: the menu has no launcher");
    return;
  }
  // Set before the launcher is called, so the flag already names a create request when the
  // launcher reads it.
  isCreateRoom = true;
  SetLocked(true);
  launcher->ChooseModeTeam("");
}

void ChoosePlayMode::OpenPopupDuraProblem(const std::string& key) {
  screen::Show(tabDuraProblem, true);
  screen::Show(tabNotifyPlayGame, true);
  const int languageId = eng::PlayerPrefs::GetInt(PrefsKeys::userlanguageindex, 0) + 1;
  if (const LocalizationManager* texts = LocalizationManager::instance.get())
    screen::ShowText(txtMessage, texts->GetLocalizedValue(languageId, key));
  else
    screen::ShowText(txtMessage, key);
}

void ChoosePlayMode::ClickClosePopupDuraProblem() {
  screen::Show(tabDuraProblem, false);
  screen::Show(tabNotifyPlayGame, false);
}
