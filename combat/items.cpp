/*
 * Turns a trigger entry into a pickup: the base handler records which living car touched the
 * volume, then each derived handler passes its own buff call to Use, which applies it and switches
 * the object off.
 */
#include "combat/items.hpp"

#include "engine/physics/collider.hpp"

void Items::OnTriggerEnter(eng::Collider& other) {
  eng::GameObject& touched = other.gameObject();
  // Cleared first, so an entry that finds no living car leaves Use nothing to act on from an
  // earlier one.
  attackedManager = {};
  if (touched.CompareTag("Map") || touched.CompareTag("Bot")) return;
  if (auto* car = touched.GetComponentInParent<AttackedManager>(); car && !car->IsDead()) attackedManager = car;
}

// Each buff acts on the client that owns the car; every client switches the pickup off.
void HealthItem::OnTriggerEnter(eng::Collider& other) {
  Items::OnTriggerEnter(other);
  Use([](AttackedManager& car) { car.HealthBuff(); });
}

void SpeedItem::OnTriggerEnter(eng::Collider& other) {
  Items::OnTriggerEnter(other);
  Use([](AttackedManager& car) { car.SpeedBuff(); });
}

void DameItem::OnTriggerEnter(eng::Collider& other) {
  Items::OnTriggerEnter(other);
  Use([](AttackedManager& car) { car.DamageBuff(); });
}

void DefItem::OnTriggerEnter(eng::Collider& other) {
  Items::OnTriggerEnter(other);
  Use([](AttackedManager& car) { car.DefBuff(); });
}

void CreItem::OnTriggerEnter(eng::Collider& other) {
  Items::OnTriggerEnter(other);
  Use([](AttackedManager& car) { car.PowerUpBuff(); });
}
