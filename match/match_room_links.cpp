/*
 * Implements five link interfaces by forwarding each call to the room object that is up in the
 * current world. A caller knows just the abstract link; the class here looks the target up, tests
 * it for null and passes the arguments on. These classes have no data members, so the state lives
 * in the HUD, score board, launcher, lobby, team battle and tutorial objects. Queries must answer
 * even when the target is gone, so they return false, an empty list or no value.
 */
#include "match/match_room_links.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "match/hud/score_controller.hpp"
#include "match/hud/ui_play_game_manager.hpp"
#include "match/lobby/choose_play_mode.hpp"
#include "match/lobby/matches.hpp"
#include "match/lobby_launcher.hpp"
#include "match/manager/launcher.hpp"
#include "match/match_hud_link.hpp"
#include "match/team/choose_car_team_mode.hpp"
#include "match/team/flag.hpp"
#include "match/team/player_data.hpp"
#include "match/team/team_controller.hpp"
#include "match/team_lobby_link.hpp"
#include "match/team_match_link.hpp"
#include "match/tutorial/tutorial.hpp"
#include "match/tutorial_link.hpp"

namespace {

// Each link finds its room's object in the current world through the handle
// the object binds, so a room that is not up drops the call.
class TutorialRoom final : public TutorialLink {
 public:
  void MainButtonPress() override {
    if (Tutorial* tutorial = Tutorial::instance.get()) tutorial->MainButtonPress();
  }
};

// A picture of a car id from one of the HUD's lists (car id - 1).
std::optional<eng::ui::Sprite> Picture(const std::vector<eng::ui::Sprite>& list, int carID) {
  // Zero must be refused before the size test: it would pass that test and then index at -1, which
  // as a size_t lies far outside the list. With three pictures, id 1 gives index 0 and id 3 gives
  // index 2, while 0, -1 and 4 give no picture.
  if (carID <= 0 || static_cast<std::size_t>(carID) > list.size()) return std::nullopt;
  return list[static_cast<std::size_t>(carID - 1)];
}

// Serves two separate objects, the HUD and the score board. Each has its own handle and is tested
// on its own, so HudUp says nothing about whether AddPlayer or ScoreBoardCars will find a board.
class HudRoom final : public MatchHudLink {
 public:
  std::optional<eng::ui::Sprite> CardCarSprite(int carID) const override {
    const UIPlayGameManager* hud = UIPlayGameManager::Instance.get();
    return hud ? Picture(hud->listCardCar, carID) : std::nullopt;
  }
  std::optional<eng::ui::Sprite> ItemCarSprite(int carID) const override {
    const UIPlayGameManager* hud = UIPlayGameManager::Instance.get();
    return hud ? Picture(hud->listItemCar, carID) : std::nullopt;
  }

  void SetActivePlayer(eng::GameObject* objPlayer, int sttPlayer) override {
    if (UIPlayGameManager* hud = UIPlayGameManager::Instance.get()) hud->SetActivePlayer(objPlayer, sttPlayer);
  }
  void EnableDemoGameTimeCounter(bool show) override {
    if (UIPlayGameManager* hud = UIPlayGameManager::Instance.get()) hud->EnableDemoGameTimeCounter(show);
  }
  void SetDemoTimer(float seconds) override {
    if (UIPlayGameManager* hud = UIPlayGameManager::Instance.get()) hud->SetDemoTimer(seconds);
  }
  void ShowEndDemo() override {
    if (UIPlayGameManager* hud = UIPlayGameManager::Instance.get()) hud->ShowEndDemo();
  }

  bool HudUp() const override { return static_cast<bool>(UIPlayGameManager::Instance); }
  void ShowTutorialVictory(const TutorialVictory& figures) override {
    UIPlayGameManager* hud = UIPlayGameManager::Instance.get();
    if (!hud) return;
    // The in-game parts go off before the panel is filled and shown, and the lock comes last,
    // within the same call. The buttons then stay locked until a caller passes true to
    // SetInteractVictory.
    hud->SetEndInGameTut();
    UIPlayGameManager::VictoryFigures shown;
    shown.kill = figures.kill;
    shown.damageDeal = figures.damageDeal;
    shown.typeBox = figures.typeBox;
    shown.gifCoin = figures.gifCoin;
    shown.respawnGem = figures.respawnGem;
    hud->ShowVictory(shown);
    hud->SetInteractVictory(false);
  }
  void SetInteractVictory(bool isInteractable) override {
    if (UIPlayGameManager* hud = UIPlayGameManager::Instance.get()) hud->SetInteractVictory(isInteractable);
  }

  bool ScoreBoardUp() const override { return static_cast<bool>(ScoreController::Instance); }
  void AddPlayer(eng::GameObject* obj, const std::string& uid) override {
    if (ScoreController* board = ScoreController::Instance.get()) board->AddPlayer(obj, uid);
  }
  void CheckListPlayer() override {
    if (ScoreController* board = ScoreController::Instance.get()) board->CheckListPlayer();
  }
  std::vector<eng::GameObject*> ScoreBoardCars() const override {
    std::vector<eng::GameObject*> cars;
    // The board holds handles, not owned cars: a handle whose car is gone gives null and is
    // skipped, so the result can be shorter than the board's list. The stale entry itself stays,
    // since this const query changes nothing.
    if (const ScoreController* board = ScoreController::Instance.get())
      for (const auto& [uid, ref] : board->listPlayersObjs)
        if (eng::GameObject* car = ref.get()) cars.push_back(car);
    return cars;
  }
};

// The calls spread over four objects, each with its own handle: the battle data, the car choice,
// the flag and the team controller. One being up does not imply the others are.
class TeamRoom final : public TeamMatchLink {
 public:
  // Three answers: true or false from a running battle, and no value when there is none. Testing
  // just whether the optional is set tells that a battle exists, not that it has ended.
  std::optional<bool> IsEndGame() const override {
    const PlayerData* battle = PlayerData::instance.get();
    return battle ? std::optional<bool>(battle->isEndGame) : std::nullopt;
  }
  void AddLeftPlayer(const std::string& uid) override {
    // Appended without a check for duplicates. The uid stays listed until TakeLeftPlayerStatistics
    // in the match scene link finds a record for it and removes both.
    if (PlayerData* battle = PlayerData::instance.get()) battle->lstUidLeaveRoom.push_back(uid);
  }
  void InstanceItemTeam(int teamID, eng::GameObject* playerAttacked) override {
    if (PlayerData* battle = PlayerData::instance.get()) battle->InstanceItemTeam(teamID, playerAttacked);
  }
  void ShowCarTeamEndGame(bool isShow) override {
    if (PlayerData* battle = PlayerData::instance.get()) battle->ShowCarTeamEndGame(isShow);
  }
  bool CarChoiceUp() const override { return static_cast<bool>(ChooseCarTeamMode::_chooseCarTeamMode); }
  void StartingCoundownSpawnPlayer() override {
    if (ChooseCarTeamMode* choice = ChooseCarTeamMode::_chooseCarTeamMode.get()) choice->StartingCoundownSpawnPlayer();
  }
  bool FlagUp() const override { return static_cast<bool>(Flag::Instance); }
  void DataTransmission(eng::Renderer* cage1, eng::Renderer* cage2, eng::Renderer* cage3,
                        const std::vector<eng::ParticleSystem*>& particles) override {
    if (Flag* flag = Flag::Instance.get()) flag->DataTransmission(cage1, cage2, cage3, particles);
  }
  void SetActivePlayer(eng::GameObject* objPlayer, int sttPlayer) override {
    if (Flag* flag = Flag::Instance.get()) flag->SetActivePlayer(objPlayer, sttPlayer);
  }
  void SetTeamID(int teamID) override {
    if (TeamController* team = TeamController::Instance.get()) team->SetTeamID(teamID);
  }
};

class LauncherRoom final : public LobbyLauncher {
 public:
  bool Up() const override { return Launcher::_launcher.get() != nullptr; }
  void ChooseModeTeam(const std::string& regionCode) override {
    if (Launcher* launcher = Launcher::_launcher.get()) launcher->ChooseModeTeam(regionCode);
  }
  void InviteAccepted(int roomID, const std::string& regionCode) override {
    if (Launcher* launcher = Launcher::_launcher.get()) launcher->InviteAccepted(roomID, regionCode);
  }
  void WaitStartingGame(float timeWait) override {
    if (Launcher* launcher = Launcher::_launcher.get()) launcher->WaitStartingGame(timeWait);
  }
  void DestroyWaitRoutine() override {
    if (Launcher* launcher = Launcher::_launcher.get()) launcher->DestroyWaitRoutine();
  }
  // False also when no launcher exists; a caller that must tell the two cases apart asks Up first.
  bool IsJoinedBattle() const override {
    const Launcher* launcher = Launcher::_launcher.get();
    return launcher && launcher->isJoinedBattle;
  }
};

class LobbyRoom final : public TeamLobbyLink {
 public:
  std::optional<TeamRoomAsk> TeamRoomAsked() const override {
    const ChoosePlayMode* mode = ChoosePlayMode::instance.get();
    if (!mode) return std::nullopt;
    // The typed id is read just for a join. When a room is to be created the id is left without a
    // value, whatever the player may have typed.
    return TeamRoomAsk{mode->isCreateRoom, mode->isCreateRoom ? std::nullopt : mode->TypedRoomId()};
  }
  // Returns a copy, so later changes to the lobby's selection do not reach the caller. No value
  // means no lobby, while an empty list means a lobby with no car chosen.
  std::optional<std::vector<int>> SelectedCars() const override {
    const Matches* lobby = Matches::instance.get();
    if (!lobby) return std::nullopt;
    return lobby->listCarsSelected;
  }
  void EnableLobbyListPlayers(bool isEnable) override {
    if (Matches* lobby = Matches::instance.get()) lobby->EnableLobbyListPlayers(isEnable);
  }
  void ClearRoom() override {
    if (Matches* lobby = Matches::instance.get()) lobby->ClearRoom();
  }
};

}  // namespace

void RegisterMatchRoomLinks() {
  LobbyLauncher::Provide<LauncherRoom>();
  MatchHudLink::Provide<HudRoom>();
  TeamLobbyLink::Provide<LobbyRoom>();
  TeamMatchLink::Provide<TeamRoom>();
  TutorialLink::Provide<TutorialRoom>();
}
