#pragma once
// Records the bot orders that the rosters hand to the match scene, in the
// current world, and passes them on to the composed scene. Install it in a
// test's set-up and restore the composed link in its tear-down.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/per_world.hpp"
#include "match/match_scene_link.hpp"
#include "net/match_scene.hpp"

namespace cbtest {

class BotOrdersRecorder : public MatchScene {
 public:
  struct BotOrder {
    float delayTime = 0;
    BotInfor::PlayerBot bot;
  };
  struct DestroyOrder {
    float delayTime = 0;
    int id = 0;
  };
  struct Orders {
    std::vector<BotOrder> generatedBots;
    std::vector<DestroyOrder> destroyedBots;
    std::vector<std::pair<std::string, bool>> lastPlayerLeftChecks;
  };
  static inline eng::PerWorld<Orders> orders;

  static void Install() {
    RegisterMatchSceneLink();
    composed_ = MatchScene::Registered();
    MatchScene::Provide<BotOrdersRecorder>();
  }
  static void Restore() { RegisterMatchSceneLink(); }

  void SetTotalMatchPlayers(int count) override { composed_->SetTotalMatchPlayers(count); }
  void GoToTeamInGame() override { composed_->GoToTeamInGame(); }
  void WaitStartingGame(int seconds) override { composed_->WaitStartingGame(seconds); }
  void FindRoomButton(int battleID, const std::string& region) override { composed_->FindRoomButton(battleID, region); }
  std::optional<PlayerStatistics> TakeLeftPlayerStatistics() override { return composed_->TakeLeftPlayerStatistics(); }
  void GenerateBots(float delayTime, BotInfor::PlayerBot bot, bool isAddData) override {
    orders->generatedBots.push_back({delayTime, bot});
    composed_->GenerateBots(delayTime, std::move(bot), isAddData);
  }
  void DestroyBots(float delayTime, int id) override {
    orders->destroyedBots.push_back({delayTime, id});
    composed_->DestroyBots(delayTime, id);
  }
  void PhotonCheckLastPlayerLeft(const std::string& botInfor, bool isTeamMode) override {
    orders->lastPlayerLeftChecks.emplace_back(botInfor, isTeamMode);
    composed_->PhotonCheckLastPlayerLeft(botInfor, isTeamMode);
  }

 private:
  static inline MatchScene* composed_ = nullptr;
};

}  // namespace cbtest
