#pragma once
// The shaped and area projectiles: flames and healing streams in front of a
// car, a blast ring around it, an ice line, frozen or electrified ground.
// The stationary fields of the poison, rocket and sword cars are rows too.
// They differ from the plain projectile in three steps only: when they end,
// how their collider and particle systems stretch to the skill's range or
// area (once, at the first load of the numbers), and what a contact does.
// One class plays every kind from its row of the table in the .cpp; each
// named variant is that class with its row.
#include "combat/bullet.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/particle_system.hpp"

struct ShapeRow;

class ShapedBullet : public Bullet {
 public:
  // The particle systems a template may name; each row says which it stretches.
  eng::Ref<eng::ParticleSystem> ring, bomb, glow, smoke, fire, fire1, fire2, fire3, fire4, ice1, ice2;
  eng::Ref<eng::ParticleSystem> poison1, poison2, poison3, poison4, poison5, poison6;
  eng::Ref<eng::ParticleSystem> rocket1, rocket2, rocket3, rocket4, rocket5;
  // The trigger volume; looked up on the object when the template names none.
  eng::Ref<eng::Collider> coll;

  eng::Routine Despawn() override;
  void SetParticle() override;
  void OnTriggerEnter(eng::Collider& other) override;
  void OnDisable() override;

  const ShapeRow& row() const { return *row_; }
  // The ice line's factor: the range less the muzzle's offset, in range units.
  float IceLineFactor() const { return rankSkill - offset / distance_unit; }

 protected:
  explicit ShapedBullet(const ShapeRow& row) : row_(&row) {}

 private:
  eng::Collider* Volume();
  eng::Routine ColliderWindow();
  void Stretch(float by);
  const ShapeRow* row_;
};

// The table's rows, one per variant (defined with the table).
extern const ShapeRow kAcher3Row, kCrane2Row, kCrane3Row, kFire2Row, kFire3Row, kHealth3Row, kHealth4Row, kIce3Row,
    kIce4Row, kLightning3Row, kLightning4Row, kPanther3Row, kPoison2Row, kRocket2Row, kSwordPentagonRow;

#define CB_SHAPED_BULLET(Name, Row)  \
  class Name : public ShapedBullet { \
   public:                           \
    Name() : ShapedBullet(Row) {}    \
  };
CB_SHAPED_BULLET(Bullet_Acher_car3, kAcher3Row)
CB_SHAPED_BULLET(Bullet_Crane_car2, kCrane2Row)
CB_SHAPED_BULLET(Bullet_Crane_car3, kCrane3Row)
CB_SHAPED_BULLET(Bullet_Fire_car2, kFire2Row)
CB_SHAPED_BULLET(Bullet_Fire_car3, kFire3Row)
CB_SHAPED_BULLET(Bullet_Health_car3, kHealth3Row)
CB_SHAPED_BULLET(Bullet_Health_car4, kHealth4Row)
CB_SHAPED_BULLET(Bullet_Ice_car3, kIce3Row)
CB_SHAPED_BULLET(Bullet_Ice_car4, kIce4Row)
CB_SHAPED_BULLET(Bullet_Lightning3, kLightning3Row)
CB_SHAPED_BULLET(Bullet_Lightning_Car4, kLightning4Row)
CB_SHAPED_BULLET(Bullet_Phanther_car3, kPanther3Row)
CB_SHAPED_BULLET(Bullet_PoisonCar2, kPoison2Row)
CB_SHAPED_BULLET(Bullet_Rocket_car2, kRocket2Row)
CB_SHAPED_BULLET(Bullet_SwordCar3_Pentagon, kSwordPentagonRow)
#undef CB_SHAPED_BULLET
