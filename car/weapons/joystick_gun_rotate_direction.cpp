/*
 * Turns pointer events on one skill control into calls on the bound car's IPlayerShooter and runs
 * that skill's cooldown. A press shows the aim and starts a hold timer; a long hold or a drag
 * clears isClick, and the release passes through PointerUp to SetAttack, which casts or ends a
 * cancelled press. numberPointer carries the state of the press between the handlers, while
 * timeCount above zero blocks press, drag and release. The coroutines look at these members again
 * each frame, so a change made by a handler reaches them on their next step.
 */
#include "car/weapons/joystick_gun_rotate_direction.hpp"

#include "car/driving/car_constants.hpp"
#include "car/driving/driving_profile.hpp"
#include "car/profile_player.hpp"
#include "car/weapons/cooldown_button.hpp"
#include "car/weapons/exitruntime_control.hpp"
#include "car/weapons/i_player_shooter.hpp"
#include "car/weapons/skill_player_in_game.hpp"
#include "car/weapons/skillattributes.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/rect_transform.hpp"
#include "match/tutorial.hpp"

using eng::Vector2;

namespace {

constexpr int kFireCarID = 1;  // its skill 1 is a held flamethrower: no drop zone

eng::ui::Image* ImageOf(eng::ui::RectTransform* rect) {
  return rect ? rect->gameObject().GetComponent<eng::ui::Image>() : nullptr;
}

}  // namespace

// IPlayerShooter is no component, so the car is kept as an eng::Component and cast back on each
// call. The result is null while no car is bound, which is why callers test it.
IPlayerShooter* Joystick_GunRotate_direction::shooter() const { return dynamic_cast<IPlayerShooter*>(Shoot.get()); }

void Joystick_GunRotate_direction::SetShootCharacter(eng::GameObject* _shootplayer, int _typeSkill) {
  gPlayer = _shootplayer;
  Shoot = _shootplayer ? dynamic_cast<eng::Component*>(_shootplayer->GetComponent<IPlayerShooter>()) : nullptr;
  typeskill = _typeSkill;
}

void Joystick_GunRotate_direction::Start() {
  numberPointer = 3;
  isUp = true;
  isDown = false;
  bgIMG = GetComponent<eng::ui::Image>();
  joystickIMG = ImageOf(backgroundRect());
  regionIMG = ImageOf(handleRect());
  joystickPosition = BackgroundScreenPosition();
  if (SkillPlayerInGame* hud = SkillPlayerInGame::_instance.get()) {
    objExitcontrol = hud->exitControl;
    if (eng::GameObject* zone = objExitcontrol.get()) {
      exitControl = zone->GetComponent<ExitruntimeControl>();
      zone->SetActive(false);
    }
  }
  eng::Transform* parent = transform().parent();
  eng::Transform* grandparent = parent ? parent->parent() : nullptr;
  // Skillattributes is looked for two levels up in the hierarchy. Without it coolTime stays at its
  // default of 1 and presses use typeskill as the skill index.
  skillattributes = grandparent ? grandparent->gameObject().GetComponent<Skillattributes>() : nullptr;
  StartCoroutine(WaitForCooldown());
}

eng::Routine Joystick_GunRotate_direction::WaitForCooldown() {
  // A cooldown of 0 counts as not filled in yet; until it changes, coolTime keeps its default.
  co_await eng::WaitUntil([this] { return skillattributes && skillattributes->cooldown != 0; });
  coolTime = skillattributes->cooldown;
  if (txtTime) txtTime->SetText(SkillNumberText(coolTime));
}

void Joystick_GunRotate_direction::OnEnable() {
  if (imgCover) imgCover->SetActive(false);
}

void Joystick_GunRotate_direction::SetColors(eng::Color color) {
  if (joystickIMG) joystickIMG->color = color;
  if (regionIMG) regionIMG->color = color;
}

void Joystick_GunRotate_direction::SetBgAlpha(float alpha) {
  if (bgIMG) bgIMG->color.a = alpha;
}

void Joystick_GunRotate_direction::HideExitZone() {
  if (objExitcontrol) objExitcontrol->SetActive(false);
}

void Joystick_GunRotate_direction::OnPointerDown(eng::ui::PointerEventData&) {
  if (timeCount > 0) return;
  const int index = skillattributes ? skillattributes->index : typeskill;
  if (SkillPlayerInGame* hud = SkillPlayerInGame::_instance.get(); hud && !hud->CanUseSKill(index)) return;
  isDown = true;
  if (numberPointer != 3 && numberPointer != 4) return;
  isClick = true;
  timeDown = world().clock().realtimeSinceStartup;
  magnitude = 0;
  StopCoroutine(holdRoutine_);
  holdRoutine_ = StartCoroutine(RunUntilHold());
  if (Tutorial* tutorial = Tutorial::instance.get()) {
    if (index == 1) tutorial->gameObject().SendMessage("PressSkill2");
    if (index == 3) tutorial->gameObject().SendMessage("PressSkill3");
  }
  isUp = false;
  joystickPosition = BackgroundScreenPosition();
  // This must be 2 before FindTarget is called: after a cancel it is still 4, and the car takes 4
  // as the order to hide the ring instead of showing it.
  numberPointer = 2;
  if (IPlayerShooter* car = shooter()) car->FindTarget(typeskill);
  SetColors(colorDown);
  if (eng::GameObject* car = gPlayer.get()) {
    const ProfilePlayer* profile = car->GetComponent<ProfilePlayer>();
    if (profile && profile->carID == kFireCarID && index == 1) {
      HideExitZone();
    } else if (objExitcontrol) {
      objExitcontrol->SetActive(true);
      if (exitControl) exitControl->joystick = this;
    }
  }
}

void Joystick_GunRotate_direction::OnDrag(eng::ui::PointerEventData& e) {
  if (timeCount > 0 || numberPointer != 2) return;
  const Vector2 d = e.position - joystickPosition;
  magnitude = d.magnitude();
  // Once cleared, isClick stays false for the rest of the press, so moving the finger back to the
  // centre does not make it a tap again.
  if (isClick && magnitude > SkillControl::distanceClickThreshold) {
    isClick = false;
    if (IPlayerShooter* car = shooter()) car->SetClick(false);
  }
  eng::ui::RectTransform* bg = backgroundRect();
  const float half = bg ? bg->rect().width / 2 : 0;
  if (half <= 0) return;
  // Inside the base the input is proportional, outside it has length 1. With a base 200 wide, half
  // is 100: a drag of (30, 40) gives (0.3, 0.4) and one of (300, 400) gives (0.6, 0.8), with the
  // knob at (60, 80).
  inputVector = magnitude > half ? d.normalized() : d / half;
  if (eng::ui::RectTransform* knob = handleRect()) knob->SetAnchoredPosition(inputVector * half);
  // The sign is turned only after the knob has been placed: for team 1 the knob still follows the
  // finger while the aim read by the car is reversed.
  if (LocalTeam() == 1) inputVector = inputVector * -1.0f;
}

eng::Routine Joystick_GunRotate_direction::RunUntilHold() {
  const auto held = [this] {
    timeSpan = world().clock().realtimeSinceStartup - timeDown;
    return timeSpan;
  };
  while (held() <= SkillControl::timeClickThreshold && isDown && isClick) co_await eng::NextFrame();
  // The loop also ends on a release or a drag. Testing both flags again keeps a finished tap from
  // becoming an aim and keeps SetClick from being called a second time after OnDrag.
  if (isDown && isClick) {
    isClick = false;
    if (IPlayerShooter* car = shooter()) car->SetClick(false);
  }
}

void Joystick_GunRotate_direction::OnPointerUp(eng::ui::PointerEventData&) {
  ExitruntimeControl* zone = ExitruntimeControl::exit_control.get();
  if (zone && zone->isEnterExitControl)
    ResetJoystick();
  else
    PointerUp();
}

void Joystick_GunRotate_direction::ResetJoystick() {
  if (isUp) return;
  // PoEnter has to come first: it sets numberPointer to 4, which makes SetAttack, reached through
  // PointerUp, skip the cast and the cooldown.
  PoEnter();
  PointerUp();
}

void Joystick_GunRotate_direction::PoEnter() {
  numberPointer = 4;
  ResetInput();
  SetColors(colorUp);
  if (IPlayerShooter* car = shooter()) car->FindTarget(typeskill);
}

void Joystick_GunRotate_direction::PointerUp() {
  // A press that was refused never set isDown, so its release ends here without casting.
  if (timeCount > 0 || !isDown) return;
  isUp = true;
  isDown = false;
  if (SkillPlayerInGame* hud = SkillPlayerInGame::_instance.get()) hud->PointerUp();
  SetAttack(isClick);
}

void Joystick_GunRotate_direction::SetAttack(bool click) {
  if (exitControl) exitControl->joystick.reset();
  HideExitZone();
  if (numberPointer == 2) {
    numberPointer = 3;
    // The cooldown starts before AttackSk, because a tap that finds no target takes it back
    // through resetStatusJoystick; started afterwards, it would undo that reset. A tap on a skill
    // with a second use starts nothing here.
    if (!skillattributes || !skillattributes->isCoolDownTwice)
      StartCoolDown();
    else if (!click)
      CheckDownTwice();
    // The stick is reset before the car casts, so an aimed cast relies on the direction the turret
    // already has, not on the stick.
    ResetInput();
    SetColors(colorUp);
    if (IPlayerShooter* car = shooter()) car->AttackSk(typeskill, click);
  } else if (numberPointer == 4) {
    if (IPlayerShooter* car = shooter()) car->FindTarget(typeskill);
  }
}

// Alternates between two calls: the first opens the window for the second use, the next one closes
// it and starts the full cooldown.
void Joystick_GunRotate_direction::CheckDownTwice() {
  if (isClickDownTwice) {
    isClickDownTwice = false;
    if (skillattributes) skillattributes->ResetCooldownTwice();
    StartCoolDown();
    return;
  }
  isClickDownTwice = true;
  StopCoroutine(twiceRoutine_);
  twiceRoutine_ = StartCoroutine(RunCoolDownTwice(skillattributes ? skillattributes->cooldownTwice : 0));
}

// Waits for the second use. With a window of 3 and no new press, the full cooldown starts after 3
// seconds; a window of 0 runs out after one frame.
eng::Routine Joystick_GunRotate_direction::RunCoolDownTwice(float window) {
  if (skillattributes) skillattributes->ShowCoolDownTwice(window);
  float elapsed = 0;
  while (true) {
    co_await eng::NextFrame();
    if (!isUp) co_return;  // pressed again: the second release settles it
    elapsed += eng::Time().deltaTime;
    if (elapsed >= window) break;
  }
  isClickDownTwice = false;
  if (skillattributes) skillattributes->ResetCooldownTwice();
  StartCoolDown();
}

void Joystick_GunRotate_direction::StartCoolDown() {
  // Two running countdowns would both subtract from timeCount and halve the cooldown, so the old
  // one is stopped first.
  StopCoroutine(coolDownRoutine_);
  coolDownRoutine_ = StartCoroutine(IERunCoolDownTime());
}

eng::Routine Joystick_GunRotate_direction::IERunCoolDownTime() {
  timeCount = coolTime;
  if (imgCover) imgCover->SetActive(true);
  SetBgAlpha(kCooldownAlpha);
  while (timeCount > 0) {
    co_await eng::NextFrame();
    if (timeCount <= 0) break;  // cleared by a blocked cast
    timeCount -= eng::Time().deltaTime;
    SetTextTime();
  }
  SetBgAlpha(1);
  // The last step may overshoot, for example 0.01 s left minus a frame of 0.016 s, so the value is
  // put back to exactly 0.
  timeCount = 0;
  if (imgCover) imgCover->SetActive(false);
}

void Joystick_GunRotate_direction::SetTextTime() {
  if (txtTime) txtTime->SetText(SkillCooldownText(timeCount));
}

// Stopping the cooldown routine means its closing lines never run, so the cover, the alpha and
// timeCount are restored here by hand. It also runs whenever the control is disabled.
void Joystick_GunRotate_direction::resetStatusJoystick() {
  if (imgCover) imgCover->SetActive(false);
  timeCount = 0;
  isClickDownTwice = false;
  HideExitZone();
  numberPointer = 3;
  StopCoroutine(coolDownRoutine_);
  StopCoroutine(twiceRoutine_);
  StopCoroutine(holdRoutine_);
  SetBgAlpha(1);
  ResetInput();
  SetColors(colorUp);
}

void Joystick_GunRotate_direction::SetDirection() {
  if (panelRegion) panelRegion->transform().SetLocalPosition(eng::Vector3::zero());
  if (eng::ui::RectTransform* bg = backgroundRect())
    bg->SetSizeDelta(
        {static_cast<float>(SkillControl::sizeRegionDirection), static_cast<float>(SkillControl::sizeRegionDirection)});
}
