/*
 * Describes the sound manager by hand for its few settings and by a loop for its sounds, so a new
 * row in the sound table and in the manager's member table is described without a change here.
 */
#include "app/audio_manager_fields.hpp"

#include <string>

#include "app/audio_manager.hpp"
#include "app/sound_components.hpp"
#include "engine/scene/describe.hpp"

void RegisterAudioManagerFields() {
  auto manager = eng::scene::Describe<AudioManager>("AudioManager");
  manager.Field<&AudioManager::stateSound>()
      .Field<&AudioManager::stateMusic>()
      .Field<&AudioManager::slMusic>()
      .Field<&AudioManager::slSFX>()
      .Method<&AudioManager::PlayBgMusic1>()
      .Method<&AudioManager::PlayClickSound>();
  for (std::size_t i = 0; i < kSoundCount; ++i) {
    const auto id = static_cast<SoundId>(i);
    const std::string name = InfoOf(id).field;
    const AudioManager::SoundFields& fields = AudioManager::FieldsOf(id);
    // Sets only the prefab, so a volume already stored in the SoundTemplate survives.
    manager.Setter<eng::Template>(name, [member = fields.templateRef](AudioManager& m, eng::Template prefab) {
      (m.*member).prefab = std::move(prefab);
    });
    // A sound whose field is click has its current object described as crrclick; kill
    // announcements have a null pointer here and get no such entry.
    if (fields.current) manager.Field("crr" + name, fields.current);
  }
  eng::scene::Describe<SoundLoop>("SoundLoop").Field<&SoundLoop::owner>();
  eng::scene::Describe<SoundEngine>("SoundEngine").Field<&SoundEngine::owner>();
}
