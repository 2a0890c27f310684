#pragma once
// A world with one host object for routine tests, a log the routines write
// to, and fixed-step frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.hpp"

namespace routine_fixture {

struct Host : eng::Component {};

struct RoutineFixture : ::testing::Test {
  std::vector<std::string> log;
  eng::World world;
  eng::GameObject* go = world.CreateObject("host");
  Host* host = go->AddComponent<Host>();
  void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) world.Step(dt);
  }
};

}  // namespace routine_fixture
