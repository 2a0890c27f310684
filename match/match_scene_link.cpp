/*
 * Lets the network side act on the match without knowing its classes: each call goes to the
 * launcher, the battle statistics, the game manager or the HUD if that object is up, and is
 * otherwise dropped. Two calls report back, one handing over a departed player's figures and one
 * telling whether a message could be shown.
 */
#include "match/match_scene_link.hpp"

#include <algorithm>

#include "match/hud/ui_play_game_manager.hpp"
#include "match/manager/game_manager.hpp"
#include "match/manager/launcher.hpp"
#include "match/team/player_data.hpp"
#include "net/match_scene.hpp"

namespace {

// The match objects of the current world, found through the handles they bind.
class LauncherMatchScene final : public MatchScene {
 public:
  void SetTotalMatchPlayers(int count) override {
    if (Launcher* launcher = Launcher::_launcher.get()) launcher->totalMatchPlayers = count;
  }
  void GoToTeamInGame() override {
    if (Launcher* launcher = Launcher::_launcher.get()) launcher->GoToTeamInGame();
  }
  void WaitStartingGame(int seconds) override {
    if (Launcher* launcher = Launcher::_launcher.get()) launcher->WaitStartingGame(seconds);
  }
  void FindRoomButton(int battleID, const std::string& region) override {
    if (Launcher* launcher = Launcher::_launcher.get()) launcher->FindRoomButton(battleID, region);
  }

  // Hands over one departed player per call and removes both the uid and the record, so the same
  // figures are not taken twice. With uids A, B listed and records for B, C, the call skips A,
  // returns B's figures and leaves uid A and record C. No value means no battle data or no listed
  // uid with a record.
  std::optional<PlayerStatistics> TakeLeftPlayerStatistics() override {
    PlayerData* data = PlayerData::instance.get();
    if (!data) return std::nullopt;
    for (auto it = data->lstUidLeaveRoom.begin(); it != data->lstUidLeaveRoom.end(); ++it) {
      auto record = std::find_if(data->listPlayerDT.begin(), data->listPlayerDT.end(),
                                 [&](const PlayerDT& s) { return s.userId == *it; });
      // A uid without a record keeps its place in the list, so a later call can still match it.
      if (record == data->listPlayerDT.end()) continue;
      PlayerStatistics taken;
      taken.uid = record->userId;
      taken.teamId = record->teamID;
      taken.kill = record->kill;
      taken.dead = record->death;
      taken.support = record->support;
      taken.score = record->score;
      taken.bestCarIndex = record->carIDscoreMx;
      // The figures are copied out first because erasing ends the record's life. The loop's
      // iterator is invalid after the second erase, which is why the function returns at once
      // instead of continuing.
      data->listPlayerDT.erase(record);
      data->lstUidLeaveRoom.erase(it);
      return taken;
    }
    return std::nullopt;
  }

  void GenerateBots(float delayTime, BotInfor::PlayerBot bot, bool isAddData) override {
    if (GameManager* gm = GameManager::Instance.get()) gm->GenerateBots(delayTime, std::move(bot), isAddData);
  }
  void DestroyBots(float delayTime, int id) override {
    if (GameManager* gm = GameManager::Instance.get()) gm->DestroyBots(delayTime, id);
  }
  void PhotonCheckLastPlayerLeft(const std::string& botInfor, bool isTeamMode) override {
    if (GameManager* gm = GameManager::Instance.get()) gm->PhotonCheckLastPlayerLeft(botInfor, isTeamMode);
  }
  bool HasGameManager() override { return GameManager::Instance.get() != nullptr; }
  void LeaveRoom(bool isSetting) override {
    if (GameManager* gm = GameManager::Instance.get()) gm->LeaveRoom(isSetting);
  }

  bool ShowNotify(const std::string& message) override {
    UIPlayGameManager* hud = UIPlayGameManager::Instance.get();
    if (!hud) return false;
    hud->ShowNotify(message);
    return true;
  }
};

}  // namespace

void RegisterMatchSceneLink() { MatchScene::Provide<LauncherMatchScene>(); }
