/*
 * Throws a hook that ends by whichever comes first of several timers and contacts. OnEnable starts
 * the flight and its timer; a catch stops the body and swaps that timer for a short wait, which
 * StartPull in turn swaps for the pull limit. FixedUpdate then drags the caught car until it
 * arrives. The other endings go through ShowEndCrane, which also frees the weapon.
 */
#include "combat/bullets/bullet_crane_car4.hpp"

#include "car/weapons/chain_shooter.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "match/hit_entry.hpp"
#include "match/pool/object_pooler.hpp"

void Bullet_Crane_car4::OnEnable() {
  // The hook changes shooters: its numbers are loaded on every throw.
  AddData(carID);
  // The bonus is a fraction of the loaded damage: 0.2 on 100 gives 120. Starting from
  // originalDamage keeps an earlier throw's bonus from compounding.
  if (percentBuffDame > 0)
    damageSkill = originalDamage + static_cast<int>(percentBuffDame * static_cast<float>(originalDamage));
  CriticalDame();
  if (!rib) rib = GetComponent<eng::Rigidbody>();
  if (eng::Rigidbody* body = rib.get()) body->SetVelocity(transform().forward() * speed);
  transEnd = {};
  ismove = false;
  isCatchTarget = false;
  if (eng::Collider* c = _shecolider.get()) c->SetEnabled(true);
  if (eng::GameObject* model = objmodel.get()) model->SetActive(true);
  StopCoroutine(deSpawn);
  deSpawn = StartCoroutine(Despawn());
}

eng::Routine Bullet_Crane_car4::Despawn() {
  // The flight time, whatever the speed; one of 0 or less ends it next frame.
  co_await eng::WaitSeconds(speed > 0 ? GetDistanceFly() / speed : 0);
  ismove = false;
  ShowEndCrane(nullptr);
}

void Bullet_Crane_car4::OnTriggerEnter(eng::Collider& other) {
  eng::GameObject& touched = other.gameObject();
  if (HitEntry* entry = HittableEntry(other); entry && !isCatchTarget) {
    isCatchTarget = true;
    if (eng::Rigidbody* body = rib.get()) body->SetVelocity({});
    StopCoroutine(waitDame);
    waitDame = StartCoroutine(WaitDame());
    entry->TakeDamage(*this, {}, false, false, true, true);
  }
  // A hook that is already switched off must not end twice.
  if (touched.CompareTag("Map") && gameObject().activeSelf()) ShowEndCrane(nullptr);
}

eng::Routine Bullet_Crane_car4::WaitDame() {
  // Without this the flight timer could end the hook during the wait.
  StopCoroutine(deSpawn);
  co_await eng::WaitSeconds(kCatchWait);
  ismove = false;
  ShowEndCrane(nullptr);
}

void Bullet_Crane_car4::StartPull(eng::GameObject& car) {
  // The wait would otherwise end the hook 0.3 s after the catch, in the middle of the pull.
  StopCoroutine(waitDame);
  StopCoroutine(pull_);
  pull_ = StartCoroutine(IEPull());
  ShowEndCrane(&car);
  transEnd = &car;
  // The caught car keeps its height: the pull is horizontal.
  vectorStart = {vectorStart.x, car.transform().position().y, vectorStart.z};
  ismove = true;
}

void Bullet_Crane_car4::FixedUpdate() {
  if (!ismove) return;
  eng::GameObject* car = transEnd.get();
  // With the car gone nothing moves, and the limit in IEPull ends the hook.
  if (!car) return;
  const eng::Vector3 at = car->transform().position();
  const eng::Vector3 next = eng::Vector3::MoveTowards(at, vectorStart, speed * world().clock().fixedDeltaTime);
  car->transform().SetPosition(next);
  if (next == vectorStart) {
    ismove = false;
    if (eng::GameObject* model = objmodel.get()) model->SetActive(true);
    DisableBullet();
    if (eng::Collider* c = _shecolider.get()) c->SetEnabled(true);
  }
}

eng::Routine Bullet_Crane_car4::IEPull() {
  co_await eng::WaitSeconds(kPullLimit);
  ismove = false;
  ShowEndCrane(nullptr);
}

void Bullet_Crane_car4::ReleaseWeapon() {
  // The flag is cleared because setParentShooterCrane does not reset it, and a player's next throw
  // would otherwise release the bot's weapon.
  if (isBot) {
    if (auto* weapon = dynamic_cast<ChainShooter*>(botShooterCrane.get())) weapon->SetcheckshootChain(false);
    isBot = false;
    return;
  }
  if (auto* weapon = dynamic_cast<ChainShooter*>(playershootercrane.get())) weapon->SetcheckshootChain(false);
  playershootercrane = {};
}

void Bullet_Crane_car4::ShowEndCrane(eng::GameObject* parentobj) {
  isCatchTarget = false;
  ReleaseWeapon();
  if (parentobj) {
    // Only the model and collider go off; the object stays active because its FixedUpdate has to
    // move the car.
    if (eng::GameObject* model = objmodel.get()) model->SetActive(false);
    if (eng::Collider* c = _shecolider.get()) c->SetEnabled(false);
    return;
  }
  // An empty pool shows no effect; the hook still ends.
  if (ObjectPooler* pool = ObjectPooler::sharedInstance.get())
    if (eng::GameObject* effect = pool->GetPooledObject("BulletImpactAcherCar", nullptr)) {
      obj = effect;
      effect->transform().SetPositionAndRotation(transform().position(), eng::Quaternion::identity());
      effect->SetActive(true);
    }
  DisableBullet();
}
