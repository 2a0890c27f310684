/*
 * Chooses and performs the sword car's attacks. Shoot picks a combo or a random attack, while
 * SwordBotShoot1 runs its own loop that strikes whenever the target is close and in front. Skills
 * 2 and 4 go through SteerAndTurn, which turns the car before the dash or the star. swordSkill4 is
 * the shared lock: it is set when skill 4 begins, keeps both Shoot and the melee loop from
 * starting attacks, and is cleared when the star ends.
 */
#include "bots/cars/sword_bot_controller.hpp"

#include "combat/bullet.hpp"
#include "combat/bullet_name.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "match/pool/object_pooler.hpp"
#include "match/sync/sync_transform.hpp"

void SwordBotController::Awake() {
  BotCarFrame::Awake();
  isSwordBot = true;
  UseCarTurn({2, 4});
  GetComponent<plat::room::NetworkView>()->RegisterRpc("RPC_Attack1", &SwordBotController::RPC_Attack1, this);
}

void SwordBotController::Start() {
  BotCarFrame::Start();
  if (!rb) rb = GetComponent<eng::Rigidbody>();
}

// ---- the shoot step with its double dash ----

eng::Routine SwordBotController::Shoot() {
  const eng::GameObject* target = player.get();
  // A target named "Flag" is not attacked by this step, and nothing new starts during the star or
  // while isAttack3 is set.
  if (!target || target->name() == "Flag" || swordSkill4 || isAttack3) co_return;
  CheckCanAttack(true, true, true, true);
  if (!canAttack[0] && !canAttack[1] && !canAttack[2] && !canAttack[3]) co_return;
  if (!profile || !profile->profileAI.isShootCombo) {
    co_await SelectAttack(true, true, true, true);
    co_return;
  }
  int first = 0, second = 0;
  bool isBuff = false;
  GetCombo(first, second, isBuff);
  if (first != 2) {
    if (CheckSkillCanAttack(first)) {
      co_await PerformanceAttack(first);
      // A buff needs a short pause before the follow-up, 0.2 s; other openers get 1 s.
      co_await eng::WaitSeconds(isBuff ? 0.2 : 1.0);
    }
    if (CheckSkillCanAttack(second))
      co_await PerformanceAttack(second);
    else
      co_await SelectAttack(true, true, true, true);
    co_return;
  }
  // The double dash: the second dash tests only whether the first could run.
  const bool isAttack = CheckSkillCanAttack(2);
  if (isAttack) {
    co_await PerformanceAttack(2);
    // Marks the dash as available again, since the combo performs it a second time without waiting
    // for its cooldown.
    canAttack[1] = true;
    co_await eng::WaitSeconds(0.5);
  }
  // Range excludes its upper bound, so this is an even choice between 0 and 1. On 1 the order is
  // dash, dash, second skill; on 0 it is dash, second skill, dash.
  if (world().random().Range(0, 2) == 1) {
    co_await eng::WaitSeconds(0.5);
    if (isAttack) co_await PerformanceAttack(2);
    co_await eng::WaitSeconds(0.5);
    if (CheckSkillCanAttack(second)) co_await PerformanceAttack(second);
  } else {
    if (CheckSkillCanAttack(second)) co_await PerformanceAttack(second);
    co_await eng::WaitSeconds(1.0);
    if (isAttack) co_await PerformanceAttack(2);
  }
}

// ---- melee ----

eng::Routine SwordBotController::SwordBotShoot1() {
  while (!isDie && IsMine()) {
    if (CheckShoot1() && !swordSkill4) co_await Shoot1();
    // The wait hands control back on each pass; without it the loop would spin without end when no
    // strike is possible.
    co_await eng::WaitSeconds(0);
  }
}

// The reach is compared squared: 6.25 is 2.5 units. A target 2.4 units away (5.76) and 20 degrees
// off the nose is hit, one at 2.6 units (6.76) is not. The offset includes height.
bool SwordBotController::CheckShoot1() const {
  const eng::GameObject* target = player.get();
  if (!target || !canAttack[0]) return false;
  const eng::Vector3 to = target->transform().position() - transform().position();
  // A small tolerance keeps the limits themselves inside the reach.
  return to.sqrMagnitude() <= 6.25f + 1e-4f && eng::Vector3::Angle(transform().forward(), to) <= 30.0f + 1e-3f;
}

eng::Routine SwordBotController::Shoot1() {
  co_await Attack1();
  co_await eng::WaitSeconds(0.1);
}

eng::Routine SwordBotController::Attack1() {
  timerAttack[0] = 0;
  canAttack[0] = false;
  co_await eng::WaitSeconds(0);
  SendAll("RPC_Attack1", true);
  ShowAnim(1);
}

// The slash object is prepared and activated here, then two routines run side by side:
// IEAttackBox1 hides it after 0.7 s and IESpawnAttack1 handles the left or right part.
void SwordBotController::RPC_Attack1(const plat::room::MessageInfo& info) {
  if (!FromOwner(info)) {
    eng::Log::Warning("bots: \"RPC_Attack1\" on " + gameObject().name() + " not from its owner; ignored");
    return;
  }
  Rpc_PlaySound(1);
  if (!Ready()) return;
  if (eng::Animator* a = anim.get()) a->Play("atack_start");
  eng::GameObject* slash = Bullet_Sword1.get();
  if (!slash) return;
  if (auto* b = slash->GetComponent<Bullet>()) AssignAttribute(*b, 0, BonusOf(1), 0);
  slash->SetActive(true);
  StartCoroutine(IEAttackBox1());
  StartCoroutine(IESpawnAttack1());
}

eng::Routine SwordBotController::IEAttackBox1() {
  co_await eng::WaitSeconds(0.7);
  if (eng::GameObject* slash = Bullet_Sword1.get()) slash->SetActive(false);
}

eng::Routine SwordBotController::IESpawnAttack1() {
  const int i = world().random().Range(0, 2);
  co_await eng::WaitSeconds(0);
  if (eng::Animator* a = anim.get()) a->SetBool("isAttackleft", i == 1);
  co_await eng::WaitSeconds(0.3);
  eng::GameObject* slash = Bullet_Sword1.get();
  // The slash needs at least two children. A draw of 1 sets isAttackleft and shows child 0; a draw
  // of 0 clears it and shows child 1.
  eng::Transform* side = slash && slash->transform().childCount() > 1 ? slash->transform().GetChild(1 - i) : nullptr;
  eng::Ref<eng::GameObject> sideObject = side ? &side->gameObject() : nullptr;
  if (eng::GameObject* s = sideObject.get()) s->SetActive(true);
  co_await eng::WaitSeconds(0.7);
  if (eng::GameObject* s = sideObject.get()) s->SetActive(false);
}

// ---- steering, dash and star ----

eng::Routine SwordBotController::Shoot2() { co_await SteerAndTurn(2); }
eng::Routine SwordBotController::Shoot4() { co_await SteerAndTurn(4); }

eng::Routine SwordBotController::SteerAndTurn(int n) {
  if (!player) co_return;
  StopToShoot();
  // Set before the first wait, so neither Shoot nor the melee loop can start an attack while the
  // car is still turning.
  if (n == 4) swordSkill4 = true;
  previousLocation = player->transform().position();
  co_await eng::WaitSeconds(0.1);
  if (!RotateCar()) {
    EndEarly();
    co_return;
  }
  co_await eng::WaitSeconds(0.3);
  if (n == 2) {
    co_await Attack2(true, false);
  } else {
    co_await Attack4(true, false);
    co_await eng::WaitSeconds(0.1);
    // The star's routines do not touch this flag, so skill 4 clears it here.
    isRocketBotRotate = false;
  }
  // The target was lost before the aim: no dash or star follows, so nothing
  // else would free the car.
  if (!lastAimSent) EndEarly();
}

void SwordBotController::RotateTurret(eng::Vector3 position, int index) {
  if (index == 2) SendAll("RotateCarAfter2", false, position);
  if (index == 4) SendAll("RotateCarAfter4", false, position);
}

eng::Routine SwordBotController::IEAttack2() { co_await IEDash(Bullet_Sword2, 0); }

eng::Routine SwordBotController::IEAttack3() {
  if (eng::Animator* a = anim.get()) a->Play("atack_start_3");
  co_await eng::WaitSeconds(0.3);
  // The slash appears 0.3 s into the animation and is hidden 1 s later, 1.3 s after the start.
  RespawnBullet(Bullet_Sword3.get(), BonusOf(3));
  StartCoroutine(IESpawnAttack1());
  co_await eng::WaitSeconds(1.0);
  if (eng::GameObject* slash = Bullet_Sword3.get()) slash->SetActive(false);
}

eng::Routine SwordBotController::Attack4(bool, bool) {
  timerAttack[3] = 0;
  canAttack[3] = false;
  co_await eng::NextFrame();
  StartCoroutine(IECamFolow());
  PredictPosition(4, false);
}

// Switches the car's box collider off for 1.2 s, starting just before the aim is predicted. The
// collider is fetched again after the wait because it may be gone by then.
eng::Routine SwordBotController::IECamFolow() {
  if (eng::BoxCollider* box = boxPlayer.get()) box->SetEnabled(false);
  co_await eng::WaitSeconds(1.2);
  if (eng::BoxCollider* box = boxPlayer.get()) box->SetEnabled(true);
}

eng::Routine SwordBotController::IEAttack4() {
  StartCoroutine(IESkillStar());
  co_await eng::WaitSeconds(0.1);
}

// Draws a five-pointed star: five strokes of 7 units, each followed by a 144 degree turn. The
// headings from 0 are 0, 144, 288, 72 and 216, and 5 * 144 = 720 brings the car back to its first
// heading. notSync is held for the whole figure.
eng::Routine SwordBotController::IESkillStar() {
  oldPosition = transform().position();
  co_await eng::WaitSeconds(0.1);
  if (auto* sync = GetComponent<SyncTransform>()) sync->notSync = true;
  SpawnStarBullet();
  co_await eng::WaitSeconds(0.2);
  for (int stroke = 0; stroke < 5; ++stroke) {
    eng::tween::Move(transform(), transform().position() + transform().forward() * 7.0f, timeMove)
        .OnComplete([self = eng::Ref<SwordBotController>(this)] {
          if (SwordBotController* s = self.get()) s->RotationCar();
        });
    // timeWait has to cover timeMove and the 0.02 s turn, because the next stroke reads forward()
    // as it starts.
    co_await eng::WaitSeconds(timeWait);
  }
  // Puts the car exactly on its starting point, removing any drift from the strokes, before
  // synchronisation resumes.
  transform().SetPosition(oldPosition);
  swordSkill4 = false;
  if (auto* sync = GetComponent<SyncTransform>()) sync->notSync = false;
}

void SwordBotController::RotationCar() {
  const float yaw = transform().eulerAngles().y;
  eng::tween::Rotate(transform(), {0, yaw + 144.0f, 0}, 0.02f);
}

void SwordBotController::SpawnStarBullet() {
  Rpc_PlaySound(3);
  if (!Ready()) return;
  ObjectPooler* pool = ObjectPooler::sharedInstance.get();
  eng::GameObject* area = pool ? pool->GetBullet(PoolKey(), BulletName::Bullet_Sword4) : nullptr;
  // A pool that cannot serve the area leaves the star without it.
  if (!area) return;
  const eng::Vector3 e = transform().eulerAngles();
  area->transform().SetPosition(transform().position());
  area->transform().SetRotation(eng::Quaternion::Euler(e.x, e.y + 14.28777f, e.z));
  // The rotation must be set first, as this step follows the area's own forward. For a level car
  // at the origin with yaw 0, the area lands near (0.99, 0, 3.88).
  area->transform().SetPosition(area->transform().position() + area->transform().forward() * 4.0f);
  if (auto* b = area->GetComponent<Bullet>()) AssignAttribute(*b, 0, BonusOf(4), 0);
  area->SetActive(true);
}
