/*
 * Connects a component to its object and world: enabling turns into OnEnable or OnDisable
 * deliveries, and routines go to the world's scheduler with this component as owner.
 */
#include "engine/core/component.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

namespace eng {

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }
const std::string& Component::name() const { return owner_->name(); }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The flag is stored by now; without an owner, or once destruction is pending, no hook may
  // follow.
  if (!owner_ || destroyPending_) return;
  World& w = owner_->world();
  // While the world is building, or before Awake has run, the change is likewise only recorded.
  if (w.building_ > 0 || !awakened_) return;
  if (enabled && owner_->activeInHierarchy()) {
    w.DeliverEnable(this);
  } else if (!enabled) {
    w.DeliverDisable(this);
  }
}

RoutineHandle Component::StartCoroutine(Routine routine) { return world().routines().Start(*this, std::move(routine)); }

void Component::StopCoroutine(const RoutineHandle& handle) { world().routines().Stop(handle); }

void Component::StopAllCoroutines() { world().routines().StopAllOf(this); }

namespace {
// Parameters are taken by value because the coroutine outlives its caller. Delay 1 and repeat 2
// call fn at about 1, 3 and 5 seconds; repeat 0 calls it once.
Routine InvokeRoutine(std::function<void()> fn, float delay, float repeat) {
  co_await WaitSeconds(delay);
  fn();
  while (repeat > 0) {
    co_await WaitSeconds(repeat);
    fn();
  }
}
}  // namespace

RoutineHandle Component::Invoke(std::function<void()> fn, float delay, float repeat) {
  return StartCoroutine(InvokeRoutine(std::move(fn), delay, repeat));
}

bool Component::ReceiveMessage(std::string_view name, const std::any& arg) {
  bool handled = false;
  for (auto& [n, fn] : messages_) {
    if (n == name) {
      fn(arg);
      handled = true;
    }
  }
  return handled;
}

}  // namespace eng
