/*
 * Drives the visible side of one skill slot: it shows the control that fits skillType, puts the
 * icon on it and plays the buff and second-use timers. IESetIcon finds the aim stick, so
 * ResetJoystick and StunEffect do nothing until it has run. Both timers go through RunFill but
 * keep separate handles, so one can restart without touching the other.
 */
#include "car/weapons/skillattributes.hpp"

#include <string>

#include "car/weapons/joystick_gun_rotate_direction.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"

void Skillattributes::SetActiveSkill(int type, int nberSkilltypes) {
  // Starts at 1 to leave the icon holder alone. With type 2 of 3, children 1 and 3 go off and 2
  // goes on; a type outside the range hides them all.
  for (int k = 1; k <= nberSkilltypes && k < transform().childCount(); ++k)
    transform().GetChild(k)->gameObject().SetActive(k == type);
}

void Skillattributes::IESetIcon() {
  if (skillType < 1 || skillType > 3) return;
  SetActiveSkill(skillType, 3);
  // Cleared before the lookup, so a slot whose new control is missing does not keep the stick of
  // its earlier type.
  joyStick_.reset();
  eng::Transform* control = skillType < transform().childCount() ? transform().GetChild(skillType) : nullptr;
  eng::Transform* first = control && control->childCount() > 0 ? control->GetChild(0) : nullptr;
  if (!first) {
    eng::Log::Warning("skill slot " + std::to_string(index) + ": no control for type " + std::to_string(skillType));
    return;
  }
  joyStick_ = first->gameObject().GetComponent<Joystick_GunRotate_direction>();
  if (auto* image = first->gameObject().GetComponent<eng::ui::Image>()) image->SetSprite(icon);
}

// Shows the image full, then empties its fill over `time` and hides it (the
// buff glow goes with a buff timer).
eng::Routine Skillattributes::RunFill(eng::Ref<eng::ui::Image> image, float time, bool isBuff) {
  float elapsed = 0;
  // A time of 0 or less skips the loop, so the division never sees zero. With time 2, the fill is
  // 0.75 after half a second.
  while (elapsed < time) {
    co_await eng::NextFrame();
    elapsed += eng::Time().deltaTime;
    // The image may be destroyed while the routine is suspended, so it is tested after each frame.
    if (image) image->SetFillAmount(1 - elapsed / time);
  }
  if (!image) co_return;
  image->SetFillAmount(1);
  image->gameObject().SetActive(false);
  if (isBuff && buffEffect) buffEffect->SetActive(false);
}

void Skillattributes::ShowBuffEffect(float time) {
  if (!canShowBuff) return;
  // An earlier run must end first, or two routines would set the fill of the same image.
  StopCoroutine(corouBuffEffect);
  if (buffEffect) buffEffect->SetActive(true);
  eng::ui::Image* image = imgBuff.get();
  if (!image) return;
  image->gameObject().SetActive(true);
  image->SetFillAmount(1);
  corouBuffEffect = StartCoroutine(RunFill(imgBuff, time, true));
}

void Skillattributes::ResetBuffEffect() {
  StopCoroutine(corouBuffEffect);
  if (eng::ui::Image* image = imgBuff.get()) {
    image->SetFillAmount(0);
    image->gameObject().SetActive(false);
  }
  if (buffEffect) buffEffect->SetActive(false);
}

void Skillattributes::ShowCoolDownTwice(float time) {
  eng::ui::Image* image = imgCoolDownTwice.get();
  if (!image) return;
  StopCoroutine(corouCoolDownTwice);
  image->gameObject().SetActive(true);
  image->SetFillAmount(1);
  corouCoolDownTwice = StartCoroutine(RunFill(imgCoolDownTwice, time, false));
}

void Skillattributes::ResetCooldownTwice() {
  StopCoroutine(corouCoolDownTwice);
  if (eng::ui::Image* image = imgCoolDownTwice.get()) {
    image->SetFillAmount(0);
    image->gameObject().SetActive(false);
  }
}

void Skillattributes::ResetJoystick() {
  if (Joystick_GunRotate_direction* stick = joyStick_.get()) stick->ResetJoystick();
}

void Skillattributes::StunEffect() {
  if (Joystick_GunRotate_direction* stick = joyStick_.get()) stick->StunEffect();
}

// The debug log is off in the application: nothing to write.
void Skillattributes::Attack(int /*skillIndex*/) {}
