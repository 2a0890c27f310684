/*
 * Turns touches on the driving stick into inputVector. A touch-down moves the stick under the
 * finger and records its centre in joystickPosition; drags are measured from that centre, and a
 * release or a disable clears the input. The centre has to be read again after the stick moves, or
 * drags would be measured from its old place.
 */
#include "car/driving/fixed_joystick.hpp"

#include <string>

#include "car/driving/driving_profile.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "match/manager/launcher.hpp"
#include "match/tutorial/tutorial.hpp"

using eng::Vector2;

void FixedJoystick::SetAlpha(float alpha) {
  if (auto* group = GetComponent<eng::ui::CanvasGroup>()) group->alpha = alpha;
}

void FixedJoystick::Start() {
  SetAlpha(*Launcher::modeGame == ModeType::TUTORIAL ? 1 : kIdleAlpha);
  joystickPosition = BackgroundScreenPosition();
}

void FixedJoystick::Update() {
  if (!eng::Input::Of(world()).GetKeyDown(eng::KeyCode::P)) return;
  joystickPosition = BackgroundScreenPosition();
  const auto* parent = transform().parent() ? eng::ui::RectTransform::Of(transform().parent()->gameObject()) : nullptr;
  const Vector2 pointer = eng::Input::Of(world()).mousePosition();
  eng::Log::Info("joystick " + std::to_string(pointer.x) + "," + std::to_string(pointer.y) + "---" +
                 std::to_string(parent ? parent->rect().width : 0) +
                 "==" + std::to_string(parent ? parent->rect().height : 0) + "---1920==1080");
}

void FixedJoystick::OnPointerDown(eng::ui::PointerEventData& e) {
  // The tutorial's guide waits for the first touch of the stick.
  if (Tutorial* tutorial = Tutorial::instance.get()) tutorial->gameObject().SendMessage(kTutorialTouch);
  SetAlpha(1);
  transform().SetPosition({e.position.x, e.position.y, 0});
  joystickPosition = BackgroundScreenPosition();
  OnDrag(e);
}

void FixedJoystick::OnDrag(eng::ui::PointerEventData& e) {
  eng::GameObject* car = gPlayer.get();
  if (!car) return;
  // Checked at every drag, so a car that takes the flag during a touch loses its input at the next
  // drag event.
  if (const auto& flag = *carriesFlag; flag && flag(*car)) {
    ResetInput();
    return;
  }
  const auto* bg = backgroundRect();
  const float r = bg ? bg->rect().width / 10 : 0;
  if (r <= 0) return;
  const Vector2 d = e.position - joystickPosition;
  // With a background 200 wide, r is 20: a drag of 10 pixels gives half input, and one of 50 is
  // cut to length 1.
  inputVector = d.magnitude() <= r ? d / r : d.normalized();
  if (auto* h = handleRect()) h->SetAnchoredPosition(inputVector * r * handleRange);
  // The mirroring comes after the handle is placed, so the handle still follows the finger for
  // team 1.
  if (LocalTeam() == 1) inputVector = inputVector * -1.0f;
  ApplyAxisClamp();
}

void FixedJoystick::Release() {
  SetAlpha(kIdleAlpha);
  joystickPosition = BackgroundScreenPosition();
  timeStart = 0.5f;
  timeStop = 0.5f;
  ResetInput();
}

void FixedJoystick::OnPointerUp(eng::ui::PointerEventData&) {
  // The stick moves before Release, because Release records the centre at the new place.
  transform().SetLocalPosition(kRestLocalPosition);
  Release();
}

void FixedJoystick::OnDisable() {
  transform().SetPosition(kDisabledWorldPosition);
  Release();
}
