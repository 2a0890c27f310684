/*
 * Registers each projectile variant under a name, together with the member fields that its table
 * exposes. One function builds all the tables through DescribeBullet and chained Field calls, and
 * a variant without fields to expose is registered by name alone.
 */
#include "combat/bullets/bullet_variant_components.hpp"

#include "combat/bullet_fields.hpp"
#include "combat/bullets/bullet_rhino_car4.hpp"
#include "combat/bullets/hit_boxes.hpp"
#include "combat/bullets/panther_charges.hpp"

void RegisterBulletVariantComponents() {
  using M = Bullet_Panther_Car2;
  DescribeBullet<M>("Bullet_Panther_Car2")
      .Field<&M::particleTeam>()
      .Field<&M::particleEnemy>()
      .Field<&M::growTeam>()
      .Field<&M::ringTeam>()
      .Field<&M::ringEnemy>()
      .Field<&M::coll>()
      .Field<&M::timeExplose>();
  // This timeExplose is a separate member from the mine's: its default is 1 s, the mine's 0.5 s.
  DescribeBullet<Bullet_Panther_car3>("Bullet_Panther_car3")
      .Field<&Bullet_Panther_car3::timeExplose>()
      .Field<&Bullet_Panther_car3::ring>();
  using B = Bullet_Panther_car4;
  // SetParticle overwrites startPos from the fall time, so a value given here lasts only until
  // then; velocity is used as it stands.
  DescribeBullet<B>("Bullet_Panther_car4")
      .Field<&B::bomb>()
      .Field<&B::ring>()
      .Field<&B::startPos>()
      .Field<&B::endPos>()
      .Field<&B::velocity>();
  DescribeBullet<Bullet_Panther_Explose>("Bullet_Panther_Explose")
      .Field<&Bullet_Panther_Explose::ring>()
      .Field<&Bullet_Panther_Explose::coll>();
  using E = Bullet_Panther_Explose4;
  DescribeBullet<E>("Bullet_Panther_Explose4")
      .Field<&E::ring>()
      .Field<&E::sparkles>()
      .Field<&E::sparklesVer>()
      .Field<&E::glow>()
      .Field<&E::glowVer>()
      .Field<&E::smoke>()
      .Field<&E::ground>()
      .Field<&E::grow>()
      .Field<&E::coll>();
  using Z = Bullet_RhinoCar4;
  // scale and isTrigger stay out of the table, being run-time state that SetParticle and Despawn
  // work out.
  DescribeBullet<Z>("Bullet_RhinoCar4")
      .Field<&Z::zoneLength1>()
      .Field<&Z::zoneLength2>()
      .Field<&Z::tfBullet>()
      .Field<&Z::coll>();
  // The template copies are private and taken from this collider at the first load, so the
  // collider is enough.
  DescribeBullet<Bullet_RhinoCar1>("Bullet_RhinoCar1").Field<&Bullet_RhinoCar1::coll>();
  // This class adds behaviour but no data members.
  DescribeBullet<Bullet_RhinoCar2>("Bullet_RhinoCar2");
  DescribeBullet<Bullet_RhinoCar3>("Bullet_RhinoCar3");
  using S1 = Bullet_SwordCar1;
  DescribeBullet<S1>("Bullet_SwordCar1")
      .Field<&S1::coll>()
      .Field<&S1::slashLeft1>()
      .Field<&S1::slashLeft2>()
      .Field<&S1::slashRight1>()
      .Field<&S1::slashRight2>();
  DescribeBullet<Bullet_SwordCar2>("Bullet_SwordCar2");
  using S3 = Bullet_SwordCar3;
  DescribeBullet<S3>("Bullet_SwordCar3")
      .Field<&S3::sword1>()
      .Field<&S3::sword1_1>()
      .Field<&S3::sword1_2>()
      .Field<&S3::sword1_3>()
      .Field<&S3::sword2>()
      .Field<&S3::ring1>()
      .Field<&S3::ring2>()
      .Field<&S3::ring3>()
      .Field<&S3::coll>();
  // The impact time is a compile-time constant of the class, hence no field for it.
  DescribeBullet<Bullet_PoisonCar3>("Bullet_PoisonCar3");
}
