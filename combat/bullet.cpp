/*
 * Loads the numbers of one skill into a projectile, flies it over a computed distance and reports
 * what it touches. On activation the numbers are loaded if they are not there yet, damage and
 * range are rebuilt from stored originals, and a coroutine is started that ends the shot once the
 * distance is covered. Trigger callbacks pass hits to the touched HitEntry and may end the shot
 * sooner. Ending a shot only deactivates the object, so whatever one shot changes has to be reset
 * at the next activation.
 */
#include "combat/bullet.hpp"

#include <cmath>

#include "data/menu/menu_data.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"
#include "match/hit_entry.hpp"
#include "match/manager/game_manager.hpp"
#include "match/pool/object_pooler.hpp"

namespace {

constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.29578f;

const GameManager* Match() { return GameManager::Instance.get(); }

// Without a game manager no mode holds, so HittableEntry does not spare team mates then.
bool InMode(ModeType mode) {
  const GameManager* gm = Match();
  return gm && gm->modeGame == mode;
}

// The car of that type in a car list (a missing list holds none).
template <class Car>
const Car* FindCar(const std::vector<Car>& cars, int carID) {
  for (const auto& car : cars)
    if (car.car_id == carID) return &car;
  return nullptr;
}
template <class Car>
const Car* FindCar(const rec::List<Car>& cars, int carID) {
  return cars ? FindCar(*cars, carID) : nullptr;
}

// The entry at `index` of a list that may be missing or shorter.
template <class T>
const T* At(const rec::List<T>& list, int index) {
  if (!list || index < 0 || index >= static_cast<int>(list->size())) return nullptr;
  return &(*list)[static_cast<std::size_t>(index)];
}

}  // namespace

// ---- loading the numbers -------------------------------------------------

void Bullet::AddData(int id) {
  if (isBot)
    SetProfileBot(id);
  else
    SetProfile(id);
}

// Looks the car up by the member carID, not by the parameter. A match record is used as it stands;
// only the fallback to the local catalogue applies the star level.
void Bullet::SetProfile(int /*carID*/) {
  if (const GameManager* gm = Match()) {
    for (const auto& user : gm->listGenericUsers) {
      if (user.userID != userID) continue;
      if (const GenericCarInfor* car = FindCar(user.listCar, carID)) {
        critical = car->profile ? static_cast<float>(car->profile->critical) : 0;
        SetData(*car);
        return;
      }
      break;  // the first entry of the user decides
    }
  }
  GetLocalData(carID, star);
}

// The same search as for a player, but matched by botID in the list of bots.
void Bullet::SetProfileBot(int /*carID*/) {
  if (const GameManager* gm = Match()) {
    for (const auto& bot : gm->listGenericBots) {
      if (bot.botID != botID) continue;
      if (const GenericCarInfor* car = FindCar(bot.listCar, carID)) {
        critical = car->profile ? static_cast<float>(car->profile->critical) : 0;
        SetData(*car);
        return;
      }
      break;
    }
  }
  GetLocalData(carID, star);
}

void Bullet::GetLocalData(int CarID, int shooterStar) {
  const auto& catalogue = MenuData::_menuData->listGenericCarsDetails;
  const auto* entry = FindCar(catalogue, CarID);
  if (!entry) return;  // nothing loaded: the next activation tries again
  critical = entry->profile ? entry->profile->critical : 0;
  SetLocalData(*entry, shooterStar);
}

void Bullet::SetData(const GenericCarInfor& carDetail) {
  // Match records carry every number multiplied by 1000.
  if (const GenericCarSkills* found = At(carDetail.skills, skillIndex)) {
    const GenericCarSkills& skill = *found;
    skillID = skill.skill_id;
    damageSkill = skill.dame / 1000;
    rankSkill = skill.range / 1000.0f;
    active_dameSkill = skill.active_dame / 1000.0f;
    active_timeSkill = skill.active_time / 1000.0f;
    active_areaSkill = skill.active_area / 1000.0f;
    slow_timeSkill = skill.slow_time / 1000.0f;
    stun_timeSkill = skill.stun_time / 1000.0f;
    silent_timeSkill = skill.silent_time / 1000.0f;
    bomb_timeSkill = skill.bomb_time / 1000.0f;
    health_increase = skill.health_increase / 1000.0f;
    def_increase = skill.def_increase / 1000.0f;
    speed_increase = skill.speed_increase / 1000.0f;
    dame_increase = skill.dame_increase / 1000.0f;
    cast_time = skill.cast_time / 1000.0f;
    duration_time = skill.duration_time / 1000.0f;
  }
  maxHealth = carDetail.profile ? carDetail.profile->hp / 1000 : 0;
  FinishLoading();
}

void Bullet::SetLocalData(const RovarkGenericInfor::GenericCarInforDetail& carDetail, int shooterStar) {
  if (const auto* found = At(carDetail.skills, skillIndex)) {
    const auto& skill = *found;
    skillID = skill.skill_id;
    int damage = skill.dame;
    // Each star above the first adds a tenth of the damage reached so far, cut to a whole number:
    // 100 at star 3 goes to 110, then 121. A star of 1 or less adds nothing.
    for (int level = 1; level < shooterStar; ++level) damage += static_cast<int>(damage * 0.1f);
    damageSkill = damage;
    rankSkill = skill.range;
    active_dameSkill = skill.active_dame;
    active_timeSkill = skill.active_time;
    active_areaSkill = skill.active_area;
    slow_timeSkill = skill.slow_time;
    stun_timeSkill = skill.stun_time;
    silent_timeSkill = skill.silent_time;
    bomb_timeSkill = skill.bomb_time;
    health_increase = skill.heath_increase;
    def_increase = skill.def_increase;
    speed_increase = skill.speed_increase;
    dame_increase = skill.dame_increase;
    cast_time = skill.cast_time;
    duration_time = skill.duration_time;
  }
  maxHealth = carDetail.profile ? carDetail.profile->hp : 0;
  FinishLoading();
}

// Stores the unmodified damage and range that later shots start from. isGetData is set only here,
// so a load that found no catalogue entry is repeated at the next activation.
void Bullet::FinishLoading() {
  originalDamage = damageSkill;
  originalRange = rankSkill;
  isGetData = true;
  if (isSetParticle) SetParticle();
}

// ---- one shot ------------------------------------------------------------

void Bullet::CriticalDame() {
  if (critical <= 0 || critical > 100) return;
  const int roll = world().random().Range(0, 100);
  // A critical of 25 succeeds on rolls 0 to 24 and adds half the damage, rounded down: 81 becomes
  // 121. The bonus builds on the current damageSkill, so that must be reset before each shot or
  // bonuses would pile up.
  if (critical > static_cast<float>(roll)) damageSkill += static_cast<int>(damageSkill * 0.5f);
}

// Works from the original damage, so repeated calls replace each other instead of adding up: 200
// with 0.25 gives 250 every time.
void Bullet::AddDame(float percent) {
  damageSkill = originalDamage + static_cast<int>(static_cast<float>(originalDamage) * percent);
}

void Bullet::AddRange(float range) { rankSkill = originalRange + range; }

// Gives the distance from the muzzle to the end of the range, which is measured from the car's
// centre. In the default case it also overwrites alpha with the folded angle, so a repeated call
// works on another angle: 170 becomes 10, and 10 would become 170.
float Bullet::GetDistanceFly() {
  const float plain = rankSkill * distance_unit;
  float range = plain;
  switch (typeTurret) {
    case Rote: range -= offset; break;
    case Region: break;
    default: {
      float a = std::abs(alpha);
      if (a > 180) a = 360 - a;
      a = 180 - a;
      alpha = a;
      // The other branch divides by the sine of this angle, which is 0 at 0 degrees. Here a range
      // of 10 and an offset of 3 give 7 at that angle.
      if (a <= 5) {
        range = (range - offset) * (1 + std::sin(a * kDegToRad));
      } else {
        // Law of sines over car centre, muzzle and end point.
        const float e = std::asin(offset * std::sin(a * kDegToRad) / range) * kRadToDeg;
        // The angle at the end point is known now, the one at the centre is the rest of 180
        // degrees, and the side opposite it is the flight. At 90 degrees, range 10 and offset 3
        // give about 9.54.
        range = range * std::sin((180 - (a + e)) * kDegToRad) / std::sin(a * kDegToRad);
      }
      break;
    }
  }
  // An offset too large for the range makes asin return NaN or the difference negative; the plain
  // range, or 0, is returned instead.
  if (!std::isfinite(range) || range < 0) return std::isfinite(plain) && plain > 0 ? plain : 0;
  return range > 4 ? range - 0.1f : range;
}

void Bullet::InitializeBullet(eng::Vector3 originalDirection, float lag) {
  if (originalDirection.sqrMagnitude() > 0) transform().SetRotation(eng::Quaternion::LookRotation(originalDirection));
  const eng::Vector3 velocity = originalDirection * speed;
  if (eng::Rigidbody* body = rib.get()) body->SetVelocity(velocity);
  // Moves the shot ahead by what it would have flown during the lag: at speed 20 and 0.1 s, 2
  // units for a direction of length 1.
  transform().SetPosition(transform().position() + velocity * lag);
}

void Bullet::OnEnable() {
  if (!isGetData) AddData(carID);
  if (isOnlyGetData) return;
  // Contacts remembered from the previous shot would otherwise delay the first hit on the same
  // target.
  if (catchTriggerStay) {
    listObject.clear();
    listCountTime.clear();
  }
  // The order matters: the buff is applied to the original damage and the critical roll to the
  // result. 200 with a buff of 0.25 becomes 250, and 375 on a critical. The range must also be set
  // before Despawn starts, which reads it.
  damageSkill = originalDamage + static_cast<int>(percentBuffDame * static_cast<float>(originalDamage));
  CriticalDame();
  rankSkill = addRange + originalRange;
  if (!rib) {
    if (isSetParticle) {
      StartCoroutine(Despawn());
      return;
    }
    rib = GetComponent<eng::Rigidbody>();
  }
  if (!isSetParticle)
    if (eng::Rigidbody* body = rib.get()) body->SetVelocity(transform().forward() * speed);
  StartCoroutine(Despawn());
}

// Up to speed 20 the flight is timed: 8 units at speed 10 end after 0.8 s. Faster shots are
// measured by position each frame, so they end on the first frame at or beyond the distance.
eng::Routine Bullet::Despawn() {
  if (speed <= 20) {
    // A speed of 0 or less never covers the distance: the flight ends at once.
    co_await eng::WaitSeconds(speed > 0 ? GetDistanceFly() / speed : 0);
  } else {
    const eng::Vector3 start = transform().position();
    // Computed once before the loop, because GetDistanceFly changes alpha as it runs.
    const float distance = GetDistanceFly();
    while (eng::Vector3::Distance(start, transform().position()) < distance) co_await eng::NextFrame();
  }
  if (isCrane)
    ShowCraneEnd();
  else
    ShowEffectEx();
}

// ---- hits ------------------------------------------------------------------

HitEntry* Bullet::HittableEntry(eng::Collider& other) {
  eng::GameObject& touched = other.gameObject();
  HitEntry* entry = touched.GetComponentInParent<HitEntry>();
  if (!entry || touched.CompareTag("Bot")) return nullptr;
  // HitEntry need not be a component, hence the cast; an entry that is not one cannot be
  // recognised as the shooter's car.
  const auto* car = dynamic_cast<const eng::Component*>(entry);
  if (car && &car->gameObject() == owner.get()) return nullptr;
  if (entry->GetTeamID() == teamID && InMode(ModeType::TEAM)) return nullptr;
  return entry;
}

void Bullet::OnTriggerEnter(eng::Collider& other) {
  if (isOnlyGetData) return;
  eng::GameObject& touched = other.gameObject();
  HitEntry* entry = touched.GetComponentInParent<HitEntry>();
  // The entry is tested apart from HittableEntry, whose null has several meanings: a spared car
  // ends the callback here, while a touch without an entry must go on to the map check.
  if (entry && !touched.CompareTag("Bot")) {
    // The shooter's own car and a team mate are not touched at all.
    if (!HittableEntry(other)) return;
    if (InMode(ModeType::TUTORIAL))
      entry->TakeDameTut(*this, tagEffect);
    else
      entry->TakeDamage(*this, tagEffect, isCrane, false, false, true);
    if (!dontDisable) DisableBullet();
  }
  if (isTriggerMap && touched.CompareTag("Map")) {
    if (isCrane)
      ShowCraneEnd();
    else
      ShowEffectEx();
  }
}

// Repeats damage on each target that stays inside, using two parallel lists: the target's root
// name and the seconds until its next hit. Colliders under one root share an entry. With
// active_dameSkill at 0 the second hit comes on the next call, and later ones wait 0.3 s.
void Bullet::OnTriggerStay(eng::Collider& other) {
  if (!catchTriggerStay || isOnlyGetData) return;
  HitEntry* entry = HittableEntry(other);
  if (!entry) return;
  const std::string key = other.transform().root()->gameObject().name();
  for (std::size_t i = 0; i < listObject.size(); ++i) {
    if (listObject[i] != key) continue;
    if (listCountTime[i] <= 0) {
      entry->TakeDamage(*this, {}, false, false, false, false);
      listCountTime[i] = active_dameSkill == 0 ? 0.3f : active_dameSkill;
    } else {
      listCountTime[i] -= world().clock().fixedDeltaTime;
    }
    return;
  }
  entry->TakeDamage(*this, {}, false, false, false, true);
  listObject.push_back(key);
  listCountTime.push_back(active_dameSkill);
}

// ---- the end of a shot -----------------------------------------------------

void Bullet::DisableBullet() { gameObject().SetActive(false); }

void Bullet::ShowPooledEffect(const std::string& tag) {
  if (tag.empty()) return;
  ObjectPooler* pool = ObjectPooler::sharedInstance.get();
  if (!pool) return;
  eng::GameObject* effect = pool->GetPooledObject(tag, nullptr);
  if (!effect) return;  // no template, or none free: no effect, the shot still ends
  // Placed before it is activated, so the effect does not appear where it was last used.
  effect->transform().SetPositionAndRotation(transform().position(), eng::Quaternion::identity());
  effect->SetActive(true);
}

void Bullet::ShowEffectEx() {
  ShowPooledEffect(tagEffect);
  DisableBullet();
}

// A crane shot ends with this fixed effect, whatever tagEffect holds.
void Bullet::ShowCraneEnd() {
  ShowPooledEffect("BulletImpactAcherCar");
  DisableBullet();
}
