#pragma once
// The two pooled aim markers that follow a car: the direction line (pool tag
// "LineDirection") at a set height above the ground, and the area marker
// (pool tag "LineReg"), whose first child is the moving centre of the area
// and whose grandchild marks the target point.
#include "engine/core/world.hpp"

class LineDir : public eng::Component {
 public:
  eng::Ref<eng::GameObject> owner;  // the car
  float height = 0;                 // above the ground; set by the car that fetches the line

  void Update() override {
    eng::GameObject* car = owner.get();
    if (!car || !gameObject().activeInHierarchy()) return;
    const eng::Vector3 p = car->transform().position();
    position_ = {p.x, height, p.z};
    transform().SetPosition(position_);
  }

 private:
  eng::Vector3 position_;
};

class LineReg : public eng::Component {
 public:
  eng::Ref<eng::GameObject> owner;   // the car
  eng::Ref<eng::GameObject> sphere;  // the area sphere, scaled for the skill

  void Update() override {
    eng::GameObject* car = owner.get();
    if (!car || !gameObject().activeInHierarchy()) return;
    transform().SetPosition(car->transform().position());
  }
};
