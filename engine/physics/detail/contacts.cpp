/*
 * Compares the touching pairs of one fixed step with those of the step before and turns the
 * differences into enter, stay and exit events, then calls the listeners. Update brings pairs into
 * one order and merges them with the stored list, while Forget takes out the pairs of a collider
 * that is leaving. Deliver runs after the book has changed, so it can ask Has whether a contact
 * still stands when its turn comes.
 */
#include "engine/physics/detail/contacts.hpp"

#include <algorithm>
#include <exception>
#include <string>
#include <tuple>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/physics_listener.hpp"

namespace eng::physics_detail {
namespace {

// Ids follow the order of enabling, so sorting by them gives a repeatable event order, which
// pointer values would not.
auto Key(const Contact& c) { return std::make_pair(c.a->id, c.b->id); }

ContactEvent MakeEvent(EventKind kind, const Contact& c) {
  return {kind, c.a->collider, c.b->collider, c.a->id, c.b->id, c.point, c.normal, c.separation};
}

EventKind EnterKind(const Contact& c) { return c.trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter; }
EventKind ExitKind(const Contact& c) { return c.trigger ? EventKind::TriggerExit : EventKind::CollisionExit; }

bool Live(const GameObject* go) { return go && go->activeInHierarchy() && !go->destroyPending(); }

void Call(PhysicsListener& listener, EventKind kind, Collider& other, Collision& collision) {
  // An exception stops here, so one failing listener does not keep the remaining listeners from
  // their events.
  try {
    switch (kind) {
      case EventKind::TriggerEnter: listener.OnTriggerEnter(other); break;
      case EventKind::TriggerStay: listener.OnTriggerStay(other); break;
      case EventKind::TriggerExit: listener.OnTriggerExit(other); break;
      case EventKind::CollisionEnter: listener.OnCollisionEnter(collision); break;
      case EventKind::CollisionExit: listener.OnCollisionExit(collision); break;
    }
  } catch (const std::exception& e) {
    Log::Error(std::string("contact callback failed: ") + e.what());
  } catch (...) {
    Log::Error("contact callback failed");
  }
}

// Tells the listeners of `self` (its object, and its rigid body's object) about `other`.
void Notify(EventKind kind, Collider& self, Collider& other, const ContactEvent& ev, float sign) {
  Collision collision;
  const bool solid = kind == EventKind::CollisionEnter || kind == EventKind::CollisionExit;
  Rigidbody* body = self.attachedRigidbody();
  if (solid) {
    collision.collider = &other;
    collision.rigidbody = other.attachedRigidbody();
    const Vector3 mine = body ? body->velocity() : Vector3{};
    const Vector3 theirs = collision.rigidbody ? collision.rigidbody->velocity() : Vector3{};
    collision.relativeVelocity = theirs - mine;
    collision.contacts.push_back({ev.point, ev.normal * sign, ev.separation});
  }
  GameObject* targets[2] = {&self.gameObject(), nullptr};
  // When the body sits on the collider's own object the second target stays null, so its listeners
  // hear the event once.
  if (body && &body->gameObject() != targets[0]) targets[1] = &body->gameObject();
  for (GameObject* target : targets) {
    if (!Live(target)) continue;
    for (PhysicsListener* listener : target->GetComponents<PhysicsListener>()) {
      // Tested again before each call, since the previous listener may have deactivated or
      // destroyed the object.
      if (!Live(target)) break;
      Call(*listener, kind, other, collision);
    }
  }
}

}  // namespace

std::vector<ContactEvent> ContactBook::Update(std::vector<Contact> now) {
  // Ids 7 and 3 become 3 and 7. The normal is negated with the swap so that it still points from b
  // towards a.
  for (auto& c : now)
    if (c.a->id > c.b->id) {
      std::swap(c.a, c.b);
      c.normal = -c.normal;
    }
  // Bullet reports several points for one pair. The stable sort puts them side by side in reported
  // order, and unique keeps the first.
  std::stable_sort(now.begin(), now.end(), [](const Contact& x, const Contact& y) { return Key(x) < Key(y); });
  now.erase(std::unique(now.begin(), now.end(), [](const Contact& x, const Contact& y) { return Key(x) == Key(y); }),
            now.end());

  std::vector<ContactEvent> events;
  auto old = contacts_.begin();
  auto fresh = now.begin();
  // Merges two sorted lists. With old pairs 1-2 and 1-4 and new pairs 1-4 and 2-3, it emits an
  // exit for 1-2, handles 1-4 as ongoing, and emits an enter for 2-3.
  while (old != contacts_.end() || fresh != now.end()) {
    if (fresh == now.end() || (old != contacts_.end() && Key(*old) < Key(*fresh))) {
      events.push_back(MakeEvent(ExitKind(*old), *old));
      ++old;
    } else if (old == contacts_.end() || Key(*fresh) < Key(*old)) {
      events.push_back(MakeEvent(EnterKind(*fresh), *fresh));
      ++fresh;
    } else {
      if (old->trigger != fresh->trigger) {  // switched between trigger and solid
        events.push_back(MakeEvent(ExitKind(*old), *old));
        events.push_back(MakeEvent(EnterKind(*fresh), *fresh));
      } else if (fresh->trigger) {
        events.push_back(MakeEvent(EventKind::TriggerStay, *fresh));
      }
      ++old;
      ++fresh;
    }
  }
  contacts_ = std::move(now);
  return events;
}

std::vector<ContactEvent> ContactBook::Forget(const ColliderEntry* entry) {
  std::vector<ContactEvent> events;
  std::erase_if(contacts_, [&](const Contact& c) {
    if (c.a != entry && c.b != entry) return false;
    // MakeEvent reads the collider and id through the entry, so Forget has to run before that
    // entry is freed.
    events.push_back(MakeEvent(ExitKind(c), c));
    return true;
  });
  return events;
}

bool ContactBook::Has(std::uint64_t ida, std::uint64_t idb) const {
  auto key = std::make_pair(ida, idb);
  // The binary search relies on the sorted order, and on the caller passing the lower id first.
  auto it = std::lower_bound(contacts_.begin(), contacts_.end(), key,
                             [](const Contact& c, const auto& k) { return Key(c) < k; });
  return it != contacts_.end() && Key(*it) == key;
}

void Deliver(const std::vector<ContactEvent>& events, const ContactBook& book) {
  for (const auto& ev : events) {
    // Exits skip the book check because their pair has already been removed from it.
    const bool ongoing =
        ev.kind == EventKind::TriggerEnter || ev.kind == EventKind::TriggerStay || ev.kind == EventKind::CollisionEnter;
    for (int side = 0; side < 2; ++side) {
      // Read again for the second side, as callbacks of the first may have destroyed a collider or
      // ended the contact.
      Collider* a = ev.a.get();
      Collider* b = ev.b.get();
      if (!a || !b || (ongoing && !book.Has(ev.ida, ev.idb))) break;
      if (side == 0) {
        Notify(ev.kind, *a, *b, ev, 1);
      } else {
        // The stored normal points towards a; the sign turns it towards b for b's listeners.
        Notify(ev.kind, *b, *a, ev, -1);
      }
    }
  }
}

}  // namespace eng::physics_detail
