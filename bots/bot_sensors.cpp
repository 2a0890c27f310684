// How a bot notices danger and terrain: projectiles flying at it (a sidestep),
// area projectiles to steer around, walls between two points, the nearest
// pickup, healer zones and hiding areas.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string_view>

#include "bots/bot_attacked_manager.hpp"
#include "bots/bot_controller.hpp"
#include "bots/bot_math.hpp"
#include "bots/bot_sensors.hpp"
#include "car/player_controller.hpp"
#include "combat/bullet.hpp"
#include "combat/bullet_name.hpp"
#include "combat/items.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/camera.hpp"
#include "match/manager/restore_player.hpp"
#include "match/match_constants.hpp"
#include "net/netwowk_data.hpp"

namespace {

// Turns overlap queries, one trigger and a few angle tests into steering and visibility changes. A
// projectile reaches the sidestep by two paths: DetectedBullet::OnTriggerEnter stores it and calls
// StartDodgeBullet itself, while DodgeHighBullet stores it and returns a zero vector, on which the
// movement loop makes that call. Both raise hasBullet, which shuts out further trigger hits until
// StartDodgeBullet or IEDodgeBullet lowers it. CatchBodyCollider searches for zones anew on each
// update and compares the find with its isEnter flags to tell entering from leaving.
constexpr std::array<std::string_view, 8> kTriggerIgnores = {
    "Bullet_Fire_car3",   "Bullet_Fire_car2",   "Bullet_Ice_car2",    "Bullet_Ice_car3",
    "Bullet_Rocket_car2", "Bullet_Poison_car3", "Bullet_Poison_car2", "Bullet_Lightning2"};
constexpr float kDodgeFrom = 3;       // projectiles nearer than this come too late to dodge
constexpr float kDodgeRadius = 0.8f;  // the line must pass this near the bot
constexpr float kDangerRadius = 2.5f;

template <std::size_t N>
bool Among(const std::array<std::string_view, N>& names, const std::string& tag) {
  return std::find(names.begin(), names.end(), tag) != names.end();
}

// Without network data the answer is 0, while a bot without a profile reports -1, so in that case
// the two do not pass for team-mates.
int LocalPlayerTeam() {
  const NetwowkData* net = NetwowkData::instance_.get();
  return net ? net->teamID : 0;
}

void EachCamera(const eng::World& world, const std::function<void(eng::Camera&)>& fn) {
  for (eng::Camera* camera : eng::Camera::allCameras(world)) fn(*camera);
}

// Walks depth first and leaves out the root itself, so callers set the root's layer separately.
void EachBelow(eng::Transform& root, const std::function<void(eng::GameObject&)>& fn) {
  for (eng::Transform* child : root.children()) {
    fn(child->gameObject());
    EachBelow(*child, fn);
  }
}

}  // namespace

// Compares the angle between the flight and the line to the point with the angle the radius covers
// at that distance. With radius 0.8 and 4 units to go the limit is atan(0.2), about 11.3 degrees;
// the nearer the point, the wider it gets.
bool BotController::HeadsAt(eng::Vector3 from, eng::Vector3 forward, eng::Vector3 at, float radius) {
  const eng::Vector3 w = botmath::Flat(at - from);
  const float length = w.magnitude();
  // Starting on top of the point leaves no direction to measure and would divide by zero below, so
  // it counts as a hit.
  if (length < 1e-6f) return true;
  return botmath::AngleDeg(w, forward) <= std::atan(radius / length) / botmath::kDegToRad;
}

// ---- Sidestep ------------------------------------------------------------

void BotController::StartDodgeBullet() {
  if (!IsMine()) return;
  const eng::NavMeshAgent* agent = nav.get();
  // Only a bot with a running agent can sidestep. Otherwise the flag is lowered at once, or
  // OnTriggerEnter would go on turning projectiles away.
  if (agent && agent->enabled() && !agent->isStopped())
    StartCoroutine(IEDodgeBullet());
  else
    hasBullet = false;
}

eng::Routine BotController::IEDodgeBullet() {
  isDodge = true;
  co_await eng::WaitSeconds(0.2);
  // Lowering hasBullet here, after the 0.2 seconds, lets the trigger accept the next projectile
  // and ends the pause in MoveLoop.
  hasBullet = false;
  isDodge = false;
  isLeft = isRight = false;
  SetAnim();
}

void BotController::DodgeBullet() {
  const eng::GameObject* shot = bullet.get();
  // The projectile can be gone before the sidestep ends; the dodge then stops without touching the
  // velocity.
  if (!shot) {
    isDodge = false;
    return;
  }
  const float yaw = transform().eulerAngles().y;
  const eng::Vector3 h = botmath::TurnFlat({0, 0, 1}, yaw).normalized();
  const auto a = static_cast<float>(world().random().Range(50, 100));
  const eng::Vector3 f = shot->transform().forward().normalized();
  const eng::Vector3 r = botmath::TurnFlat(f, a);
  const eng::Vector3 l = botmath::TurnFlat(f, -a);
  // Of the two directions the one closer to the bot's heading wins, left on a tie. With flight at
  // 0, heading at 30 and a = 60, the right is 30 degrees off and the left 90, so it goes right.
  const bool left = botmath::AngleDeg(l, h) <= botmath::AngleDeg(r, h);
  const eng::Vector3 chosen = left ? l : r;
  isLeft = left;
  isRight = !left;
  SetAnim();
  // A zero vector gives LookRotation no direction. Slerp by 0.1 covers a tenth of the remaining
  // turn on each call, so the car swings round gradually.
  if (chosen.sqrMagnitude() > 1e-8f) {
    eng::Transform& t = transform();
    t.SetLocalRotation(eng::Quaternion::Slerp(t.localRotation(), eng::Quaternion::LookRotation(chosen), 0.1f));
  }
  SetVelocity(chosen, speedUpSkill ? 8 : 4);
}

// The result has three meanings for MoveLoop: the unchanged forward means carry on, a zero vector
// means bullet is set for a sidestep, and anything else is a free direction to take.
eng::Vector3 BotController::DodgeHighBullet() {
  const eng::Vector3 forward = transform().forward();
  const eng::Vector3 here = transform().position();
  const int team = TeamID();
  std::vector<eng::Vector3> dangers;
  const Bullet* high = nullptr;
  // Without a team nothing is collected, so the result is the plain forward.
  if (team != -1) {
    for (eng::Collider* c : eng::Physics().OverlapSphere(here, 3.5f)) {
      const Bullet* shot = c->gameObject().GetComponent<Bullet>();
      if (!shot || shot->owner.get() == &gameObject() || shot->teamID == team) continue;
      const std::string& tag = c->gameObject().tag();
      const eng::Vector3 at = c->gameObject().transform().position();
      // Falling projectiles count where they are, Bullet_Fire3 at a point 2.8 units ahead of it.
      // Of the sidestep kinds just the first one found is kept, since bullet holds a single
      // projectile.
      if (Among(BulletName::ListFallBulletNames, tag))
        dangers.push_back(at);
      else if (tag == BulletName::Bullet_Fire3)
        dangers.push_back(at + c->gameObject().transform().forward() * 2.8f);
      else if (!high && (tag == BulletName::Bullet_Ice3 || tag == BulletName::Bullet_Poison3))
        high = shot;
    }
  }
  if (high) {
    const eng::Vector3 from = high->transform().position();
    // The sidestep takes precedence over the danger points, but needs a flat distance of at least
    // 1 and a course passing close to the bot.
    if (botmath::Flat(here - from).magnitude() >= 1 && HeadsAt(from, high->transform().forward(), here, kDodgeRadius)) {
      hasBullet = true;
      bullet = &high->gameObject();
      return {};
    }
  }
  if (dangers.empty()) return forward;
  // Turn away step by step until a direction passes every danger point;
  // surrounded on every side, the bot keeps its forward.
  eng::Vector3 d = forward;
  // The turns add up: k = 0 turns by nothing, and with equal signs the next ones reach 10, 30 and
  // 60 degrees from forward. The direction made by the last step has not been tested inside the
  // loop, hence the check in the return.
  for (int k = 0; k < kSearchSteps; ++k) {
    if (!CheckDirection(dangers, d)) return d;
    const float step = static_cast<float>(k) * 10;
    d = botmath::TurnFlat(d, world().random().Range(0, 2) == 0 ? step : -step);
  }
  return CheckDirection(dangers, d) ? forward : d;
}

// True means blocked. Each point shuts out a cone that just touches a circle of kDangerRadius
// around it: at 5 units that is asin(0.5), 30 degrees to either side.
bool BotController::CheckDirection(const std::vector<eng::Vector3>& points, eng::Vector3 direction) const {
  const eng::Vector3 here = transform().position();
  for (const eng::Vector3& p : points) {
    const eng::Vector3 v = botmath::Flat(p - here);
    const float length = v.magnitude();
    // Inside the circle asin would get a ratio above 1, and no heading could avoid the point, so
    // it does not block one.
    if (length <= kDangerRadius) continue;
    if (botmath::AngleDeg(v, direction) <= std::asin(kDangerRadius / length) / botmath::kDegToRad) return true;
  }
  return false;
}

bool BotController::HasObstacle(eng::Vector3 from, eng::Vector3 to) const {
  const eng::Vector3 line{to.x - from.x, 0, to.z - from.z};
  const float length = line.magnitude();
  // Such a short way counts as free, which also keeps the division by length below valid.
  if (length < 1e-4f) return false;
  eng::RaycastHit hit;
  // The ray runs at height 0.3 whatever the heights of the two points, and trigger volumes such as
  // zones do not stop it.
  if (!eng::Physics().Raycast({from.x, 0.3f, from.z}, line / length, hit, length, eng::kDefaultRaycastLayers,
                              eng::QueryTriggers::Ignore))
    return false;
  // Cars are targets, not walls.
  const eng::Transform* touched = hit.transform();
  return !(touched && touched->gameObject().GetComponentInParent<HealthManager>());
}

eng::GameObject* BotController::GetNearItem() const {
  const eng::Vector3 here = transform().position();
  eng::GameObject* best = nullptr;
  // This is a squared distance, so an item whose collider reaches into the sphere of 8 still has
  // to have its position within 10 units. With none found the result is null.
  float bound = 100;
  for (eng::Collider* c : eng::Physics().OverlapSphere(here, 8)) {
    eng::GameObject& o = c->gameObject();
    if (!Among(TagName::ListItems, o.tag())) continue;
    const float d = (o.transform().position() - here).sqrMagnitude();
    if (d < bound) {
      bound = d;
      best = &o;
    }
  }
  return best;
}

// ---- The projectile trigger ---------------------------------------------

void DetectedBullet::Start() { botController = gameObject().GetComponentInParent<BotController>(); }

bool DetectedBullet::CheckBulletTarget(const Bullet& shot, float radius) const {
  return BotController::HeadsAt(shot.transform().position(), shot.transform().forward(), transform().position(),
                                radius);
}

void DetectedBullet::OnTriggerEnter(eng::Collider& other) {
  BotController* bot = botController.get();
  // hasBullet is part of the gate so that a projectile being dodged is not replaced by the next
  // one.
  if (!bot || !bot->profile || !bot->profile->isReady || !bot->profile->profileAI.isDodge || bot->hasBullet) return;
  const Bullet* shot = other.gameObject().GetComponent<Bullet>();
  if (!shot || shot->owner.get() == &bot->gameObject()) return;
  const int team = bot->profile->Bot.teamID;
  // With team -1 there is no team to compare, so projectiles of other owners are considered
  // whatever their team.
  if (team != -1 && shot->teamID == team) return;
  if (Among(kTriggerIgnores, other.gameObject().tag())) return;
  const float distance = eng::Vector3::Distance(bot->transform().position(), shot->transform().position());
  if (distance > kDodgeFrom && CheckBulletTarget(*shot, kDodgeRadius)) {
    // Both fields must be set before the call: StartDodgeBullet may lower hasBullet again at once,
    // and raising it afterwards would leave it up.
    bot->hasBullet = true;
    bot->bullet = &other.gameObject();
    bot->StartDodgeBullet();
  }
}

// ---- Healer zones and hiding areas --------------------------------------

void CatchBodyCollider::Start() {
  botHealth = gameObject().GetComponentInParent<BotAttackedManager>();
  profile = gameObject().GetComponentInParent<ProfileBotController>();
  botCtrl = gameObject().GetComponentInParent<BotController>();
}

int CatchBodyCollider::TeamID() const { return profile ? profile->Bot.teamID : -1; }

bool CatchBodyCollider::OwnTeamHere() const { return TeamID() == LocalPlayerTeam(); }

void CatchBodyCollider::Update() {
  if (!profile || !profile->isReady || !botCtrl) return;
  // These two describe the current update alone; isEnterHealer and isEnterHiden remember the
  // earlier ones. Repair therefore starts once per visit instead of on each update inside the
  // zone.
  isHealer = isHiden = false;
  for (eng::Collider* c : eng::Physics().OverlapSphere(transform().position(), 1)) {
    eng::GameObject& zone = c->gameObject();
    if (zone.CompareTag("Healer")) {
      const auto* marker = zone.GetComponent<RepairController>();
      if (marker && marker->teamID == TeamID() && botHealth) {
        isHealer = true;
        if (!isEnterHealer) {
          isEnterHealer = true;
          botHealth->Repair();
        }
      }
    } else if (zone.CompareTag("Hiden")) {
      isEnterHiden = isHiden = true;
      // Once this object carries the area's layer, later updates skip the entry work.
      if (PlayerController::ConvertTagToLayer(zone.layer()) != gameObject().layer()) EnterHidenAread(zone);
    }
  }
  // Runs after the whole search, because a zone counts as left only when none of the colliders was
  // a matching one.
  if (!isHealer && isEnterHealer) {
    isEnterHealer = false;
    if (botHealth) botHealth->ExitRepair();
  }
  if (!isHiden && isEnterHiden) {
    isEnterHiden = false;
    ExitHidenAread();
  }
}

void CatchBodyCollider::EnterHidenAread(const eng::GameObject& zone) {
  const int layer = PlayerController::ConvertTagToLayer(zone.layer());
  if (layer <= 0 || !botCtrl) return;
  eng::GameObject& car = botCtrl->gameObject();
  car.SetLayer(layer);
  // Children tagged Bot keep their layer, here and on the way out.
  EachBelow(car.transform(), [&](eng::GameObject& part) {
    if (!part.CompareTag("Bot")) part.SetLayer(layer);
  });
  if (RestorePlayer* arena = RestorePlayer::Instance.get()) arena->PushOrRemoveHideArea(TeamID(), layer, true);
  // Kept for the exit, which must take the same layer out of the arena's list and the cameras.
  enteredLayer_ = layer;
  if (OwnTeamHere()) EachCamera(world(), [&](eng::Camera& camera) { camera.AddLayer(layer); });
}

void CatchBodyCollider::ExitHidenAread() {
  if (!botCtrl) return;
  // Has to be read before the car is relabelled below, since the fallback is this object's present
  // layer.
  const int layer = enteredLayer_ > 0 ? enteredLayer_ : gameObject().layer();
  enteredLayer_ = 0;
  if (RestorePlayer* arena = RestorePlayer::Instance.get()) arena->PushOrRemoveHideArea(TeamID(), layer, false);
  if (OwnTeamHere()) EachCamera(world(), [&](eng::Camera& camera) { camera.RemoveLayer(layer); });
  const eng::Layers& layers = world().layers();
  // An unknown layer name must not end up as a negative layer, so it falls back to 0.
  const int playerLayer = std::max(0, layers.NameToLayer("Player"));
  const int miniMap = std::max(0, layers.NameToLayer("tagetMiniMap"));
  eng::GameObject& car = botCtrl->gameObject();
  car.SetLayer(playerLayer);
  EachBelow(car.transform(), [&](eng::GameObject& part) {
    if (part.CompareTag("Bot")) return;
    if (part.CompareTag("Player"))
      part.SetLayer(playerLayer);
    else if (part.name() == "tagetMiniMap")
      part.SetLayer(miniMap);
    else
      part.SetLayer(0);
  });
  // Team-mates still hiding stay visible to the own team.
  const int team = LocalPlayerTeam();
  // Comes after RemoveLayer above: a team-mate in the same area needs that layer back on the
  // cameras.
  for (eng::GameObject* other : world().FindGameObjectsWithTag("Player")) {
    const auto* mate = other->GetComponent<ProfileBotController>();
    const auto* driver = other->GetComponent<PlayerController>();
    // An object with neither component gets -2, which differs from a local team of 0 or -1.
    const int otherTeam = mate ? mate->Bot.teamID : (driver ? driver->profile.teamID : -2);
    if (otherTeam != team) continue;
    EachCamera(world(), [&](eng::Camera& camera) { camera.AddLayer(other->layer()); });
  }
}
