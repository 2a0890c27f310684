/*
 * Previews, aims and casts a player car's skills by the control each one has: button, direction
 * stick or area stick. FindTarget starts a preview, which pre-aims on every client but draws on
 * the owner's alone; SetClick and TurnByStick hand the turret to the sticks; AttackSk sends the
 * attack and hides the preview, and PlayAttackSkill makes the cast. These steps share targerObj
 * (the preview's target, reused by a tap), skillIndex (the aimed skill) and canRotate (whether
 * sticks may turn anything). What differs between cars comes from the kind's table row or from
 * overrides.
 */
#include "car/weapons/cars/player_shooter_car.hpp"

#include <cmath>
#include <string>

#include "car/driving/car_constants.hpp"
#include "car/profile_player.hpp"
#include "car/weapons/line_markers.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "match/object_pooler.hpp"
#include "platform/room/network_view.hpp"

// An unknown name falls back to a default row with four buttons, so kind_ is never null and the
// other methods read it unchecked. The row is static because the pointer outlives the constructor.
PlayerShooterCar::PlayerShooterCar(std::string_view kind) : kind_(player_kinds::Named(kind)), kindName_(kind) {
  static const PlayerCarKind kNone{};
  if (!kind_) {
    eng::Log::Warning("weapons: no car kind \"" + kindName_ + "\"");
    kind_ = &kNone;
  }
}

// Call this before Awake, which copies the row's controls into an empty lstskillType and decides
// whether "Rpc_OnReg" is registered. A change from Ice to IceFrost after that would leave skill 3
// an area skill, since the list wins over the row.
bool PlayerShooterCar::SetKind(std::string_view name) {
  const PlayerCarKind* k = player_kinds::Named(name);
  if (!k) {
    eng::Log::Warning("weapons: no car kind \"" + std::string(name) + "\"; " + gameObject().name() + " stays " +
                      kindName_);
    return false;
  }
  kind_ = k;
  kindName_ = name;
  return true;
}

// The template's list wins entry by entry: with a list of {1, 3}, indexes 0 and 1 come from it and
// 2 and 3 from the kind's row. An index that is no skill gives 0, which equals no control.
std::int32_t PlayerShooterCar::SkillTypeOf(int index) const {
  if (!IsSkill(index)) return 0;
  const auto i = static_cast<std::size_t>(index);
  return i < lstskillType.size() ? lstskillType[i] : kind_->skillTypes[i];
}

// The one area skill, or 0 when there is none or more than one. Poison {B, A, D, D} gives 1 and
// Ice {B, D, D, A} gives 3, but Panther {B, A, D, A} gives 0, so the shared marker code stays out
// of its way.
int PlayerShooterCar::AreaSkill() const {
  int area = 0;
  for (int skill = 1; skill <= 3; ++skill)
    if (SkillTypeOf(skill) == PlayerCarKind::Area) {
      if (area != 0) return 0;  // several areas: the car places them itself
      area = skill;
    }
  return area;
}

void PlayerShooterCar::Awake() {
  PlayerShooterManager::Awake();
  // The HUD shows the sticks of the controls the car fires.
  if (lstskillType.empty()) lstskillType.assign(kind_->skillTypes.begin(), kind_->skillTypes.end());
  plat::room::NetworkView* view = View();
  view->RegisterRpc("Rpc_On_Off", &PlayerShooterCar::OnOffReceived, this);
  // FindTarget sends this call under the same AreaSkill test, so the control lists must agree on
  // all clients for it to find a handler.
  if (AreaSkill() != 0) view->RegisterRpc("Rpc_OnReg", &PlayerShooterCar::OnRegReceived, this);
  view->Observe(this);
}

void PlayerShooterCar::OnRegReceived(const plat::room::MessageInfo& info) {
  // The controller is looked up on each call, so the check follows the car if its control passes
  // to another player. A call without a sender is refused too.
  if (!info.sender || info.sender->actorNumber != View()->controllerActor()) {
    eng::Log::Warning("weapons: \"Rpc_OnReg\" on " + gameObject().name() + " not from its owner; ignored");
    return;
  }
  Rpc_OnReg();
}

void PlayerShooterCar::OnOffReceived(std::int16_t attack, bool setBool, const plat::room::MessageInfo& info) {
  // A preview turns the car's turret on every client: only its owner sends one.
  const int controller = View()->controllerActor();
  if (!info.sender || info.sender->actorNumber != controller) {
    eng::Log::Warning("weapons: \"Rpc_On_Off\" on " + gameObject().name() + " not from its owner; ignored");
    return;
  }
  Rpc_On_Off(attack, setBool);
}

// Only showing is sent. Hiding is a local call of Rpc_On_Off, because the other copies draw no
// ring or line that would need it.
void PlayerShooterCar::SendOnOff(std::int16_t attack) {
  View()->RPC("Rpc_On_Off", plat::room::RpcTarget::All, attack, true);
}

bool PlayerShooterCar::Loaded() const {
  const ProfilePlayer* p = profile.get();
  return p && p->isCarInfoplayer;
}

void PlayerShooterCar::AttackSkill(std::int16_t index, bool isClick) {
  PlayerShooterManager::AttackSkill(index, isClick);
  if (index == 0 && isMine) StartCoroutine(IEShowRegionShooter());
}

// The ring of the basic attack flashes for a tenth of a second on the owner's screen. These are
// direct calls, not network ones, and they reach a car's own override of Rpc_On_Off.
eng::Routine PlayerShooterCar::IEShowRegionShooter() {
  Rpc_On_Off(0, true);
  co_await eng::WaitSeconds(0.1);
  Rpc_On_Off(0, false);
}

void PlayerShooterCar::Rpc_PlaySound(int id) {
  // Casts pass their skill index plus 1, so skills 0 to 3 use ids 1 to 4.
  if (id < 0 || id > 4) return;
  CarSoundLink::Get().Play(kind_->family, id, transform());
}

void PlayerShooterCar::OnSerializeView(plat::room::SerializeStream& stream, const plat::room::MessageInfo&) {
  // Writer and reader walk this list in step, so AimParts must give the same number of parts in
  // the same order on every client, with null for an absent one.
  const std::vector<eng::Transform*> parts = AimParts();
  if (stream.IsWriting()) {
    // An absent part still sends a rotation to keep the record's length. Local rotations are sent,
    // so the car body's own turning is not applied twice.
    for (eng::Transform* t : parts) stream.SendNext(t ? t->localRotation() : eng::Quaternion::identity());
    WriteExtra(stream);
    return;
  }
  try {
    for (eng::Transform* t : parts) {
      // Taken off the stream even when the part is absent, or each later value would land on the
      // wrong part.
      const auto rotation = stream.ReceiveNext<eng::Quaternion>();
      if (t) t->SetLocalRotation(rotation);
    }
    ReadExtra(stream);
  } catch (const plat::room::StreamTypeError& e) {
    eng::Log::Warning(std::string("weapons: aim record of ") + gameObject().name() + " dropped: " + e.what());
  }
}

// The car's centre is lifted to the spawn point's height first, so just the horizontal distance
// counts: a spawn at (3, 2, 4) on a car at (0, 0, 0) gives 5, whatever the 2 is.
float PlayerShooterCar::HorizontalOffset(const eng::Transform* spawn) const {
  if (!spawn) return 0;
  const eng::Vector3 s = spawn->position();
  const eng::Vector3 c = transform().position();
  return eng::Vector3::Distance(s, {c.x, s.y, c.z});
}

// The height within the parent, which fits ShowRing, as that sets a local position; WorldHeight
// gives the height in the scene.
float PlayerShooterCar::SpawnHeight(const eng::Ref<eng::GameObject>& spawn) {
  return spawn ? spawn->transform().localPosition().y : 0;
}

float PlayerShooterCar::WorldHeight(const eng::Ref<eng::GameObject>& spawn) {
  return spawn ? spawn->transform().position().y : 0;
}

// isAttack1 must be set before Shooting, which hands it to the target search, and it stays set for
// half a second after the shot. The turret's rotation is saved before the shot can turn it.
eng::Routine PlayerShooterCar::IEShooting(int index, eng::Transform* turret) {
  isAttack1 = true;
  if (turret) rotationTurret = turret->rotation();
  timer = 1;
  Shooting(index);
  co_await eng::WaitSeconds(0.5);
  isAttack1 = false;
}

// A tap has to find a target. A released stick goes by canSpanwBullet; when that is false no cast
// follows to free the turret, so it is freed here.
bool PlayerShooterCar::AimedCastGoes(int index, bool isClick, bool canSpanwBullet, eng::Transform* turret,
                                     float radius) {
  if (isClick) return AimTap(index, turret, radius);
  if (!canSpanwBullet) canRotate = true;
  return canSpanwBullet;
}

bool PlayerShooterCar::AimTap(int index, eng::Transform* turret, float radius) {
  if (eng::GameObject* kept = targerObj.get(); kept && turret) {
    const eng::Vector3 at = kept->transform().position();
    // The target's height is replaced by the turret's own, so the turret turns level instead of
    // tipping up or down.
    turret->LookAt({at.x, turret->position().y, at.z});
  } else {
    HdleShooting(true, turret, false, targerObj, radius);
  }
  if (!targerObj) {
    // Without a target the cast is dropped and the stick put back.
    if (Joystick_GunRotate_direction* stick = JoystickOf(index)) stick->resetStatusJoystick();
    return false;
  }
  if (eng::GameObject* line = lineDir.get(); line && turret) line->transform().SetRotation(turret->rotation());
  return true;
}

// Scale and height matter only when showing, which is why callers hide the ring with {} and 0.
void PlayerShooterCar::ShowRing(eng::Vector3 scale, float height, bool show) {
  eng::GameObject* ring = regionSellect.get();
  if (!ring) return;
  if (show) {
    ring->transform().SetLocalScale(scale);
    ring->transform().SetLocalPosition({0, height, 0});
  }
  ring->SetActive(show);
}

void PlayerShooterCar::InsLineDirection(float height, float range, eng::Quaternion rotation) {
  // A line already on screen is kept as it is, so repeated previews take no further lines from the
  // pool; a new height, range or rotation needs HideLineDir first.
  if (eng::GameObject* shown = lineDir.get(); shown && shown->activeSelf()) return;
  ObjectPooler* pool = ObjectPooler::sharedInstance.get();
  if (!pool) return;
  eng::GameObject* line = pool->GetPooledObject("LineDirection", nullptr);
  if (!line) return;
  lineDir = line;
  if (auto* dir = line->GetComponent<LineDir>()) {
    dir->owner = &gameObject();
    dir->height = height;
  }
  const eng::Vector3 s = SkillControl::originalScale;
  // The length is computed from the original scale, not the current one, so a reused pool line
  // does not grow: with a z of 1 and a range of 8 it is 8 each time.
  line->transform().SetLocalScale({s.x, s.y, s.z * range});
  line->transform().SetRotation(rotation);
  line->SetActive(true);
}

void PlayerShooterCar::HideLineDir() {
  if (eng::GameObject* line = lineDir.get()) line->SetActive(false);
}

// The reference is taken by value, so it lives in the routine across the wait, and it is resolved
// again afterwards because the effect may be gone by then.
eng::Routine PlayerShooterCar::ShowFor(eng::Ref<eng::GameObject> effect, float seconds) {
  if (eng::GameObject* e = effect.get()) e->SetActive(true);
  co_await eng::WaitSeconds(seconds);
  if (eng::GameObject* e = effect.get()) e->SetActive(false);
}

std::optional<CarCombatLink::Stats> PlayerShooterCar::StatsOf(const eng::Ref<eng::GameObject>& effect) const {
  const eng::GameObject* e = effect.get();
  return e ? CarCombatLink::Get().StatsOf(*e) : std::nullopt;
}

bool PlayerShooterCar::SpawnFrom(int index, eng::Transform* spawn, const char* nameAnim, float offset) {
  if (!spawn) return false;
  return SpawnBullet(nullptr, animPlayer.get(), nameAnim, BulletNameOf(index), spawn->position(), spawn->rotation(),
                     PercentDameOf(index), offset, 0, Rote);
}

// ---- the sticks and previews by control ---------------------------------------

void PlayerShooterCar::SetDataSkill() {
  // The car holds the sticks of its aimed skills.
  Joystick_GunRotate_direction* given[] = {joySkill01(), joySkill02(), joySkill03()};
  eng::Ref<Joystick_GunRotate_direction>* own[] = {&joySkill1, &joySkill2, &joySkill3};
  // Button skills get no stick here. A Fire car {B, D, B, D} takes those of skills 1 and 3, stored
  // at positions 0 and 2.
  for (int skill = 1; skill <= 3; ++skill)
    if (SkillTypeOf(skill) != PlayerCarKind::Button) *own[skill - 1] = given[skill - 1];
  StartCoroutine(WaitToSetRegion());
}

eng::Routine PlayerShooterCar::WaitToSetRegion() {
  // The reaches below are computed from the skill ranges, so they have to wait until those are
  // ready.
  co_await eng::WaitUntil([this] { return isAllReadyRange; });
  float* reach[] = {&rangeRegion1, &rangeRegion2, &rangeRegion3};
  for (int skill = 1; skill <= 3; ++skill) {
    const std::int32_t control = SkillTypeOf(skill);
    // This covers each area skill, also on a car with two of them, where AreaSkill gives 0.
    if (control == PlayerCarKind::Area) *reach[skill - 1] = RangeOf(skill) * kDistanceUnit;
    if (control == PlayerCarKind::Direction)
      if (Joystick_GunRotate_direction* stick = JoystickOf(skill)) stick->SetDirection();
  }
}

// A skill without a stick counts as cancelled, so it never starts a preview.
bool PlayerShooterCar::Cancelled(int skill) const {
  const Joystick_GunRotate_direction* stick = JoystickOf(skill);
  return !stick || stick->numberPointer == 4;
}

void PlayerShooterCar::FindTarget(int skill) {
  if (skill < 1 || skill > 3 || skill == kind_->previewless) return;
  const bool cancelled = Cancelled(skill);
  // Tested before the control, because Health's and Crane's ring skill is listed as a direction
  // skill and would otherwise be sent to everyone.
  if (skill == kind_->ringSkill) {
    Rpc_On_Off(static_cast<std::int16_t>(skill), !cancelled);  // the owner's ring alone: nothing is sent
    return;
  }
  const std::int32_t control = SkillTypeOf(skill);
  if (control == PlayerCarKind::Area && skill == AreaSkill()) {
    // Starting a preview locks the turret on the pre-aimed target; SetClick(false) or the cast
    // unlocks it.
    canRotate = cancelled;
    if (cancelled)
      HideAreaPreview();
    else
      View()->RPC("Rpc_OnReg", plat::room::RpcTarget::All);
    return;
  }
  if (control == PlayerCarKind::Direction) FindDirectionTarget(skill);
}

void PlayerShooterCar::FindDirectionTarget(int skill) {
  const bool cancelled = Cancelled(skill);
  canRotate = cancelled;
  if (cancelled)
    Rpc_On_Off(static_cast<std::int16_t>(skill), false);
  else
    SendOnOff(static_cast<std::int16_t>(skill));
}

void PlayerShooterCar::Rpc_OnReg() {
  if (const int area = AreaSkill(); Loaded() && area != 0) AreaPreview(area);
}

// Each copy searches for a target and keeps it for a tap cast; the marker and ring are the
// owner's. With no target the marker stays where InsLineReg leaves it.
void PlayerShooterCar::AreaPreview(int area) {
  targerObj = {};
  skillIndex = area;
  HdleShooting(false, nullptr, false, targerObj, RangeOf(area) * kDistanceUnit);
  if (!isMine) return;
  InsLineReg(area);
  if (eng::GameObject* target = targerObj.get()) PlaceMarker(GroundOf(*target));
  ShowRing(ScaleRegionOf(area), SkillControl::originalPositionSphere.y, true);
}

void PlayerShooterCar::HideAreaMarker() {
  if (eng::GameObject* marker = lineReg.get()) {
    marker->SetActive(false);
    // The marker's first child goes back to the centre, slightly raised, so the next preview does
    // not start from the last dragged spot.
    if (marker->transform().childCount() > 0) marker->transform().GetChild(0)->SetLocalPosition({0, 0.05f, 0});
  }
  ShowRing({}, 0, false);
}

void PlayerShooterCar::StraightPreview(std::int16_t type, bool setBool, eng::Transform* turret) {
  const int area = AreaSkill();
  if (type < 1 || type > 3 || type == area) return;
  skillIndex = type;
  if (!setBool) {
    HideLineDir();
    ShowRing({}, 0, false);
    return;
  }
  targerObj = {};
  HdleShooting(true, turret, false, targerObj, RangeOf(type) * kDistanceUnit);
  if (!isMine) return;
  const eng::Ref<eng::GameObject>* spawns[] = {&positionSpawnSkill1, &positionSpawnSkill2, &positionSpawnSkill3};
  // The first skill that can be a straight one: Poison's area is skill 1, so its line takes the
  // height of skill 2's spawn point, while Ice with its area on skill 3 takes skill 1's.
  const int firstStraight = area == 1 ? 2 : 1;
  const int line = kind_->lineSpawn >= 0 ? kind_->lineSpawn : firstStraight;
  ShowRing(ScaleRegionOf(type), SpawnHeight(*spawns[type - 1]), true);
  // Line spawn 0 means the basic attack's spawn point, as for Fire; the array starts at skill 1,
  // hence the minus 1.
  const float lineHeight = line == 0 ? SpawnHeight(positionSpawnSkill0) : SpawnHeight(*spawns[line - 1]);
  InsLineDirection(lineHeight, RangeOf(type), turret ? turret->rotation() : eng::Quaternion::identity());
}

void PlayerShooterCar::SetClick(bool isClick) {
  if (isClick) return;
  canRotate = true;
  // An area's ring, and a ring skill's, stay while their stick is dragged.
  const int area = AreaSkill(), ring = kind_->ringSkill;
  if ((area != 0 && skillIndex == area) || (ring != 0 && skillIndex == ring)) return;
  ShowRing({}, 0, false);
}

void PlayerShooterCar::HideAreaPreview() {
  // With the aimed skill forgotten, TurnByStick falls back to the kind's idle stick. Kinds that
  // clear ringForgetsSkill, such as Poison, keep the aimed skill.
  if (kind_->ringForgetsSkill) skillIndex = 0;
  HideAreaMarker();
}

// ---- the casts by control -----------------------------------------------------

void PlayerShooterCar::WriteExtra(plat::room::SerializeStream& stream) {
  // ReadExtra must use the same test, or the reader would expect a point that was never written.
  if (AreaSkill() != 0) stream.SendNext(blSpawnPos2);
}

void PlayerShooterCar::ReadExtra(plat::room::SerializeStream& stream) {
  if (AreaSkill() != 0) blSpawnPos2 = stream.ReceiveNext<eng::Vector3>();
}

void PlayerShooterCar::Rpc_On_Off(std::int16_t type, bool setBool) {
  if (!Loaded()) return;
  if (type == 0) {
    if (kind_->ringForgetsSkill) skillIndex = 0;
    ShowRing(scaleRegionSkill0, SpawnHeight(positionSpawnSkill0), setBool);
    return;
  }
  if (type == kind_->ringSkill) {
    skillIndex = type;
    ShowRing(ScaleRegionOf(type), SkillControl::originalPositionSphere.y, setBool);
    return;
  }
  // Area skills stop here as well; their preview comes through Rpc_OnReg.
  if (type == kind_->previewless || SkillTypeOf(type) != PlayerCarKind::Direction) return;
  StraightPreview(type, setBool, PreviewTurret());
}

void PlayerShooterCar::AttackSk(int index, bool isClick) {
  if (!IsSkill(index)) return;
  AttackSkill(static_cast<std::int16_t>(index), isClick);
  // The basic attack's ring is hidden by its own routine, and a previewless skill has nothing to
  // hide.
  if (index == 0 || index == kind_->previewless) return;
  if (index == AreaSkill())
    HideAreaPreview();
  else if (SkillTypeOf(index) == PlayerCarKind::Direction)
    Rpc_On_Off(static_cast<std::int16_t>(index), false);
}

void PlayerShooterCar::FixedUpdate() {
  if (isMine) TurnByStick();
}

void PlayerShooterCar::TurnByStick() {
  if (!canRotate) return;
  const int area = AreaSkill();
  if (area != 0 && kind_->markerAlwaysFollows) RotateTurret_Re(area, JoystickOf(area));
  // Health names stick 3 here, so that stick turns its turret whatever skill is aimed and the rest
  // is skipped.
  if (kind_->turretStick != 0) {
    RotateTurret(AimTurret(), JoystickOf(kind_->turretStick));
    return;
  }
  // With nothing aimed, Fire's idle stick 1 turns the turret; a kind with idle stick 0 leaves it
  // still.
  const int aimed = skillIndex == 0 ? kind_->idleStick : skillIndex;
  if (aimed < 1 || aimed > 3 || aimed == kind_->previewless || aimed == kind_->ringSkill) return;
  if (aimed == area) {
    if (!kind_->markerAlwaysFollows) RotateTurret_Re(area, JoystickOf(area));
  } else if (SkillTypeOf(aimed) == PlayerCarKind::Direction) {
    RotateTurret(AimTurret(), JoystickOf(aimed));
  }
}

// Casts the basic attack, direction skills and a lone area skill. Other buttons, and areas on a
// car with several, do nothing here and need an override.
void PlayerShooterCar::PlayAttackSkill(std::int16_t index, bool isClick, bool canSpanwBullet) {
  if (index == 0) {
    Rpc_PlaySound(1);
    StartCoroutine(IEShooting(0, AimTurret()));
    return;
  }
  if (!IsSkill(index)) return;
  const std::int32_t control = SkillTypeOf(index);
  if (control == PlayerCarKind::Direction) {
    if (!AimedCastGoes(index, isClick, canSpanwBullet, AimTurret(), RangeOf(index) * kDistanceUnit)) return;
    SpawnStraight(index);
    canRotate = true;
  } else if (control == PlayerCarKind::Area && index == AreaSkill()) {
    CastArea(index, isClick, canSpanwBullet);
  }
}

void PlayerShooterCar::CastArea(int index, bool isClick, bool canSpanwBullet) {
  if (isClick) {
    // A target found by the preview is kept, so the tap lands on what the player was shown; a new
    // search is made only without one.
    if (!targerObj) HdleShooting(false, nullptr, false, targerObj, RangeOf(index) * kDistanceUnit);
    eng::GameObject* target = targerObj.get();
    if (!target) {
      if (Joystick_GunRotate_direction* stick = JoystickOf(index)) stick->resetStatusJoystick();
      return;
    }
    PlaceMarker(GroundOf(*target));
    SpawnArea(index, GroundOf(*target));
  } else if (canSpanwBullet) {
    // On a copy the point is the one of the owner's last aim record.
    SpawnArea(index, blSpawnPos2);
  }
  canRotate = true;
}

void PlayerShooterCar::DashStep() {
  if (eng::Rigidbody* body = rid.get())
    body->SetVelocity(transform().forward() * kDashPace * world().clock().fixedDeltaTime);
}

// A time of 0 also stands for a gun without stats; either way it shows for secondsWhenZero, 3
// seconds on the Acher car. The damage buff is given only when there are stats.
eng::Routine PlayerShooterCar::DamageGun(eng::Ref<eng::GameObject> gun, float secondsWhenZero) {
  float t = 0;
  if (const auto stats = StatsOf(gun)) {
    t = stats->active_timeSkill;
    BuffDamage(stats->dame_increase, t, 0, true);
  }
  co_await eng::WaitSeconds(t == 0 ? secondsWhenZero : t);
  if (eng::GameObject* g = gun.get()) g->SetActive(false);
}

void PlayerShooterCar::Shooting(int index) {
  targerObj = {};
  // Aiming comes before the spawn point is read, so the bullet gets its place and rotation after
  // the turret has turned.
  HdleShooting(isAttack1, AimTurret(), false, targerObj, 0);
  eng::Transform* spawn = SpawnPointOf(0);
  offset0 = HorizontalOffset(spawn);
  SpawnFrom(index, spawn, std::string(kind_->anims[0]).c_str(), offset0);
  AfterShot(0, SkillTypeOf(0));
  // Poison clears basicFreesTurret, so a basic shot there leaves the lock as it was.
  if (kind_->basicFreesTurret) canRotate = true;
}

void PlayerShooterCar::SpawnStraight(int index) {
  Rpc_PlaySound(index + 1);
  // Copied into a string because a string_view need not end in a zero, which c_str() provides; the
  // local keeps it alive until SpawnFrom returns.
  const std::string anim(kind_->anims[static_cast<std::size_t>(index)]);
  if (kind_->straightPlaysAnim)
    if (eng::Animator* a = animPlayer.get(); a && !anim.empty()) a->Play(anim);
  eng::Transform* spawn = SpawnPointOf(index);
  const float offset = HorizontalOffset(spawn);
  switch (index) {
    case 1: offset1 = offset; break;
    case 2: offset2 = offset; break;
    case 3: offset3 = offset; break;
    default: break;
  }
  SpawnFrom(index, spawn, anim.c_str(), offset);
  AfterShot(index, PlayerCarKind::Direction);
}

// The bullet appears at the given ground point, not at a spawn point on the car, so it gets no
// rotation and an offset of 0.
void PlayerShooterCar::SpawnArea(int index, eng::Vector3 at) {
  Rpc_PlaySound(index + 1);
  SpawnBullet(nullptr, animPlayer.get(), std::string(kind_->anims[static_cast<std::size_t>(index)]),
              BulletNameOf(index), at, eng::Quaternion::identity(), PercentDameOf(index), 0, 0, None);
  AfterShot(index, PlayerCarKind::Area);
}
