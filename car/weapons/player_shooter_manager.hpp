#pragma once
// The weapon component every player car carries: the basic attack (skill 0)
// and three skills. It holds what all car types share: the skill ranges and
// active areas from the car's match profile, the range ring and aim markers,
// automatic target choice, turret aim from a skill joystick with a short
// hold of the last aim, the cast entry that turns a control into the remote
// call "Rpc_AttackSkill" to every client, projectile spawning from the pool,
// and the damage, defence, power and range buffs with their timers.
//
// Every client plays every cast out itself (the owner at once), so
// projectiles never travel over the network. A car type with its own weapon
// derives from this class and overrides the cast and aim operations; the
// defaults play the common pattern (a tap fires at the automatically chosen
// target, an aimed release along the turret).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "car/weapons/i_player_shooter.hpp"
#include "car/weapons/joystick_gun_rotate_direction.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/world.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/ui/graphic.hpp"
#include "match/car_combat_link.hpp"
#include "platform/room/serialize_stream.hpp"

class PlayerController;
class ProfilePlayer;
class Skillattributes;
class SyncTransform;
namespace plat::room {
class NetworkView;
}

class PlayerShooterManager : public eng::Component, public IPlayerShooter {
 public:
  // The basic attack and three skills, by skill index 0..3.
  static constexpr int kSkills = 4;
  static constexpr bool IsSkill(int index) { return index >= 0 && index < kSkills; }

  // Projectile turret kinds handed to a projectile (`Bullet.TypeTurret`).
  enum TypeTurret : int { Rote = 0, Region = 1, None = 2 };

  // Taken from the car's own components when the object is created. The
  // damage component belongs to the combat layer above and is reached through
  // CarCombatLink (status, shield, heal); this handle stays empty here.
  eng::Ref<eng::Component> playerHealthManager;
  eng::Ref<ProfilePlayer> profile;
  eng::Ref<PlayerController> control;
  eng::Ref<SyncTransform> syncTransform;

  // Scene-supplied on the car's template.
  eng::Ref<eng::GameObject> regionSellect;  // ground ring showing a skill's range
  // Spawn points (muzzles) of each skill: objects, weakly held, read by their transforms.
  eng::Ref<eng::GameObject> positionSpawnSkill0, positionSpawnSkill1, positionSpawnSkill2, positionSpawnSkill3;
  eng::Ref<eng::GameObject> lineGun2;  // extra aim line, hidden on death
  eng::Ref<eng::Animator> animPlayer;
  eng::Ref<eng::Rigidbody> rid;  // taken when not set

  // Ranges in range units (world distance = range x 2.5) and active areas.
  float rangeSkill0 = 0, rangeSkill1 = 0, rangeSkill2 = 0, rangeSkill3 = 0;
  float activeAreaSkill1 = 0, activeAreaSkill2 = 0, activeAreaSkill3 = 0;
  float radiusShoot = 0;  // default auto-aim radius in world units
  eng::Vector3 scaleRegionSkill0, scaleRegionSkill1, scaleRegionSkill2, scaleRegionSkill3;
  float rangeRegion1 = 0, rangeRegion2 = 0, rangeRegion3 = 0;  // area-aim reach; set by the car types
  bool isAllReadyRange = false;
  eng::Ref<eng::GameObject> lineDir;  // pooled "LineDirection"
  eng::Ref<eng::GameObject> lineReg;  // pooled "LineReg"
  bool isFireCar = false;
  bool canSpawnBullet = true;
  float offset0 = 0, offset1 = 0, offset2 = 0, offset3 = 0;
  std::int32_t skillIndex = 0;
  bool canRotate = false;
  // Created when the ranges load; absent before.
  std::optional<std::vector<float>> listPercentDameSkills;
  std::optional<std::vector<float>> listAddRanges;
  bool isMine = false;
  eng::Ref<eng::GameObject> targerObj;
  eng::Vector3 joyStickVector;
  std::vector<eng::Ref<eng::GameObject>> listPlayersObjs;  // auto-aim candidates

  // The HUD's slots (appended when it binds) and the per-skill lists, by skill index.
  std::vector<eng::Ref<Skillattributes>> skills;
  std::vector<float> lstcooldown;
  std::vector<std::string> lstbulletName;
  std::vector<std::int32_t> lstskillType;
  std::vector<bool> listCanShowBuff;
  std::vector<eng::ui::Sprite> lstIcon;
  std::vector<float> lstCoolDownTwice;
  std::vector<bool> lstSkillTwice;

  eng::Ref<Joystick_GunRotate_direction> joySkill1, joySkill2, joySkill3;
  eng::Quaternion rotationTurret = eng::Quaternion::identity();
  eng::Vector3 blSpawnPos2;
  float timer = 1;  // remaining aim hold in seconds

  // IPlayerShooter: the joystick properties are plain stores.
  Joystick_GunRotate_direction* joySkill01() const override { return joySkill01_.get(); }
  void joySkill01(Joystick_GunRotate_direction* joystick) override { joySkill01_ = joystick; }
  Joystick_GunRotate_direction* joySkill02() const override { return joySkill02_.get(); }
  void joySkill02(Joystick_GunRotate_direction* joystick) override { joySkill02_ = joystick; }
  Joystick_GunRotate_direction* joySkill03() const override { return joySkill03_.get(); }
  void joySkill03(Joystick_GunRotate_direction* joystick) override { joySkill03_ = joystick; }
  void AttackSk(int _skillIndex, bool isClick) override;
  void FindTarget(int _skill) override;
  void SetDataSkill() override;
  void SetClick(bool isClick) override;

  void Awake() override;
  void Start() override;

  virtual void InsLineReg(int skillIndex);
  virtual void Rpc_PlaySound(int id);
  virtual void RotateTurret(eng::Transform* turret, Joystick_GunRotate_direction* joySkill);
  virtual void OnDie();
  virtual void RotateTurret_Re(int skillIndex, Joystick_GunRotate_direction* joySkill);
  virtual void OnTurretRotationCrane2(eng::Quaternion value, eng::Quaternion turret, eng::Quaternion turret03,
                                      eng::Quaternion archery);
  virtual void RotateTurretCrane2(eng::Transform* turret, eng::Transform* turret03, eng::Transform* archery,
                                  Joystick_GunRotate_direction* joySkill);
  // The cast entry on the owner: sends "Rpc_AttackSkill" to every client.
  virtual void AttackSkill(std::int16_t skillIndex, bool isClick);
  virtual bool SpawnBullet(eng::GameObject* bullet, eng::Animator* animPlayer, const std::string& nameAnim,
                           const std::string& tagBlet, eng::Vector3 blSpawnPos, eng::Quaternion blspawnRot,
                           float perCentAddDame, float offset, float alpha, int typeTurret);
  virtual bool PlayerCanSeeObject(eng::GameObject* objView);
  virtual void HdleShooting(bool isAttack, eng::Transform* turret, bool isPanther,
                            eng::Ref<eng::GameObject>& nearestObj, float radiusShoot);

  // The receiver of "Rpc_AttackSkill" on every client: checks that the call
  // comes from the car's owner and that the car's statistics are known, then
  // plays the cast out (PlayAttackSkill).
  void Rpc_AttackSkill(std::int16_t skillIndex, bool isClick, bool canSpanwBullet, const plat::room::MessageInfo& info);
  // Plays one cast out on this client; the car types override it.
  virtual void PlayAttackSkill(std::int16_t skillIndex, bool isClick, bool canSpanwBullet);

  bool CanSpawnBullet(std::int16_t skillIndex);
  void OnTurretRotation(eng::Quaternion value);
  void BuffDamage(float percentDame, float activeTime, int skillIndex, bool isShowEffect);
  void BuffDef(float percentDef, float activeTime);
  void BuffPower(float percentSpeed, int addHealth, float activeTime, float activeDame, bool isDirect);
  void BuffRange(float addRange, float activeTime, int skillIndex);
  void StopToShoot(float time);

  // Range and area of a skill index (0 for any other index).
  float RangeOf(int skillIndex) const;
  float ActiveAreaOf(int skillIndex) const;
  eng::Transform* SpawnPointOf(int skillIndex) const;
  float OffsetOf(int skillIndex) const;
  eng::Vector3 ScaleRegionOf(int skillIndex) const;
  // The damage bonus a projectile of that skill carries: its entry of
  // listPercentDameSkills when above 0, else 0.
  float PercentDameOf(int skillIndex) const;
  // What a projectile of this car carries: the car as its owner, the
  // profile's star and user, `percentDame` as its bonus, and the team in a
  // team match. Empty without a profile.
  CarCombatLink::Shot ShotOfCar(float percentDame);
  // The key of this car's own projectiles in the pool: user id, "_", car id.
  std::string PoolKey() const;
  // The pool tag of a skill's projectile; empty for an index outside the list.
  std::string BulletNameOf(int skillIndex) const;
  // The skill's aim joystick (skills 1 to 3): the car's own copy, else the
  // one the HUD handed over; nullptr otherwise.
  Joystick_GunRotate_direction* JoystickOf(int skillIndex) const;
  // The team of a car object: its profile's, else its bot record's, else -1.
  static int TeamOf(const eng::GameObject& car);
  // True when the automatic aim may take `car`: its first child (the body of
  // its shown level) is active. A destroyed car hides its body until it
  // respawns, and so is no target.
  static bool BodyShows(const eng::GameObject& car);

  static constexpr float kDistanceUnit = 2.5f;  // world units per range unit
  static constexpr float kAimHold = 0.5f;       // seconds a stored aim is held

 protected:
  eng::Routine GetRangeSkill();
  void SetScaleRegionSkill();
  plat::room::NetworkView* View();
  // The per-step factor of a turret or marker turn.
  float StepTime() const;

 private:
  eng::Routine IEAddDame(float percentDame, float activeTime, int skillIndex);
  eng::Routine IEAddSpeed(float activeTime);
  eng::Routine IEAddHealth(int addHealth, float activeTime, float activeDame, bool isDirect);
  eng::Routine IEAddRange(float addRange, float activeTime, int skillIndex);
  eng::Routine IENormalSpeed(float time);
  void AddRangeTo(int skillIndex, float amount);

  std::vector<eng::Ref<eng::GameObject>> listTeamatePlayers;
  eng::Ref<Joystick_GunRotate_direction> joySkill01_, joySkill02_, joySkill03_;
};
