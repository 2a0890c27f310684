#pragma once
// A routine that waits until a screen has bound its static instance (it binds
// itself once first shown), optionally a little longer, then calls `then`
// with it. Nothing is called when the screen is gone again by then.
#include <functional>

#include "engine/core/per_world.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/world.hpp"

namespace menu_wait {

template <class T>
eng::Routine WhenBound(eng::PerWorld<eng::Ref<T>>& instance, std::function<void(T&)> then, double extraSeconds = 0) {
  co_await eng::WaitUntil([&instance] { return instance.get() != nullptr; });
  if (extraSeconds > 0) co_await eng::WaitSeconds(extraSeconds);
  if (T* bound = instance.get()) then(*bound);
}

}  // namespace menu_wait
