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
  eng::scene::Describe<Car> d(name);
  d.Field("rid", &PlayerController::rid)
      .Field("anim", &PlayerController::anim)
      .Field("bodyMesh", &PlayerController::bodyMesh)
      .Field("audionIdle", &PlayerController::audionIdle)
      .Field("cameraDeltaPos", &PlayerController::cameraDeltaPos)
      .Field("cameraDeltaPos1", &PlayerController::cameraDeltaPos1)
      .Field("speedCollision", &PlayerController::speedCollision);
  return d;
}

template <class Stick>
void DescribeGunStick(const char* name) {
  eng::scene::Describe<Stick>(name).Field("coolTime", &Joystick_GunRotate::coolTime);
}

// The skill panel: its manager, slots, controls and drop zone.
void RegisterSkillPanelComponents() {
  eng::scene::Describe<SkillPlayerInGame>("SkillPlayerInGame")
      .Field("exitControl", &SkillPlayerInGame::exitControl)
      .Field("groupControl", &SkillPlayerInGame::groupControl)
      .Field("skills", &SkillPlayerInGame::skills)
      .Field("joystickSkill01", &SkillPlayerInGame::joystickSkill01)
      .Field("joystickSkill02", &SkillPlayerInGame::joystickSkill02)
      .Field("joystickSkill03", &SkillPlayerInGame::joystickSkill03)
      .Field("btnMove", &SkillPlayerInGame::btnMove)
      .Field("btnSkill0", &SkillPlayerInGame::btnSkill0)
      .Field("btnSkill1", &SkillPlayerInGame::btnSkill1)
      .Field("btnSkill2", &SkillPlayerInGame::btnSkill2)
      .Field("btnSkill3", &SkillPlayerInGame::btnSkill3)
      .Method("ResetControl", &SkillPlayerInGame::ResetControl);
  eng::scene::Describe<Skillattributes>("Skillattributes")
      .Field("index", &Skillattributes::index)
      .Field("buffEffect", &Skillattributes::buffEffect)
      .Field("imgBuff", &Skillattributes::imgBuff)
      .Field("imgCoolDownTwice", &Skillattributes::imgCoolDownTwice);
  eng::scene::Describe<CooldownButton>("CooldownButton")
      .Requires("Image")
      .Field("imgCover", &CooldownButton::imgCover)
      .Field("txtTime", &CooldownButton::txtTime)
      .Field("coolTime", &CooldownButton::coolTime);
  eng::scene::Describe<Joystick_GunRotate_direction>("Joystick_GunRotate_direction")
      .Field("background", &Joystick_GunRotate_direction::background)
      .Field("handle", &Joystick_GunRotate_direction::handle)
      .Field("imgCover", &Joystick_GunRotate_direction::imgCover)
      .Field("txtTime", &Joystick_GunRotate_direction::txtTime)
      .Field("panelRegion", &Joystick_GunRotate_direction::panelRegion)
      .Field("coolTime", &Joystick_GunRotate_direction::coolTime);
  eng::scene::Describe<ExitruntimeControl>("ExitruntimeControl");
  eng::scene::Describe<SkillButtonCotrol>("SkillButtonCotrol")
      .Method("SkillsMouseDown", &SkillButtonCotrol::SkillsMouseDown)
      .Method("SkillsMouseUp", &SkillButtonCotrol::SkillsMouseUp);
}

}  // namespace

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
  DescribeDriver<Player_Rhino_car>("Player_Rhino_car").Field("isFire", &Player_Rhino_car::isFire);
  DescribeDriver<Player_Rhino_diller>("Player_Rhino_diller");
  DescribeDriver<Player_Rocket_car>("Player_Rocket_car");
  DescribeDriver<Player_Sword_car>("Player_Sword_car");
  eng::scene::Describe<FixedJoystick>("FixedJoystick")
      .Field("background", &FixedJoystick::background)
      .Field("handle", &FixedJoystick::handle)
      .Field("handleRange", &FixedJoystick::handleRange)
      .Field("gTarget", &FixedJoystick::gTarget);
  eng::scene::Describe<JoyStick_Control>("JoyStick_Control");
  DescribeGunStick<Joystick_GunRotate>("Joystick_GunRotate");
  DescribeGunStick<Joystick_GunRotate_Region>("Joystick_GunRotate_Region");
  RegisterCarWeaponComponents();
  eng::scene::Describe<LineDir>("LineDir").Field("height", &LineDir::height);
  eng::scene::Describe<LineReg>("LineReg").Field("sphere", &LineReg::sphere);
  eng::scene::Describe<CameraFollow>("CameraFollow").Field("target", &CameraFollow::target);
  eng::scene::Describe<ClimbButtonControl>("ClimbButtonControl")
      .Field("buttonClimbBonus", &ClimbButtonControl::buttonClimbBonus)
      .Method("EnableClimbButton", &ClimbButtonControl::EnableClimbButton)
      .Method("DisableClimbButton", &ClimbButtonControl::DisableClimbButton);
  eng::scene::Describe<PhotonTransformViewPlayer>("PhotonTransformViewPlayer")
      .Field("profile_", &PhotonTransformViewPlayer::profile_)
      .Field("m_SynchronizePosition", &PhotonTransformViewPlayer::m_SynchronizePosition)
      .Field("m_SynchronizeRotation", &PhotonTransformViewPlayer::m_SynchronizeRotation)
      .Field("m_SynchronizeScale", &PhotonTransformViewPlayer::m_SynchronizeScale)
      .Field("valueTr", &PhotonTransformViewPlayer::valueTr);
  RegisterSkillPanelComponents();
}
