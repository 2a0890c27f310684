/*
 * Mirrors colliders and rigid bodies into a Bullet world, steps that world and answers ray and
 * sphere queries. A fixed step reads the scene into Bullet, simulates, writes dynamic bodies back
 * to their transforms, then updates the contact book and delivers its events. Queries run the same
 * scene read with a time of zero, so they see current placements without consuming velocities or
 * forces. Impl owns the entries, while colliders and rigid bodies hold raw pointers to them, which
 * the Remove methods clear before freeing an entry.
 */
#include "engine/physics/physics_world.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/detail/contacts.hpp"
#include "engine/physics/detail/placement.hpp"
#include "engine/physics/detail/sim.hpp"

namespace eng {
using namespace physics_detail;

namespace {

constexpr float kFriction = 0.6f;
// Solid contacts count while closer than this, so resting bodies do not
// flicker; trigger contacts need a real overlap.
constexpr float kSolidSlop = 0.01f;

// Pairs pass when their groups accept each other, they are not parts of one
// rigid body, and something can come of them: a trigger, or a non-kinematic
// body (two kinematic or static solids neither collide nor report).
struct PairFilter final : btOverlapFilterCallback {
  static bool Matters(Owner* o) {
    BodyEntry* body = o->Body();
    // Equal pointers mean the Bullet object is the rigid body itself. Otherwise it belongs to a
    // standalone collider, which makes the cast below valid.
    if (o == body) return body->dynamic();
    return static_cast<ColliderEntry*>(o)->trigger || (body && body->dynamic());
  }
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    // An installed filter callback replaces Bullet's own group and mask test, so that test has to
    // be made here.
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
      return false;
    Owner* o0 = OwnerOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
    Owner* o1 = OwnerOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
    if (!o0 || !o1) return true;
    BodyEntry* b0 = o0->Body();
    // Keeps a trigger that rides on a body from reporting that body's own colliders.
    if (b0 && b0 == o1->Body()) return false;
    return Matters(o0) || Matters(o1);
  }
};

bool Accepts(const Collider* c, std::uint32_t layerMask, QueryTriggers triggers) {
  if (!c) return false;
  if (triggers == QueryTriggers::Ignore && c->isTrigger()) return false;
  const int layer = c->gameObject().layer();
  // The range test comes first because shifting by 32 or more, or by a negative count, is
  // undefined. Layer 3 tests mask bit 8.
  return layer >= 0 && layer < 32 && (layerMask & (1u << layer));
}

// Velocity factor per step of 1 / (1 + drag * dt), as Bullet's damping.
float Damping(float drag, float dt) {
  if (drag <= 0 || dt <= 0) return 0;
  // Bullet multiplies velocity by (1 - damping) to the power dt, so the exponent -1 / dt cancels
  // out. Drag 1 at dt 0.02 gives a damping of about 0.63, and a step then scales velocity by 1 /
  // 1.02.
  return std::clamp(1.0f - std::pow(1.0f + drag * dt, -1.0f / dt), 0.0f, 1.0f);
}

std::string NameOf(const Component& c) { return "\"" + c.gameObject().name() + "\""; }

struct RayCollector final : btCollisionWorld::RayResultCallback {
  std::uint32_t mask;
  QueryTriggers triggers;
  bool all;
  struct Hit {
    float fraction;
    Collider* collider;
    btVector3 normal;
  };
  std::vector<Hit> hits;

  RayCollector(std::uint32_t m, QueryTriggers t, bool a) : mask(m), triggers(t), all(a) {
    // Static objects accept the moving group alone, so a ray has to carry that group to reach
    // scenery as well as moving objects.
    m_collisionFilterGroup = kMovingGroup;
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    Owner* owner = OwnerOf(r.m_collisionObject);
    // For a compound Bullet stores the child index in m_triangleIndex. A plain shape has no shape
    // info, and -1 makes At fall back to the body's first child.
    const int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderEntry* e = owner ? owner->At(index) : nullptr;
    // Returning the fraction unchanged leaves the ray at its current length, so a filtered
    // collider does not hide what lies behind it.
    if (!e || !Accepts(e->collider, mask, triggers)) return m_closestHitFraction;
    btVector3 normal = normalInWorldSpace ? r.m_hitNormalLocal
                                          : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    if (all) {
      // The ray is not shortened here, which lets farther hits keep coming. They arrive in no
      // useful order, so RaycastAll sorts them.
      hits.push_back({r.m_hitFraction, e->collider, normal});
      return m_closestHitFraction;
    }
    // Shortening the ray to this hit makes Bullet drop farther ones, so the single stored hit ends
    // up as the nearest.
    hits.assign(1, {r.m_hitFraction, e->collider, normal});
    m_collisionObject = r.m_collisionObject;
    m_closestHitFraction = r.m_hitFraction;
    return r.m_hitFraction;
  }
};

struct OverlapCollector final : btCollisionWorld::ContactResultCallback {
  const btCollisionObject* probe;
  std::uint32_t mask;
  QueryTriggers triggers;
  std::vector<ColliderEntry*> found;

  OverlapCollector(const btCollisionObject* p, std::uint32_t m, QueryTriggers t) : probe(p), mask(m), triggers(t) {
    m_collisionFilterGroup = kMovingGroup;
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    // Contact points can be reported while the shapes are still slightly apart; those do not count
    // as overlap.
    if (cp.getDistance() > 0) return 0;
    // Bullet may pass the probe on either side, and the child index must come from the side that
    // is not the probe.
    const bool firstIsProbe = w0->getCollisionObject() == probe;
    const btCollisionObject* other = firstIsProbe ? w1->getCollisionObject() : w0->getCollisionObject();
    Owner* owner = OwnerOf(other);
    ColliderEntry* e = owner ? owner->At(firstIsProbe ? index1 : index0) : nullptr;
    // One collider may be added several times, once per contact point; OverlapSphere removes the
    // repeats.
    if (e && Accepts(e->collider, mask, triggers)) found.push_back(e);
    return 0;
  }
};

}  // namespace

struct PhysicsWorld::Impl {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
  PairFilter filter;
  std::vector<std::unique_ptr<ColliderEntry>> colliders;  // in enabling order
  std::vector<std::unique_ptr<BodyEntry>> bodies;
  ContactBook book;
  std::uint64_t nextId = 1;
  float fixedDt = 0.02f;

  Impl() {
    // Pair moved proxies once per step (tree against tree), not at every move;
    // scenery that never moves sleeps and keeps its bounds.
    broadphase.m_deferedcollide = true;
    dynamics.setForceUpdateAllAabbs(false);
    dynamics.getPairCache()->setOverlapFilterCallback(&filter);
    // Split impulse keeps penetration correction out of the real velocity, so pushing overlapping
    // bodies apart does not fling them.
    dynamics.getSolverInfo().m_splitImpulse = 1;
  }
  ~Impl() {
    // Entries are declared after the Bullet world and so are destroyed before it. Their objects
    // have to leave the world first, or it would hold dangling pointers.
    for (auto& e : colliders) RemoveStandalone(*e);
    for (auto& b : bodies)
      if (b->inWorld) dynamics.removeRigidBody(b->body.get());
  }

  // ---- membership -------------------------------------------------------

  void RemoveStandalone(ColliderEntry& e) {
    // A non-zero group doubles as the mark that the object is in the world. Resetting it makes the
    // next SyncCollider add the object again, while the object itself is kept for reuse.
    if (e.object && e.group) dynamics.removeCollisionObject(e.object.get());
    e.group = 0;
  }

  void Detach(ColliderEntry& e) {
    if (e.mode == Mode::Standalone) RemoveStandalone(e);
    if (e.mode == Mode::Child && e.body) {
      BodyEntry& b = *e.body;
      std::erase(b.children, &e);
      // The body's current shape still points at this one, so it is parked in retired until the
      // rebuild has switched the body over.
      if (e.shape) b.retired.push_back(std::move(e.shape));
      RebuildBody(b);
    }
    e.mode = Mode::Out;
    e.body = nullptr;
  }

  void RebuildBody(BodyEntry& b) {
    Rigidbody& rb = *b.rb;
    // Bullet files a body by its flags, group and bounds when it is added. Leaving and rejoining
    // also discards its pairs, so PairFilter judges them afresh, for instance after a switch to
    // kinematic.
    if (b.inWorld) dynamics.removeRigidBody(b.body.get());
    b.inWorld = false;
    auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(b.children.size()));
    // Children are added in list order, so the index Bullet reports for a contact or hit matches
    // the one ColliderEntry lookup uses in BodyEntry::At.
    for (ColliderEntry* child : b.children) compound->addChildShape(child->local, child->shape.get());
    btCollisionShape* shape = compound.get();
    if (b.children.empty()) {
      // An empty shape touches nothing, yet the body can still fall and be moved by velocity.
      shape = &b.empty;
    } else if (b.children.size() == 1 && b.children.front()->local == btTransform::getIdentity()) {
      shape = b.children.front()->shape.get();  // one centred collider needs no compound
    }

    const bool kinematic = rb.isKinematic();
    const float mass = kinematic ? 0.0f : rb.mass();
    btVector3 inertia(0, 0, 0);
    if (!kinematic) {
      if (b.children.empty()) {
        // Without a volume to derive inertia from, that of a solid sphere of radius 1 is used:
        // mass 5 gives 2 on each axis.
        inertia = btVector3(1, 1, 1) * (0.4f * mass);
      } else {
        shape->calculateLocalInertia(mass, inertia);
      }
    }
    if (!b.body) {
      btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
      info.m_friction = kFriction;
      info.m_restitution = 0;
      b.body = std::make_unique<btRigidBody>(info);
      b.body->setUserPointer(static_cast<Owner*>(&b));
      // Velocities are taken from the component when the Bullet body is first made. A later
      // rebuild keeps the velocities Bullet already holds.
      b.body->setLinearVelocity(ToBt(rb.velocity()));
      b.body->setAngularVelocity(ToBt(rb.angularVelocity()));
    } else {
      b.body->setCollisionShape(shape);
      b.body->setMassProps(mass, inertia);
    }
    // A mass of zero makes Bullet set the static flag, which a kinematic body must not keep. Both
    // flags are therefore cleared after the mass is set and chosen anew.
    int flags =
        b.body->getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    b.body->setCollisionFlags(flags);

    const std::uint32_t c = rb.constraints();
    b.body->setLinearFactor(
        btVector3(c & kFreezePositionX ? 0 : 1, c & kFreezePositionY ? 0 : 1, c & kFreezePositionZ ? 0 : 1));
    b.body->setAngularFactor(
        btVector3(c & kFreezeRotationX ? 0 : 1, c & kFreezeRotationY ? 0 : 1, c & kFreezeRotationZ ? 0 : 1));
    b.body->setDamping(Damping(rb.drag(), fixedDt), Damping(rb.angularDrag(), fixedDt));
    // Set before the body is added, because adding applies the world gravity unless this flag
    // forbids it. The body's own gravity is zeroed too, or an earlier value would go on acting.
    if (rb.useGravity()) {
      b.body->setFlags(b.body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    } else {
      b.body->setFlags(b.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
      b.body->setGravity(btVector3(0, 0, 0));
    }
    b.body->updateInertiaTensor();
    // The old compound and the retired shapes are freed here, once the body points at its new
    // shape.
    b.compound = std::move(compound);
    b.retired.clear();
    // A refused body finishes its rebuild but stays out of the world. SyncBody marks it dirty when
    // its placement becomes usable, which brings it back.
    if (!b.refused) {
      dynamics.addRigidBody(b.body.get(), kMovingGroup, kMovingGroup | kStaticGroup);
      // Bodies do not fall asleep, so a changed velocity or a vanished support takes effect
      // without waking them.
      b.body->forceActivationState(DISABLE_DEACTIVATION);
      b.inWorld = true;
    }
    b.appliedRevision = rb.revision();
    b.dirty = false;
  }

  // ---- reading the scene ----------------------------------------------------

  void SyncCollider(ColliderEntry& e) {
    Collider& c = *e.collider;
    Placement p;
    if (!ComputePlacement(c, p)) {
      // Logged on the first failure; the flag is reset below once the placement is usable, so a
      // later failure is logged again.
      if (!e.refused)
        Log::Error("physics: collider on " + NameOf(c) +
                   " has a non-finite or out-of-range placement or size; left out");
      e.refused = true;
      Detach(e);
      return;
    }
    e.refused = false;
    Rigidbody* rb = c.attachedRigidbody();
    // A rigid body without an entry is not in the physics, so its colliders are treated as
    // standalone.
    BodyEntry* body = rb ? rb->entry_ : nullptr;
    bool resized = false;
    // Bullet's no-response flag applies to a whole object and not to one child of a compound, so a
    // trigger on a body keeps an object of its own.
    const Mode want = body && !c.isTrigger() ? Mode::Child : Mode::Standalone;
    if (want != e.mode || body != e.body) {
      Detach(e);
      e.mode = want;
      e.body = body;
      if (want == Mode::Child) {
        body->children.push_back(&e);
        body->dirty = true;
      }
    }
    if (!e.shape || !(p.key == e.key)) {
      auto shape = MakeShape(p.key);
      if (e.mode == Mode::Child) {
        if (e.shape) e.body->retired.push_back(std::move(e.shape));
        e.body->dirty = true;
      } else if (e.object) {
        // An object kept from an earlier standalone period is also given the new shape here.
        e.object->setCollisionShape(shape.get());
        if (e.group) {
          // Cached pairs hold contact data computed for the old shape, which would otherwise carry
          // over into the next step.
          dynamics.getPairCache()->cleanProxyFromPairs(e.object->getBroadphaseHandle(), &dispatcher);
          resized = true;
        }
      }
      e.shape = std::move(shape);
      e.key = p.key;
    }
    if (e.mode == Mode::Child) {
      Transform& bt = body->rb->transform();
      const btTransform bodyPose(ToBt(bt.rotation().normalized()), ToBt(bt.position()));
      // Bullet moves the children with the body, so their pose is stored relative to it.
      // Unrotated, a body at x = 10 and a collider at x = 12 give 2. Scale is left out here, as it
      // is already in the shape key.
      const btTransform local = bodyPose.inverse() * p.pose;
      if (!(local == e.local)) {
        e.local = local;
        body->dirty = true;
      }
      return;
    }
    // Standalone: static until it moves, moving for good after.
    if (!e.seen) {
      e.seen = true;
      e.firstPose = p.pose;
      // The flag lives on the collider and outlasts this entry, so one that moved before being
      // disabled rejoins as moving.
      e.moving = c.moved_;
    } else if (!e.moving && !(p.pose == e.firstPose)) {
      e.moving = c.moved_ = true;
    }
    const int group = e.body || e.moving ? kMovingGroup : kStaticGroup;
    if (!e.object) {
      e.object = std::make_unique<btCollisionObject>();
      e.object->setUserPointer(static_cast<Owner*>(&e));
      e.object->setCollisionShape(e.shape.get());
      e.object->setFriction(kFriction);
    }
    e.object->setWorldTransform(p.pose);
    e.object->setInterpolationWorldTransform(p.pose);
    // Group and mask are fixed when an object is added, so a change means leaving and joining
    // again. The trigger flag is stored before the add because PairFilter reads it.
    if (group != e.group || c.isTrigger() != e.trigger) {
      RemoveStandalone(e);
      e.trigger = c.isTrigger();
      int flags = btCollisionObject::CF_KINEMATIC_OBJECT;
      if (group == kStaticGroup) flags = btCollisionObject::CF_STATIC_OBJECT;
      if (e.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
      e.object->setCollisionFlags(flags);
      const int mask = group == kStaticGroup ? kMovingGroup : kMovingGroup | kStaticGroup;
      dynamics.addCollisionObject(e.object.get(), group, mask);
      // Bounds are refreshed for active objects only, so scenery sleeps to save that work and
      // moving objects are barred from sleeping.
      e.object->forceActivationState(group == kStaticGroup ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
      e.group = group;
    } else if (resized && group == kStaticGroup) {
      dynamics.updateSingleAabb(e.object.get());  // sleeping scenery keeps its bounds otherwise
    }
  }

  void SyncBody(BodyEntry& b, float dt) {
    Rigidbody& rb = *b.rb;
    Transform& t = rb.transform();
    const Vector3 position = t.position();
    const Quaternion rotation = t.rotation();
    const bool usable = Usable(position) && Usable(rotation);
    if (!usable && !b.refused)
      Log::Error("physics: rigid body on " + NameOf(rb) + " has a non-finite or out-of-range placement; left out");
    // True when usability flips in either direction. The rebuild that follows takes the body out
    // of the world or puts it back.
    if (usable != !b.refused) {
      b.refused = !usable;
      b.dirty = true;
    }
    if (b.dirty || b.appliedRevision != rb.revision()) RebuildBody(b);
    if (!b.inWorld) return;

    btRigidBody& body = *b.body;
    const btTransform pose(ToBt(rotation.normalized()), ToBt(position));
    if (rb.isKinematic()) {
      // The interpolation pose is left at the previous placement. Bullet derives a kinematic
      // body's velocity from the difference, which lets it push what it touches.
      body.setWorldTransform(pose);
    } else if (!b.written || !(position == b.writtenPosition) || !(rotation == b.writtenRotation)) {
      body.setWorldTransform(pose);  // moved by code: teleport
      body.setInterpolationWorldTransform(pose);
    }
    // Pending velocity and acceleration are left in place for the next real step.
    if (dt <= 0) return;  // a query: no velocities or forces

    if (!rb.isKinematic()) {
      // A velocity set by code replaces Bullet's, then the pending amounts are added. On one axis,
      // velocity 3, pending velocity 1 and acceleration 10 at dt 0.02 give 3 + 1 + 0.2 = 4.2.
      Vector3 v = rb.velocityChanged_ ? rb.velocity_ : FromBt(body.getLinearVelocity());
      v += rb.pendingVelocity_ + rb.pendingAcceleration_ * dt;
      // The factor is 0 on frozen axes, which removes any speed along them.
      const btVector3 linear = ToBt(v) * body.getLinearFactor();
      body.setLinearVelocity(linear);
      if (rb.angularChanged_) body.setAngularVelocity(ToBt(rb.angularVelocity_) * body.getAngularFactor());
    }
    // Cleared for kinematic bodies as well, so pushes do not pile up and act when the body turns
    // dynamic.
    rb.velocityChanged_ = rb.angularChanged_ = false;
    rb.pendingVelocity_ = rb.pendingAcceleration_ = Vector3{};
  }

  void SyncScene(float dt) {
    // Colliders come first because they may change a body's children, shapes or local poses.
    // SyncBody then covers all those changes with one rebuild.
    for (auto& e : colliders) SyncCollider(*e);
    for (auto& b : bodies) SyncBody(*b, dt);
  }

  // ---- after the step ---------------------------------------------------

  void WriteBack() {
    for (auto& b : bodies) {
      // Kinematic bodies are driven by the scene, so nothing is written back for them.
      if (!b->inWorld || !b->dynamic()) continue;
      btRigidBody& body = *b->body;
      const btTransform& pose = body.getWorldTransform();
      const Vector3 position = FromBt(pose.getOrigin());
      const Quaternion rotation = FromBt(pose.getRotation());
      Rigidbody& rb = *b->rb;
      if (!Usable(position) || !Usable(rotation)) {
        Log::Error("physics: rigid body on " + NameOf(rb) + " left the usable range; stopped");
        // Bullet goes back to the last written pose with no motion, and the transform is not given
        // the unusable values.
        body.setWorldTransform(btTransform(ToBt(b->writtenRotation), ToBt(b->writtenPosition)));
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        continue;
      }
      Transform& t = rb.transform();
      t.SetPosition(position);
      t.SetRotation(rotation);
      b->written = true;
      // Read back from the transform, since the conversion through parents may round. Keeping
      // Bullet's value could make the next SyncBody mistake the difference for a move by code.
      b->writtenPosition = t.position();
      b->writtenRotation = t.rotation();
      rb.velocity_ = FromBt(body.getLinearVelocity());
      rb.angularVelocity_ = FromBt(body.getAngularVelocity());
    }
  }

  std::vector<Contact> CurrentContacts() {
    std::vector<Contact> out;
    const int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
      btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
      const int points = m->getNumContacts();
      if (points == 0) continue;
      Owner* o0 = OwnerOf(m->getBody0());
      Owner* o1 = OwnerOf(m->getBody1());
      if (!o0 || !o1) continue;
      for (int k = 0; k < points; ++k) {
        const btManifoldPoint& pt = m->getContactPoint(k);
        ColliderEntry* a = o0->At(pt.m_index0);
        ColliderEntry* b = o1->At(pt.m_index1);
        // Drops pairs within one rigid body, such as its trigger against its own solid collider.
        if (!a || !b || a == b || (a->body && a->body == b->body)) continue;
        const bool trigger = a->collider->isTrigger() || b->collider->isTrigger();
        // A gap of 0.005 counts as contact between solids but not for a trigger.
        if (pt.getDistance() > (trigger ? 0.0f : kSolidSlop)) continue;
        if (!trigger && !((a->body && a->body->dynamic()) || (b->body && b->body->dynamic()))) continue;
        const Vector3 point = FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
        // Bullet's normal on B points from B towards A, the direction Contact expects.
        out.push_back({a, b, trigger, point, FromBt(pt.m_normalWorldOnB), pt.getDistance()});
      }
    }
    return out;
  }

  void Prepare() {
    SyncScene(0);
    // Rays and contact tests choose their candidates by bounds, so these must match the poses just
    // set.
    dynamics.updateAabbs();
  }
};

// ---- the service ----------------------------------------------------------

PhysicsWorld::PhysicsWorld(World& world) : world_(world), impl_(std::make_unique<Impl>()) {
  impl_->dynamics.setGravity(ToBt(gravity_));
  // The callback captures this, so the destructor has to remove the hook.
  hook_ = world_.AddFrameHook(FramePhase::Fixed, [this] { Simulate(world_.clock().fixedDeltaTime); });
}

// The world destroys its objects before its services, so every collider and
// rigid body has left by now.
PhysicsWorld::~PhysicsWorld() { world_.RemoveFrameHook(hook_); }

void PhysicsWorld::SetGravity(Vector3 g) {
  if (!Usable(g)) {
    Log::Error("physics: refused a non-finite gravity");
    return;
  }
  gravity_ = g;
  // Bullet hands the new gravity to bodies already in the world, except those that have world
  // gravity disabled.
  impl_->dynamics.setGravity(ToBt(g));
}

void PhysicsWorld::Simulate(float dt) {
  // Written as a negation so that NaN is turned away along with zero and negative times.
  if (!(dt > 0) || !std::isfinite(dt)) return;
  Impl& m = *impl_;
  // Stored before the sync, because a rebuild computes damping from it.
  m.fixedDt = dt;
  m.SyncScene(dt);
  // With no substeps allowed, Bullet advances by exactly dt instead of saving time up for steps of
  // its own size.
  m.dynamics.stepSimulation(dt, 0);
  m.WriteBack();
  // The book is updated first and the events are a separate list. A callback may disable a
  // collider, which changes the book through Remove while delivery is still running.
  auto events = m.book.Update(m.CurrentContacts());
  Deliver(events, m.book);
}

void PhysicsWorld::Add(Collider& c) {
  // Adding a collider twice has no effect. Its Bullet object is created at the next sync.
  if (c.entry_) return;
  auto entry = std::make_unique<ColliderEntry>();
  entry->collider = &c;
  entry->id = impl_->nextId++;
  c.entry_ = entry.get();
  impl_->colliders.push_back(std::move(entry));
}

void PhysicsWorld::Remove(Collider& c) {
  ColliderEntry* e = c.entry_;
  if (!e) return;
  Impl& m = *impl_;
  // Detach and Forget need the live entry, so it is freed after them. Exits are delivered last,
  // when callbacks find the collider fully gone and may enable it again.
  m.Detach(*e);
  auto exits = m.book.Forget(e);
  c.entry_ = nullptr;
  std::erase_if(m.colliders, [&](const auto& p) { return p.get() == e; });
  Deliver(exits, m.book);
}

void PhysicsWorld::Add(Rigidbody& rb) {
  if (rb.entry_) return;
  auto entry = std::make_unique<BodyEntry>();
  entry->rb = &rb;
  rb.entry_ = entry.get();
  impl_->bodies.push_back(std::move(entry));
}

void PhysicsWorld::Remove(Rigidbody& rb) {
  BodyEntry* b = rb.entry_;
  if (!b) return;
  Impl& m = *impl_;
  // Its colliders stay; they find their new place at the next step.
  for (auto& e : m.colliders)
    if (e->body == b) {
      // Detach is not used, as it would rebuild a body that is about to go. The shape moves to the
      // body entry and is freed with it, so the collider gets a new one at the next sync.
      if (e->mode == Mode::Child) {
        std::erase(b->children, e.get());
        if (e->shape) b->retired.push_back(std::move(e->shape));
      } else {
        m.RemoveStandalone(*e);
      }
      e->mode = Mode::Out;
      e->body = nullptr;
    }
  // The contact book is left alone: pairs that do not come back yield their exits at the next
  // step.
  if (b->inWorld) m.dynamics.removeRigidBody(b->body.get());
  rb.entry_ = nullptr;
  std::erase_if(m.bodies, [&](const auto& p) { return p.get() == b; });
}

// ---- queries ----------------------------------------------------------------

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                                 std::uint32_t layerMask, QueryTriggers triggers) {
  std::vector<RaycastHit> out;
  if (!Usable(origin) || !Usable(direction) || std::isnan(maxDistance)) {
    Log::Error("physics: refused a ray cast with a non-finite origin, direction or distance");
    return out;
  }
  const Vector3 dir = direction.normalized();
  if (dir == Vector3::zero() || maxDistance <= 0) return out;
  // An infinite distance is accepted and shortened to the largest usable length; only NaN is
  // refused.
  const float length = std::min(maxDistance, kMaxMagnitude);
  Impl& m = *impl_;
  m.Prepare();
  const btVector3 from = ToBt(origin);
  const btVector3 to = ToBt(origin + dir * length);
  RayCollector collector(layerMask, triggers, true);
  m.dynamics.rayTest(from, to, collector);
  std::stable_sort(collector.hits.begin(), collector.hits.end(),
                   [](const auto& x, const auto& y) { return x.fraction < y.fraction; });
  for (const auto& h : collector.hits) {
    RaycastHit hit;
    // Fractions run from 0 to 1 along the cast: 0.25 of a length of 40 is a distance of 10.
    hit.distance = h.fraction * length;
    hit.point = origin + dir * hit.distance;
    // A zero normal is passed on as it is, since normalising it would divide by zero.
    hit.normal = FromBt(h.normal.length2() > 0 ? h.normal.normalized() : h.normal);
    hit.collider = h.collider;
    out.push_back(hit);
  }
  return out;
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                           std::uint32_t layerMask, QueryTriggers triggers) {
  if (!Usable(origin) || !Usable(direction) || std::isnan(maxDistance)) {
    Log::Error("physics: refused a ray cast with a non-finite origin, direction or distance");
    return false;
  }
  const Vector3 dir = direction.normalized();
  if (dir == Vector3::zero() || maxDistance <= 0) return false;
  const float length = std::min(maxDistance, kMaxMagnitude);
  Impl& m = *impl_;
  m.Prepare();
  RayCollector collector(layerMask, triggers, false);
  m.dynamics.rayTest(ToBt(origin), ToBt(origin + dir * length), collector);
  // On a miss the caller's hit keeps its previous contents.
  if (collector.hits.empty()) return false;
  const auto& h = collector.hits.front();
  hit.distance = h.fraction * length;
  hit.point = origin + dir * hit.distance;
  hit.normal = FromBt(h.normal.length2() > 0 ? h.normal.normalized() : h.normal);
  hit.collider = h.collider;
  return true;
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask,
                           QueryTriggers triggers) {
  RaycastHit hit;
  return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius, std::uint32_t layerMask,
                                                   QueryTriggers triggers) {
  std::vector<Collider*> out;
  if (!Usable(center) || !Usable(radius)) {
    Log::Error("physics: refused an overlap test with a non-finite centre or radius");
    return out;
  }
  if (radius < 0) return out;
  Impl& m = *impl_;
  m.Prepare();
  // A radius of 0 is allowed and tested as a tiny sphere, which makes it a point query.
  btSphereShape shape(std::max(radius, 1e-4f));
  // The probe is not added to the world; contactTest only compares it with what is there.
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
  OverlapCollector collector(&probe, layerMask, triggers);
  m.dynamics.contactTest(&probe, collector);
  auto& found = collector.found;
  // Sorting by id puts repeats side by side for unique and returns the colliders in the order they
  // were enabled.
  std::sort(found.begin(), found.end(), [](const ColliderEntry* x, const ColliderEntry* y) { return x->id < y->id; });
  found.erase(std::unique(found.begin(), found.end()), found.end());
  for (ColliderEntry* e : found) out.push_back(e->collider);
  return out;
}

}  // namespace eng
