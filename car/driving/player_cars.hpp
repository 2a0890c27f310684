#pragma once
// The driving component of each car type. They drive as the base does; the
// Rhino car also switches its engine flame on while it moves.
#include "car/player_controller.hpp"

class Player_Acher_car : public PlayerController {};
class Player_Armor : public PlayerController {};
class Player_Bullet_car : public PlayerController {};
class Player_Crane_car : public PlayerController {};
class Player_Fire_car : public PlayerController {};
class Player_Health_car : public PlayerController {};
class Player_Ice_car : public PlayerController {};
class Player_Lighning_Car : public PlayerController {};
class Player_Panther_car : public PlayerController {};
class Player_Poison_car : public PlayerController {};
class Player_Rhino_diller : public PlayerController {};
class Player_Rocket_car : public PlayerController {};
class Player_Sword_car : public PlayerController {};

class Player_Rhino_car : public PlayerController {
 public:
  bool isFire = true;  // follows isIdle: the flame shows while this is false
  // Tells every client, through the server, once per change.
  void SetAnimRighLeft() override;
};
