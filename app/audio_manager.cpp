/*
 * Plays match sounds through the object pool and keeps their volumes in step with the stored
 * preferences. Each play looks up the sound's row in a table of member pointers, takes an object
 * from the pool by tag, sets its volume, place and owners, and activates it last. Volume changes
 * go two ways: to the objects already under the manager, and to the templates' stored values,
 * which later copies start from. Nothing can play until the pool exists, so the start routine
 * waits for it before it starts the music and applies the saved settings.
 */
#include "app/audio_manager.hpp"

#include <algorithm>
#include <array>

#include "app/sound_components.hpp"
#include "common/prefs_keys.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "match/pool/object_pooler.hpp"

namespace {

// clang-format off
constexpr std::array<AudioManager::SoundFields, kSoundCount> kFields{{
    {&AudioManager::bgMucsic1, &AudioManager::crrbgMucsic1},
    {&AudioManager::carExp, &AudioManager::crrcarExp},
    {&AudioManager::Car_hit, &AudioManager::crrCar_hit},
    {&AudioManager::click, &AudioManager::crrclick},
    {&AudioManager::doubleKill, nullptr},
    {&AudioManager::tripleKill, nullptr},
    {&AudioManager::quadraKill, nullptr},
    {&AudioManager::pentalKill, nullptr},
    {&AudioManager::megaKill, nullptr},
    {&AudioManager::acher_idle1, &AudioManager::crracher_idle1},
    {&AudioManager::acher_shot, &AudioManager::crracher_shot},
    {&AudioManager::acher_skill2, &AudioManager::crracher_skill2},
    {&AudioManager::acher_skill3, &AudioManager::crracher_skill3},
    {&AudioManager::acher_skill4, &AudioManager::crracher_skill4},
    {&AudioManager::Fire_Engine, &AudioManager::crrFire_Engine},
    {&AudioManager::Fire_Weapon1, &AudioManager::crrFire_Weapon1},
    {&AudioManager::Fire_Weapon2, &AudioManager::crrFire_Weapon2},
    {&AudioManager::Fire_Weapon3, &AudioManager::crrFire_Weapon3},
    {&AudioManager::Fire_Weapon4, &AudioManager::crrFire_Weapon4},
    {&AudioManager::Ice_engine, &AudioManager::crrIce_engine},
    {&AudioManager::Ice_weapon1, &AudioManager::crrIce_weapon1},
    {&AudioManager::Ice_weapon2, &AudioManager::crrIce_weapon2},
    {&AudioManager::Ice_weapon3, &AudioManager::crrIce_weapon3},
    {&AudioManager::Ice_weapon4, &AudioManager::crrIce_weapon4},
    {&AudioManager::Lighning_Engine, &AudioManager::crrLighning_Engine},
    {&AudioManager::Lighning_Weapon1, &AudioManager::crrLighning_Weapon1},
    {&AudioManager::Lighning_Weapon2, &AudioManager::crrLighning_Weapon2},
    {&AudioManager::Lighning_Weapon3, &AudioManager::crrLighning_Weapon3},
    {&AudioManager::Lighning_Weapon4, &AudioManager::crrLighning_Weapon4},
    {&AudioManager::Rocket_engine, &AudioManager::crrRocket_engine},
    {&AudioManager::Rocket_weapon1, &AudioManager::crrRocket_weapon1},
    {&AudioManager::Rocket_weapon2, &AudioManager::crrRocket_weapon2},
    {&AudioManager::Rocket_weapon3, &AudioManager::crrRocket_weapon3},
    {&AudioManager::Rocket_weapon4, &AudioManager::crrRocket_weapon4},
    {&AudioManager::Health_engine, &AudioManager::crrHealth_engine},
    {&AudioManager::Health_weapon1, &AudioManager::crrHealth_weapon1},
    {&AudioManager::Health_weapon2, &AudioManager::crrHealth_weapon2},
    {&AudioManager::Health_weapon3, &AudioManager::crrHealth_weapon3},
    {&AudioManager::Health_weapon4, &AudioManager::crrHealth_weapon4},
    {&AudioManager::Sword_engine, &AudioManager::crrSword_engine},
    {&AudioManager::Sword_weapon1, &AudioManager::crrSword_weapon1},
    {&AudioManager::Sword_weapon2, &AudioManager::crrSword_weapon2},
    {&AudioManager::Sword_weapon3, &AudioManager::crrSword_weapon3},
    {&AudioManager::Sword_weapon4, &AudioManager::crrSword_weapon4},
    {&AudioManager::Crane_engine, &AudioManager::crrCrane_engine},
    {&AudioManager::Crane_weapon1, &AudioManager::crrCrane_weapon1},
    {&AudioManager::Crane_weapon2, &AudioManager::crrCrane_weapon2},
    {&AudioManager::Crane_weapon3, &AudioManager::crrCrane_weapon3},
    {&AudioManager::Crane_weapon4, &AudioManager::crrCrane_weapon4},
    {&AudioManager::Panther_engine, &AudioManager::crrPanther_engine},
    {&AudioManager::Panther_weapon1, &AudioManager::crrPanther_weapon1},
    {&AudioManager::Panther_weapon2, &AudioManager::crrPanther_weapon2},
    {&AudioManager::Panther_weapon3, &AudioManager::crrPanther_weapon3},
    {&AudioManager::Panther_weapon4, &AudioManager::crrPanther_weapon4},
    {&AudioManager::Panther_Explose, &AudioManager::crrPanther_Explose},
    {&AudioManager::Possion_engine, &AudioManager::crrPossion_engine},
    {&AudioManager::Possion_weapon1, &AudioManager::crrPossion_weapon1},
    {&AudioManager::Possion_weapon2, &AudioManager::crrPossion_weapon2},
    {&AudioManager::Possion_weapon3, &AudioManager::crrPossion_weapon3},
    {&AudioManager::Possion_weapon4, &AudioManager::crrPossion_weapon4},
    {&AudioManager::Rhino_engine, &AudioManager::crrRhino_engine},
    {&AudioManager::Rhino_weapon1, &AudioManager::crrRhino_weapon1},
    {&AudioManager::Rhino_weapon2, &AudioManager::crrRhino_weapon2},
    {&AudioManager::Rhino_weapon3, &AudioManager::crrRhino_weapon3},
    {&AudioManager::Rhino_weapon4, &AudioManager::crrRhino_weapon4},
}};
// clang-format on

}  // namespace

// An object without an AudioSource also falls through to the stored copy volume.
std::optional<float> SoundTemplate::volume() const {
  if (eng::GameObject* played = object.get())
    if (auto* source = played->GetComponent<eng::AudioSource>()) return source->volume();
  return copyVolume_;
}

void SoundTemplate::SetVolume(float value) {
  if (eng::GameObject* played = object.get()) {
    if (auto* source = played->GetComponent<eng::AudioSource>()) source->SetVolume(value);
    return;
  }
  copyVolume_ = value;
}

// The id is used directly as the row index, with no range check, so the rows of kFields must stand
// in the order of SoundId. A row too many does not compile, but a missing one does: it leaves null
// member pointers in the last row.
const AudioManager::SoundFields& AudioManager::FieldsOf(SoundId id) { return kFields[static_cast<std::size_t>(id)]; }

// Only type 0 takes a music object; any other value just applies the saved volumes once the pool
// is ready.
eng::Routine AudioManager::IEWaiObjectPool(int type) {
  co_await eng::WaitUntil([] {
    ObjectPooler* pool = ObjectPooler::sharedInstance.get();
    return pool && pool->isReady;
  });
  // The music is taken before the volumes are checked, so that CheckMusic can already reach the
  // new object among the manager's children.
  if (type == 0) PlayPooled(SoundId::BgMusic1, &transform(), false, false);
  CheckMusic();
  CheckSound();
}

// Loads the saved music volume. Without a saved value it stores 1 and returns, leaving the sources
// and the template at the volumes they have. Otherwise the value goes to the slider, to the music
// objects under the manager and to the template. The slider is optional.
void AudioManager::CheckMusic() {
  if (!eng::PlayerPrefs::HasKey(PrefsKeys::gamemusic)) {
    stateMusic = 1;
    // Moves the handle without raising the slider's change event, so showing a loaded value does
    // not count as a change by the player.
    if (auto* slider = slMusic.get()) slider->SetValueWithoutNotify(1);
    eng::PlayerPrefs::SetFloat(PrefsKeys::gamemusic, 1);
    eng::PlayerPrefs::Save();
    return;
  }
  stateMusic = eng::PlayerPrefs::GetFloat(PrefsKeys::gamemusic, 1);
  if (auto* slider = slMusic.get()) slider->SetValueWithoutNotify(stateMusic);
  ApplyToChildren(/*music=*/true, stateMusic);
  bgMucsic1.SetVolume(stateMusic);
}

// Works like CheckMusic for the effects, but a saved value goes through SetvolumeSound, which also
// writes the same value back to the preferences.
void AudioManager::CheckSound() {
  if (!eng::PlayerPrefs::HasKey(PrefsKeys::gamesound)) {
    stateSound = 1;
    if (auto* slider = slSFX.get()) slider->SetValueWithoutNotify(1);
    eng::PlayerPrefs::SetFloat(PrefsKeys::gamesound, 1);
    eng::PlayerPrefs::Save();
    return;
  }
  SetvolumeSound(eng::PlayerPrefs::GetFloat(PrefsKeys::gamesound, 1));
  // Reads stateSound, which the call above has just set, so the two steps cannot be swapped.
  if (auto* slider = slSFX.get()) slider->SetValueWithoutNotify(stateSound);
}

// Reaches only the music object of the latest play. Other music objects and the template take the
// new value from the preferences when CheckMusic next runs.
void AudioManager::SetvolumeMusic(float value) {
  if (eng::GameObject* music = crrbgMucsic1.get())
    if (auto* source = music->GetComponent<eng::AudioSource>()) source->SetVolume(value);
  stateMusic = value;
  eng::PlayerPrefs::SetFloat(PrefsKeys::gamemusic, value);
  eng::PlayerPrefs::Save();
}

void AudioManager::SetvolumeSound(float value) {
  ApplyToChildren(/*music=*/false, value);
  for (std::size_t i = 0; i < kSoundCount; ++i) {
    const auto id = static_cast<SoundId>(i);
    // The background music follows its own setting, so the effects volume must not touch its
    // template.
    if (id == SoundId::BgMusic1) continue;
    (this->*FieldsOf(id).templateRef).SetVolume(InfoOf(id).quarterTemplate ? value * kQuarter : value);
  }
  stateSound = value;
  eng::PlayerPrefs::SetFloat(PrefsKeys::gamesound, value);
  eng::PlayerPrefs::Save();
}

// The flag picks one of two groups: true selects the children tagged kMusicTag, false selects all
// the others. Children without an AudioSource are skipped.
void AudioManager::ApplyToChildren(bool music, float volume) {
  for (eng::Transform* child : transform().children()) {
    eng::GameObject& object = child->gameObject();
    if (object.CompareTag(kMusicTag) != music) continue;
    if (auto* source = object.GetComponent<eng::AudioSource>()) source->SetVolume(volume);
  }
}

// Compares by address. An entry whose object is gone yields null and so cannot match a live
// object.
bool AudioManager::Known(const eng::GameObject* object) const {
  return std::any_of(known_.begin(), known_.end(), [object](const auto& ref) { return ref.get() == object; });
}

void AudioManager::Play(SoundId id, eng::Transform* t) { PlayPooled(id, t, false, false); }

// Does nothing when the family has no sound for the number. Bit n of followsMask tells whether
// sound n moves with the car: with a mask of binary 00110, sound 2 gives 1 and follows, while
// sound 3 gives 0 and stays where it started. Only sound 0 is treated as a loop.
void AudioManager::PlayCarSound(CarFamily family, int soundNumber, eng::Transform& t) {
  const auto id = CarSound(family, soundNumber);
  if (!id) return;
  const bool follows = (SoundsOf(family).followsMask >> soundNumber) & 1u;
  PlayPooled(*id, &t, follows, soundNumber == 0);
}

// The common path of all plays. It leaves quietly, with no state changed in the manager, when
// there is no pool or the pool has no object to give.
void AudioManager::PlayPooled(SoundId id, eng::Transform* t, bool follows, bool loop) {
  ObjectPooler* pool = ObjectPooler::sharedInstance.get();
  if (!pool) return;
  const SoundInfo& info = InfoOf(id);
  eng::GameObject* object = pool->GetPooledObject(info.tag, &transform());
  if (!object) return;
  SoundTemplate& templateRef = this->*FieldsOf(id).templateRef;
  if (!Known(object)) {
    // A fresh copy starts from its template's volume.
    std::erase_if(known_, [](const auto& ref) { return !ref; });
    // Remembering the object means the template's volume is applied only on its first use. A
    // reused object keeps the volume it has, including what ApplyToChildren has set since.
    known_.emplace_back(object);
    // Empty while no volume was ever set on the template, in which case the object keeps its own.
    if (auto volume = templateRef.copyVolume())
      if (auto* source = object->GetComponent<eng::AudioSource>()) source->SetVolume(*volume);
  }
  // The member pointer is null for the kill announcements, which have no current-object field.
  if (auto current = FieldsOf(id).current) {
    this->*current = object;
  } else {
    templateRef.object = object;  // a kill announcement: its reference names the played object
  }
  object->transform().SetPosition(t ? t->position() : eng::Vector3{});
  if (t && follows)
    if (auto* follow = object->GetComponent<SoundLoop>()) follow->owner = &t->gameObject();
  if (t && loop)
    if (auto* mute = object->GetComponent<SoundEngine>()) mute->owner = &t->gameObject();
  // Activation starts the sound, so it must come after the volume, position and owners are set.
  object->SetActive(true);
}
