/*
 * Runs the choice between joining a typed team room, making a team room and a free fight with the
 * active car. A join sends the room number and locks the panel; the region reply, handled by a
 * subscription made in Awake, goes on to the launcher, and a failed reply unlocks the panel. A
 * free fight first passes the garage and durability checks. OnEnable resets the form and, once the
 * rank list is there, has the user's medal, rank name and stars drawn.
 */
#include "match/lobby/choose_play_mode.hpp"

#include <algorithm>
#include <cstdint>
#include <string>

#include "common/localization_manager.hpp"
#include "common/prefs_keys.hpp"
#include "common/string_trim.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/text/number_parse.hpp"
#include "engine/ui/canvas.hpp"
#include "match/launcher_menu.hpp"
#include "match/lobby/joined_team_room.hpp"
#include "match/lobby/lobby_language.hpp"
#include "match/lobby_launcher.hpp"
#include "net/messages/cs_match.hpp"
#include "net/messages/sc_match.hpp"
#include "net/netwowk_data.hpp"
#include "net/reactions.hpp"

namespace {

constexpr int kTeamRoomType = 2;
// Ranks from this many points up show a points counter instead of stars.
constexpr int kCounterFrom = 1000;

// `count` is the slots to show, `filled` how many of them are lit, and `suffix` the step number
// written after the rank name.
struct StarRow {
  long long count = 0;
  long long filled = 0;
  std::string suffix;
};

// The star slots, the filled ones and the name's suffix of a rank spanning
// min..max for p points (integer division toward zero, remainder with the
// dividend's sign). A span of no slots shows no stars and no suffix.
StarRow StarsOf(long long min, long long max, long long p) {
  StarRow row;
  // Bounds 9 to 23 with 20 points: five slots, 11 % 5 + 1 = 2 filled, suffix 15 / 5 - 11 / 5 = 1.
  // The suffix falls by one for each five points gained.
  if (min > 0 && min != 4) {
    row.count = 5;
    row.filled = (p - min) % 5 + 1;
    row.suffix = std::to_string((max + 1 - min) / 5 - (p - min) / 5);
  } else if (min == 4) {
    row.count = 5;
    row.filled = (p - 4) % 5 + 1;
  } else if (min == 0) {
    row.count = max;
    row.filled = p;
  } else {
    row.count = max - min;
    row.filled = p;
    // Equal bounds give a count of 0, which must not reach the division.
    if (row.count != 0) row.suffix = std::to_string(row.count - (p - min) / row.count);
  }
  return row;
}

}  // namespace

void ChoosePlayMode::Awake() {
  instance = this;
  OSNet::Reactions<OSNet::SCRoomRegion>::Subscribe(*this, [](ChoosePlayMode& self, OSNet::SCRoomRegion& m) {
    if (m.status == 1)
      self.JoinRoomFinihsed(rec::TextString(m.region));
    else
      self.OnAccessRoomFailed();
  });
  // A team room that could not be made or entered unlocks the choice again.
  OSNet::Reactions<OSNet::SCTeamCreateRoom>::Subscribe(*this, [](ChoosePlayMode& self, OSNet::SCTeamCreateRoom& m) {
    if (m.status != 1) self.OnAccessRoomFailed();
  });
  OSNet::Reactions<OSNet::SCTeamJoinRoom>::Subscribe(*this, [](ChoosePlayMode& self, OSNet::SCTeamJoinRoom& m) {
    if (m.status != 1) self.OnAccessRoomFailed();
  });
  // Without an accepted invitation, a join enters the room typed here.
  OSNet::Reactions<OSNet::SCTeamJoinRoom>::Subscribe(
      *this,
      [](ChoosePlayMode& self, OSNet::SCTeamJoinRoom& m) {
        if (m.status == 1) JoinedTeamRoom::Offer(self.TypedRoomId());
      },
      JoinedTeamRoom::kTyped);
}

void ChoosePlayMode::OnEnable() {
  if (MenuData::_menuData)
    if (const auto& rank = MenuData::_menuData->userRank) {
      rankUser = rank->rankUser;
      pointUser = rank->pointUser;
    }
  isCreateRoom = false;
  inputRoomId.clear();
  if (eng::ui::InputField* field = fieldRoomIDInput.get()) field->SetText("");
  SetLocked(false);
  // Enabling again while the last wait is still pending would otherwise leave two of them running.
  StopCoroutine(showData_);
  showData_ = StartCoroutine(IEShowData());
}

eng::Routine ChoosePlayMode::IEShowData() {
  // Without the rank list OnMedalIndexChanged stops after the medal, so the drawing waits for the
  // list to arrive.
  co_await eng::WaitUntil([] { return MenuData::_menuData && MenuData::_menuData->listGameRanks.has_value(); });
  OnMedalIndexChanged();
}

// Blanks around the number are trimmed, so " 42 " gives 42. Empty text and text that is no number
// both give no value; zero and negative numbers pass, and the caller has to check for them.
std::optional<int> ChoosePlayMode::TypedRoomId() const {
  const std::string typed = text::Trim(TypedRoomText());
  if (typed.empty()) return std::nullopt;
  return eng::text::ParseInt32(typed);
}

// Raycasts stay blocked in both states, so a locked panel still catches the touches that land on
// it.
void ChoosePlayMode::SetLocked(bool locked) {
  if (auto* group = GetComponent<eng::ui::CanvasGroup>()) {
    group->interactable = !locked;
    group->blocksRaycasts = true;
  }
}

void ChoosePlayMode::ButtonJoinRoom() {
  isCreateRoom = false;
  const std::optional<int> roomId = TypedRoomId();
  if (!roomId) {
    eng::Log::Info("join room: the typed room number is not a number");
    return;
  }
  // Zero or a negative number sends nothing and leaves the panel unlocked, though the button still
  // gets its short lock below.
  if (*roomId > 0) {
    OSNet::CSRoomRegion{*NetwowkData::uid, kTeamRoomType, *roomId}.Send();
    // The lock lasts until a failed reply arrives or the panel is enabled again.
    SetLocked(true);
  }
  if (LauncherMenu* menu = LauncherMenu::Current()) menu->DeactiveButtonForSeconds(btnJoin.get());
}

void ChoosePlayMode::JoinRoomFinihsed(const std::string& regionCode) {
  if (LobbyLauncher* launcher = LobbyLauncher::Current())
    launcher->ChooseModeTeam(regionCode);
  else
    eng::Log::Warning("join room: the menu has no launcher");
}

// Shared by the failed region, create and join replies: it ends the launcher's wait and then lets
// the user choose again.
void ChoosePlayMode::OnAccessRoomFailed() {
  if (LobbyLauncher* launcher = LobbyLauncher::Current()) launcher->DestroyWaitRoutine();
  SetLocked(false);
}

void ChoosePlayMode::ButtonFreeFight() {
  if (!MenuData::_menuData) return;
  const MenuDataStore* store = &MenuData::_menuData.data();
  const auto& cars = store->listUserCarsDetails;
  // The stored text is a position in the user's car list, not a car type. It defaults to the first
  // car, and the check below covers text that is no number and a position past the end of the
  // list.
  const auto index = eng::text::ParseInt32(eng::PlayerPrefs::GetString(PrefsKeys::activeCar, "0"));
  if (!index || *index < 0 || static_cast<std::size_t>(*index) >= cars.size()) {
    eng::Log::Info("free fight: no active car");
    return;
  }
  const auto& car = cars[static_cast<std::size_t>(*index)];
  // Garage data not received yet: no car in repair and no durability limit.
  const auto& slots = store->garageSlots;
  // Repair is tested before durability, so a worn car standing in a garage slot gets the repair
  // notice.
  if (slots && std::any_of(slots->begin(), slots->end(), [&](const auto& s) { return s.carId == car.car_id; })) {
    OpenPopupDuraProblem("notify_car_repairing");
    return;
  }
  // A car exactly at the limit may still play.
  if (store->garageInfo && car.durability < store->garageInfo->numberMustFix) {
    OpenPopupDuraProblem("notify_durability_out");
    return;
  }
  if (LauncherMenu* menu = LauncherMenu::Current()) menu->SellectPlayers(car.car_id, car.star);
}

void ChoosePlayMode::ButtonTeamMatch() {
  LobbyLauncher* launcher = LobbyLauncher::Current();
  if (!launcher) {
    eng::Log::Warning("team match: the menu has no launcher");
    return;
  }
  // Set after the launcher check, so a missing launcher does not leave the panel locked with no
  // request under way.
  isCreateRoom = true;
  SetLocked(true);
  launcher->ChooseModeTeam("");
}

void ChoosePlayMode::OpenPopupDuraProblem(const std::string& key) {
  screen::Show(tabDuraProblem, true);
  screen::Show(tabNotifyPlayGame, true);
  // The stored index counts from 0 and the language ids from 1, so index 0 is id 1.
  const int languageId = eng::PlayerPrefs::GetInt(PrefsKeys::userlanguageindex, 0) + 1;
  if (const LocalizationManager* texts = LocalizationManager::instance.get())
    screen::ShowText(txtMessage, texts->GetLocalizedValue(languageId, key));
  else
    screen::ShowText(txtMessage, key);
}

void ChoosePlayMode::ClickClosePopupDuraProblem() {
  if (LauncherMenu* menu = LauncherMenu::Current()) menu->ClickButton();
  screen::Show(tabDuraProblem, false);
  screen::Show(tabNotifyPlayGame, false);
}

void ChoosePlayMode::OnMedalIndexChanged() {
  if (eng::GameObject* medals = transformRank.get()) {
    eng::Transform& at = medals->transform();
    for (int k = 0; k < at.childCount(); ++k) at.GetChild(k)->gameObject().SetActive(false);
    // The medal of rank n is child n - 1. A rank of 0 or one past the children leaves them all
    // hidden.
    if (rankUser > 0 && rankUser <= at.childCount()) at.GetChild(rankUser - 1)->gameObject().SetActive(true);
  }
  if (!MenuData::_menuData || !MenuData::_menuData->listGameRanks) return;
  const std::optional<std::string> name = LobbyRankName(rankUser);
  if (!name) return;
  // The plain name stands for ranks with a points counter; ranks with stars overwrite it at the
  // end with the suffix added.
  screen::ShowText(txtLevelName, *name);
  const auto& ranks = *MenuData::_menuData->listGameRanks;
  if (rankUser <= 0 || static_cast<std::size_t>(rankUser) > ranks.size()) return;
  const auto& rank = ranks[static_cast<std::size_t>(rankUser - 1)];
  if (rank.maxPoint >= kCounterFrom) {
    screen::Show(tfStars, false);
    screen::Show(panelStar, true);
    screen::ShowText(txtNumberStar, "(" + std::to_string(pointUser) + "/" + std::to_string(rank.maxPoint) + ")");
    return;
  }
  screen::Show(tfStars, true);
  screen::Show(panelStar, false);
  const StarRow row = StarsOf(rank.minPoint, rank.maxPoint, pointUser);
  if (eng::GameObject* stars = tfStars.get()) {
    eng::Transform& at = stars->transform();
    for (int j = 0; j < at.childCount(); ++j) {
      eng::GameObject& slot = at.GetChild(j)->gameObject();
      // With 3 slots and 2 filled, slots 0 to 2 show, and the first child, the lit star, is on in
      // slots 0 and 1.
      slot.SetActive(j < row.count);
      if (slot.transform().childCount() > 0) slot.transform().GetChild(0)->gameObject().SetActive(j < row.filled);
    }
  }
  screen::ShowText(txtLevelName, *name + " " + row.suffix);
}
