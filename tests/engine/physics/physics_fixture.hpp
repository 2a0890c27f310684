#pragma once
// A world with helpers to place colliders, and a listener that journals its
// contact callbacks as "enter:<other object>", "stay:...", "exit:...",
// "hit:..." (collision enter) and "part:..." (collision exit).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/physics/physics_world.hpp"

namespace physics_test {

struct Journal : eng::Component, eng::PhysicsListener {
  std::vector<std::string> lines;
  void Note(const char* what, const eng::Collider& other) {
    lines.push_back(std::string(what) + other.gameObject().name());
  }
  void OnTriggerEnter(eng::Collider& other) override { Note("enter:", other); }
  void OnTriggerStay(eng::Collider& other) override { Note("stay:", other); }
  void OnTriggerExit(eng::Collider& other) override { Note("exit:", other); }
  void OnCollisionEnter(eng::Collision& c) override { Note("hit:", *c.collider); }
  void OnCollisionExit(eng::Collision& c) override { Note("part:", *c.collider); }
  std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

using Lines = std::vector<std::string>;

struct PhysicsTest : ::testing::Test {
  eng::World world;
  static constexpr float kStep = 0.02f;  // one fixed step per frame

  eng::GameObject* Object(const std::string& name, eng::Vector3 at) {
    auto* go = world.CreateObject(name);
    go->transform().SetPosition(at);
    return go;
  }
  template <class C, class... Args>
  C* Place(const std::string& name, eng::Vector3 at, Args&&... args) {
    return Object(name, at)->AddComponent<C>(std::forward<Args>(args)...);
  }
  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) world.Step(kStep);
  }
  eng::PhysicsWorld& physics() { return world.service<eng::PhysicsWorld>(); }
};

}  // namespace physics_test
