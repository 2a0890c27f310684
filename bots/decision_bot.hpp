#pragma once
// The planner every bot carries: in team battles it gives the bot its first
// state, follows the flag's events and names the state that comes next; in
// every mode it chooses targets among its enemies. Decisions act only on the
// client that owns the bot.
#include <initializer_list>
#include <vector>

#include "engine/math/vector.hpp"
#include "match/manager/bot_parts.hpp"

class BotController;

class DecisionBot : public BotLists {
 public:
  // The bots' behaviour states, sent in the bot's state record.
  enum STATE {
    OPENGAME = 0,
    DONTMOVE = 1,
    RUNAROUND = 2,
    GOTOBORDER = 3,
    START = 4,
    HIDEOWN = 5,
    HIDESIDE = 6,
    HIDEAROUND = 7,
    GETITEM = 8,
    GETITEMANDDEFENSE = 9,
    TOWARDFLAG = 10,
    STEALFLAG = 11,
    GETFLAG = 12,
    ATTACK = 13,
    PROTECT = 14,
    DEFENSE = 15,
    COMPARE = 16,
    RAID = 17,
    HIDEATTACK = 18,
    STRAIGHTATTACK = 19,
    HARASSMENT = 20,
    FOLLOW = 21,
  };
  static constexpr int kStateCount = 22;
  static bool IsState(int value) { return value >= 0 && value < kStateCount; }

  static constexpr float maxDistance = 100, OUT_RANGE = 400, CHECK_TIMER = 3;

  eng::Ref<ProfileBotController> profile;
  eng::Ref<BotController> botCrl;
  bool isProtect = false;
  float timer = 0;
  bool isOnceRun = false;
  bool isOldMaster = false;

  void Awake() override;
  void Update() override;

  void Launch();
  void DoAction(int teamID, int statusFlag);
  void PullEventActiveFlag(int teamid, int statusFlag) { DoAction(teamid, statusFlag); }

  STATE Check(STATE state);
  STATE GetFlagStatus(int teamID) const;

  eng::GameObject* FindTarget();
  eng::GameObject* ProtectMate() const;
  eng::GameObject* PlayerNearest(const std::vector<eng::Ref<eng::GameObject>>& list) const;
  eng::GameObject* LowerHealthNearestPlayer(const std::vector<eng::Ref<eng::GameObject>>& list, bool onlyPlayer) const;

  eng::Vector3 NearestHide(const std::vector<eng::Vector3>& points) const;
  eng::Vector3 HideNearestPlayer(eng::Vector3 position) const;
  eng::Vector3 GetFollow();

  int GetNumberTeamAlive() const;
  int GetNumberEnemiesAlive() const;
  bool CheckStealFlag() const;
  bool StealFlagOrProtect() const;
  bool CheckDistaneTeamateWithFlag(const std::vector<eng::Ref<eng::GameObject>>& teammate, float distanceFlag) const;
  bool IsSeeEnemy(const eng::GameObject& obj) const;
  static int GetCurrentHealth(const eng::GameObject* obj);

 private:
  eng::Routine StartEvent();
  int TeamID() const;
  bool Owned() const;
  void SwitchUnless(STATE next, std::initializer_list<STATE> unless);
};
