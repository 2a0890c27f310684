#include "app/audio_manager.hpp"

#include <algorithm>

#include "app/sound_components.hpp"
#include "combat/object_pooler.hpp"
#include "common/prefs_keys.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/prefs/player_prefs.hpp"

eng::Routine AudioManager::IEWaiObjectPool(int type) {
  co_await eng::WaitUntil([] {
    ObjectPooler* pool = ObjectPooler::sharedInstance.get();
    return pool && pool->isReady;
  });
  if (type == 0) PlayPooled(SoundId::BgMusic1, &transform(), false, false);
  CheckMusic();
  CheckSound();
}

void AudioManager::CheckMusic() {
  if (!eng::PlayerPrefs::HasKey(PrefsKeys::gamemusic)) {
    stateMusic = 1;
    if (auto* slider = slMusic.get()) slider->SetValueWithoutNotify(1);
    eng::PlayerPrefs::SetFloat(PrefsKeys::gamemusic, 1);
    eng::PlayerPrefs::Save();
    return;
  }
  stateMusic = eng::PlayerPrefs::GetFloat(PrefsKeys::gamemusic, 1);
  if (auto* slider = slMusic.get()) slider->SetValueWithoutNotify(stateMusic);
  ApplyToChildren(/*music=*/true, stateMusic);
  SetTemplateVolume(SoundId::BgMusic1, stateMusic);
}

void AudioManager::CheckSound() {
  if (!eng::PlayerPrefs::HasKey(PrefsKeys::gamesound)) {
    stateSound = 1;
    if (auto* slider = slSFX.get()) slider->SetValueWithoutNotify(1);
    eng::PlayerPrefs::SetFloat(PrefsKeys::gamesound, 1);
    eng::PlayerPrefs::Save();
    return;
  }
  SetvolumeSound(eng::PlayerPrefs::GetFloat(PrefsKeys::gamesound, 1));
  if (auto* slider = slSFX.get()) slider->SetValueWithoutNotify(stateSound);
}

void AudioManager::SetvolumeMusic(float value) {
  if (eng::GameObject* music = slots_[Index(SoundId::BgMusic1)].current.get())
    if (auto* source = music->GetComponent<eng::AudioSource>()) source->SetVolume(value);
  stateMusic = value;
  eng::PlayerPrefs::SetFloat(PrefsKeys::gamemusic, value);
  eng::PlayerPrefs::Save();
}

void AudioManager::SetvolumeSound(float value) {
  ApplyToChildren(/*music=*/false, value);
  for (std::size_t i = 0; i < kSoundCount; ++i) {
    const auto id = static_cast<SoundId>(i);
    if (id == SoundId::BgMusic1) continue;
    SetTemplateVolume(id, InfoOf(id).quarterTemplate ? value * kQuarter : value);
  }
  stateSound = value;
  eng::PlayerPrefs::SetFloat(PrefsKeys::gamesound, value);
  eng::PlayerPrefs::Save();
}

std::optional<float> AudioManager::templateVolume(SoundId id) const {
  const Slot& slot = slots_[Index(id)];
  if (eng::GameObject* object = slot.templateObject.get())
    if (auto* source = object->GetComponent<eng::AudioSource>()) return source->volume();
  return slot.templateVolume;
}

void AudioManager::SetTemplateVolume(SoundId id, float volume) {
  Slot& slot = slots_[Index(id)];
  if (eng::GameObject* object = slot.templateObject.get()) {
    if (auto* source = object->GetComponent<eng::AudioSource>()) source->SetVolume(volume);
    return;
  }
  slot.templateVolume = volume;
}

void AudioManager::ApplyToChildren(bool music, float volume) {
  for (eng::Transform* child : transform().children()) {
    eng::GameObject& object = child->gameObject();
    if (object.CompareTag(kMusicTag) != music) continue;
    if (auto* source = object.GetComponent<eng::AudioSource>()) source->SetVolume(volume);
  }
}

bool AudioManager::Known(const eng::GameObject* object) const {
  return std::any_of(known_.begin(), known_.end(), [object](const auto& ref) { return ref.get() == object; });
}

void AudioManager::Play(SoundId id, eng::Transform* t) { PlayPooled(id, t, false, false); }

void AudioManager::PlayCarSound(CarFamily family, int soundNumber, eng::Transform& t) {
  const auto id = CarSound(family, soundNumber);
  if (!id) return;
  const bool follows = (SoundsOf(family).followsMask >> soundNumber) & 1u;
  PlayPooled(*id, &t, follows, soundNumber == 0);
}

void AudioManager::PlayPooled(SoundId id, eng::Transform* t, bool follows, bool loop) {
  ObjectPooler* pool = ObjectPooler::sharedInstance.get();
  if (!pool) return;
  const SoundInfo& info = InfoOf(id);
  eng::GameObject* object = pool->GetPooledObject(info.tag, &transform());
  if (!object) return;
  Slot& slot = slots_[Index(id)];
  if (!Known(object)) {
    // A fresh copy starts from its template's volume.
    std::erase_if(known_, [](const auto& ref) { return !ref; });
    known_.emplace_back(object);
    if (slot.templateVolume)
      if (auto* source = object->GetComponent<eng::AudioSource>()) source->SetVolume(*slot.templateVolume);
  }
  if (info.announcement) {
    slot.templateObject = object;
  } else {
    slot.current = object;
  }
  object->transform().SetPosition(t ? t->position() : eng::Vector3{});
  if (t && follows)
    if (auto* follow = object->GetComponent<SoundLoop>()) follow->owner = &t->gameObject();
  if (t && loop)
    if (auto* mute = object->GetComponent<SoundEngine>()) mute->owner = &t->gameObject();
  object->SetActive(true);
}
