#pragma once
// The match's sound manager. Every sound is a pooled object, taken by its
// name, placed at the car or place that makes it and switched on (which
// starts it). Keeps the music and effects volumes in the stored preferences
// and applies them to the sound objects under it and to the templates that
// later copies start from.
#include <array>
#include <optional>
#include <vector>

#include "app/sound_table.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/slider.hpp"

class AudioManager : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<AudioManager>> _sound;
  static constexpr const char* kMusicTag = "MusicBg1";
  static constexpr float kQuarter = 0.25f;

  float stateSound = 1;
  float stateMusic = 1;
  eng::Ref<eng::ui::Slider> slMusic;
  eng::Ref<eng::ui::Slider> slSFX;

  void Awake() override { _sound = this; }
  void Start() override { StartCoroutine(IEWaiObjectPool(0)); }

  // The start sequence again: a further music object, then the volumes.
  void PlayBgMusic1() { StartCoroutine(IEWaiObjectPool(0)); }
  eng::Routine IEWaiObjectPool(int type);
  void CheckMusic();
  void CheckSound();
  void SetvolumeMusic(const eng::ui::Slider& slider) { SetvolumeMusic(slider.value()); }
  void SetvolumeSound(const eng::ui::Slider& slider) { SetvolumeSound(slider.value()); }
  void SetvolumeMusic(float value);
  void SetvolumeSound(float value);

  // Plays one sound at t (the world origin without one); nothing without a
  // ready pool or a free object.
  void Play(SoundId id, eng::Transform* t);
  // A car's sound by the number its sound call passes (0 the loop, 1 to 4).
  void PlayCarSound(CarFamily family, int soundNumber, eng::Transform& t);

  // The pooled object that the sound's last play took ("crr" + field name).
  eng::GameObject* current(SoundId id) const { return slots_[Index(id)].current.get(); }
  // What later copies of the sound start at: nothing when no volume was set
  // (they keep their template's own volume).
  std::optional<float> templateVolume(SoundId id) const;

#define CB_CAR_FAMILY_SOUNDS(X)                                                                                        \
  X(Archer, PlayAcherIdle1Sound, PlayAcherShotSound, PlayAcherSkill2Sound, PlayAcherSkill3Sound, PlayAcherSkill4Sound) \
  X(Fire, PlayFireEngineSound, PlayFire_Weapon1Sound, PlayFire_Weapon2Sound, PlayFire_Weapon3Sound,                    \
    PlayFire_Weapon4Sound)                                                                                             \
  X(Ice, PlayIceEngineSound, PlayIce_Weapon1Sound, PlayIce_Weapon2Sound, PlayIce_Weapon3Sound, PlayIce_Weapon4Sound)   \
  X(Lightning, PlayLightningEngineSound, PlayLightning_Weapon1Sound, PlayLightning_Weapon2Sound,                       \
    PlayLightning_Weapon3Sound, PlayLightning_Weapon4Sound)                                                            \
  X(Rocket, PlayRocketEngineSound, PlayRocket_Weapon1Sound, PlayRocket_Weapon2Sound, PlayRocket_Weapon3Sound,          \
    PlayRocket_Weapon4Sound)                                                                                           \
  X(Health, PlayHealthEngineSound, PlayHealth_Weapon1Sound, PlayHealth_Weapon2Sound, PlayHealth_Weapon3Sound,          \
    PlayHealth_Weapon4Sound)                                                                                           \
  X(Sword, PlaySwordEngineSound, PlaySword_Weapon1Sound, PlaySword_Weapon2Sound, PlaySword_Weapon3Sound,               \
    PlaySword_Weapon4Sound)                                                                                            \
  X(Crane, PlayCraneEngineSound, PlayCrane_Weapon1Sound, PlayCrane_Weapon2Sound, PlayCrane_Weapon3Sound,               \
    PlayCrane_Weapon4Sound)                                                                                            \
  X(Panther, PlayPantherEngineSound, PlayPanther_Weapon1Sound, PlayPanther_Weapon2Sound, PlayPanther_Weapon3Sound,     \
    PlayPanther_Weapon4Sound)                                                                                          \
  X(Poison, PlayPoisonEngineSound, PlayPoison_Weapon1Sound, PlayPoison_Weapon2Sound, PlayPoison_Weapon3Sound,          \
    PlayPoison_Weapon4Sound)                                                                                           \
  X(Rhino, PlayRhinoEngineSound, PlayRhino_Weapon1Sound, PlayRhino_Weapon2Sound, PlayRhino_Weapon3Sound,               \
    PlayRhino_Weapon4Sound)
#define CB_DECLARE_FAMILY(family, s0, s1, s2, s3, s4)                   \
  void s0(eng::Transform& t) { PlayCarSound(CarFamily::family, 0, t); } \
  void s1(eng::Transform& t) { PlayCarSound(CarFamily::family, 1, t); } \
  void s2(eng::Transform& t) { PlayCarSound(CarFamily::family, 2, t); } \
  void s3(eng::Transform& t) { PlayCarSound(CarFamily::family, 3, t); } \
  void s4(eng::Transform& t) { PlayCarSound(CarFamily::family, 4, t); }
  CB_CAR_FAMILY_SOUNDS(CB_DECLARE_FAMILY)
#undef CB_DECLARE_FAMILY
#undef CB_CAR_FAMILY_SOUNDS

  void PlayCar_HitSound(eng::Transform& t) { Play(SoundId::CarHit, &t); }
  void PlayCarExpSound(eng::Transform& t) { Play(SoundId::CarExp, &t); }
  void PlayPanther_ExploseSound(eng::Transform& t) { Play(SoundId::PantherExplose, &t); }
  void DoubleKillSound(eng::Transform& t) { Play(SoundId::DoubleKill, &t); }
  void TripleKillSound(eng::Transform& t) { Play(SoundId::TripleKill, &t); }
  void QuadraKillSound(eng::Transform& t) { Play(SoundId::QuadraKill, &t); }
  void PentaKillSound(eng::Transform& t) { Play(SoundId::PentaKill, &t); }
  void MegaKillSound(eng::Transform& t) { Play(SoundId::MegaKill, &t); }
  void PlayClickSound() { Play(SoundId::Click, nullptr); }

 private:
  struct Slot {
    eng::Ref<eng::GameObject> current;
    // The template reference: a volume for later copies, or (kill
    // announcements, once played) the object it now refers to.
    std::optional<float> templateVolume;
    eng::Ref<eng::GameObject> templateObject;
  };
  static std::size_t Index(SoundId id) { return static_cast<std::size_t>(id); }
  void PlayPooled(SoundId id, eng::Transform* t, bool follows, bool loop);
  void SetTemplateVolume(SoundId id, float volume);
  void ApplyToChildren(bool music, float volume);
  bool Known(const eng::GameObject* object) const;

  std::array<Slot, kSoundCount> slots_{};
  std::vector<eng::Ref<eng::GameObject>> known_;  // pooled objects already handed to this manager
};
