#pragma once
// What the match HUD and the match manager ask of the on-screen controls of
// the own car, which live with the car above the match: hand the HUD's
// driving stick to the car, bind the skill panel to the car's weapons, and
// stop a player car when the match ends.
// The car registers its implementation at composition; with none
// registered nothing is bound.
#include "common/view_link.hpp"
#include "engine/core/game_object.hpp"

class PlayerController;

class OwnCarControls : public ViewLink<OwnCarControls> {
 public:
  virtual ~OwnCarControls() = default;
  static OwnCarControls& Get() { return RegisteredOrEmpty(); }

  // The driving stick on `stickObject` steers the car, and the car reads it.
  virtual void BindDriving(eng::GameObject& /*stickObject*/, eng::GameObject& /*car*/) {}
  // The car's driving component; null when it has none.
  virtual eng::Component* DrivingOf(eng::GameObject& /*car*/) { return nullptr; }
  // The match's skill panel binds to the car's weapons (when both exist).
  virtual void BindSkills(eng::GameObject& /*car*/) {}
  // Marks a player car dead and stops its driving (the match has ended);
  // false when the object has no driving component.
  virtual bool StopDriving(eng::GameObject& /*car*/) { return false; }
  // Whether the match's skill panel is up.
  virtual bool SkillPanelUp() { return false; }
  // Switches the skill panel's move stick and four skill controls.
  virtual void ShowOrHideControl(bool /*joystickMove*/, bool /*skill0*/, bool /*skill1*/, bool /*skill2*/,
                                 bool /*skill3*/) {}
  // Lets a car that was held still drive again at its full speed.
  virtual void ReleaseDriving(PlayerController& /*car*/) {}
};
