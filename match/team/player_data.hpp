#pragma once
// The shared state of a team battle on each client: the 300 s battle clock
// (run on every client, corrected from the owner of the object by the
// periodic state), one statistics record per player and bot that outlives
// respawns and departures, the players' end-of-game car lists, the hit stamps
// behind support credit, the friends the match is played with, the one-time
// end of the battle and the rows of the result panel.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/per_world.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/signal.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"
#include "platform/room/network_view.hpp"

// One player's or bot's statistics record.
struct PlayerDT {
  std::string userId;
  int kill = 0, death = 0, support = 0;
  int teamID = 0;
  int score = 0;
  int carIDscoreMx = 0;
  bool isPlayer = false;
  bool isNoData = false;  // a filler row
  // A bot's five cars: id, star and death count per car.
  std::vector<std::int16_t> listCarID, listStar, listDead;
  int index = 0;  // a bot's current car, a position in those arrays
};

// A player's cars at the end of the battle.
struct PlayerDataEndGame {
  std::string userID;
  std::int16_t carIDMax = 0;
  std::vector<std::int16_t> listCarID, listStar;
};

class PlayerData : public eng::Component, public plat::room::SerializeObserver {
 public:
  static inline eng::PerWorld<eng::Ref<PlayerData>> instance;

  struct PlayerSupport {
    std::string userIDplayerSupport;
    std::chrono::system_clock::time_point timerSp;
  };

  // Scene-supplied.
  eng::Template frItrem;  // a result row, carrying FrItemTeam
  eng::Ref<eng::GameObject> homeA, homeB;
  eng::Ref<eng::ui::Text> txtTimeBattleCountdown;
  eng::Ref<eng::GameObject> frImageTeam, frImageEnemy;
  eng::Ref<eng::ui::Text> txtTimeBattle, txtKillTeam, txtKillEnemy;

  std::vector<std::string> listFriends;  // the friends' user ids
  float timeBattleCountdown = 300;
  bool isEndGame = false;  // the team battle has ended
  bool isFightWithFriend = false;
  bool isShowEndBattle = false;
  bool isSentEndBattle = false;  // the end-of-battle report goes once
  std::vector<PlayerSupport> listTimePlayers;
  std::vector<std::string> lstUidLeaveRoom;
  std::vector<PlayerDT> listPlayerDT;  // in the order the users were first met
  std::vector<PlayerDataEndGame> listPlayerEndGame;
  eng::Ref<eng::GameObject> curent;  // the own row

  // Raised once when the battle ends. Subscribers bind themselves to their
  // object and drop out when it is destroyed.
  eng::Signal<> OnEndTeamBattle;
  static void SubscribeEndTeamBattle(const eng::Object& owner, std::function<void()> handler);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnSerializeView(plat::room::SerializeStream& stream, const plat::room::MessageInfo& info) override;
  void SetSceneViewId(int id);

  void AddPlayerData(const std::string& userID, int kills, int deaths, int supports, int teamID, int score);
  void AddBotData(const std::string& userID, int kills, int deaths, int supports, int teamID, int score);
  void AddFullBotData(const std::string& userID, int kills, int deaths, int supports, int teamID, int score, int index,
                      std::vector<std::int16_t> listCarID, std::vector<std::int16_t> listStar,
                      std::vector<std::int16_t> listDead);
  void AddPlayerEndGame(const std::string& userID, std::int16_t indexMax, std::vector<std::int16_t> listCarID,
                        std::vector<std::int16_t> listStar);
  const PlayerDT* FindData(const std::string& userID) const;
  const PlayerDataEndGame* FindEndGame(const std::string& userID) const;

  void AddTimeSupport1(const std::string& user, std::chrono::system_clock::time_point time);
  // True when `stt`'s car was hit by a player 0 to 20 s ago: a support credit
  // for `obj` is then given through the car link.
  bool CheckSupport(const std::string& stt, eng::GameObject* obj);

  // Ends the battle once.
  void ShowBattleTeam();
  // Builds the result rows and sends the end-of-battle report of the own car.
  void InstanceItemTeam(int teamID, eng::GameObject* playerAttacked);
  void ShowCarTeamEndGame(bool isShow);
  bool CheckFriend(const std::string& uid) const;
  void DecodeFriendsList(const std::string& jsonString);

  // "00:SS" under a minute, else "MM:SS".
  static std::string ClockText(float seconds);
  // The bot row's car: its current car, or the one that died most.
  static int BotRowCar(const PlayerDT& bot);

 private:
  plat::room::NetworkView* View();
  PlayerDT& Record(const std::string& userID, bool& added);
  eng::Routine IEStarts();
  eng::Routine IETimeBattleCountDown();
  eng::Routine IEEndBattleTeam();
  eng::Routine IESetRoomMaster();
  int BuildRows(eng::GameObject* parent, const std::vector<PlayerDT>& list);
};
