/*
 * Binds the skill slots and aim sticks to one car's weapon component and guards their use during
 * play. Binding picks the sticks, hands them to the weapon, copies the car's per-skill lists into
 * the slots and only then enables masking. A press goes through CanUseSKill, which takes the lock
 * and masks the other slots, and PointerUp must follow to release it. Two flags, the held press
 * and the stun, together decide when the normal look may return, so neither ending alone uncovers
 * controls the other still blocks.
 */
#include "car/weapons/skill_player_in_game.hpp"

#include <string>

#include "car/driving/car_constants.hpp"
#include "car/weapons/i_player_shooter.hpp"
#include "car/weapons/joystick_gun_rotate_direction.hpp"
#include "car/weapons/player_shooter_manager.hpp"
#include "car/weapons/skillattributes.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "match/tutorial.hpp"

namespace {

// The car's per-skill entry i, or the slot's own value when the car's list is short.
template <class List, class T>
void CopyAt(const List& list, std::size_t i, T& out) {
  // With a list of three entries, slot 3 keeps the value it already had.
  if (i < list.size()) out = list[i];
}

// The component of `car` that implements the weapon interface.
eng::Component* ShooterOf(eng::GameObject& car) {
  return dynamic_cast<eng::Component*>(car.GetComponent<IPlayerShooter>());
}

// The aim stick on the first child of a slot's control child `type`.
Joystick_GunRotate_direction* StickOfControl(const Skillattributes& slot, int type) {
  const eng::Transform& t = slot.transform();
  // Child 0 is never accepted as a control. Type 2 needs a slot with at least three children;
  // anything less yields no stick.
  if (type < 1 || type >= t.childCount()) return nullptr;
  const eng::Transform* control = t.GetChild(type);
  if (control->childCount() == 0) return nullptr;
  return control->GetChild(0)->gameObject().GetComponent<Joystick_GunRotate_direction>();
}

}  // namespace

void SkillPlayerInGame::Awake() {
  _instance = this;
  // Recorded before any binding writes to the sticks. Taken later, a stick chosen for one car
  // would pass for a scene-set one and stay in place for the next car.
  stickFromScene_ = {static_cast<bool>(joystickSkill01), static_cast<bool>(joystickSkill02),
                     static_cast<bool>(joystickSkill03)};
  isSetActived = false;
  ShowControls(false);
  // Starting the clock here means presses in the first 0.3 seconds after Awake are refused.
  lastPress = world().clock().realtimeSinceStartup;
}

// The reference is held as a component, so the interface is recovered by a cast on each call. The
// result is null while no car is bound, which callers must test.
IPlayerShooter* SkillPlayerInGame::shooting() const { return dynamic_cast<IPlayerShooter*>(shooting_.get()); }

// Null stands both for an index out of range and for an empty slot, so callers need a single test.
Skillattributes* SkillPlayerInGame::Slot(int skillIndex) const {
  if (skillIndex < 0 || skillIndex >= static_cast<int>(skills.size())) return nullptr;
  return skills[static_cast<std::size_t>(skillIndex)].get();
}

void SkillPlayerInGame::SetActivePlayer(eng::GameObject* playerObj) {
  if (!playerObj) return;
  eng::Component* shooterComponent = ShooterOf(*playerObj);
  IPlayerShooter* shooter = dynamic_cast<IPlayerShooter*>(shooterComponent);
  // Leaving here, before any member is written, keeps an earlier binding whole.
  if (!shooter) {
    eng::Log::Warning("skill panel: " + playerObj->name() + " has no weapon component; not bound");
    return;
  }
  playerIG_ = playerObj;
  shooting_ = shooterComponent;
  auto* manager = dynamic_cast<PlayerShooterManager*>(shooterComponent);
  // A stick the scene leaves unset is the one of slot n's control for this
  // car's skill type (each slot holds a direction and an area stick).
  for (auto [n, stick] : {std::pair{1, &joystickSkill01}, {2, &joystickSkill02}, {3, &joystickSkill03}}) {
    const auto i = static_cast<std::size_t>(n);
    // A stick not set by the scene is chosen again at every binding, and becomes null when the
    // slot or the skill type is absent, so none is carried over from the previous car.
    if (stickFromScene_[i - 1]) continue;
    Skillattributes* slot = Slot(n);
    *stick =
        slot && manager && i < manager->lstskillType.size() ? StickOfControl(*slot, manager->lstskillType[i]) : nullptr;
  }
  shooter->joySkill01(joystickSkill01.get());
  shooter->joySkill02(joystickSkill02.get());
  shooter->joySkill03(joystickSkill03.get());
  const std::array<Joystick_GunRotate_direction*, 3> sticks{joystickSkill01.get(), joystickSkill02.get(),
                                                            joystickSkill03.get()};
  for (int n = 1; n <= 3; ++n)
    if (Joystick_GunRotate_direction* stick = sticks[static_cast<std::size_t>(n - 1)])
      stick->SetShootCharacter(playerObj, n);
  shooter->SetDataSkill();

  // The car's slot list is the panel's, entry i being slot i: a second
  // binding replaces the list rather than appending the slots again.
  if (manager) manager->skills.clear();
  listCanvas.clear();
  for (std::size_t i = 0; i < skills.size(); ++i) {
    Skillattributes* slot = skills[i].get();
    if (manager) manager->skills.emplace_back(slot);
    // An empty slot has already been added to the car's list above, which keeps entry i there
    // equal to slot i.
    if (!slot) continue;
    if (manager) {
      CopyAt(manager->lstcooldown, i, slot->cooldown);
      CopyAt(manager->lstCoolDownTwice, i, slot->cooldownTwice);
      CopyAt(manager->lstSkillTwice, i, slot->isCoolDownTwice);
      CopyAt(manager->lstbulletName, i, slot->bulletName);
      CopyAt(manager->lstskillType, i, slot->skillType);
      CopyAt(manager->listCanShowBuff, i, slot->canShowBuff);
      CopyAt(manager->lstIcon, i, slot->icon);
    }
    slot->IESetIcon();
    listCanvas.emplace_back(slot->GetComponent<eng::ui::CanvasGroup>());
  }
  ShowControls(true);
  isSetActived = true;
}

// Hiding also ends the state of the moment: the held press, the stun flag and the slots' buff and
// second-use timers. Showing only activates the panel.
void SkillPlayerInGame::ShowControls(bool isShow) {
  if (eng::ui::CanvasGroup* group = groupControl.get()) group->gameObject().SetActive(isShow);
  if (isShow) return;
  // A control hidden while held may never report its release, so the lock is dropped here;
  // otherwise CanUseSKill would go on refusing presses.
  if (onceActiveSKill || isStun) {
    onceActiveSKill = false;
    isStun = false;
    blearControl(SkillControl::lstShowSkill, SkillControl::lstAlphaSkill, -1);
  }
  ResetBuffEffect();
  ResetCoolDownTwice();
}

void SkillPlayerInGame::Attack(int skillIndex) { Attack(skillIndex, true); }

void SkillPlayerInGame::Attack(int skillIndex, bool isClick) {
  IPlayerShooter* shooter = shooting();
  if (!shooter) return;
  if (Tutorial* tutorial = Tutorial::instance.get()) tutorial->gameObject().SendMessage("PressAutoTarget");
  shooter->AttackSk(skillIndex, isClick);
}

// Entry i of both tables is written straight to slot i's canvas group. An excludeIndex of -1 skips
// no slot, and slots beyond the fourth are left as they are. Before the first binding completes
// the call has no effect.
void SkillPlayerInGame::blearControl(const Mask& bBlockSkill, const Alphas& alphaSkill, int excludeIndex) {
  if (!isSetActived) return;
  for (std::size_t i = 0; i < listCanvas.size() && i < kMaskSlots; ++i) {
    if (static_cast<int>(i) == excludeIndex) continue;
    if (eng::ui::CanvasGroup* group = listCanvas[i].get()) {
      group->blocksRaycasts = bBlockSkill[i];
      group->alpha = alphaSkill[i];
    }
  }
}

// The stun flag is stored even when the mask stays. If the blur ends while a control is held, the
// mask remains and PointerUp lifts it; if the finger lifts first during a stun, PointerUp leaves
// the mask and the later unblur removes it.
void SkillPlayerInGame::BlurControl(bool isBlur, bool _isStun) {
  if (!isSetActived) return;
  isStun = _isStun;
  if (isBlur)
    blearControl(SkillControl::lstBlockSkill, SkillControl::lstBlockAlphaSkill, -1);
  else if (!onceActiveSKill)
    blearControl(SkillControl::lstShowSkill, SkillControl::lstAlphaSkill, -1);
}

// Shares the stun flag with BlurControl, so the latest call of either decides what PointerUp does.
void SkillPlayerInGame::SilentControl(bool isSilent, bool _isStun) {
  if (!isSetActived) return;
  isStun = _isStun;
  if (isSilent)
    blearControl(SkillControl::lstBlockSilentSkill, SkillControl::lstAlphaSilentSkill, -1);
  else if (!onceActiveSKill)
    blearControl(SkillControl::lstShowSkill, SkillControl::lstAlphaSkill, -1);
}

bool SkillPlayerInGame::CanUseSKill(int skillIndex) {
  std::scoped_lock lock(**objLock);
  const double now = world().clock().realtimeSinceStartup;
  if (now - lastPress < kPressGapSeconds) return false;
  // The time is stored before the index and lock tests, so a press refused by those still restarts
  // the gap. With a control held since 10.0, a press at 10.4 fails on the lock but moves the time,
  // and one at 10.6 then fails on the gap even if the control was released at 10.5.
  lastPress = now;
  if (skillIndex < 0 || skillIndex >= static_cast<int>(skills.size())) return false;
  if (onceActiveSKill) return false;
  onceActiveSKill = true;
  // The pressed slot is left out of the mask so that its own drag and release still reach it.
  blearControl(SkillControl::lstBlockSkill, SkillControl::lstBlockAlphaSkill, skillIndex);
  return true;
}

// Releases the lock but not the gap, so a new press must still wait out the 0.3 seconds.
void SkillPlayerInGame::PointerUp() {
  onceActiveSKill = false;
  if (!isStun) blearControl(SkillControl::lstShowSkill, SkillControl::lstAlphaSkill, -1);
}

void SkillPlayerInGame::ShowBuffEffect(int skillIndex, float time) {
  if (skillIndex == -1) {
    for (const auto& slot : skills)
      if (slot) slot->ShowBuffEffect(time);
  } else if (Skillattributes* slot = Slot(skillIndex)) {
    slot->ShowBuffEffect(time);
  }
}

void SkillPlayerInGame::ResetBuffEffect() {
  for (const auto& slot : skills)
    if (slot) slot->ResetBuffEffect();
}

void SkillPlayerInGame::ShowCoolDownTwice(int skillIndex, float time) {
  if (Skillattributes* slot = Slot(skillIndex)) slot->ShowCoolDownTwice(time);
}

void SkillPlayerInGame::ResetCoolDownTwice() {
  for (const auto& slot : skills)
    if (slot) slot->ResetCooldownTwice();
}

void SkillPlayerInGame::ResetControl() {
  for (const auto& slot : skills)
    if (slot) slot->ResetJoystick();
}

void SkillPlayerInGame::StunEffect(int skillIndex) {
  if (Skillattributes* slot = Slot(skillIndex)) slot->StunEffect();
}

// Sets each part independently of the panel's group and of the masks; parts the scene leaves unset
// are skipped.
void SkillPlayerInGame::ShowOrHideControl(bool joystickMove, bool skill0, bool skill1, bool skill2, bool skill3) {
  const std::array<std::pair<eng::GameObject*, bool>, 5> parts{{{btnMove.get(), joystickMove},
                                                                {btnSkill0.get(), skill0},
                                                                {btnSkill1.get(), skill1},
                                                                {btnSkill2.get(), skill2},
                                                                {btnSkill3.get(), skill3}}};
  for (const auto& [object, show] : parts)
    if (object) object->SetActive(show);
}
