#pragma once
// The tweens of one world. Once a frame, after the components' Update, every
// live tween advances by the frame time (scaled, or real for tweens set to
// unscaled time) and writes its value. Killed tweens are dropped.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/tween/tween.hpp"

namespace eng::tween {

class TweenService : public Service {
 public:
  explicit TweenService(World& world);
  ~TweenService() override;

  void Add(std::shared_ptr<detail::TweenCore> core);
  // Tweens aimed at id, and with byOwner also those aimed at components of the object id.
  int Kill(const void* id, bool byOwner, bool complete);
  int Count(const void* id, bool byOwner) const;
  int KillAll(bool complete = false);
  // Tweens not yet killed (playing, paused, waiting, or complete without auto-kill).
  std::size_t activeCount() const;

  // One frame's advance; the frame hook calls it.
  void Update();

  static TweenService& Of(World& world) { return world.service<TweenService>(); }

 private:
  World& world_;
  int hook_ = 0;
  std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
};

namespace detail {
// Advances one tween by dt seconds of its own clock.
void Advance(TweenCore& core, double dt);
void CompleteNow(TweenCore& core);
void KillNow(TweenCore& core, bool complete);
}  // namespace detail

}  // namespace eng::tween
