// The skill aim stick: tap or aim, the knob and its input, the drop zone's
// cancel, the cooldown and the two-use window.
#include "car/weapons/joystick_gun_rotate_direction.hpp"

#include <gtest/gtest.h>

#include "skill_panel_fixture.hpp"

namespace skill_aim_joystick_test {

namespace {

using eng::Vector2;

struct SkillAimJoystickTest : cbtest::SkillPanelWorld {
  Joystick_GunRotate_direction* stick = nullptr;
  // Read once after the controls settle; the presses and drags of these tests are offsets from
  // this point.
  Vector2 centre;

  void Bind() {
    BindAndSettle();
    stick = StickOf(1);  // slot 1: a direction stick with a 70-pixel base
    centre = Centre(stick);
    // Binding records SetDataSkill, so the list is emptied last to let a test compare it exactly
    // with the calls of its own press.
    shooter->calls.clear();
  }
  // Press, hold `seconds`, drag by `d`, release there.
  void Press(float seconds, Vector2 d) {
    // The drag comes before the hold, so the stick spends the whole hold at the offset. No frame
    // runs after the release, so a cooldown read right after this helper still has its full
    // length.
    events.PointerDown(centre);
    if (d != Vector2::zero()) events.PointerMove(centre + d);
    Run(seconds);
    events.PointerUp(centre + d);
  }
};

TEST_F(SkillAimJoystickTest, AShortStillPressIsATapAHoldOrALongerDragIsAnAim) {
  struct Row {
    const char* name;
    float hold;
    Vector2 drag;
    std::vector<std::string> calls;
  };
  // The rows bracket both limits. A hold of 0.15 s is a tap and 0.25 s is an aim; a drag of (6, 8)
  // has length 10 and is still a tap, while 10.5 is an aim. Either way the press asks for a target
  // once, and an aim adds SetClick(false) before the cast.
  const Row rows[] = {
      {"0.15 s, 5 px", 0.15f, {5, 0}, {"FindTarget(1)", "AttackSk(1,tap)"}},
      {"0.25 s still", 0.25f, {}, {"FindTarget(1)", "SetClick(false)", "AttackSk(1,aim)"}},
      {"10 px", 0.05f, {6, 8}, {"FindTarget(1)", "AttackSk(1,tap)"}},
      {"10.5 px", 0.05f, {10.5f, 0}, {"FindTarget(1)", "SetClick(false)", "AttackSk(1,aim)"}},
  };
  Bind();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    stick->resetStatusJoystick();  // no cooldown between the rows
    // The panel refuses a press within 300 ms of the last one, so 40 frames of 0.01 s must pass
    // even though the cooldown is already cleared.
    Run(0.4f);
    shooter->calls.clear();
    Press(r.hold, r.drag);
    EXPECT_EQ(shooter->calls, r.calls);
    EXPECT_EQ(stick->numberPointer, 3);
    EXPECT_EQ(stick->inputVector, Vector2::zero()) << "the release returns the knob";
    EXPECT_EQ(Knob(stick), Vector2::zero());
    EXPECT_FLOAT_EQ(stick->remaining(), 2) << "the release starts the slot's cooldown";
  }
}

TEST_F(SkillAimJoystickTest, TheKnobStaysInsideTheBaseAndTeamOneAimsMirrored) {
  struct Row {
    const char* name;
    int team;
    Vector2 drag, input, knob;
  };
  // The base is 70 wide, so the knob's reach is 35. A drag of 20 gives 20/35 and leaves the knob
  // at 20; (30, 40) has length 50, so the input is capped to the unit vector (0.6, 0.8) and the
  // knob stops at 35 times that, (21, 28). Team 1 flips the input but not the knob.
  const Row rows[] = {
      {"20 px", 0, {20, 0}, {20.0f / 35, 0}, {20, 0}},
      {"50 px", 0, {30, 40}, {0.6f, 0.8f}, {21, 28}},
      {"team 1 to the right", 1, {20, 0}, {-20.0f / 35, 0}, {20, 0}},
  };
  Bind();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    SetLocalTeam(r.team);
    Run(0.4f);
    events.PointerDown(centre);
    events.PointerMove(centre + r.drag);
    // Input and knob are read before the release, which sets both back to zero.
    EXPECT_NEAR(stick->Horizontal(), r.input.x, 1e-4f);
    EXPECT_NEAR(stick->Vertical(), r.input.y, 1e-4f);
    EXPECT_NEAR(Knob(stick).x, r.knob.x, 1e-3f);
    EXPECT_NEAR(Knob(stick).y, r.knob.y, 1e-3f);
    EXPECT_EQ(stick->joystickIMG->color, eng::Color(1, 1, 1, 1)) << "shown while pressed";
    events.PointerUp(centre + r.drag);
    EXPECT_EQ(stick->joystickIMG->color, eng::Color(0, 0, 0, 0));
    stick->resetStatusJoystick();
  }
}

TEST_F(SkillAimJoystickTest, ReleasingOverTheDropZoneCancelsAndTheNextPressWorks) {
  Bind();
  events.PointerDown(centre);
  ASSERT_TRUE(zone->activeSelf()) << "a press opens the drop zone";
  EXPECT_EQ(zone->GetComponent<ExitruntimeControl>()->joystick.get(), stick);
  const Vector2 over = *events.ScreenCenterOf("Canvas/SkillPanel/ExitZone");
  events.PointerMove(over);
  EXPECT_TRUE(ExitruntimeControl::exit_control->isEnterExitControl);
  EXPECT_FLOAT_EQ(zone->transform().localScale().x, 1.2f);
  events.PointerUp(over);
  EXPECT_EQ(shooter->Count("AttackSk(1,aim)") + shooter->Count("AttackSk(1,tap)"), 0) << "nothing is cast";
  // A plain press makes one of these calls, as the tap rows of the first test show; the drag onto
  // the zone and the release there account for the other two.
  EXPECT_EQ(shooter->Count("FindTarget(1)"), 3) << "shown on the press, hidden by the cancel";
  EXPECT_EQ(stick->numberPointer, 4);
  EXPECT_EQ(stick->remaining(), 0) << "no cooldown";
  EXPECT_FALSE(zone->activeSelf());
  EXPECT_FALSE(hud->pressActive());

  // Just the press gap has to pass here; the cancel charged no cooldown, so the stick needs no
  // reset.
  Run(0.4f);
  shooter->calls.clear();
  Press(0.05f, {});
  EXPECT_EQ(shooter->calls, (std::vector<std::string>{"FindTarget(1)", "AttackSk(1,tap)"}));
  EXPECT_EQ(stick->numberPointer, 3);
}

TEST_F(SkillAimJoystickTest, TheCooldownBlocksTheStickCountsDownAndABlockedCastClearsIt) {
  Bind();
  Press(0.05f, {});
  ASSERT_FLOAT_EQ(stick->remaining(), 2);
  EXPECT_TRUE(stick->imgCover->activeSelf());
  EXPECT_FLOAT_EQ(stick->bgIMG->color.a, 0.6f);
  Run(0.4f);
  // 2 s less 0.4 s leaves 1.6 s, and above one second the text drops the fraction.
  EXPECT_EQ(stick->txtTime->text(), "1s");
  shooter->calls.clear();
  Press(0.05f, {});
  EXPECT_EQ(shooter->calls, std::vector<std::string>{}) << "a press and release during the cooldown are ignored";
  EXPECT_FALSE(hud->pressActive()) << "the refused press holds no lock";
  hud->StunEffect(1);  // the car could not cast: the cooldown ends on the next frame
  // About 1.55 s of cooldown is left at this point, so a single 0.01 s frame reaching zero can
  // come from the stun call alone.
  w.Step(kFrame);
  EXPECT_EQ(stick->remaining(), 0);
  EXPECT_FALSE(stick->imgCover->activeSelf());
  EXPECT_FLOAT_EQ(stick->bgIMG->color.a, 1);
  Run(0.4f);
  Press(0.05f, {});
  EXPECT_EQ(shooter->Count("AttackSk(1,tap)"), 1);
  // A tap that found no target resets the stick: no cooldown is charged.
  stick->resetStatusJoystick();
  EXPECT_EQ(stick->remaining(), 0);
  EXPECT_FALSE(stick->imgCover->activeSelf());
}

TEST_F(SkillAimJoystickTest, ATwoUseSkillOpensAWindowAfterAnAimedRelease) {
  AddShooterCar();
  // Set before Bind, because binding copies these lists into the slots: slot 1 gets a second use
  // within 1.5 s.
  shooter->lstSkillTwice = {false, true, false, false};
  shooter->lstCoolDownTwice = {0, 1.5f, 0, 0};
  struct Row {
    const char* name;
    bool secondUse;
    float coolingLeft;  // cooldown left 1.6 s after the first release
  };
  Bind();
  const Vector2 aim{20, 0};
  // Both times count from the first release. With a second use, that release comes at 0.55 s, so
  // at 1.6 s the 2 s cooldown has run 1.05 s and 0.95 s is left. Without one, the window closes at
  // 1.5 s and the cooldown starts then, leaving 1.9 s.
  for (const Row& r : {Row{"second aimed release inside", true, 0.95f}, Row{"window runs out", false, 1.9f}}) {
    SCOPED_TRACE(r.name);
    stick->resetStatusJoystick();
    Run(0.4f);
    Press(0.05f, aim);
    EXPECT_TRUE(stick->secondUseOpen());
    EXPECT_EQ(stick->remaining(), 0) << "no cooldown yet";
    EXPECT_TRUE(slots[1]->imgCoolDownTwice->gameObject().activeSelf());
    Run(0.5f);
    if (r.secondUse) {
      Press(0.05f, aim);
      EXPECT_FALSE(stick->secondUseOpen());
      EXPECT_FLOAT_EQ(stick->remaining(), 2) << "the second use starts the cooldown at once";
      EXPECT_FALSE(slots[1]->imgCoolDownTwice->gameObject().activeSelf());
    }
    // The second press already used 0.05 s, which is taken off so that both rows are checked at
    // 1.6 s.
    Run(1.1f - (r.secondUse ? 0.05f : 0));
    EXPECT_FALSE(stick->secondUseOpen());
    EXPECT_NEAR(stick->remaining(), r.coolingLeft, 0.03f);
    EXPECT_EQ(shooter->Count("AttackSk(1,aim)"), r.secondUse ? 2 : 1);
    shooter->calls.clear();
  }
  // A tap on a two-use slot starts neither the window nor the cooldown.
  stick->resetStatusJoystick();
  Run(0.4f);
  Press(0.05f, {});
  EXPECT_FALSE(stick->secondUseOpen());
  EXPECT_EQ(stick->remaining(), 0);
}

}  // namespace

}  // namespace skill_aim_joystick_test
