/*
 * Describes the car, joystick and skill panel components to the scene system, giving each a name
 * and the members it exposes. RegisterCarComponents is the entry point; it uses two templates for
 * the families that share fields and passes the weapons and the skill panel to functions of their
 * own. Members are given as member pointers, so a renamed member stops this code from compiling,
 * while the component names are plain strings that a class rename leaves as they were.
 */
#include "car/car_components.hpp"

#include <string>
#include <utility>
#include <vector>

#include "car/driving/camera_follow.hpp"
#include "car/driving/climb_button_control.hpp"
#include "car/driving/fixed_joystick.hpp"
#include "car/driving/player_cars.hpp"
#include "car/driving/stand_alone_sticks.hpp"
#include "car/photon_transform_view_player.hpp"
#include "car/weapons/cars/player_shooter_car.hpp"
#include "car/weapons/cooldown_button.hpp"
#include "car/weapons/exitruntime_control.hpp"
#include "car/weapons/joystick_gun_rotate_direction.hpp"
#include "car/weapons/line_markers.hpp"
#include "car/weapons/player_shooter_manager.hpp"
#include "car/weapons/skill_button_cotrol.hpp"
#include "car/weapons/skill_player_in_game.hpp"
#include "car/weapons/skillattributes.hpp"
#include "engine/scene/describe.hpp"

namespace {

// A car's driving fields, as its object template sets them.
template <class Car>
eng::scene::Describe<Car> DescribeDriver(const char* name) {
  // The fields are named through PlayerController, so one list serves each car kind. The template
  // keyword is needed in the chain because the type of d depends on Car; without it the compiler
  // would read the angle bracket as a comparison.
  eng::scene::Describe<Car> d(name);
  d.template Field<&PlayerController::rid>()
      .template Field<&PlayerController::anim>()
      .template Field<&PlayerController::bodyMesh>()
      .template Field<&PlayerController::audionIdle>()
      .template Field<&PlayerController::cameraDeltaPos>()
      .template Field<&PlayerController::cameraDeltaPos1>()
      .template Field<&PlayerController::speedCollision>();
  // Returned so that a caller can chain fields of its own, as the Player_Rhino_car line does with
  // isFire.
  return d;
}

// Both gun sticks expose just coolTime, named through Joystick_GunRotate. Nothing is returned, so
// a stick with further fields needs a description of its own.
template <class Stick>
void DescribeGunStick(const char* name) {
  eng::scene::Describe<Stick>(name).template Field<&Joystick_GunRotate::coolTime>();
}

// The skill panel: its manager, slots, controls and drop zone.
void RegisterSkillPanelComponents() {
  // Besides its fields this registers ResetControl, which makes the method known to the scene
  // system under the same component.
  eng::scene::Describe<SkillPlayerInGame>("SkillPlayerInGame")
      .Field<&SkillPlayerInGame::exitControl>()
      .Field<&SkillPlayerInGame::groupControl>()
      .Field<&SkillPlayerInGame::skills>()
      .Field<&SkillPlayerInGame::joystickSkill01>()
      .Field<&SkillPlayerInGame::joystickSkill02>()
      .Field<&SkillPlayerInGame::joystickSkill03>()
      .Field<&SkillPlayerInGame::btnMove>()
      .Field<&SkillPlayerInGame::btnSkill0>()
      .Field<&SkillPlayerInGame::btnSkill1>()
      .Field<&SkillPlayerInGame::btnSkill2>()
      .Field<&SkillPlayerInGame::btnSkill3>()
      .Method<&SkillPlayerInGame::ResetControl>();
  eng::scene::Describe<Skillattributes>("Skillattributes")
      .Field<&Skillattributes::index>()
      .Field<&Skillattributes::buffEffect>()
      .Field<&Skillattributes::imgBuff>()
      .Field<&Skillattributes::imgCoolDownTwice>();
  // Requires names another component by string, so a spelling slip in it would not be caught by
  // the compiler.
  eng::scene::Describe<CooldownButton>("CooldownButton")
      .Requires("Image")
      .Field<&CooldownButton::imgCover>()
      .Field<&CooldownButton::txtTime>()
      .Field<&CooldownButton::coolTime>();
  // Described in full here instead of through DescribeGunStick, because it exposes its own
  // coolTime along with the background, handle, cover, text and panel.
  eng::scene::Describe<Joystick_GunRotate_direction>("Joystick_GunRotate_direction")
      .Field<&Joystick_GunRotate_direction::background>()
      .Field<&Joystick_GunRotate_direction::handle>()
      .Field<&Joystick_GunRotate_direction::imgCover>()
      .Field<&Joystick_GunRotate_direction::txtTime>()
      .Field<&Joystick_GunRotate_direction::panelRegion>()
      .Field<&Joystick_GunRotate_direction::coolTime>();
  // Registered by name alone: with no fields listed, this description offers no values to set.
  eng::scene::Describe<ExitruntimeControl>("ExitruntimeControl");
  // The press and release handlers are registered as a pair, without fields.
  eng::scene::Describe<SkillButtonCotrol>("SkillButtonCotrol")
      .Method<&SkillButtonCotrol::SkillsMouseDown>()
      .Method<&SkillButtonCotrol::SkillsMouseUp>();
}

}  // namespace

// A new car kind needs a line here with its class and its name. The string is separate from the
// type, so both have to be given even where they read the same.
void RegisterCarComponents() {
  DescribeDriver<PlayerController>("PlayerController");
  DescribeDriver<Player_Acher_car>("Player_Acher_car");
  DescribeDriver<Player_Armor>("Player_Armor");
  DescribeDriver<Player_Bullet_car>("Player_Bullet_car");
  DescribeDriver<Player_Crane_car>("Player_Crane_car");
  DescribeDriver<Player_Fire_car>("Player_Fire_car");
  DescribeDriver<Player_Health_car>("Player_Health_car");
  DescribeDriver<Player_Ice_car>("Player_Ice_car");
  DescribeDriver<Player_Lighning_Car>("Player_Lighning_Car");
  DescribeDriver<Player_Panther_car>("Player_Panther_car");
  DescribeDriver<Player_Poison_car>("Player_Poison_car");
  // The one car in this list that adds a field to the shared driving set.
  DescribeDriver<Player_Rhino_car>("Player_Rhino_car").Field<&Player_Rhino_car::isFire>();
  DescribeDriver<Player_Rhino_diller>("Player_Rhino_diller");
  DescribeDriver<Player_Rocket_car>("Player_Rocket_car");
  DescribeDriver<Player_Sword_car>("Player_Sword_car");
  eng::scene::Describe<FixedJoystick>("FixedJoystick")
      .Field<&FixedJoystick::background>()
      .Field<&FixedJoystick::handle>()
      .Field<&FixedJoystick::handleRange>()
      .Field<&FixedJoystick::gTarget>();
  // Listed without fields, unlike FixedJoystick above, which exposes its parts, its range and its
  // target.
  eng::scene::Describe<JoyStick_Control>("JoyStick_Control");
  DescribeGunStick<Joystick_GunRotate>("Joystick_GunRotate");
  DescribeGunStick<Joystick_GunRotate_Region>("Joystick_GunRotate_Region");
  // Defined outside this source file, so weapon components are added there and not in this list.
  RegisterCarWeaponComponents();
  eng::scene::Describe<LineDir>("LineDir").Field<&LineDir::height>();
  eng::scene::Describe<LineReg>("LineReg").Field<&LineReg::sphere>();
  eng::scene::Describe<CameraFollow>("CameraFollow").Field<&CameraFollow::target>();
  // The enable and disable methods are registered next to the button field, so both directions of
  // the switch are available by name.
  eng::scene::Describe<ClimbButtonControl>("ClimbButtonControl")
      .Field<&ClimbButtonControl::buttonClimbBonus>()
      .Method<&ClimbButtonControl::EnableClimbButton>()
      .Method<&ClimbButtonControl::DisableClimbButton>();
  // The three synchronize flags are exposed one by one, so a template can set position, rotation
  // and scale independently.
  eng::scene::Describe<PhotonTransformViewPlayer>("PhotonTransformViewPlayer")
      .Field<&PhotonTransformViewPlayer::profile_>()
      .Field<&PhotonTransformViewPlayer::m_SynchronizePosition>()
      .Field<&PhotonTransformViewPlayer::m_SynchronizeRotation>()
      .Field<&PhotonTransformViewPlayer::m_SynchronizeScale>()
      .Field<&PhotonTransformViewPlayer::valueTr>();
  // Kept in a helper local to this file, so the panel's components are registered only through
  // this call.
  RegisterSkillPanelComponents();
}
