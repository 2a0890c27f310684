/*
 * Builds a working skill panel in a test world, so that tests can drive it with pointer events and
 * read back what the controls asked of the weapon. The constructor ties the wall clock to frame
 * time and builds the panel; a test then adds a car, binds it and steps frames. A touch goes from
 * the event system to a button or stick, through the panel's press lock, and ends as a line of
 * text in the recorder's list. Binding copies the car's skill lists into the slots, so a test must
 * change those lists before it binds.
 */
#pragma once
// The skill panel in small: four slots (each a tap button, a direction stick
// and an area stick), the drop zone, and an own car whose weapon component
// records what the controls ask of it. The wall clock follows the frame
// clock, so press gaps and holds are exact.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "car/weapons/cooldown_button.hpp"
#include "car/weapons/exitruntime_control.hpp"
#include "car/weapons/joystick_gun_rotate_direction.hpp"
#include "car/weapons/player_shooter_manager.hpp"
#include "car/weapons/skill_player_in_game.hpp"
#include "car/weapons/skillattributes.hpp"
#include "car_fixture.hpp"

namespace cbtest {

// A weapon component that only records the controls' calls.
struct RecordingShooter : PlayerShooterManager {
  // One entry per call, in call order, such as "AttackSk(1,tap)"; tests compare the whole list to
  // check order as well as content.
  std::vector<std::string> calls;
  // Empty overrides keep the base class's start-up from running, so the skill lists stay as the
  // test filled them.
  void Awake() override {}
  void Start() override {}
  void AttackSk(int n, bool isClick) override {
    calls.push_back("AttackSk(" + std::to_string(n) + "," + (isClick ? "tap" : "aim") + ")");
  }
  void FindTarget(int n) override { calls.push_back("FindTarget(" + std::to_string(n) + ")"); }
  void SetDataSkill() override { calls.push_back("SetDataSkill"); }
  void SetClick(bool isClick) override {
    calls.push_back(std::string("SetClick(") + (isClick ? "true" : "false") + ")");
  }
  // Matches the whole string: "AttackSk(1,tap)" does not count "AttackSk(1,aim)".
  int Count(const std::string& call) const {
    int n = 0;
    for (const auto& c : calls) n += c == call;
    return n;
  }
};

struct SkillPanelWorld : CarWorld {
  static constexpr float kFrame = 0.01f;
  // Screen centres of the slots and of the drop zone.
  static constexpr eng::Vector2 kSlotAt[4] = {{700, -300}, {400, -300}, {400, 0}, {700, 0}};
  // The zone is 140 wide, so it reaches from -70 to 70 in x, while the nearest slots begin at 320.
  // A small drag on a stick therefore cannot touch it by accident.
  static constexpr eng::Vector2 kZoneAt{0, 350};

  // A fixed start 438,000 hours after the clock's zero point, so time readings are the same in
  // every run.
  std::chrono::system_clock::time_point epoch{std::chrono::hours(24 * 365 * 50)};
  SkillPlayerInGame* hud = nullptr;
  Skillattributes* slots[4] = {};
  eng::GameObject* zone = nullptr;
  RecordingShooter* shooter = nullptr;

  SkillPanelWorld() {
    // Set before the panel is built, since its components wake at the end of BuildPanel. Time is
    // read afresh on each call: after Run(0.25f) the wall clock is 250 ms later, however long the
    // test really took.
    w.clock().wallClock = [this] {
      return epoch + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                         std::chrono::duration<double>(w.clock().time));
    };
    BuildPanel();
  }

  static eng::ui::Image* Rect(eng::World& world, const char* name, eng::Transform* parent, eng::Vector2 size,
                              bool raycast = true, eng::Vector2 at = {}) {
    eng::ui::Image* image = eng::ui::CreateImage(world, name, parent, size, at);
    // An image with this off lets the pointer through to what lies beneath it.
    image->raycastTarget = raycast;
    return image;
  }
  // An aim stick with a base of `base` pixels, under `control` (a slot's child).
  Joystick_GunRotate_direction* AddStick(eng::Transform* control, float base) {
    // This image takes the touches and must be the control's first child, because binding puts the
    // skill icon on child 0. Half of `base` is the knob's reach: 35 for a base of 70.
    eng::ui::Image* own = Rect(w, "Stick", control, {110, 110});
    eng::ui::Image* bg = Rect(w, "Base", &own->transform(), {base, base}, false);
    eng::ui::Image* knob = Rect(w, "Knob", &bg->transform(), {30, 30}, false);
    eng::ui::Image* cover = Rect(w, "Cover", control, {110, 110}, false);
    eng::ui::Text* text = eng::ui::CreateText(w, "TxtTime", &cover->transform());
    text->raycastTarget = false;
    cover->gameObject().SetActive(false);
    auto* stick = own->gameObject().AddComponent<Joystick_GunRotate_direction>();
    stick->background = &bg->rectTransform();
    stick->handle = &knob->rectTransform();
    stick->imgCover = &cover->gameObject();
    stick->txtTime = text;
    return stick;
  }

  void BuildPanel() {
    eng::GameObject* canvas = eng::ui::CreateCanvas(w);
    eng::GameObject* panel = eng::ui::CreateRect(w, "SkillPanel", &canvas->transform(), {1920, 1080});
    panel->SetActive(false);  // wired before it wakes, as a scene does
    eng::GameObject* controls = eng::ui::CreateRect(w, "Controls", &panel->transform(), {1920, 1080});
    auto* group = controls->AddComponent<eng::ui::CanvasGroup>();
    hud = panel->AddComponent<SkillPlayerInGame>();
    hud->groupControl = group;
    for (int i = 0; i < 4; ++i) {
      eng::GameObject* slot =
          eng::ui::CreateRect(w, "Slot" + std::to_string(i), &controls->transform(), {160, 160}, kSlotAt[i]);
      slot->AddComponent<eng::ui::CanvasGroup>();
      Skillattributes* attributes = slots[i] = slot->AddComponent<Skillattributes>();
      attributes->index = i;
      // Child order matters from here on: Icon is 0, Tap 1, Direction 2 and Area 3, so a control
      // type of 1 to 3 is also the index of the child to show.
      eng::ui::CreateRect(w, "Icon", &slot->transform(), {60, 60});
      eng::GameObject* tap = eng::ui::CreateRect(w, "Tap", &slot->transform(), {160, 160});
      auto* button = Rect(w, "Button", &tap->transform(), {110, 110})->gameObject().AddComponent<CooldownButton>();
      eng::ui::Image* buttonCover = Rect(w, "Cover", &tap->transform(), {110, 110}, false);
      button->imgCover = &buttonCover->gameObject();
      button->txtTime = eng::ui::CreateText(w, "TxtTime", &buttonCover->transform());
      buttonCover->gameObject().SetActive(false);
      AddStick(&eng::ui::CreateRect(w, "Direction", &slot->transform(), {160, 160})->transform(), 70);
      AddStick(&eng::ui::CreateRect(w, "Area", &slot->transform(), {160, 160})->transform(), 140);
      eng::ui::Image* twice = Rect(w, "ImgCoolDownTwice", &slot->transform(), {110, 110}, false);
      twice->gameObject().SetActive(false);
      attributes->imgCoolDownTwice = twice;
      eng::ui::Image* buff = Rect(w, "ImgBuff", &slot->transform(), {110, 110}, false);
      buff->gameObject().SetActive(false);
      attributes->imgBuff = buff;
      eng::GameObject* glow = w.CreateObject("BuffEffect", &slot->transform());
      glow->SetActive(false);
      attributes->buffEffect = glow;
      // Added in index order, so the panel's entry i is slots[i].
      hud->skills.emplace_back(attributes);
    }
    // A child of the panel and not of Controls, so the canvas groups that dim or block the slots
    // do not reach it.
    zone = &Rect(w, "ExitZone", &panel->transform(), {140, 140}, true, kZoneAt)->gameObject();
    zone->AddComponent<ExitruntimeControl>();
    zone->SetActive(false);
    hud->exitControl = zone;
    // Last, because this wakes the components, which by now have their references.
    panel->SetActive(true);
  }

  // An own car whose skills 0..3 have these control types and cooldowns.
  RecordingShooter* AddShooterCar(std::vector<int> types = {1, 2, 2, 3}, std::vector<float> cooldowns = {1, 2, 3, 4}) {
    eng::GameObject* car = w.CreateObject("Car");
    shooter = car->AddComponent<RecordingShooter>();
    // Type 1 is the tap button, 2 the direction stick and 3 the area stick. The lists here hold
    // one entry per slot, so a caller's own lists need four entries too.
    shooter->lstskillType = std::move(types);
    shooter->lstcooldown = std::move(cooldowns);
    shooter->lstCoolDownTwice = {0, 0, 0, 0};
    shooter->lstSkillTwice = {false, false, false, false};
    shooter->lstbulletName = {"b0", "b1", "b2", "b3"};
    shooter->listCanShowBuff = {true, false, true, false};
    shooter->lstIcon = {{"icon0", {}}, {"icon1", {}}, {"icon2", {}}, {"icon3", {}}};
    return shooter;
  }

  // Binds a car and lets the controls start and the press gap pass.
  void BindAndSettle() {
    // A test that wants other skills adds its car first; this default is for the rest.
    if (!shooter) AddShooterCar();
    hud->SetActivePlayer(&shooter->gameObject());
    Run(0.5f);
  }

  void Run(float seconds) {
    // Rounds to the nearest frame, because a float quotient may fall just under a whole number:
    // 0.4 / 0.01 at 39.99 would otherwise be cut to 39 frames.
    const int frames = static_cast<int>(seconds / kFrame + 0.5f);
    for (int i = 0; i < frames; ++i) w.Step(kFrame);
  }

  // Null for a slot whose control is the tap button, and after a new binding it may be a different
  // stick.
  Joystick_GunRotate_direction* StickOf(int slot) const { return slots[slot]->joyStick(); }
  CooldownButton* ButtonOf(int slot) const {
    // Child 1 is Tap and its child 0 the button, so the order in BuildPanel has to stay as it is.
    return slots[slot]->transform().GetChild(1)->GetChild(0)->gameObject().GetComponent<CooldownButton>();
  }
  eng::ui::CanvasGroup* GroupOf(int slot) const { return slots[slot]->GetComponent<eng::ui::CanvasGroup>(); }
  static eng::Vector2 Knob(Joystick_GunRotate_direction* stick) { return stick->handle->anchoredPosition(); }
  static eng::Vector2 Centre(Joystick_GunRotate_direction* stick) { return stick->BackgroundScreenPosition(); }
};

}  // namespace cbtest
