// The skill panel: binding to the own car, the press lock, the stun and
// silence masks, buff timers, and the tap button with its cooldown.
#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <string>
#include <vector>

#include "car/driving/car_constants.hpp"
#include "match/tutorial.hpp"
#include "skill_panel_fixture.hpp"

namespace skill_panel_test {

namespace {

using namespace std::chrono_literals;

struct SkillPanelTest : cbtest::SkillPanelWorld {
  // Each slot's (alpha, takes touches).
  std::vector<std::pair<float, bool>> Masks() const {
    // An alpha of 0.4 with false is a slot that is dimmed and lets touches pass; 1 with true is a
    // usable one.
    std::vector<std::pair<float, bool>> out;
    for (int i = 0; i < 4; ++i) out.emplace_back(GroupOf(i)->alpha, GroupOf(i)->blocksRaycasts);
    return out;
  }
  using M = std::vector<std::pair<float, bool>>;
  const M normal{{1, true}, {1, true}, {1, true}, {1, true}};
};

TEST_F(SkillPanelTest, BindingCopiesTheCarsSkillsShowsEachControlAndReplacesTheCarsSlotList) {
  EXPECT_FALSE(hud->groupControl->gameObject().activeSelf()) << "hidden until a car is bound";
  // Slots 2 and 3 swap the default control types, and slot 0 gets 1.5 s, so values left from a
  // default would show up.
  AddShooterCar({1, 2, 3, 2}, {1.5f, 2, 3, 4});
  shooter->lstSkillTwice = {false, false, true, false};
  shooter->lstCoolDownTwice = {0, 0, 2.5f, 0};
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    hud->SetActivePlayer(&shooter->gameObject());
    ASSERT_EQ(shooter->skills.size(), 4u) << "a second binding does not append the slots again";
    for (int i = 0; i < 4; ++i) EXPECT_EQ(shooter->skills[static_cast<std::size_t>(i)].get(), slots[i]);
  }
  EXPECT_TRUE(hud->isSetActived);
  EXPECT_TRUE(hud->groupControl->gameObject().activeSelf());
  // One call for each of the two bindings in the loop.
  EXPECT_EQ(shooter->Count("SetDataSkill"), 2);
  EXPECT_FLOAT_EQ(slots[0]->cooldown, 1.5f);
  EXPECT_EQ(slots[3]->bulletName, "b3");
  EXPECT_TRUE(slots[2]->isCoolDownTwice);
  EXPECT_FLOAT_EQ(slots[2]->cooldownTwice, 2.5f);
  EXPECT_TRUE(slots[2]->canShowBuff);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const int type = shooter->lstskillType[static_cast<std::size_t>(i)];
    // Exactly one of the three controls may be active, the one whose child index equals the slot's
    // type.
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(slots[i]->transform().GetChild(k)->gameObject().activeSelf(), k == type);
    auto* shown = slots[i]->transform().GetChild(type)->GetChild(0);
    EXPECT_EQ(shown->gameObject().GetComponent<eng::ui::Image>()->sprite().name, "icon" + std::to_string(i));
    EXPECT_EQ(slots[i]->joyStick() != nullptr, type != 1) << "a button slot has no stick";
  }
  // The car drives the sticks of the controls it shows: slot 2's is the area one.
  EXPECT_EQ(shooter->joySkill01(), StickOf(1));
  EXPECT_EQ(shooter->joySkill02(), StickOf(2));
  EXPECT_EQ(StickOf(2)->transform().parent()->gameObject().name(), "Area");
  EXPECT_EQ(shooter->joySkill03(), StickOf(3));
  // Slot 3 has control type 2 here, so this 3 agrees with the slot's index and not with its
  // control type.
  EXPECT_EQ(StickOf(3)->typeSkill(), 3);
  // Bound again to a car whose skill 2 is aimed by direction.
  shooter->lstskillType[2] = 2;
  // The slot must switch from the Area child to the Direction child, and the car must get the new
  // stick in place of the old one.
  hud->SetActivePlayer(&shooter->gameObject());
  EXPECT_EQ(shooter->skills.size(), 4u);
  EXPECT_EQ(shooter->joySkill02(), StickOf(2));
  EXPECT_EQ(StickOf(2)->transform().parent()->gameObject().name(), "Direction");
  EXPECT_FALSE(slots[2]->transform().GetChild(3)->gameObject().activeSelf());
  // The controls are given a few frames before their cooldowns are read.
  Run(0.1f);
  EXPECT_FLOAT_EQ(StickOf(1)->coolTime, 2) << "the stick takes its slot's cooldown";
  EXPECT_FLOAT_EQ(ButtonOf(0)->coolTime, 1.5f);
}

TEST_F(SkillPanelTest, ThePressLockRefusesPressesWithin300msAndWhileAnotherControlIsHeld) {
  BindAndSettle();
  struct Row {
    const char* name;
    bool releaseFirst;
    bool thirdAccepted;
  };
  // Times count from the first press. The second try at 250 ms is refused in both rows; the third
  // at 350 ms is past the gap, so it depends just on whether the first control was released.
  for (const Row& r : {Row{"first released", true, true}, Row{"first still held", false, false}}) {
    SCOPED_TRACE(r.name);
    Run(0.5f);
    ASSERT_TRUE(hud->CanUseSKill(1));
    const auto first = hud->lastPressTime();
    Run(0.25f);
    EXPECT_FALSE(hud->CanUseSKill(2)) << "250 ms after the first";
    // If the refused press moved the gap, the third try would come 100 ms after it and be refused
    // as well.
    EXPECT_EQ(hud->lastPressTime(), first) << "a refused early press does not move the gap";
    if (r.releaseFirst) hud->PointerUp();
    Run(0.1f);
    EXPECT_EQ(hud->CanUseSKill(2), r.thirdAccepted) << "350 ms after the first";
    EXPECT_GT(hud->lastPressTime(), first) << "a press past the gap moves it even when refused";
    // Frees the lock for the next row, whichever press still holds it.
    hud->PointerUp();
  }
  // With the lock free and half a second gone, neither the gap nor a held control can explain the
  // refusal, which leaves the index.
  Run(0.5f);
  EXPECT_FALSE(hud->CanUseSKill(4)) << "no such slot";
  Run(0.5f);
  EXPECT_FALSE(hud->CanUseSKill(-1));
}

TEST_F(SkillPanelTest, MasksFollowThePressStunAndSilence) {
  hud->SilentControl(true, true);
  hud->CanUseSKill(0);
  EXPECT_EQ(Masks(), normal) << "nothing is masked before a car is bound";
  // Drops any press the call above may have left before the real binding starts.
  hud->PointerUp();
  BindAndSettle();

  ASSERT_TRUE(hud->CanUseSKill(2));
  // Slot 2 being usable also shows that the silence asked for before the binding was not carried
  // over.
  EXPECT_EQ(Masks(), (M{{0.4f, false}, {0.4f, false}, {1, true}, {0.4f, false}})) << "the pressed slot stays usable";
  // A stun that begins while slot 2 is held and ends before its release.
  hud->BlurControl(true, true);
  // Unlike a press, a stun masks the held slot too.
  const M stunned{{0.4f, false}, {0.4f, false}, {0.4f, false}, {0.4f, false}};
  EXPECT_EQ(Masks(), stunned);
  // Slot 2 is still held, so the end of the stun leaves the masks alone; restoring them is left to
  // the release.
  hud->BlurControl(false, false);
  EXPECT_EQ(Masks(), stunned) << "the release restores the controls";
  hud->PointerUp();
  EXPECT_EQ(Masks(), normal);

  hud->SilentControl(true, true);
  EXPECT_EQ(Masks(), (M{{1, true}, {0.4f, false}, {0.4f, false}, {0.4f, false}})) << "the basic attack stays free";
  // No frame has run since slot 2 was pressed, so the wall clock has stood still and the next
  // press would fall inside the 300 ms gap.
  Run(0.5f);
  ASSERT_TRUE(hud->CanUseSKill(0));
  hud->PointerUp();
  EXPECT_EQ(Masks(), (M{{1, true}, {0.4f, false}, {0.4f, false}, {0.4f, false}})) << "a release keeps the silence";
  hud->SilentControl(false, false);
  EXPECT_EQ(Masks(), normal);

  // Hiding the panel (the car died) lifts a held press and a stun.
  Run(0.5f);
  ASSERT_TRUE(hud->CanUseSKill(1));
  hud->BlurControl(true, true);
  // No release and no end of the stun is sent, so hiding the panel has to clear both by itself.
  hud->ShowControls(false);
  EXPECT_FALSE(hud->pressActive());
  EXPECT_EQ(Masks(), normal);
}

TEST_F(SkillPanelTest, BuffTimersRunOnTheSlotsThatShowBuffsAndRestart) {
  BindAndSettle();  // slots 0 and 2 show buffs
  auto buffShown = [&](int i) { return slots[i]->imgBuff->gameObject().activeSelf(); };
  // An index of -1 means each slot whose skill shows buffs, which are 0 and 2 in the default car;
  // 1 and 3 stay dark.
  hud->ShowBuffEffect(-1, 20);
  EXPECT_TRUE(buffShown(0) && buffShown(2));
  EXPECT_TRUE(slots[0]->buffEffect->activeSelf());
  EXPECT_FALSE(buffShown(1) || buffShown(3));
  Run(10);
  // The fill is the share of time left: 10 of 20 s gives 0.5.
  EXPECT_NEAR(slots[2]->imgBuff->fillAmount(), 0.5f, 0.01f);
  hud->ShowBuffEffect(2, 20);
  EXPECT_FLOAT_EQ(slots[2]->imgBuff->fillAmount(), 1) << "a second call restarts the timer";
  // Slot 0 has now run 20.2 s and is over. Slot 2 was restarted at 10 s, so it has 9.8 of its 20 s
  // left, a fill of 0.49.
  Run(10.2f);
  EXPECT_FALSE(buffShown(0)) << "slot 0's 20 s are over";
  EXPECT_FALSE(slots[0]->buffEffect->activeSelf());
  EXPECT_TRUE(buffShown(2));
  EXPECT_NEAR(slots[2]->imgBuff->fillAmount(), 0.49f, 0.01f);
  for (int outside : {4, -2, 99}) hud->ShowBuffEffect(outside, 5);  // ignored
  // Slots 7 and 9 do not exist; these calls have nothing to change and just have to return.
  hud->StunEffect(7);
  hud->ShowCoolDownTwice(9, 1);
  // Slot 2 still has about 9.8 s to run, so its display ends because of the hiding and not because
  // its time is up.
  hud->ShowControls(false);
  EXPECT_FALSE(buffShown(2)) << "hiding the panel ends every buff display";
  EXPECT_FLOAT_EQ(slots[2]->imgBuff->fillAmount(), 0);
}

TEST_F(SkillPanelTest, TheTapButtonOfTypeOneFiresOnTouchDownOthersOnReleaseThenItCoolsDown) {
  struct Row {
    const char* name;
    int type;
    std::vector<std::string> afterDown, afterUp;
  };
  // Both rows end with a single cast: type 1 must not fire again on release, and type 2 must not
  // fire on the press.
  const Row rows[] = {
      {"type 1", 1, {"AttackSk(0,tap)"}, {"AttackSk(0,tap)"}},
      {"type 2", 2, {}, {"AttackSk(0,tap)"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    shooter = nullptr;
    // A new car for each row, so the recorder starts empty and the slots are filled again by the
    // binding.
    AddShooterCar({1, 2, 2, 3}, {1.5f, 2, 3, 4});
    BindAndSettle();
    CooldownButton* button = ButtonOf(0);
    // Has to follow the binding, which copies type 1 from the car. The Tap child stays the visible
    // one, so the same button is pressed in both rows.
    slots[0]->skillType = r.type;  // the control type decides when it fires, whichever child shows
    shooter->calls.clear();
    const eng::Vector2 at = *events.ScreenCenterOf("Canvas/SkillPanel/Controls/Slot0/Tap/Button");
    events.PointerDown(at);
    EXPECT_EQ(shooter->calls, r.afterDown);
    // Type 1 has already fired by now, yet its cooldown waits for the release as well.
    EXPECT_EQ(button->remaining(), 0) << "no cooldown while held";
    events.PointerUp(at);
    EXPECT_EQ(shooter->calls, r.afterUp);
    EXPECT_FLOAT_EQ(button->remaining(), 1.5f);
    EXPECT_TRUE(button->imgCover->activeSelf());
    EXPECT_FALSE(button->GetComponent<eng::ui::Image>()->raycastTarget) << "covered: no touches";
    // Longer than the 300 ms press gap, so the cooldown is what refuses the next press. It also
    // leaves 1.5 - 0.6 = 0.9 s for the text.
    Run(0.6f);
    events.PointerDown(at);
    events.PointerUp(at);
    EXPECT_EQ(shooter->calls, r.afterUp) << "a press and release during the cooldown are ignored";
    EXPECT_EQ(button->imgCover->GetComponentInChildren<eng::ui::Text>()->text(), "0.9s");
    // Brings the total to 1.6 s, past the 1.5 s cooldown.
    Run(1.0f);
    EXPECT_EQ(button->remaining(), 0);
    EXPECT_FALSE(button->imgCover->activeSelf());
    EXPECT_TRUE(button->GetComponent<eng::ui::Image>()->raycastTarget);
    EXPECT_FALSE(hud->pressActive()) << "the release freed the press lock";
  }
}

TEST_F(SkillPanelTest, TheTutorialHearsTheBasicAttackAndTheSecondAndThirdSkillsPresses) {
  auto* tutorial = w.CreateObject("Tutorial")->AddComponent<Tutorial>();
  std::vector<std::string> heard;
  for (const char* message : {"PressAutoTarget", "PressSkill2", "PressSkill3"})
    tutorial->OnMessage(message, [&heard, message](const std::any&) { heard.emplace_back(message); });
  AddShooterCar({1, 2, 2, 3});
  BindAndSettle();
  // The middle name must be the child that the slot's type shows: types 1, 2, 2, 3 give Tap,
  // Direction, Direction, Area.
  for (const char* path : {"Slot0/Tap/Button", "Slot1/Direction/Stick", "Slot2/Direction/Stick", "Slot3/Area/Stick"}) {
    const auto at = events.ScreenCenterOf(std::string("Canvas/SkillPanel/Controls/") + path);
    ASSERT_TRUE(at) << path;
    events.PointerDown(*at);
    events.PointerUp(*at);
    // Gets past the 300 ms press gap, without which the next slot would refuse its press.
    Run(0.4f);
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"PressAutoTarget", "PressSkill2", "PressSkill3"}));
  // The sum takes in slot 3, whose press casts like the others but sends none of the three
  // messages listened for.
  EXPECT_EQ(shooter->Count("AttackSk(0,tap)") + shooter->Count("AttackSk(1,tap)") + shooter->Count("AttackSk(2,tap)") +
                shooter->Count("AttackSk(3,tap)"),
            4);
}

TEST(SkillCooldownTextTest, WholeSecondsAboveOneOneDecimalBelow) {
  struct Row {
    float seconds;
    const char* text;
  };
  // Above one second the fraction is cut, so 2.6 gives "2s"; exactly 1.0 already takes the decimal
  // form. Below that the value is rounded, 0.45 to "0.5s", and a time just past the end shows
  // "0.0s" without a minus sign.
  for (const Row& r : {Row{2.6f, "2s"}, Row{1.01f, "1s"}, Row{1.0f, "1.0s"}, Row{0.45f, "0.5s"}, Row{0.04f, "0.0s"},
                       Row{-0.01f, "0.0s"}})
    EXPECT_EQ(SkillCooldownText(r.seconds), r.text) << r.seconds;
  EXPECT_EQ(SkillNumberText(1.5f), "1.5");
  // A whole number gets no decimal point, unlike the cooldown text for 1.0.
  EXPECT_EQ(SkillNumberText(3), "3");
}

}  // namespace

}  // namespace skill_panel_test
