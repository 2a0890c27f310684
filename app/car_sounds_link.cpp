// The cars' sounds through the match's sound manager of the current world.
#include "app/audio_manager.hpp"
#include "app/sound_table.hpp"
#include "match/car_sound_link.hpp"

namespace {

// Play casts between the two enums by value. This compares only their last shared name, so the
// order of the families before it must be kept equal by hand.
static_assert(static_cast<int>(CarSoundLink::Family::Rhino) == static_cast<int>(CarFamily::Rhino));

class MatchCarSounds final : public CarSoundLink {
 public:
  // The manager is looked up at every call; a world without one stays silent.
  void Play(Family family, int number, eng::Transform& at) override {
    if (AudioManager* sound = AudioManager::_sound.get())
      sound->PlayCarSound(static_cast<CarFamily>(family), number, at);
  }
  void PlayKill(int type, eng::Transform& at) override {
    AudioManager* sound = AudioManager::_sound.get();
    if (!sound) return;
    // The type is the number of kills in the streak: 2 plays the double kill and 6 the mega kill.
    // Other values, such as 1 or 7, play nothing.
    switch (type) {
      case 2: sound->DoubleKillSound(at); break;
      case 3: sound->TripleKillSound(at); break;
      case 4: sound->QuadraKillSound(at); break;
      case 5: sound->PentaKillSound(at); break;
      case 6: sound->MegaKillSound(at); break;
      default: break;
    }
  }
  void PlayPantherExplose(eng::Transform& at) override {
    if (AudioManager* sound = AudioManager::_sound.get()) sound->PlayPanther_ExploseSound(at);
  }
  void PlayHit(eng::Transform& at) override {
    if (AudioManager* sound = AudioManager::_sound.get()) sound->PlayCar_HitSound(at);
  }
  // Tells only whether a manager exists, not whether its pool is ready to play.
  bool KillSoundsPresent() override { return AudioManager::_sound.get() != nullptr; }
};

}  // namespace

void RegisterCarSoundsLink() { CarSoundLink::Provide<MatchCarSounds>(); }
