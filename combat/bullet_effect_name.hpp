#pragma once
// The tags of the pooled impact, status and buff effects. An impact effect
// also has a small code, so a hit names its effect in "RPCShowEffect" with a
// 16-bit number instead of a text: codes 1 to 18 in the order of the table,
// 0 for no effect.
#include <array>
#include <cstdint>
#include <string_view>

struct BulletEffectName {
  static constexpr std::string_view Bullet_Impact_Archer = "BulletImpactAcherCar";
  static constexpr std::string_view Bullet_Impact_Crane1 = "BulletImpactCraneCar";
  static constexpr std::string_view Bullet_Impact_Crane2 = "BulletImpactCraneCar02";
  static constexpr std::string_view Bullet_Impact_Fire1 = "BulletImpactFireCar1";
  static constexpr std::string_view Bullet_Impact_Fire4 = "BulletImpactFireCar4";
  static constexpr std::string_view Bullet_Impact_Health1 = "BulletImpactHealthCar";
  static constexpr std::string_view Bullet_Impact_Ice1 = "BulletImpactIceCar";
  static constexpr std::string_view Bullet_Impact_Ice2 = "IceBallImpact";
  static constexpr std::string_view Bullet_Impact_Light1 = "BulletImpactLightningCar1";
  static constexpr std::string_view Bullet_Impact_Light4 = "BulletImpactLightningCar4";
  static constexpr std::string_view Bullet_Impact_Panther2 = "BulletExplosePantherCar";
  static constexpr std::string_view Bullet_Impact_Poision1 = "BulletImpactPoisonCar";
  static constexpr std::string_view Bullet_Impact_Poision3 = "BulletImpactPoisonCar3";
  static constexpr std::string_view Bullet_Impact_Rhinor1 = "BulletImpactRhinoCar";
  static constexpr std::string_view Bullet_Impact_Rhinor2 = "BulletImpactRhinorCar2";
  static constexpr std::string_view Bullet_Impact_Rhinor3 = "BulletImpactSkill3";
  static constexpr std::string_view Bullet_Impact_Sword = "BulletImpactSwordCar";
  static constexpr std::string_view Bullet_Impact_Rocket = "BulletImpactRocketCar";

  static constexpr std::string_view Stun_Effect = "Vfx_stun";
  static constexpr std::string_view Slow_Effect = "Vfx_slow";
  static constexpr std::string_view Silent_Effect = "Vfx_silent";
  static constexpr std::string_view Healer_Effect = "Healer_Effect";
  static constexpr std::string_view HealhShow_Effect = "HealthShow";
  static constexpr std::string_view DeadCar_Effect = "Death_car_Effect";
  static constexpr std::string_view HealthBuff_Effect = "Vfx_heath_buff";
  static constexpr std::string_view SpeedBuff_Effect = "Vfx_speed_buff";
  static constexpr std::string_view DameBuff_Effect = "Vfx_dame_buff";
  static constexpr std::string_view ShieldBuff_Effect = "Vfx_shield_buff";
  static constexpr std::string_view CreBuff_Effect = "Vfx_cr_buff";
  static constexpr std::string_view Poison_Effect = Bullet_Impact_Poision3;  // the same pooled effect as code 13
  static constexpr std::string_view Text_Effect = "TextEffect";

  // The code sent for every crane hit, whatever the projectile's own effect.
  static constexpr std::int16_t Bullet_Crane = 3;

  // The impact effects in code order: code k is entry k - 1.
  static constexpr std::array<std::string_view, 18> ImpactEffects = {
      Bullet_Impact_Archer,   Bullet_Impact_Crane1,  Bullet_Impact_Crane2,   Bullet_Impact_Fire1,
      Bullet_Impact_Fire4,    Bullet_Impact_Health1, Bullet_Impact_Ice1,     Bullet_Impact_Ice2,
      Bullet_Impact_Light1,   Bullet_Impact_Light4,  Bullet_Impact_Panther2, Bullet_Impact_Poision1,
      Bullet_Impact_Poision3, Bullet_Impact_Rhinor1, Bullet_Impact_Rhinor2,  Bullet_Impact_Rhinor3,
      Bullet_Impact_Sword,    Bullet_Impact_Rocket};

  // Effect tag -> code; 0 for a tag that is no impact effect (the empty tag included).
  static constexpr std::int16_t ListBulletEffectInverseNames(std::string_view tag) {
    for (std::size_t i = 0; i < ImpactEffects.size(); ++i)
      if (ImpactEffects[i] == tag) return static_cast<std::int16_t>(i + 1);
    return 0;
  }
  // Code -> effect tag; empty for 0 and for a code outside 1 to 18.
  static constexpr std::string_view ListBulletEffectNormalNames(std::int16_t code) {
    if (code < 1 || code > static_cast<std::int16_t>(ImpactEffects.size())) return {};
    return ImpactEffects[static_cast<std::size_t>(code - 1)];
  }
};
