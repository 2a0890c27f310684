/*
 * Runs the hide timers as coroutines: one waits once, the other checks its conditions again each
 * frame.
 */
#include "menu/widgets/timed_hide.hpp"

#include "engine/core/game_object.hpp"

eng::Routine OffObject::Despawn(float timer) {
  co_await eng::WaitSeconds(timer);
  gameObject().SetActive(false);
}

void HideObjByParent::OnEnable() {
  isStop = false;
  StartCoroutine(Despawn());
}

eng::Routine HideObjByParent::Despawn() {
  timeCount = 0;
  for (;;) {
    const eng::GameObject* shownParent = parent.get();
    if (timeCount >= timerOff || !shownParent || !shownParent->activeInHierarchy() || isStop) {
      isStop = false;
      gameObject().SetActive(false);
      co_return;
    }
    // Added after the check, so a timerOff of 0 hides on the first pass: 0 >= 0.
    timeCount += world().clock().deltaTime;
    co_await eng::NextFrame();
  }
}
