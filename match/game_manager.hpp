#pragma once
// The match manager of a match scene. Binds `Instance` while it lives. This
// holds what the server replies call (bots, master client, car records); the
// match flow fills them in.
#include <string>
#include <vector>

#include "data/records/match_records.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

class GameManager : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<GameManager>> Instance;

  // The own car.
  eng::Ref<eng::GameObject> pPlayer;
  // Where own cars spawn (each point's transform); the chosen map hands its points over.
  std::vector<eng::Ref<eng::GameObject>> spawnPoints;
  // Team B's spawn points, index for index beside spawnPoints (team matches).
  std::vector<eng::Ref<eng::GameObject>> spawnPoints1;
  // Only the count is read: the car draw of the demo bots.
  std::vector<eng::Ref<eng::GameObject>> bots;
  // The car-choice panel of a team match.
  eng::Ref<eng::GameObject> panelChooseCar;

  struct BotOrder {
    float delayTime = 0;
    BotInfor::PlayerBot bot;
    bool isAddData = false;
  };
  struct DestroyOrder {
    float delayTime = 0;
    int id = 0;
  };
  std::vector<BotOrder> generatedBots;
  std::vector<DestroyOrder> destroyedBots;
  std::string ownMasterUid;
  std::string carInfoBot;
  std::string carInfoPlayers;
  std::vector<std::pair<std::string, bool>> lastPlayerLeftChecks;

  void Awake() override { Instance = this; }

  // Leaves the match (with isSetting, as the account or a too-long pause asks).
  void LeaveRoom(bool /*isSetting*/) {}

  void GenerateBots(float delayTime, BotInfor::PlayerBot bot, bool isAddData) {
    generatedBots.push_back({delayTime, std::move(bot), isAddData});
  }
  void DestroyBots(float delayTime, int id) { destroyedBots.push_back({delayTime, id}); }
  void SetOwnMaster(const std::string& masterUid) { ownMasterUid = masterUid; }
  void LoadingCarInfoBot(const std::string& car) { carInfoBot = car; }
  void LoadingGenericCarsProfiles(const std::string& car) { carInfoPlayers = car; }
  // Decides whether the bot list of a departed player is acted on; the match
  // flow decodes it then (see net/rosters.hpp).
  void PhotonCheckLastPlayerLeft(const std::string& botInfor, bool isTeamMode) {
    lastPlayerLeftChecks.emplace_back(botInfor, isTeamMode);
  }
};
