/*
 * Models playback as bookkeeping: a position for the main clip and a list of remaining seconds for
 * one-shots, both moved on by the audio service through Advance. Awake registers the source with
 * that service, Play and PlayOneShot report to its log, and disabling clears everything through
 * Stop.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_service.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace eng {

// NaN or infinity keeps the old volume, since clamping would let NaN through.
void AudioSource::SetVolume(float v) { volume_ = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : volume_; }
void AudioSource::SetPitch(float p) { pitch_ = std::isfinite(p) ? std::clamp(p, -3.0f, 3.0f) : pitch_; }

void AudioSource::SetTime(float seconds) {
  if (!std::isfinite(seconds)) return;
  const float length = clip ? clip->length : 0.0f;
  time_ = std::clamp(seconds, 0.0f, std::max(0.0f, length));
}

float AudioSource::audibleVolume() const {
  if (!isPlaying() || mute) return 0;
  return volume_ * AudioService::Of(world()).listenerVolume();
}

bool AudioSource::CanPlay(const char* what) const {
  if (isActiveAndEnabled()) return true;
  Log::Warning(std::string("cannot ") + what + " a disabled audio source (\"" + gameObject().name() + "\")");
  return false;
}

void AudioSource::Play() {
  if (!CanPlay("play") || !clip) return;
  playing_ = true;
  paused_ = false;
  // Restarts the main clip only; one-shots already running are left alone.
  time_ = 0;
  AudioService::Of(world()).Record(
      {AudioLogEntry::Kind::Play, 0, 0, transform().Path(), clip->name, volume_, pitch_, mute, loop});
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  time_ = 0;
  oneShots_.clear();
}

void AudioSource::Pause() {
  // Pausing a stopped source does nothing, so paused_ is never set without playing_.
  if (playing_) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
  if (!oneShot) {
    Log::Warning("PlayOneShot was called without a clip on \"" + gameObject().name() + "\"");
    return;
  }
  if (!CanPlay("play a one-shot on")) return;
  if (!std::isfinite(volumeScale)) volumeScale = 1;
  // Stored at unscaled length; pitch takes effect in Advance, so a later pitch change also alters
  // one-shots already playing.
  oneShots_.push_back(std::max(0.0f, oneShot->length));
  AudioService::Of(world()).Record({AudioLogEntry::Kind::OneShot, 0, 0, transform().Path(), oneShot->name,
                                    volume_ * std::max(0.0f, volumeScale), pitch_, mute, false});
}

void AudioSource::Advance(float dt) {
  const float step = dt * std::fabs(pitch_);
  // Pitch 0 freezes the clip and its one-shots; a negative pitch still moves forward.
  if (step <= 0) return;
  for (auto& left : oneShots_) left -= step;
  std::erase_if(oneShots_, [](float left) { return left <= 0; });
  // Checked after the one-shots, which therefore run on while the main clip is paused.
  if (!playing_ || paused_) return;
  const float length = clip ? clip->length : 0.0f;
  time_ += step;
  if (time_ < length) return;
  // Keeps the overshoot so loops don't drift: length 2, time 1.9 and step 0.3 give 2.2, which
  // wraps to 0.2.
  if (loop && length > 0)
    time_ = std::fmod(time_, length);
  else if (!loop) {
    playing_ = false;
    time_ = 0;
  } else {
    time_ = 0;  // a looping clip of no length keeps "playing" in place
  }
}

void AudioSource::Awake() { AudioService::Of(world()).Register(this); }

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace eng
