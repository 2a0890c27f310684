#pragma once
// The panther car's bot: a pair of homing missiles of which only the first
// deals damage, two dropped charges, and a third skill that turns the whole
// car to the aim point, leaves a delayed charge and dashes forward.
#include "bots/cars/bot_car_frame.hpp"

class PantherBotController : public BotCarFrame {
 public:
  // No target: the missiles fly to this far ahead of the spawn points' middle.
  static constexpr float kFreeFlight = 7;

  PantherBotController() : BotCarFrame(bot_kinds::Panther()) {}
  void Awake() override;

  eng::Routine Shoot3() override;
  void RotateTurret(eng::Vector3 position, int index) override;
  eng::Routine IEAttack1() override;
  eng::Routine IEAttack3() override;
};
