#pragma once
// The crane car's bot: a plain basic shot with its flash, an iron shield, an
// earthquake, and a hook thrown on a chain drawn from the launch point to the
// flying hook until the hook reports its end.
#include "bots/cars/bot_car_frame.hpp"
#include "car/weapons/chain_shooter.hpp"
#include "engine/render/line_renderer.hpp"

class CraneBotController : public BotCarFrame, public ChainShooter {
 public:
  eng::Ref<eng::GameObject> flashGun, ironShield, earthQuake;
  eng::Ref<eng::LineRenderer> chain;
  eng::Vector3 transStart{};
  eng::Ref<eng::GameObject> transFinish;
  bool checkshootChain = false;

  CraneBotController() : BotCarFrame(bot_kinds::Crane()) {}
  void FixedUpdate() override;

  eng::Routine Shoot4() override;
  eng::Routine IEAttack2() override;
  eng::Routine IEAttack3() override;
  eng::Routine IEAttack4() override;
  void SetcheckshootChain(bool is) override;

 protected:
  Flash FlashOf(int) override { return {false, 0.2f, 0, "", {{flashGun}}}; }
};
