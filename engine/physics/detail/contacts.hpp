#pragma once
// The contacts of the last fixed step, what changed since, and the delivery
// of those changes to listeners. Internal to engine/physics.
#include <cstdint>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/physics/detail/sim.hpp"

namespace eng::physics_detail {

struct Contact {
  ColliderEntry* a = nullptr;  // a->id < b->id once stored
  ColliderEntry* b = nullptr;
  bool trigger = false;
  Vector3 point;
  Vector3 normal;  // from b towards a
  float separation = 0;
};

enum class EventKind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };

struct ContactEvent {
  EventKind kind;
  Ref<Collider> a, b;
  std::uint64_t ida = 0, idb = 0;
  Vector3 point, normal;
  float separation = 0;
};

class ContactBook {
 public:
  // Takes this step's contacts (any order, repeats allowed) and returns the
  // enters, stays and exits against the previous step, in id order.
  std::vector<ContactEvent> Update(std::vector<Contact> now);
  // Drops every contact of a collider that leaves; returns their exits.
  std::vector<ContactEvent> Forget(const ColliderEntry* entry);
  bool Has(std::uint64_t ida, std::uint64_t idb) const;
  std::size_t size() const { return contacts_.size(); }

 private:
  std::vector<Contact> contacts_;  // sorted by (a->id, b->id)
};

// Calls the listeners of both sides of each event. An enter or stay whose
// contact ended meanwhile (a callback switched a collider off) is skipped.
void Deliver(const std::vector<ContactEvent>& events, const ContactBook& book);

}  // namespace eng::physics_detail
