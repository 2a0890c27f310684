/*
 * Builds the field table a projectile component starts from, already holding the shared Bullet
 * members, and returns it so that the caller can add more fields.
 */
#pragma once
// The field table every projectile component shares, for its descriptions.
#include "combat/bullet.hpp"
#include "engine/scene/describe.hpp"

template <class T>
eng::scene::Describe<T> DescribeBullet(const char* name) {
  eng::scene::Describe<T> d(name);
  // The type of d depends on T, so each call needs the word template to parse; the pointers are to
  // Bullet members, whatever T is.
  d.template Field<&Bullet::carID>()
      .template Field<&Bullet::skillIndex>()
      .template Field<&Bullet::tagEffect>()
      .template Field<&Bullet::isCrane>()
      .template Field<&Bullet::isSetParticle>()
      .template Field<&Bullet::isOnlyGetData>()
      .template Field<&Bullet::catchTriggerStay>()
      .template Field<&Bullet::dontDisable>()
      .template Field<&Bullet::isTriggerMap>()
      .template Field<&Bullet::speed>()
      .template Field<&Bullet::typeTurret>()
      .template Field<&Bullet::offset>()
      .template Field<&Bullet::alpha>()
      .template Field<&Bullet::addRange>()
      .template Field<&Bullet::vectorStart>();
  return d;
}
