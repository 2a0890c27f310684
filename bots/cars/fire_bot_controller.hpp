#pragma once
// The fire car's bot: a flame that burns for the skill's time while the
// flame turret tracks the target (its rotation reaches the other clients in
// the periodic state), a buff of the basic attack, and two plain shots.
#include <vector>

#include "bots/cars/bot_car_frame.hpp"
#include "platform/room/serialize_stream.hpp"

class FireBotController : public BotCarFrame, public plat::room::SerializeObserver {
 public:
  eng::Ref<eng::GameObject> Bulet_Fire, red_Gun, flashGun0;
  std::vector<eng::Ref<eng::GameObject>> buffEffect;

  FireBotController() : BotCarFrame(bot_kinds::Fire()) {}
  void Awake() override;
  void Start() override;

  eng::Routine SelectAttack(bool value1, bool value2, bool value3, bool value4) override;
  eng::Routine Shoot2() override { return Attack2(false, false); }
  eng::Routine Attack2(bool isNeedPrePosition, bool isRegion) override;
  eng::Routine IEAttack3() override;
  void FireAttack() override;
  void OnSerializeView(plat::room::SerializeStream& stream, const plat::room::MessageInfo& info) override;

  void RPC_Attack2(const plat::room::MessageInfo& info);
  void ShowBuffEffect(bool isBuff);

 protected:
  Flash FlashOf(int which) override;

 private:
  eng::Routine IECoolDownFireGunBox();
  eng::Routine CoolDownRedGun();
};
