/*
 * Carries out the OwnCarControls requests on the player's car. Driving requests work on the
 * components of the car passed in, while skill requests go to the shared SkillPlayerInGame panel
 * and do nothing when there is none.
 */
#include "car/own_car_controls_link.hpp"

#include "car/driving/fixed_joystick.hpp"
#include "car/player_controller.hpp"
#include "car/weapons/skill_player_in_game.hpp"
#include "engine/core/log.hpp"
#include "match/own_car_controls.hpp"

namespace {

class OwnCarControlsLink : public OwnCarControls {
 public:
  void BindDriving(eng::GameObject& stickObject, eng::GameObject& car) override {
    auto* stick = stickObject.GetComponent<FixedJoystick>();
    if (!stick) {
      eng::Log::Warning("HUD: " + stickObject.name() + " is no driving stick; the car is not bound");
      return;
    }
    // The link goes both ways: the stick learns which car it steers, and the car's move component
    // learns which stick to use.
    stick->SetMoveCharacter(&car);
    if (auto* move = car.GetComponent<IPlayerMove>()) move->SetJoystick(stick);
  }

  eng::Component* DrivingOf(eng::GameObject& car) override { return car.GetComponent<PlayerController>(); }

  void BindSkills(eng::GameObject& car) override {
    if (SkillPlayerInGame* panel = SkillPlayerInGame::_instance.get()) panel->SetActivePlayer(&car);
  }

  // Speed 0 ends the driving; the body, which has no drag, is stopped too.
  bool StopDriving(eng::GameObject& car) override {
    auto* driving = car.GetComponent<PlayerController>();
    if (!driving) return false;
    driving->isDead = true;
    // maxSpeed is left alone, so ReleaseDriving can restore the speed from it.
    driving->speed = 0;
    // Falls back to a lookup on the car when the driver's rid is not set.
    if (eng::Rigidbody* body = driving->rid ? driving->rid.get() : car.GetComponent<eng::Rigidbody>())
      body->SetVelocity(eng::Vector3::zero());
    return true;
  }

  bool SkillPanelUp() override { return SkillPlayerInGame::_instance.get() != nullptr; }
  void ShowOrHideControl(bool joystickMove, bool skill0, bool skill1, bool skill2, bool skill3) override {
    if (SkillPlayerInGame* panel = SkillPlayerInGame::_instance.get())
      panel->ShowOrHideControl(joystickMove, skill0, skill1, skill2, skill3);
  }
  void ReleaseDriving(PlayerController& car) override { car.speed = car.maxSpeed; }
};

}  // namespace

void RegisterOwnCarControls() { OwnCarControls::Provide<OwnCarControlsLink>(); }
