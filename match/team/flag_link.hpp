#pragma once
// The team battle's capturable flag as the cars reach it. The flag component
// derives from FlagLink and binds `instance` while it lives; it holds the
// local player's car as an IPlayerFlag and calls it from its activate and
// cancel buttons.
#include "engine/core/game_object.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

// How the flag starts and stops a car's activation; implemented by the car managers.
class IPlayerFlag {
 public:
  virtual ~IPlayerFlag() = default;
  virtual void Active() = 0;
  virtual void UnActive() = 0;
};

class FlagLink : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<FlagLink>> instance;
  static constexpr float kBarRest = 5;  // the activation bar at rest; it counts down to 0

  int flagOfTeam = 2;  // 0 team A, 1 team B, 2 nobody
  // The local player's car manager (an IPlayerFlag), set by the car.
  eng::Ref<eng::Component> player;

  void Awake() override { instance = this; }
  IPlayerFlag* Player() const { return dynamic_cast<IPlayerFlag*>(player.get()); }

  // The activation bar: at rest at kBarRest, counting down to 0 while a claim runs.
  virtual float ActivationBar() const { return kBarRest; }

  // Shows or hides the activate button and the cancel panel.
  virtual void IsCanvasScreen(bool /*show*/) {}
  // An activation is running, by the car GetCarActiveFlag names.
  virtual bool isActing() const { return false; }
  virtual eng::GameObject* GetCarActiveFlag() const { return nullptr; }
  // Claims the flag under its lock: true once, false while claimed.
  virtual bool CanActive() { return false; }
  virtual void ShowBtnUnActive() {}
  // Starts the activation countdown for that team and car.
  virtual void ShowTimeActive(int /*teamID*/, eng::GameObject& /*car*/) {}
  // Re-arms the flag: releases the claim and resets the bar.
  virtual void ReTimeActive() {}
  // Breaks off the running activation (its car was hit).
  virtual void UnActiveFlag() {}
};
