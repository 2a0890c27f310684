#include "car/car_components.hpp"

#include "car/driving/camera_follow.hpp"
#include "car/driving/climb_button_control.hpp"
#include "car/driving/fixed_joystick.hpp"
#include "car/driving/player_cars.hpp"
#include "car/driving/stand_alone_sticks.hpp"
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
  eng::scene::Describe<CameraFollow>("CameraFollow").Field("target", &CameraFollow::target);
  eng::scene::Describe<ClimbButtonControl>("ClimbButtonControl")
      .Field("buttonClimbBonus", &ClimbButtonControl::buttonClimbBonus)
      .Method("EnableClimbButton", &ClimbButtonControl::EnableClimbButton)
      .Method("DisableClimbButton", &ClimbButtonControl::DisableClimbButton);
}
