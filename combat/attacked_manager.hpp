#pragma once
// The combat state of one car, player or bot: hit points and the shield pool
// with its timed items, the health bar and labels, score, kills, deaths and
// assists, the kill-streak check, the status effects a hit brings and the
// buffs. The player car's manager and the bot's manager fill in the virtual
// operations; this base keeps what both share.
//
// `currentHealth` is hit points plus the whole shield `extraHealth`; the hit
// points alone are their difference. Every change of the pair happens on the
// world's thread under one re-entrant lock shared by every car.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"
#include "engine/math/vector.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/slider.hpp"

#include "platform/room/network_view.hpp"

class Bullet;

class AttackedManager : public eng::Component {
 public:
  // One shield item: what it still absorbs while `isMinus` is true.
  struct BuffDefItem {
    std::string key;
    int extraHealth = 0;
    bool isMinus = true;
  };

  // Status-effect display codes of "ShowStunEffect".
  static constexpr int kStun = 0, kSlow = 1, kSilence = 2;
  // Stun effects.
  static constexpr int kFreeze = 0, kPlainStop = 1, kPushBack = 2, kThrowUp = 3;
  // Seconds a projectile owner's area hit is throttled for.
  static constexpr float kHitThrottle = 1.5f;
  // Seconds a kill streak stays open after a kill.
  static constexpr float kStreakWindow = 30;

  std::vector<eng::Ref<eng::GameObject>> allObj_Off;  // element 0 is the car body
  eng::Ref<eng::Animator> anim;
  int maxHealth = 0;
  int currentHealth = 0;
  int extraHealth = 0;
  std::string playerName;
  eng::Ref<eng::ui::Slider> healthbar, healthDefLeft, healthDefRight;
  float crrHealthF = 0;
  eng::Ref<eng::ui::Text> txtHealth, txtScore;
  int score = 0, kill = 0, deathNm = 0, supPortNm = 0;
  bool isIdlePause = false;  // the car's owner has paused the application
  bool isDie = false;        // the death was already handled while the owner was paused
  int carID = 0;
  int teamID = 0;
  std::string userID;
  bool isStun = false, isSlient = false, isPushFar = false;
  int doubleKill = 0, tripleKill = 0, quadraKill = 0, pentaKill = 0, megaKill = 0;
  int numKill = 0;

  void Awake() override;

  // Virtual operations the two car managers fill in.
  virtual bool IsReady() const { return false; }
  virtual std::string GetUId() const { return {}; }
  // The damage one projectile damage costs this car, already taken off.
  virtual int CalculateDamage(int /*bulletDame*/) { return 0; }
  virtual void AddTotalDame(int /*addDame*/) {}
  virtual void CheckBestDame(int /*bestDame*/) {}
  virtual void BestDame(int /*dame*/) {}
  virtual void CheckCarKill(int /*typeKill*/) {}
  virtual void StartChangeScore(const std::string& /*user*/) {}
  virtual void CallShowNotice(int /*type*/) {}
  virtual void SetCurrentHealth();
  virtual void SetHealthDef();
  virtual void HealTeamMate(int addHealth) { AddHealth(addHealth); }
  virtual int GetTeamID() const { return 0; }
  virtual void CheckSupport(const std::string& /*uID*/) {}
  virtual void SetInforData(bool /*bulletIsMine*/) {}
  virtual void SetDeadIO(bool /*bulletIsMine*/) {}
  virtual void SpawnDeadCar() {}
  virtual void Rpc_TakeScore(const std::vector<std::uint8_t>& /*victimID*/) {}
  virtual void SetDead() {}
  virtual void Respawn() {}
  virtual void OnChangeScore();
  virtual eng::Routine PoisonMinus(eng::Ref<Bullet> bullet, float activeDame, float activeTime);
  virtual void Silent(float /*timer*/) {}
  virtual void MissSpeed(int /*stun*/, float /*percent*/, float /*timer*/, int /*effect*/, eng::Vector3 /*direction*/) {
  }
  virtual void PushFar(eng::GameObject& bullet, float timer);
  virtual void Active() {}
  virtual void UnActive() {}
  virtual void SpeedBuff() {}
  virtual void DamageBuff() {}
  virtual void DefBuff() {}
  virtual void DefBuff(float /*percentDef*/, float /*time*/) {}
  virtual void PowerUpBuff() {}
  virtual void DecodeReceiveData(std::int16_t /*maxHealth*/, std::int16_t /*score*/, std::int16_t /*kill*/,
                                 std::int16_t /*deathNm*/, std::int16_t /*supPortNm*/,
                                 const std::vector<std::uint8_t>& /*playerName*/) {}

  // Health and shield.
  // Heals, never past maxHealth; nothing when the hit points are full.
  void AddHealth(int addHealth);
  // Damage, shield items first in the order they were added.
  void MinusHealth(int minusHealth);
  // A shield of maxHealth x percentDef for `time` seconds.
  void CallDefBuff(float percentDef, float time);
  void PowerUpHealth(int addHealth);
  void PowerUpOff(int minusHealth);
  // The pair from the owner's periodic state, stored as it is.
  void DecodeCurrentHealth(std::int16_t currentHealth_, std::int16_t extraHealth_);
  // The counters of a received attribute record.
  void DecodeReceiveData(std::int16_t maxHealth_, std::int16_t score_, std::int16_t kill_, std::int16_t deathNm_,
                         std::int16_t supPortNm_);
  int HitPoints() const { return currentHealth - extraHealth; }
  // A car whose hit points ran out is dead until its health is refilled at
  // the respawn: it takes no hit, heal or shield in between.
  bool IsDead() const { return maxHealth > 0 && HitPoints() <= 0; }
  // The car dies where another client judged its death: no hit points and no shield left.
  void MarkDead();
  const std::vector<BuffDefItem>& shieldItems() const { return listExtraHealth; }

  // Remote-call targets.
  void AddDeath(const plat::room::MessageInfo& info);
  void Rpc_ShowHealth(std::int16_t crrHealth, bool isAdd);
  void Rpc_ShowHealEffect(std::int16_t addHealth);

  // Kill streaks and announcements, on the owner's client.
  void CheckMultikill();
  void CheckListEnterLock();
  // Hands a killed user to the announcement queue.
  void QueueKill(const std::string& user);
  void RefreshScoreController();

  // Status effects and buffs.
  // The impact of a hit; the status effects of the projectile table on its first contact.
  void ShowBulletEffect(Bullet* bullet, const std::string& tagEffect, bool isCrane, bool isCrane3, bool isFirst);
  void CheckSpecialBullet(Bullet& bullet);
  // Tells every client that `bullet`, a crane hook, caught this car.
  void SendCranePull(Bullet* bullet);
  // The area projectiles' throttle: one hit per projectile owner per 1.5 s.
  bool CheckDameObject(eng::GameObject* putDameObject);
  void CheckPushFar(Bullet& bullet);
  void HealthBuff();
  eng::Routine IEPowerUpBuff();
  void SpawnDeadCarEffect();

  // Effect displays, on every client.
  void ShowStunEffect(float time, std::int16_t stun, const plat::room::MessageInfo& info);
  void ShowIceBallEffect(float time, const plat::room::MessageInfo& info);
  void ShowPoisonEffect(float time, const plat::room::MessageInfo& info);
  void PushBack(eng::Vector3 direction, const plat::room::MessageInfo& info);
  void RPCDoUp(const plat::room::MessageInfo& info);
  // The impact effect of code `indexImpact` (1 to 18) at the car; once the pool exists.
  void RPCShowEffect(std::int16_t indexImpact, const plat::room::MessageInfo& info);
  // The crane hook of the car named `nameParent` caught this car: every
  // client's copy of that hook pulls this car.
  void RPCBulletCrane(const std::string& nameParent, const plat::room::MessageInfo& info);
  void RPC_SpeedBuff(const plat::room::MessageInfo& info);
  void RPC_DameBuff(const plat::room::MessageInfo& info);
  void RPC_DefBuff(const plat::room::MessageInfo& info);
  void RPC_PowerUpBuff(const plat::room::MessageInfo& info);

  // Whether this client controls the car (true for a car that is not networked).
  bool IsMine() const;
  // The owner's pause sign as its call arrived, with the server time it was
  // sent at: while the owner is paused, other clients judge hits on this car.
  void SetOwnerPause(bool isPause, int sentServerMs);
  // How long after the owner's resume a judge's call is still taken: the
  // resume takes that long to reach the judge, which sends until it hears of it.
  static constexpr int kResumeGraceMs = 1000;

 protected:
  plat::room::NetworkView* View() const;
  // Sends a remote call on the car's view; dropped for a car that is not networked.
  template <class... A>
  void SendRpc(const char* method, plat::room::RpcTarget target, const A&... args) {
    if (plat::room::NetworkView* view = View(); view && view->viewId() != 0) view->RPC(method, target, args...);
  }
  // A remote call that changes this car's state: accepted from its owner only.
  bool FromOwner(const plat::room::MessageInfo& info, const char* method) const;
  // A status display: from its owner, or from the judging shooter while the owner is paused.
  bool FromJudge(const plat::room::MessageInfo& info, const char* method) const;
  void WriteHealthText();
  void ShowBuffVisual(const char* tag, eng::Vector3 position, eng::Vector3 euler, bool isShield);

  std::vector<eng::Ref<eng::GameObject>> listTakeGame;
  std::string lastKilledUsers;
  std::vector<BuffDefItem> listExtraHealth;  // in the order added
  std::vector<std::string> listWaitEnterLocks;
  std::vector<eng::Ref<eng::GameObject>> listBuffDef;  // the shield visuals now shown
  bool isCheckKill = false;
  float timerKill = 0;
  bool hasLock = false;

  // One re-entrant lock for every car's health changes.
  static inline eng::PerWorld<std::shared_ptr<std::recursive_mutex>> objLock{std::make_shared<std::recursive_mutex>()};

 private:
  eng::Routine IEDefBuffTimeOut(float time, std::string key);
  eng::Routine ForgetHit(eng::Ref<eng::GameObject> owner);
  eng::Routine DragTo(eng::Ref<eng::GameObject> bullet, float timer);
  eng::Routine ThrowUp();
  eng::Routine ShowImpactOncePooled(std::int16_t indexImpact);
  void ShowImpact(std::int16_t indexImpact);
  std::uint64_t nextShieldKey_ = 0;  // keys stay unique for the car's life
  // Server times (ms) of the owner's last pause and resume, once it paused.
  bool hasPaused_ = false;
  int pausedAtMs_ = 0, resumedAtMs_ = 0;
};
