// A matched team battle: the battle room joined and "GamePlayTeamMatch"
// preloaded in either order, the local player marked ready, the master
// client's ready report, and the release of the preloaded scene.
#include <algorithm>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "common/manage_event_log.hpp"
#include "data/menu/menu_data.hpp"
#include "data/text/id_list.hpp"
#include "engine/core/log.hpp"
#include "match/launcher_menu.hpp"
#include "match/manager/launcher.hpp"
#include "match/team_lobby_link.hpp"
#include "net/messages/cs_match.hpp"
#include "net/netwowk_data.hpp"
#include "platform/room/room_client.hpp"

namespace {

// A property of another type counts as not ready: get_if yields null unless the variant really
// holds a bool.
bool HasReadyMark(const plat::room::Player& player) {
  auto it = player.customProperties.find(Launcher::kReadyKey);
  if (it == player.customProperties.end()) return false;
  const bool* ready = std::get_if<bool>(&it->second);
  return ready && *ready;
}

// The user's star for a car: 0 when the store has no such car.
int StarCar(int carID) {
  for (const auto& car : MenuData::_menuData->listUserCarsDetails)
    if (car.car_id == carID) return car.star;
  return 0;
}

// The position of `name` in the roster's names, or -1.
int IndexOfName(const std::optional<RovarkGenericInfor::RovarkTeam>& team, const std::string& name) {
  // A missing roster and an unknown name both give -1, which IdAt accepts and turns into an empty
  // id.
  if (!team || !team->listPlayersNames) return -1;
  const auto& names = *team->listPlayersNames;
  auto it = std::find_if(names.begin(), names.end(), [&](const rec::Text& n) { return rec::TextString(n) == name; });
  return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

// The user id at `index` of the roster's ids, or empty when there is none.
std::string IdAt(const std::optional<RovarkGenericInfor::RovarkTeam>& team, int index) {
  if (index < 0 || !team || !team->listPlayersIDs) return {};
  const auto& ids = *team->listPlayersIDs;
  // The ids may be shorter than the names: with 3 names and 2 ids, index 2 gives an empty id
  // instead of reading past the end.
  return static_cast<std::size_t>(index) < ids.size() ? rec::TextString(ids[static_cast<std::size_t>(index)])
                                                      : std::string{};
}

}  // namespace

void Launcher::FindRoomButton(int battleId, const std::string& /*regionCode*/) {
  if (isJoinedBattle) {
    eng::Log::Info("launcher: a battle was already entered from this menu; " + std::to_string(battleId) + " ignored");
    return;
  }
  // Cleared before the preload starts, because OnJoinedTeamRoom takes a true value to mean the
  // scene is loaded and would mark the player ready at once.
  isLoading = false;
  isJoinedBattle = true;
  isProgess = false;
  modeGame = ModeType::TEAM;
  roomName = battleId;
  if (!Room().IsConnected() || isLoading) return;  // the watchdog runs out
  StartCoroutine(IEPreloadTeamScene());
  plat::room::RoomOptions options;
  options.maxPlayers = kTeamRoomPlayers;
  options.isVisible = false;  // a battle's room stays out of the room listings
  // The battle id as text is the room's name, so whoever comes first creates the room and the
  // others of the same battle join it.
  Room().JoinOrCreateRoom(std::to_string(battleId), options);
}

// Joining and preloading end in either order, and the later one calls SetReady. If the room comes
// first, isJoinedRoom is already true here; if the scene comes first, OnJoinedTeamRoom finds
// isLoading true.
eng::Routine Launcher::IEPreloadTeamScene() {
  if (aop) co_return;
  aop = world().LoadSceneAsync(kSceneTeam);
  // Holds the loaded scene back until GoToTeamInGame allows it, so the wait below is on progress
  // and not on the scene becoming active.
  aop->allowSceneActivation = false;
  TeamLobbyLink::Get().EnableLobbyListPlayers(false);
  if (LauncherMenu* menu = LauncherMenu::Current()) menu->ShowPanelLoading(true);
  co_await eng::WaitUntil([this] { return aop->progress() >= kHeldLoadProgress; });
  if (isJoinedRoom) SetReady();
  isLoading = true;
}

void Launcher::OnJoinedTeamRoom() {
  if (const std::optional<std::vector<int>> cars = TeamLobbyLink::Get().SelectedCars()) {
    std::vector<int> stars;
    // One star per car, in the same order; a car the store lacks adds 0, so both lists keep equal
    // length.
    for (int id : *cars) stars.push_back(StarCar(id));
    if (ManageEventLog* log = ManageEventLog::Instance()) log->SendStartPlayTeamMate(*cars, stars);
  }
  isJoinedRoom = true;
  if (isLoading) SetReady();
}

void Launcher::SetReady() { Room().SetCustomProperties({{kReadyKey, true}}); }

bool Launcher::CheckPlayersReady() const {
  // An empty player list passes all_of, which is why IsAlready tests the head count first.
  const auto players = Room().PlayerList();
  return std::all_of(players.begin(), players.end(), [](const plat::room::Player* p) { return HasReadyMark(*p); });
}

bool Launcher::IsAlready() const {
  if (static_cast<int>(Room().PlayerList().size()) != totalMatchPlayers) return false;
  return CheckPlayersReady();
}

void Launcher::GetPlayersReady() {
  listUsersIDsReady = {};
  const NetwowkData* net = NetwowkData::instance_.get();
  for (const plat::room::Player* player : Room().PlayerList()) {
    // The local player is left out here and added once at the end, so the own id goes last whether
    // or not its ready mark is set.
    if (player->isLocal || !HasReadyMark(*player) || !net) continue;
    std::string id;
    // Team A is searched first; team B is tried only when the name is not in A, even if A has no
    // id for it.
    if (int a = IndexOfName(net->teamA, player->nickName); a >= 0)
      id = IdAt(net->teamA, a);
    else
      id = IdAt(net->teamB, IndexOfName(net->teamB, player->nickName));
    if (!id.empty() && std::find(listUsersIDsReady.begin(), listUsersIDsReady.end(), id) == listUsersIDsReady.end())
      listUsersIDsReady.push_back(id);
  }
  listUsersIDsReady.push_back(*NetwowkData::uid);
}

std::string Launcher::GetListUsersIDsReady() {
  GetPlayersReady();
  if (listUsersIDsReady.empty()) return {};
  return rec::IdListText(listUsersIDsReady);
}

void Launcher::OnStartGameButtonClicked() {
  if (*modeGame != ModeType::TEAM || !isLoading || isProgess || !Room().IsMasterClient()) return;
  // A full, ready room reports at once; otherwise the report goes out with those ready when four
  // fifths of timeWaitGoInGameMax have passed. With a maximum of 30, that is once the counter
  // exceeds 24.
  if (IsAlready() || timeStartingGameCounter > timeWaitGoInGameMax * 4 / 5) CheckLoadDone();
}

void Launcher::CheckLoadDone() {
  const std::string ready = GetListUsersIDsReady();
  if (ready.empty()) return;
  // Stops the one-second counter before reporting, so it can't reach its limit and send the master
  // back to the menu.
  DestroyWaitRoutine();
  OSNet::CSTeamBattleIsReady{*NetwowkData::uid, *roomName, ready}.Send();
  // OnStartGameButtonClicked tests this flag, so later clicks don't send the report again.
  isProgess = true;
}

void Launcher::GoToTeamInGame() {
  // Only the first call acts; repeated start signals find the flag set and return.
  if (isGoTeamInGame) return;
  isGoTeamInGame = true;
  DestroyWaitRoutine();
  if (aop) aop->allowSceneActivation = true;
}
