/*
 * Gives UI tests a fresh world with its canvas and event system, plus helpers to step frames and
 * compare vectors within a small tolerance.
 */
#pragma once
// A world with one root canvas (1920 x 1080, centre at (960, 540)).
#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/ui/ui.hpp"

struct UiTest : ::testing::Test {
  // Must stay the first member: canvas and events are initialised from it, in declaration order.
  eng::World world;
  eng::GameObject* canvas = eng::ui::CreateCanvas(world);
  eng::ui::EventSystem& events = world.service<eng::ui::EventSystem>();

  eng::Transform* root() { return &canvas->transform(); }
  eng::ui::RectTransform& RT(eng::GameObject* go) { return *eng::ui::RectTransform::Of(*go); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(1.0f / 60.0f);
  }
};

#define EXPECT_VEC2(actual, ex, ey)            \
  do {                                         \
    const eng::Vector2 v_ = (actual);          \
    EXPECT_NEAR(v_.x, (ex), 1e-3f) << #actual; \
    EXPECT_NEAR(v_.y, (ey), 1e-3f) << #actual; \
  } while (0)
