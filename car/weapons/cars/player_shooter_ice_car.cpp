/*
 * Adds the muzzle flashes that follow a shot. AfterShot picks the routine by the shot's control:
 * an area cast blinks three flash objects together, other casts light flashGun1 once.
 */
#include "car/weapons/cars/player_shooter_ice_car.hpp"

#include "engine/core/game_object.hpp"

namespace {
constexpr float kIceFlash = 0.2f;
constexpr float kIceFlashGap = 0.1f;
}  // namespace

void PlayerShooter_Ice_car::AfterShot(int, std::int32_t control) {
  StartCoroutine(control == PlayerCarKind::Area ? IEFlashGunOnOffAttack4() : IEFlashGunOnOff1_2());
}

eng::Routine PlayerShooter_Ice_car::IEFlashGunOnOff1_2() { co_await ShowFor(flashGun1, kIceFlash); }

eng::Routine PlayerShooter_Ice_car::IEFlashGunOnOffAttack4() {
  co_await eng::NextFrame();
  const auto flashes = [this](bool on) {
    for (const auto* f : {&flashGun3_1, &flashGun3_2, &flashGun3_3})
      if (eng::GameObject* o = f->get()) o->SetActive(on);
  };
  // Three flashes, 0.2 s on and 0.1 s off, 0.8 s in all.
  for (int i = 0; i < 3; ++i) {
    flashes(true);
    co_await eng::WaitSeconds(kIceFlash);
    flashes(false);
    // The last flash needs no gap after it, so the total is 3 * 0.2 + 2 * 0.1 s.
    if (i < 2) co_await eng::WaitSeconds(kIceFlashGap);
  }
}
