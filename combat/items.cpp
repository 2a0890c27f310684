#include "combat/items.hpp"

#include "engine/physics/collider.hpp"

void Items::OnTriggerEnter(eng::Collider& other) {
  eng::GameObject& touched = other.gameObject();
  attackedManager = {};
  if (touched.CompareTag("Map") || touched.CompareTag("Bot")) return;
  if (auto* buffs = touched.GetComponentInParent<PickupBuffs>()) attackedManager = dynamic_cast<eng::Component*>(buffs);
}

PickupBuffs* Items::Buffs() const { return dynamic_cast<PickupBuffs*>(attackedManager.get()); }

void HealthItem::OnTriggerEnter(eng::Collider& other) {
  Items::OnTriggerEnter(other);
  Use([this](PickupBuffs& car) { car.HealthBuff(gameObject()); });
}

void SpeedItem::OnTriggerEnter(eng::Collider& other) {
  Items::OnTriggerEnter(other);
  Use([this](PickupBuffs& car) { car.SpeedBuff(gameObject()); });
}

void DameItem::OnTriggerEnter(eng::Collider& other) {
  Items::OnTriggerEnter(other);
  Use([](PickupBuffs& car) { car.DamageBuff(); });
}

void DefItem::OnTriggerEnter(eng::Collider& other) {
  Items::OnTriggerEnter(other);
  Use([](PickupBuffs& car) { car.DefBuff(); });
}

void CreItem::OnTriggerEnter(eng::Collider& other) {
  Items::OnTriggerEnter(other);
  Use([](PickupBuffs& car) { car.PowerUpBuff(); });
}
