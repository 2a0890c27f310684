#pragma once
// The match's sound manager. Every sound is a pooled object, taken by its
// name, placed at the car or place that makes it and switched on (which
// starts it). Keeps the music and effects volumes in the stored preferences
// and applies them to the sound objects under it and to the templates that
// later copies start from.
#include <optional>
#include <vector>

#include "app/sound_table.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/slider.hpp"

// A template reference of the sound manager. Setting its volume reaches the
// copies the manager takes from then on, as changing the template would; a
// kill announcement's reference names the object it last played, and its
// volume is that object's.
struct SoundTemplate {
  eng::Template prefab;
  eng::Ref<eng::GameObject> object;

  // The named object's volume, else what copies start at (nothing while no
  // volume was set: they keep the template's own).
  std::optional<float> volume() const;
  void SetVolume(float value);
  // What a fresh copy starts at: the last volume set before the reference
  // named an object.
  std::optional<float> copyVolume() const { return copyVolume_; }

 private:
  std::optional<float> copyVolume_;
};

class AudioManager : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<AudioManager>> _sound;
  // The same instance under the other name the cars' sound calls use.
  static inline eng::PerWorld<eng::Ref<AudioManager>>& sound = _sound;
  static constexpr const char* kMusicTag = "MusicBg1";
  static constexpr float kQuarter = 0.25f;

  float stateSound = 1;
  float stateMusic = 1;
  eng::Ref<eng::ui::Slider> slMusic;
  eng::Ref<eng::ui::Slider> slSFX;

  // The template references, one per sound: what the pool copies for it.
  SoundTemplate bgMucsic1, carExp, Car_hit, click, doubleKill, tripleKill, quadraKill, pentalKill, megaKill;
  SoundTemplate acher_idle1, acher_shot, acher_skill2, acher_skill3, acher_skill4;
  SoundTemplate Fire_Engine, Fire_Weapon1, Fire_Weapon2, Fire_Weapon3, Fire_Weapon4;
  SoundTemplate Ice_engine, Ice_weapon1, Ice_weapon2, Ice_weapon3, Ice_weapon4;
  SoundTemplate Lighning_Engine, Lighning_Weapon1, Lighning_Weapon2, Lighning_Weapon3, Lighning_Weapon4;
  SoundTemplate Rocket_engine, Rocket_weapon1, Rocket_weapon2, Rocket_weapon3, Rocket_weapon4;
  SoundTemplate Health_engine, Health_weapon1, Health_weapon2, Health_weapon3, Health_weapon4;
  SoundTemplate Sword_engine, Sword_weapon1, Sword_weapon2, Sword_weapon3, Sword_weapon4;
  SoundTemplate Crane_engine, Crane_weapon1, Crane_weapon2, Crane_weapon3, Crane_weapon4;
  SoundTemplate Panther_engine, Panther_weapon1, Panther_weapon2, Panther_weapon3, Panther_weapon4, Panther_Explose;
  SoundTemplate Possion_engine, Possion_weapon1, Possion_weapon2, Possion_weapon3, Possion_weapon4;
  SoundTemplate Rhino_engine, Rhino_weapon1, Rhino_weapon2, Rhino_weapon3, Rhino_weapon4;

  // The pooled object that each sound's last play took (the kill
  // announcements keep theirs in their template reference instead).
  eng::Ref<eng::GameObject> crrCar_hit, crrcarExp, crrbgMucsic1, crrclick;
  eng::Ref<eng::GameObject> crracher_idle1, crracher_shot, crracher_skill2, crracher_skill3, crracher_skill4;
  eng::Ref<eng::GameObject> crrFire_Engine, crrFire_Weapon1, crrFire_Weapon2, crrFire_Weapon3, crrFire_Weapon4;
  eng::Ref<eng::GameObject> crrIce_engine, crrIce_weapon1, crrIce_weapon2, crrIce_weapon3, crrIce_weapon4;
  eng::Ref<eng::GameObject> crrLighning_Engine, crrLighning_Weapon1, crrLighning_Weapon2, crrLighning_Weapon3,
      crrLighning_Weapon4;
  eng::Ref<eng::GameObject> crrRocket_engine, crrRocket_weapon1, crrRocket_weapon2, crrRocket_weapon3,
      crrRocket_weapon4;
  eng::Ref<eng::GameObject> crrHealth_engine, crrHealth_weapon1, crrHealth_weapon2, crrHealth_weapon3,
      crrHealth_weapon4;
  eng::Ref<eng::GameObject> crrSword_engine, crrSword_weapon1, crrSword_weapon2, crrSword_weapon3, crrSword_weapon4;
  eng::Ref<eng::GameObject> crrCrane_engine, crrCrane_weapon1, crrCrane_weapon2, crrCrane_weapon3, crrCrane_weapon4;
  eng::Ref<eng::GameObject> crrPanther_engine, crrPanther_weapon1, crrPanther_weapon2, crrPanther_weapon3,
      crrPanther_weapon4, crrPanther_Explose;
  eng::Ref<eng::GameObject> crrPossion_engine, crrPossion_weapon1, crrPossion_weapon2, crrPossion_weapon3,
      crrPossion_weapon4;
  eng::Ref<eng::GameObject> crrRhino_engine, crrRhino_weapon1, crrRhino_weapon2, crrRhino_weapon3, crrRhino_weapon4;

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

  // Each sound's template reference and current-object field (none for the
  // kill announcements), in the order of the sound table.
  struct SoundFields {
    SoundTemplate AudioManager::*templateRef;
    eng::Ref<eng::GameObject> AudioManager::*current;
  };
  static const SoundFields& FieldsOf(SoundId id);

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
  void PlayPooled(SoundId id, eng::Transform* t, bool follows, bool loop);
  void ApplyToChildren(bool music, float volume);
  bool Known(const eng::GameObject* object) const;

  std::vector<eng::Ref<eng::GameObject>> known_;  // pooled objects already handed to this manager
};
