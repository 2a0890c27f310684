#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/world.hpp"

namespace animator_test {

using namespace eng;

namespace {

// Records the animation events it receives with the world time.
struct EventProbe : Component {
  std::vector<std::pair<std::string, double>> calls;
  std::vector<int> sounds;
  void Awake() override {
    for (const char* name : {"ShowBonus", "ShowOpenBoxParticle", "UpdateClock"})
      OnMessage(name, [this, name](const std::any&) { calls.emplace_back(name, world().clock().time); });
    OnMessage("PlayBoxOpenSound", [this](const std::any& a) {
      calls.emplace_back("PlayBoxOpenSound", world().clock().time);
      if (auto* i = std::any_cast<int>(&a)) sounds.push_back(*i);
    });
  }
};

AnimatorControllerPtr ChestController() {
  AnimatorController c;
  c.parameters = {{"isLeft", AnimatorParameterType::Bool},
                  {"isIdle", AnimatorParameterType::Bool, 0, 0, true},
                  {"hit", AnimatorParameterType::Trigger}};
  AnimatorLayer base;
  AnimatorState idle{"Idle", 1.0f, true};
  idle.transitions.push_back({"Left", {{AnimatorCondition::Mode::If, "isLeft"}}});
  AnimatorState left{"Left", 0.5f, true};
  left.transitions.push_back({"Idle", {{AnimatorCondition::Mode::IfNot, "isLeft"}}});
  AnimatorState open{"Open", 2.0f, false};
  open.events = {{0.5f, "ShowOpenBoxParticle", {}}, {1.25f, "PlayBoxOpenSound", 3}, {2.0f, "ShowBonus", {}}};
  AnimatorState clock{"Clock", 1.0f, true};
  clock.events = {{0.0f, "UpdateClock", {}}};
  AnimatorState hitState{"Hit", 0.25f, false};
  base.states = {idle, left, open, clock, hitState};
  base.anyStateTransitions.push_back({"Hit", {{AnimatorCondition::Mode::If, "hit"}}});
  c.layers.push_back(base);
  return std::make_shared<AnimatorController>(c);
}

struct AnimatorTest : ::testing::Test {
  World world;
  GameObject* go = world.CreateObject("chest");
  EventProbe* probe = go->AddComponent<EventProbe>();
  Animator* anim = go->AddComponent<Animator>(ChestController());
  void Steps(int n, float dt = 0.25f) {
    for (int i = 0; i < n; ++i) world.Step(dt);
  }
};

}  // namespace

TEST_F(AnimatorTest, EventsFireAtTheirTimesWithTheirArguments) {
  Steps(1);
  anim->Play("Open");  // at t = 0.25
  Steps(8);
  using Call = std::pair<std::string, double>;
  EXPECT_EQ(probe->calls,
            (std::vector<Call>{{"ShowOpenBoxParticle", 0.75}, {"PlayBoxOpenSound", 1.5}, {"ShowBonus", 2.25}}));
  EXPECT_EQ(probe->sounds, (std::vector<int>{3}));
  Steps(8);  // a finished non-looping state fires nothing more
  EXPECT_EQ(probe->calls.size(), 3u);
}

TEST_F(AnimatorTest, LoopingEventsFireEveryCycleEvenWithinOneLongFrame) {
  anim->Play("Clock");
  world.Step(0.1f);  // the start event is due on the first advance
  ASSERT_EQ(probe->calls.size(), 1u);
  world.Step(0.3333f);
  world.Step(0.3333f);
  world.Step(0.3333f);  // crosses 1.0
  EXPECT_EQ(probe->calls.size(), 2u);
  anim->speed = 9;  // 3 s of clip in one frame (frames are cut to 1/3 s)
  world.Step(1.0f);
  EXPECT_EQ(probe->calls.size(), 5u);
}

TEST_F(AnimatorTest, CurrentStateLengthAndPlayRules) {
  EXPECT_EQ(anim->currentStateName(), "Idle");
  anim->Play("Open");
  Steps(4);
  auto info = anim->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("Open"));
  EXPECT_FLOAT_EQ(info.length, 2.0f);
  EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);
  anim->Play("Open");  // already current: keeps going
  EXPECT_FLOAT_EQ(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
  anim->Play("Open", 0, 0);  // an explicit time restarts it
  EXPECT_FLOAT_EQ(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
  anim->Play("NoSuchState");
  EXPECT_EQ(anim->currentStateName(), "Open");
  anim->speed = 0;
  Steps(4);
  EXPECT_FLOAT_EQ(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

TEST_F(AnimatorTest, BoolAndTriggerTransitions) {
  anim->SetBool("isLeft", true);
  EXPECT_TRUE(anim->GetBool("isLeft"));
  Steps(1);
  EXPECT_EQ(anim->currentStateName(), "Left");
  anim->SetBool("isLeft", false);
  Steps(1);
  EXPECT_EQ(anim->currentStateName(), "Idle");
  anim->SetTrigger("hit");
  Steps(1);
  EXPECT_EQ(anim->currentStateName(), "Hit");
  Steps(1);
  EXPECT_EQ(anim->currentStateName(), "Hit");  // the trigger was used up: no re-entry
  anim->SetBool("noSuchFlag", true);           // logged and ignored
  anim->SetFloat("isLeft", 1);                 // wrong type: ignored
  EXPECT_FALSE(anim->GetBool("isLeft"));
}

TEST_F(AnimatorTest, RebindAndReEnableReturnToTheDefaults) {
  anim->Play("Open");
  anim->SetBool("isIdle", false);
  anim->Rebind();
  EXPECT_EQ(anim->currentStateName(), "Idle");
  EXPECT_TRUE(anim->GetBool("isIdle"));

  anim->Play("Open");
  anim->SetEnabled(false);
  Steps(2);
  EXPECT_EQ(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);  // a disabled animator stands still
  anim->SetEnabled(true);
  EXPECT_EQ(anim->currentStateName(), "Idle");

  anim->keepStateOnDisable = true;
  anim->Play("Open");
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_EQ(anim->currentStateName(), "Open");
}

TEST_F(AnimatorTest, AHandlerThatSwitchesStateCutsTheRemainingEvents) {
  struct Switcher : Component {
    Animator* a = nullptr;
    void Awake() override {
      OnMessage("ShowOpenBoxParticle", [this](const std::any&) { a->Play("Idle"); });
    }
  };
  go->AddComponent<Switcher>()->a = anim;
  anim->Play("Open");
  world.Step(0.33f);
  world.Step(0.33f);  // particle (0.5) fires, switches to Idle
  world.Step(0.33f);
  world.Step(0.33f);
  world.Step(0.33f);  // 1.25 would have passed in Open
  EXPECT_EQ(anim->currentStateName(), "Idle");
  EXPECT_TRUE(probe->sounds.empty());
}

TEST(AnimatorWithoutController, RefusesQuietly) {
  World world;
  Animator* a = world.CreateObject("x")->AddComponent<Animator>();
  a->Play("Any");
  a->SetBool("isIdle", true);
  world.Step(0.1f);
  EXPECT_EQ(a->currentStateName(), "");
  EXPECT_EQ(a->currentStateLength(), 0);
}

}  // namespace animator_test
