/*
 * Builds small menu components by hand in a bare world and checks when they hide, which look they
 * show and what they log. The timed ones are prepared on a hidden object and then shown, because
 * showing is what starts their wait, and time passes only as the test steps frames. The button
 * tests reuse that fixture, let one frame pass so the components find their buttons, and clear the
 * analytics journal before pressing. The last test needs no world and checks the names under which
 * screen values are logged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "menu/widgets/button_click_manager.hpp"
#include "menu/widgets/screen_name.hpp"
#include "menu/widgets/timed_hide.hpp"
#include "menu/widgets/toggle_selection.hpp"
#include "platform/kits/analytics.hpp"

namespace widgets_test {

namespace {

// Converts waits to frame counts: 60 frames make one second, so 40 are about 0.67 s.
constexpr float kFrame = 1.0f / 60;

struct WidgetsTest : ::testing::Test {
  eng::World world;
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kFrame);
  }
  // The object starts hidden so that a component's fields can be set before the first showing,
  // which already reads them.
  eng::GameObject* Hidden(const char* name, eng::GameObject* parent = nullptr) {
    eng::GameObject* object = world.CreateObject(name);
    if (parent) object->transform().SetParent(&parent->transform(), false);
    object->SetActive(false);
    return object;
  }
};

TEST_F(WidgetsTest, OffObjectHidesAfterItsTimerAndRestartsOnEachShowing) {
  eng::GameObject* zero = Hidden("Zero");
  zero->AddComponent<OffObject>()->timerOff = 0;
  zero->SetActive(true);
  EXPECT_TRUE(zero->activeSelf());
  Frames(1);
  EXPECT_FALSE(zero->activeSelf()) << "a timer of 0 hides on the next frame";

  eng::GameObject* timed = Hidden("Timed");
  timed->AddComponent<OffObject>()->timerOff = 1;
  timed->SetActive(true);
  // The two showings add up to 80 frames, about 1.33 s, more than the timer of 1 s, yet the object
  // must still show because the second wait has run for only 40. With 25 more it reaches 65
  // frames, about 1.08 s, and hides.
  Frames(40);
  timed->SetActive(false);
  timed->SetActive(true);  // a new showing starts a new wait
  Frames(40);
  EXPECT_TRUE(timed->activeSelf()) << "the first wait ended with the first showing";
  Frames(25);
  EXPECT_FALSE(timed->activeSelf());
}

// Unlike OffObject, which stays visible until the next frame, this component hides within the
// showing itself when its timer is 0 or less.
TEST_F(WidgetsTest, HideObjByParentEndsOnTimerParentOrStop) {
  struct Case {
    const char* what;
    float timerOff;
    int framesBefore;  // frames before the event
    bool hideParent, setStop;
    bool shownAtOnce;      // right after the showing
    bool shownAfterEvent;  // one frame after the event
  };
  const std::vector<Case> cases = {
      {"timer 0", 0, 0, false, false, false, false},
      {"negative timer", -1, 0, false, false, false, false},
      {"parent hidden while counting", 5, 3, true, false, true, false},
      {"stopped by other code", 5, 3, false, true, true, false},
      {"still counting", 5, 3, false, false, true, true},
  };
  for (const Case& c : cases) {
    // The watched parent is any object of the scene (a panel the hider belongs to).
    eng::GameObject* parent = world.CreateObject("Parent");
    // The hider is not a child of the watched object, so hiding that object can affect it only
    // through its parent field.
    eng::GameObject* object = Hidden("Hider");
    auto* hider = object->AddComponent<HideObjByParent>();
    hider->parent = parent;
    hider->timerOff = c.timerOff;
    hider->isStop = true;  // left over from an earlier showing: cleared on showing
    object->SetActive(true);
    EXPECT_EQ(object->activeSelf(), c.shownAtOnce) << c.what;
    Frames(c.framesBefore);
    if (c.hideParent) parent->SetActive(false);
    if (c.setStop) hider->isStop = true;
    Frames(1);
    EXPECT_EQ(object->activeSelf(), c.shownAfterEvent) << c.what;
    // Holds in all five cases: showing clears the leftover flag, and a stop set while counting is
    // cleared again once it has hidden the object.
    EXPECT_FALSE(hider->isStop) << c.what;
    world.Destroy(parent);
    world.Destroy(object);
    Frames(1);
  }
}

TEST_F(WidgetsTest, HideObjByParentHidesWhenTheTimerRunsOut) {
  eng::GameObject* parent = world.CreateObject("Parent");
  eng::GameObject* object = Hidden("Hider", parent);
  auto* hider = object->AddComponent<HideObjByParent>();
  hider->parent = parent;
  hider->timerOff = 0.5f;
  object->SetActive(true);
  // The timer of 0.5 s is 30 frames. Checking at 28 and at 32 leaves two frames on either side, so
  // rounding in the summed steps cannot tip the result.
  Frames(28);
  EXPECT_TRUE(object->activeSelf());
  Frames(4);
  EXPECT_FALSE(object->activeSelf());
}

TEST_F(WidgetsTest, ToggleSelectionShowsOnlyTheSelectedLook) {
  eng::GameObject* on = world.CreateObject("On");
  eng::GameObject* off = world.CreateObject("Off");
  auto* toggle = world.CreateObject("Toggle")->AddComponent<ToggleSelection>();
  // The position in this list is the number passed to select: 0 shows On, 1 shows Off.
  toggle->images = {on, off};
  toggle->select(1);
  EXPECT_FALSE(on->activeSelf());
  EXPECT_TRUE(off->activeSelf());
  toggle->select(2);  // no such look: every look hidden, nothing else happens
  EXPECT_FALSE(on->activeSelf());
  EXPECT_FALSE(off->activeSelf());
}

struct ButtonAnalyticsTest : WidgetsTest {
  // Binding the reference here works because the base class, which holds the world, is constructed
  // before this member.
  plat::kits::AnalyticsKit& kit = world.service<plat::kits::AnalyticsKit>();
  ButtonClickManager* Tagged(const char* name, int screen, bool withButton) {
    eng::GameObject* object = world.CreateObject(name);
    if (withButton) object->AddComponent<eng::ui::Button>();
    auto* manager = object->AddComponent<ButtonClickManager>();
    manager->name = name;
    // The cast from int lets a test pass a number for which no screen name exists.
    manager->screen = static_cast<ScreenName>(screen);
    return manager;
  }
};

TEST_F(ButtonAnalyticsTest, EveryPressOfATaggedButtonLogsItsNameAndScreen) {
  ButtonClickManager* chest = Tagged("btn_buy_chest", 17, true);
  ButtonClickManager* gift = Tagged("btn_gift_code", 35, true);
  Frames(1);
  // Drops whatever was logged up to here, so the journal holds nothing but the presses.
  kit.ClearJournal();
  ASSERT_TRUE(chest->btn);
  chest->btn->Press();
  gift->btn->Press();
  chest->btn->Press();
  using P = plat::kits::AnalyticsParameter;
  // One entry per press, in the order pressed, so the repeated press on the chest is not merged.
  // The parameters are compared in order too: name comes before screen.
  const std::vector<std::vector<P>> want = {
      {P("name", "btn_buy_chest"), P("screen", "menu_shop_chest")},
      {P("name", "btn_gift_code"), P("screen", "gift_code")},
      {P("name", "btn_buy_chest"), P("screen", "menu_shop_chest")},
  };
  const auto events = kit.events();
  // ASSERT rather than EXPECT, since the loop below would index past the end of a shorter list.
  ASSERT_EQ(events.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(events[i].name, "button_click");
    EXPECT_EQ(events[i].parameters, want[i]);
  }
}

TEST_F(ButtonAnalyticsTest, NoButtonOrAnUnknownScreenLogsNothing) {
  // Screen 3 is valid here, so the missing button is the only reason for logging nothing. The
  // second object is the reverse: it has a button, but 36 has no name.
  ButtonClickManager* bare = Tagged("no_button", 3, false);
  ButtonClickManager* unknown = Tagged("bad_screen", 36, true);
  Frames(1);
  kit.ClearJournal();
  EXPECT_FALSE(bare->btn);
  unknown->btn->Press();
  EXPECT_TRUE(kit.events().empty());
}

// The numbers are fixed on purpose: a value inserted in the middle of the enumeration would shift
// those after it, and 17 or 35 would then log another screen's name.
TEST(ScreenNameTest, ValuesAreLoggedByName) {
  const std::vector<std::pair<int, const char*>> cases = {{0, "menu_main"},
                                                          {4, "menu_achievement_trophies"},
                                                          {17, "menu_shop_chest"},
                                                          {27, "menu_create_team_match_friend"},
                                                          {32, "menu_popup_reward_daily_login"},
                                                          {35, "gift_code"}};
  for (const auto& [value, name] : cases) EXPECT_EQ(ScreenNameText(static_cast<ScreenName>(value)), name) << value;
  // Values just outside either end give an empty result instead of a text, so a caller has to test
  // it before use.
  EXPECT_FALSE(ScreenNameText(static_cast<ScreenName>(36)));
  EXPECT_FALSE(ScreenNameText(static_cast<ScreenName>(-1)));
}

}  // namespace

}  // namespace widgets_test
