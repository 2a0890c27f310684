#include "combat/bullets/bullet_variant_components.hpp"

#include "combat/bullet_fields.hpp"
#include "combat/bullets/bullet_rhino_car4.hpp"
#include "combat/bullets/hit_boxes.hpp"
#include "combat/bullets/panther_charges.hpp"

void RegisterBulletVariantComponents() {
  using M = Bullet_Panther_Car2;
  DescribeBullet<M>("Bullet_Panther_Car2")
      .Field("particleTeam", &M::particleTeam)
      .Field("particleEnemy", &M::particleEnemy)
      .Field("growTeam", &M::growTeam)
      .Field("ringTeam", &M::ringTeam)
      .Field("ringEnemy", &M::ringEnemy)
      .Field("coll", &M::coll)
      .Field("timeExplose", &M::timeExplose);
  DescribeBullet<Bullet_Panther_car3>("Bullet_Panther_car3")
      .Field("timeExplose", &Bullet_Panther_car3::timeExplose)
      .Field("ring", &Bullet_Panther_car3::ring);
  using B = Bullet_Panther_car4;
  DescribeBullet<B>("Bullet_Panther_car4")
      .Field("bomb", &B::bomb)
      .Field("ring", &B::ring)
      .Field("startPos", &B::startPos)
      .Field("endPos", &B::endPos)
      .Field("velocity", &B::velocity);
  DescribeBullet<Bullet_Panther_Explose>("Bullet_Panther_Explose")
      .Field("ring", &Bullet_Panther_Explose::ring)
      .Field("coll", &Bullet_Panther_Explose::coll);
  using E = Bullet_Panther_Explose4;
  DescribeBullet<E>("Bullet_Panther_Explose4")
      .Field("ring", &E::ring)
      .Field("sparkles", &E::sparkles)
      .Field("sparklesVer", &E::sparklesVer)
      .Field("glow", &E::glow)
      .Field("glowVer", &E::glowVer)
      .Field("smoke", &E::smoke)
      .Field("ground", &E::ground)
      .Field("grow", &E::grow)
      .Field("coll", &E::coll);
  using Z = Bullet_RhinoCar4;
  DescribeBullet<Z>("Bullet_RhinoCar4")
      .Field("zoneLength1", &Z::zoneLength1)
      .Field("zoneLength2", &Z::zoneLength2)
      .Field("tfBullet", &Z::tfBullet)
      .Field("coll", &Z::coll);
  DescribeBullet<Bullet_RhinoCar1>("Bullet_RhinoCar1").Field("coll", &Bullet_RhinoCar1::coll);
  DescribeBullet<Bullet_RhinoCar2>("Bullet_RhinoCar2");
  DescribeBullet<Bullet_RhinoCar3>("Bullet_RhinoCar3");
  using S1 = Bullet_SwordCar1;
  DescribeBullet<S1>("Bullet_SwordCar1")
      .Field("coll", &S1::coll)
      .Field("slashLeft1", &S1::slashLeft1)
      .Field("slashLeft2", &S1::slashLeft2)
      .Field("slashRight1", &S1::slashRight1)
      .Field("slashRight2", &S1::slashRight2);
  DescribeBullet<Bullet_SwordCar2>("Bullet_SwordCar2");
  using S3 = Bullet_SwordCar3;
  DescribeBullet<S3>("Bullet_SwordCar3")
      .Field("sword1", &S3::sword1)
      .Field("sword1_1", &S3::sword1_1)
      .Field("sword1_2", &S3::sword1_2)
      .Field("sword1_3", &S3::sword1_3)
      .Field("sword2", &S3::sword2)
      .Field("ring1", &S3::ring1)
      .Field("ring2", &S3::ring2)
      .Field("ring3", &S3::ring3)
      .Field("coll", &S3::coll);
  DescribeBullet<Bullet_PoisonCar3>("Bullet_PoisonCar3");
}
