/*
 * Drives every registered source from one frame hook on unscaled time, so sounds run on whatever
 * the time scale. Sources register themselves and hand in a log entry when they start something;
 * the service stamps it.
 */
#include "engine/audio/audio_service.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.hpp"

namespace eng {

AudioService::AudioService(World& world) : world_(world) {
  hook_ = world_.AddFrameHook(FramePhase::Update, [this] { Update(); });
}

AudioService::~AudioService() { world_.RemoveFrameHook(hook_); }

void AudioService::SetListenerVolume(float v) { listenerVolume_ = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f; }

int AudioService::CountPlayed(const std::string& clip) const {
  return static_cast<int>(std::count_if(log_.begin(), log_.end(), [&](const auto& e) { return e.clip == clip; }));
}

void AudioService::Record(AudioLogEntry entry) {
  entry.frame = world_.clock().frameCount;
  entry.time = world_.clock().realtimeSinceStartup;
  // Fixed at the moment of the start: volume 0.5 under a listener at 0.4 logs 0.2, whatever
  // changes later.
  entry.audible = entry.muted ? 0.0f : entry.volume * listenerVolume_;
  log_.push_back(std::move(entry));
  // A limit of 0 leaves the log unbounded.
  if (log_.size() > maxLogEntries && maxLogEntries > 0)
    log_.erase(log_.begin(), log_.begin() + static_cast<std::ptrdiff_t>(log_.size() - maxLogEntries));
}

void AudioService::Update() {
  if (listenerPaused) return;
  const float dt = world_.clock().unscaledDeltaTime;
  const std::size_t n = sources_.size();
  for (std::size_t i = 0; i < n; ++i)
    if (AudioSource* s = sources_[i].get(); s && s->isActiveAndEnabled()) s->Advance(dt);
  // Dead references go only after the indexed walk.
  std::erase_if(sources_, [](const Ref<AudioSource>& r) { return !r; });
}

}  // namespace eng
