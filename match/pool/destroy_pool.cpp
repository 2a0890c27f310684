/*
 * Coroutines that switch pooled objects off after timerOff seconds, which frees them for reuse.
 * OnEnable ends in the virtual DisableObj, so a derived effect replaces only the ending and keeps
 * the turn.
 */
#include "match/pool/destroy_pool.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "net/netwowk_data.hpp"

void DestroyPool::OnEnable() {
  const NetwowkData* net = NetwowkData::instance_.get();
  if (net && net->teamID > 0) {
    eng::Vector3 euler = transform().eulerAngles();
    // Added to the rotation the object has when switched on, so 30 becomes 210.
    euler.y += 180;
    transform().SetEulerAngles(euler);
  }
  DisableObj();
}

void DestroyPool::DisableObj() { StartCoroutine(IEDisable()); }

eng::Routine DestroyPool::IEDisable() {
  co_await eng::WaitSeconds(timerOff);
  gameObject().SetActive(false);
}

void CtrlImpactCraneSkill2::DisableObj() { StartCoroutine(IEDisableHome()); }

eng::Routine CtrlImpactCraneSkill2::IEDisableHome() {
  co_await eng::WaitSeconds(timerOff);
  // Leaves the car before switching off, because a switched-off object may be handed out again.
  if (eng::GameObject* home = parentTrans.get()) transform().SetParent(&home->transform(), false);
  gameObject().SetActive(false);
}

void DestroySound::OnEnable() { StartCoroutine(IEDisable()); }

eng::Routine DestroySound::IEDisable() {
  co_await eng::WaitSeconds(timerOff);
  gameObject().SetActive(false);
}
