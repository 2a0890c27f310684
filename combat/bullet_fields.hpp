#pragma once
// The field table every projectile component shares, for its descriptions.
#include "combat/bullet.hpp"
#include "engine/scene/describe.hpp"

template <class T>
eng::scene::Describe<T> DescribeBullet(const char* name) {
  eng::scene::Describe<T> d(name);
  d.Field("carID", &Bullet::carID)
      .Field("skillIndex", &Bullet::skillIndex)
      .Field("tagEffect", &Bullet::tagEffect)
      .Field("isCrane", &Bullet::isCrane)
      .Field("isSetParticle", &Bullet::isSetParticle)
      .Field("isOnlyGetData", &Bullet::isOnlyGetData)
      .Field("catchTriggerStay", &Bullet::catchTriggerStay)
      .Field("dontDisable", &Bullet::dontDisable)
      .Field("isTriggerMap", &Bullet::isTriggerMap)
      .Field("speed", &Bullet::speed)
      .Field("typeTurret", &Bullet::typeTurret)
      .Field("offset", &Bullet::offset)
      .Field("alpha", &Bullet::alpha)
      .Field("addRange", &Bullet::addRange)
      .Field("vectorStart", &Bullet::vectorStart);
  return d;
}
