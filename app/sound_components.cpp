/*
 * Per-frame upkeep of sound objects, which do nothing while their owner is gone or they are
 * switched off.
 */
#include "app/sound_components.hpp"

#include "engine/audio/audio_source.hpp"

void SoundLoop::Update() {
  eng::GameObject* target = owner.get();
  if (!target || !gameObject().activeSelf()) return;
  transform().SetPosition(target->transform().position());
}

void SoundEngine::Update() {
  eng::GameObject* car = owner.get();
  if (!car || !gameObject().activeSelf()) return;
  auto* source = GetComponent<eng::AudioSource>();
  if (!source) return;
  if (const DeadQuery& query = *ownerDead) {
    // An empty answer leaves the mute as it is.
    const std::optional<bool> dead = query(*car);
    if (dead && *dead && !source->mute) source->mute = true;
  }
  eng::Transform* model = car->transform().childCount() > 0 ? car->transform().GetChild(0) : nullptr;
  // Runs after the dead check and so has the last word: a dead car whose first child is still
  // active ends the frame unmuted.
  if (model && model->gameObject().activeSelf() && source->mute) source->mute = false;
}
