/*
 * Turns touches on two kinds of stick into directions on the ground plane and moves their handle
 * images to match. Both kinds use StickDirection, which measures a touch against the background's
 * size. The gun stick also treats its background's fill as a charge: FixedUpdate refills it,
 * touches are ignored until it is full, and a release empties it.
 */
#include "car/driving/stand_alone_sticks.hpp"

#include "car/player_controller.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/rect_transform_utility.hpp"

using eng::Vector2;
using eng::Vector3;
using eng::ui::Image;
using eng::ui::RectTransform;

namespace {

Image* ImageOfChild(const eng::Component& c, int index) {
  const eng::Transform* child = c.transform().GetChild(index);
  return child ? child->gameObject().GetComponent<Image>() : nullptr;
}

void SetHandle(Image* handle, Vector2 anchored) {
  if (handle) handle->rectTransform().SetAnchoredPosition(anchored);
}

}  // namespace

std::optional<Vector3> StickDirection(Image& background, Vector2 screenPoint) {
  RectTransform& rect = background.rectTransform();
  const auto local = eng::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint);
  const float w = rect.width(), h = rect.height();
  // The size test also keeps the divisions below from dividing by zero.
  if (!local || w <= 0 || h <= 0) return std::nullopt;
  const Vector2 p{local->x / w, local->y / h};
  // Local points are measured from the pivot, so the shift depends on it. With pivot x at 1 and
  // width 200, a touch at local x -50 gives -0.25, then 2 * -0.25 + 1 = 0.5, halfway from the
  // centre to the right edge.
  Vector3 d{2 * p.x + (rect.pivot().x == 1 ? 1.0f : -1.0f), 0, 2 * p.y + (rect.pivot().y == 1 ? 1.0f : -1.0f)};
  // Only longer vectors are shortened, such as a corner touch at (1, 0, 1); shorter ones keep
  // their length as partial input.
  if (d.magnitude() > 1) d = d.normalized();
  return d;
}

void JoyStick_Control::Start() {
  bgIMG = GetComponent<Image>();
  joystickIMG = ImageOfChild(*this, 0);
  direction = Vector3::zero();
}

void JoyStick_Control::OnDrag(eng::ui::PointerEventData& e) {
  Image* bg = bgIMG.get();
  if (!bg) return;
  const auto d = StickDirection(*bg, e.position);
  if (!d) return;
  if (auto local = eng::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(bg->rectTransform(), e.position))
    pos = *local;
  direction = *d;
  if (Image* handle = joystickIMG.get()) {
    const RectTransform& r = bg->rectTransform();
    // At full deflection the handle's goal is a quarter of the background's size from its rest
    // point. Each drag event covers 80% of the remaining way: for a goal of 50, from 0 to 40, then
    // to 48.
    const Vector2 goal{direction.x * r.width() * 0.25f, direction.z * r.height() * 0.25f};
    SetHandle(handle, Vector2::Lerp(handle->rectTransform().anchoredPosition(), goal, 0.8f));
  }
}

void JoyStick_Control::OnPointerUp(eng::ui::PointerEventData&) {
  direction = Vector3::zero();
  SetHandle(joystickIMG.get(), Vector2::zero());
  if (PlayerController* car = PlayerController::_playX.get()) car->isRight = car->isLeft = false;
}

void Joystick_GunRotate::Start() {
  bgIMG = GetComponent<Image>();
  joystickIMG = ImageOfChild(*this, 1);
  regionIMG = ImageOfChild(*this, 0);
}

void Joystick_GunRotate::FixedUpdate() {
  numberPointer = 0;
  Image* bg = bgIMG.get();
  // At a physics step of 0.02 s and a coolTime of 5, each step adds 0.004. A coolTime of 0 or less
  // skips the division and fills the image at once.
  if (bg && bg->fillAmount() < 1 && coolTime > 0)
    bg->SetFillAmount(bg->fillAmount() + world().clock().fixedDeltaTime / coolTime);
  else if (bg && coolTime <= 0)
    bg->SetFillAmount(1);
}

void Joystick_GunRotate::Tint(eng::Color color) {
  if (Image* handle = joystickIMG.get()) handle->color = color;
  if (Image* region = regionIMG.get()) region->color = color;
}

void Joystick_GunRotate::OnPointerDown(eng::ui::PointerEventData& e) {
  if (!Charged()) return;
  numberPointer = 2;
  OnDrag(e);
  Tint(eng::Color::white());
}

void Joystick_GunRotate::OnDrag(eng::ui::PointerEventData& e) {
  if (!Charged()) return;
  numberPointer = 1;
  Tint(eng::Color::white());
  // Charged has already checked that bgIMG is set, so it can be dereferenced here.
  const auto d = StickDirection(*bgIMG, e.position);
  if (!d) return;
  direction = *d;
  if (Image* handle = joystickIMG.get()) {
    const RectTransform& r = bgIMG->rectTransform();
    const Vector3 goal{direction.x * r.width(), direction.z * r.height(), 0};
    eng::Transform& t = handle->transform();
    t.SetLocalPosition(Vector3::Lerp(t.localPosition(), goal, 0.8f));
  }
}

void Joystick_GunRotate::OnPointerUp(eng::ui::PointerEventData&) {
  if (!Charged()) return;
  numberPointer = 3;
  bgIMG->SetFillAmount(0);
  direction = Vector3::zero();
  SetHandle(joystickIMG.get(), Vector2::zero());
  // Zero alpha hides the handle and the region until the next accepted touch tints them white.
  Tint(eng::Color{0, 0, 0, 0});
}
