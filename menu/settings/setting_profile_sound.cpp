// The settings screen's volumes and toggles: the stored music and sound
// volumes (0 means off), the notification flag, and the look-only shadow and
// target toggles.
#include "common/prefs_keys.hpp"
#include "common/screen_widgets.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "menu/setting_profile.hpp"
#include "menu/settings/menu_sounds.hpp"

namespace {

void Select(const eng::Ref<ToggleSelection>& toggle, int index) {
  if (ToggleSelection* t = toggle.get()) t->select(index);
}

void ShowSlider(const eng::Ref<eng::ui::Slider>& slider, bool shown) {
  if (eng::ui::Slider* s = slider.get()) s->gameObject().SetActive(shown);
}

// A missing slider reads as 0, the same value that stands for off.
float SliderValue(const eng::Ref<eng::ui::Slider>& slider) {
  const eng::ui::Slider* s = slider.get();
  return s ? s->value() : 0.0f;
}

// The toggle's look, its slider shown only when on, and the volume (0 when
// off) stored under `key`; returns the volume to apply.
float SwitchVolume(const eng::Ref<ToggleSelection>& toggle, const eng::Ref<eng::ui::Slider>& slider, const char* key,
                   int index) {
  Select(toggle, index);
  // Index 0 is on and anything else is off, the reverse of the usual flag.
  const bool on = index == 0;
  ShowSlider(slider, on);
  // Switching off stores 0 but leaves the slider where it was, so switching on again brings the
  // volume back. With the slider at 0.6, off stores 0 and on stores 0.6.
  const float volume = on ? SliderValue(slider) : 0.0f;
  eng::PlayerPrefs::SetFloat(key, volume);
  return volume;
}

}  // namespace

void SettingProfile::RestoreVolumes() {
  eng::ui::Slider* music = sliderMusic.get();
  // The music slider decides for the whole restore: without it the sound volume is not restored
  // either.
  if (!music) return;
  const float musicVolume = eng::PlayerPrefs::GetFloat(PrefsKeys::gamemusic, 1);
  const float soundVolume = eng::PlayerPrefs::GetFloat(PrefsKeys::gamesound, 1);
  // The sliders must be set before the two toggle calls below, because SwitchVolume reads the
  // slider and writes that value back to the prefs. A stored 0.6 gives index 0 and is stored as
  // 0.6 again; a stored 0 gives index 1 and hides the slider. Setting without notify keeps the
  // change handlers from running halfway through.
  music->SetValueWithoutNotify(musicVolume);
  if (eng::ui::Slider* sound = sliderSound.get()) sound->SetValueWithoutNotify(soundVolume);
  setMusicOnOff(musicVolume == 0 ? 1 : 0);
  setSoundOnOff(soundVolume == 0 ? 1 : 0);
  MenuSounds::Get().MusicMuteClicked(1);
}

void SettingProfile::setMusicOnOff(int index) {
  MenuSounds::Get().SetVolumeMusic(SwitchVolume(musicToggle, sliderMusic, PrefsKeys::gamemusic, index));
}

void SettingProfile::setSoundOnOff(int index) {
  MenuSounds::Get().SetVolumeSound(SwitchVolume(soundToggle, sliderSound, PrefsKeys::gamesound, index));
}

// Follows the slider without touching the toggle. A volume dragged to 0 is stored as 0, so the
// next RestoreVolumes shows the music as off.
void SettingProfile::changeVolumeMusic() {
  const float volume = SliderValue(sliderMusic);
  eng::PlayerPrefs::SetFloat(PrefsKeys::gamemusic, volume);
  MenuSounds::Get().SetVolumeMusic(volume);
}

void SettingProfile::changeVolumeSound() {
  const float volume = SliderValue(sliderSound);
  eng::PlayerPrefs::SetFloat(PrefsKeys::gamesound, volume);
  MenuSounds::Get().SetVolumeSound(volume);
}

void SettingProfile::setNotificationOnOff(int index) {
  Select(notiToggle, index);
  // The stored flag is the inverse of the toggle index: index 0 (on) stores 1, index 1 (off)
  // stores 0.
  eng::PlayerPrefs::SetInt(PrefsKeys::gamenotification, 1 - index);
}

void SettingProfile::setShadow(int index) { Select(shadowToggle, index); }

void SettingProfile::setTargetMode(int index) { Select(targetToggle, index); }
