#pragma once
// The frame of the player cars' weapon components: what the car types share
// beyond the weapon framework, with the car's kind (player_car_kind.hpp)
// saying where they differ. The aim preview call "Rpc_On_Off" (owner-only),
// the aim record of the car's turrets in its periodic state, the 0.1 s
// basic-attack ring, the basic attack's 0.5 s attack flag and aim hold, a
// tap's aim at its kept or newly found target, the pooled direction line,
// effect objects shown for a while, the numbers of an effect's projectile
// and the car's sounds. It also plays each skill by its control as the car's
// template lists it (`lstskillType`): the basic shot, a straight shot from a
// direction stick and a single ground area at the marker, with the sticks,
// previews, turret turning and the area point in the aim record; a car type
// overrides only what is its own (its buffs, dashes, hook, flashes).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "car/weapons/cars/player_car_kind.hpp"
#include "car/weapons/player_shooter_manager.hpp"
#include "match/car_combat_link.hpp"
#include "match/car_sound_link.hpp"

class PlayerShooterCar : public PlayerShooterManager, public plat::room::SerializeObserver {
 public:
  void Awake() override;
  void AttackSkill(std::int16_t skillIndex, bool isClick) override;
  void Rpc_PlaySound(int id) override;
  void OnSerializeView(plat::room::SerializeStream& stream, const plat::room::MessageInfo& info) override;

  // The car's kind; a template may name a variant of it ("kind").
  const PlayerCarKind& kind() const { return *kind_; }
  const std::string& kindName() const { return kindName_; }
  // False for a name no kind row gives (the kind stays).
  bool SetKind(std::string_view name);
  // The control of a skill: the template's `lstskillType`, else the kind's.
  std::int32_t SkillTypeOf(int skillIndex) const;
  // The one skill (1 to 3) with an area stick; 0 with none or several.
  int AreaSkill() const;

  // The sticks, previews and casts by each skill's control; a car type
  // overrides what its Part gives it alone.
  // A press: an area's preview to every client through "Rpc_OnReg", a
  // direction skill's through "Rpc_On_Off", a ring skill's ring here only;
  // a cancelled press hides the preview here only.
  void FindTarget(int _skill) override;
  // Binds the aimed skills' sticks; once the ranges are known, the areas'
  // reach and the direction sticks in direction mode.
  void SetDataSkill() override;
  // A release: the turret may turn again; the ring hides unless an area or
  // a ring skill is held.
  void SetClick(bool isClick) override;
  // A cast, then the owner's markers of the skill off.
  void AttackSk(int _skillIndex, bool isClick) override;
  void PlayAttackSkill(std::int16_t skillIndex, bool isClick, bool canSpanwBullet) override;
  void FixedUpdate() override;

  // The aim preview on every client (also called locally to switch markers):
  // the basic attack's ring, a ring skill's ring, a direction skill's preview.
  virtual void Rpc_On_Off(std::int16_t attack, bool setBool);

  bool isAttack1 = false;  // during the 0.5 s of a basic attack

  // The area preview on every client, for a car with one ground area placed
  // with the area marker: the nearest enemy in the area skill's reach is
  // chosen; on the owner the marker goes to it and the ring shows.
  void Rpc_OnReg();
  // The preview of area skill `area` on this client: its nearest enemy in
  // reach; on the owner the marker goes to it and the ring shows.
  void AreaPreview(int area);

  // The horizontal distance from a spawn point to the car's centre.
  float HorizontalOffset(const eng::Transform* spawn) const;

 protected:
  // A target's point on the ground, where an area skill's marker and shot go.
  static eng::Vector3 GroundOf(const eng::GameObject& target) {
    const eng::Vector3 p = target.transform().position();
    return {p.x, 0.05f, p.z};
  }
  // Puts the area marker's point (the pooled "LineReg"'s first child) on the ground there.
  void PlaceMarker(eng::Vector3 ground) {
    eng::GameObject* marker = lineReg.get();
    if (!marker || marker->transform().childCount() == 0) return;
    marker->transform().GetChild(0)->SetPosition(ground);
  }
  // `kind`: the car type's row of the kind table. A car's single area skill
  // (AreaSkill) is placed with the area marker and previewed by the
  // owner-only "Rpc_OnReg" without arguments.
  explicit PlayerShooterCar(std::string_view kind);
  // The turret the shots aim, and the one the previews turn; none by default.
  virtual eng::Transform* AimTurret() const { return nullptr; }
  virtual eng::Transform* PreviewTurret() const { return AimTurret(); }
  // The owner's turret or area marker follows the aimed skill's stick.
  void TurnByStick();
  // A press of a direction skill: its preview to every client, or, cancelled, hidden here.
  void FindDirectionTarget(int skill);
  // The skill's stick is missing or over its cancel zone.
  bool Cancelled(int skill) const;
  // The turrets whose local rotations the aim record carries, in order.
  virtual std::vector<eng::Transform*> AimParts() { return {AimTurret()}; }
  // What the record carries after the rotations: the area's ground point
  // for a car with one ground area.
  virtual void WriteExtra(plat::room::SerializeStream& stream);
  virtual void ReadExtra(plat::room::SerializeStream& stream);
  // The basic attack's shot, inside the 0.5 s attack flag: at the nearest
  // enemy, from skill 0's spawn point.
  virtual void Shooting(int skillIndex);
  // A car's own touch after a shot of skill `index` with that control (its flashes).
  virtual void AfterShot(int /*index*/, std::int32_t /*control*/) {}
  // A straight shot of skill `index` from its spawn point; the ground area at `at`.
  void SpawnStraight(int index);
  void SpawnArea(int index, eng::Vector3 at);
  // An area skill's cast: a tap at its target's ground point (none: its stick
  // is reset and nothing is cast), a release at the marker's point unless blocked.
  void CastArea(int index, bool isClick, bool canSpanwBullet);
  // A dash's physics step on the owner: the body driven forward.
  static constexpr float kDashPace = 1000;  // forward x this x the physics step
  void DashStep();
  // A gun that raises the basic shot: its bonus for its time, then it hides
  // (after `secondsWhenZero` when its time is 0).
  eng::Routine DamageGun(eng::Ref<eng::GameObject> gun, float secondsWhenZero);

  // Sends the preview to every client.
  void SendOnOff(std::int16_t attack);
  // False for a preview that arrives before the car's numbers.
  bool Loaded() const;
  eng::Routine IEShooting(int skillIndex, eng::Transform* turret);
  eng::Routine IEShowRegionShooter();
  // A tap of an aimed skill: turns `turret` to the kept target, else to the
  // nearest within `radius` (0: the basic attack's radius). With none, resets
  // the skill's stick and answers false.
  bool AimTap(int skillIndex, eng::Transform* turret, float radius);
  // Whether an aimed skill's cast goes ahead: a tap needs its target
  // (AimTap), a release needs canSpanwBullet; a blocked release frees the turret.
  bool AimedCastGoes(int skillIndex, bool isClick, bool canSpanwBullet, eng::Transform* turret, float radius);
  // The ring at a skill's scale and the spawn point's height; shown or hidden.
  void ShowRing(eng::Vector3 scale, float height, bool show);
  // Takes the pooled direction line when it is not shown, scaled along z by
  // `range` and turned as `rotation`.
  void InsLineDirection(float height, float range, eng::Quaternion rotation);
  void HideLineDir();
  // Shows an effect object for `seconds`, then hides it.
  eng::Routine ShowFor(eng::Ref<eng::GameObject> effect, float seconds);
  std::optional<CarCombatLink::Stats> StatsOf(const eng::Ref<eng::GameObject>& effect) const;
  // Spawns a pooled projectile from a skill's spawn point with that skill's bonus.
  bool SpawnFrom(int skillIndex, eng::Transform* spawn, const char* nameAnim, float offset);
  // A spawn point's height: over the car (local), or in the world.
  static float SpawnHeight(const eng::Ref<eng::GameObject>& spawn);
  static float WorldHeight(const eng::Ref<eng::GameObject>& spawn);

  // A cancelled area preview: the marker and the ring hidden (and, as the
  // kind says, the aimed skill forgotten).
  virtual void HideAreaPreview();
  // The area marker put back and hidden, and the ring hidden.
  void HideAreaMarker();
  // The preview of a straight skill (1 to 3 but the area's) on every client:
  // the turret turned to the nearest enemy in reach; on the owner, the ring
  // at that skill's spawn point and the direction line at the first straight
  // skill's. Off: both hidden.
  void StraightPreview(std::int16_t type, bool setBool, eng::Transform* turret);

 private:
  void OnOffReceived(std::int16_t attack, bool setBool, const plat::room::MessageInfo& info);
  void OnRegReceived(const plat::room::MessageInfo& info);
  eng::Routine WaitToSetRegion();
  const PlayerCarKind* kind_ = nullptr;
  std::string kindName_;
};

// Registers the weapon components of the car types.
void RegisterCarWeaponComponents();
