#pragma once
// A sound source: plays its clip (from the start on every Play) and one-shot
// clips on top, advancing on real time × |pitch|. A muted source plays on in
// silence. A non-looping clip stops at its end; a looping one wraps. Disabling
// the source or its object stops it; with playOnAwake it plays again each time
// it is enabled (pooled sound objects play when switched on).
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"

namespace eng {

class AudioSource : public Component {
 public:
  AudioSource() = default;
  explicit AudioSource(AudioClipPtr c, bool playOnAwake_ = true, bool loop_ = false)
      : clip(std::move(c)), loop(loop_), playOnAwake(playOnAwake_) {}

  AudioClipPtr clip;
  bool mute = false;
  bool loop = false;
  bool playOnAwake = true;

  float volume() const { return volume_; }
  void SetVolume(float v);  // clamped to 0..1
  float pitch() const { return pitch_; }
  void SetPitch(float p);  // clamped to -3..3

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1);

  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  float time() const { return time_; }
  void SetTime(float seconds);
  int oneShotsPlaying() const { return static_cast<int>(oneShots_.size()); }
  // What a listener hears of the main clip: 0 when muted or not playing.
  float audibleVolume() const;

  // One step of real time; the audio service calls it.
  void Advance(float dt);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool CanPlay(const char* what) const;

  float volume_ = 1;
  float pitch_ = 1;
  bool playing_ = false;
  bool paused_ = false;
  float time_ = 0;
  std::vector<float> oneShots_;  // seconds left of each
};

}  // namespace eng
