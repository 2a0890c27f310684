#pragma once
// The arena's pickups: trigger volumes that hand their buff to the car that
// drives through them and then switch off. Every client switches a used
// pickup off, so it vanishes everywhere; the buff itself acts only on the
// car's owner. The map's item spawner shows used pickups again.
#include "combat/attacked_manager.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/physics_listener.hpp"

class Items : public eng::Component, public eng::PhysicsListener {
 public:
  void OnTriggerEnter(eng::Collider& other) override;

 protected:
  // The damage manager of the car found by the latest entry, or none: map
  // geometry, a bot's sensor volume (tagged "Bot") and a dead car are no car.
  eng::Ref<AttackedManager> attackedManager;
  // Hands the buff to the car found, if any, and switches the pickup off.
  template <class Buff>
  void Use(Buff&& buff) {
    AttackedManager* car = attackedManager.get();
    if (!car) return;
    buff(*car);
    gameObject().SetActive(false);
  }
};

class HealthItem : public Items {
 public:
  void OnTriggerEnter(eng::Collider& other) override;
};

class SpeedItem : public Items {
 public:
  void OnTriggerEnter(eng::Collider& other) override;
};

class DameItem : public Items {
 public:
  void OnTriggerEnter(eng::Collider& other) override;
};

class DefItem : public Items {
 public:
  void OnTriggerEnter(eng::Collider& other) override;
};

class CreItem : public Items {
 public:
  void OnTriggerEnter(eng::Collider& other) override;
};

// A team's healing zone (its object is tagged "Healer"): heals the cars of team `teamID`.
class RepairController : public eng::Component {
 public:
  int teamID = 0;
};

// A marker on support objects; it does nothing.
class SupportItem : public eng::Component {};
