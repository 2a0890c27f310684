// The tutorial screens' binding, their shared pieces and the match guide.
#include "match/tutorial/tutorial.hpp"

#include "common/localization_manager.hpp"
#include "common/screen_widgets.hpp"
#include "data/json_reader.hpp"
#include "match/match_hud_link.hpp"
#include "match/own_car_controls.hpp"
#include "match/tutorial/tutorial_manager.hpp"
#include "net/messages/cs_match.hpp"
#include "net/messages/sc_match.hpp"
#include "net/netwowk_data.hpp"
#include "net/reactions.hpp"

namespace {

constexpr float kHintDelay = 1;
// Pause between the enemy's end and the victory panel; the chest type and coins are read after it.
constexpr float kVictoryDelay = 0.5f;
// How long the victory panel is up before the main-menu hint appears and the panel accepts input.
constexpr float kVictoryLockSeconds = 5;
// Damage figure shown for a skipped match, in place of the counted TotalDame.
constexpr int kSkipDamage = 7000;
constexpr int kRespawnPrice = 10;

}  // namespace

void Tutorial::Awake() {
  // The first live tutorial keeps the binding. A duplicate destroys its object and returns before
  // subscribing, so it handles neither the reply nor the messages below.
  if (Tutorial* bound = instance.get(); bound && bound != this) {
    world().Destroy(&gameObject());
    return;
  }
  instance = this;
  OSNet::Reactions<OSNet::SCIoEndBattleDemo>::Subscribe(*this, [](Tutorial& self, OSNet::SCIoEndBattleDemo& m) {
    if (m.status == 1) self.DecodeBox(rec::TextString(m.box), m.coin);
  });
  // The controls tell the guide by message: the move stick's touch, an
  // attack request of the skill panel, an aim stick going down.
  OnMessage("DownJoystick", [this](const std::any&) { DownJoystick(); });
  OnMessage("PressAutoTarget", [this](const std::any&) { PressAutoTarget(); });
  OnMessage("PressSkill2", [this](const std::any&) { PressSkill2(); });
  OnMessage("PressSkill3", [this](const std::any&) { PressSkill3(); });
}

// --- shared pieces ---

void Tutorial::SetText(const eng::Ref<eng::ui::Text>& text, const char* key) {
  const LocalizationManager* texts = LocalizationManager::instance.get();
  // Without a localization manager the text becomes empty, so a hint from an earlier stage does
  // not linger.
  screen::ShowText(text, texts ? texts->GetLocalizeTut(key) : std::string());
}

void Tutorial::Step(int step) {
  if (TutorialManager* machine = TutorialManager::Instance.get())
    machine->SetCurrentStep(static_cast<TutorialStep>(step));
}

int Tutorial::CurrentStep() {
  const TutorialManager* machine = TutorialManager::Instance.get();
  // With no machine in the world the stored step answers instead, so callers get a step either
  // way.
  return tutorial_steps::Value(machine ? machine->GetCurrentStep() : TutorialManager::StoredStep());
}

void Tutorial::Controls(bool joystickMove, bool skill0, bool skill1, bool skill2, bool skill3) {
  OwnCarControls::Get().ShowOrHideControl(joystickMove, skill0, skill1, skill2, skill3);
}

void Tutorial::SendEndBattle() { OSNet::CSIoEndBattleDemo{*NetwowkData::uid, 1}.Send(); }

void Tutorial::SetCanvasTut(eng::ui::Canvas* canvas, bool isAtive) {
  if (canvas) canvas->overrideSorting = isAtive;
}

void Tutorial::HideOrShowBackground(bool isShow) {
  if (eng::GameObject* mask = panelBackground.get())
    if (auto* image = mask->GetComponent<eng::ui::Image>()) {
      // Edits a copy of the colour so that just the alpha changes and the scene's tint stays. The
      // mask object remains active even at alpha 0.
      eng::Color c = image->color;
      c.a = isShow ? 0.5f : 0;
      image->color = c;
    }
}

void Tutorial::ShowCommonBackground() {
  screen::Show(panelImageBackground, false);
  screen::Show(panelBackground, true);
  // Activating the mask is not enough: an earlier HideOrShowBackground(false) leaves its alpha at
  // 0.
  HideOrShowBackground(true);
}

void Tutorial::ShowPanelRight(bool isShow) {
  screen::Show(panelRight, isShow);
  screen::Show(btnSkip, isShow);
}

void Tutorial::HideOrShowButtonSkip(bool isShow) {
  screen::Show(btnSkipLeft, isShow);
  screen::Show(btnSkipRight, isShow);
}

void Tutorial::HideAllControl() {
  // Iterates over pointers to the members, so the Refs are not copied.
  for (const auto* pointer : {&controlJoystick, &controlSkill1, &controlSkill2, &controlSkill3})
    screen::Show(*pointer, false);
  Controls(false, false, false, false, false);
}

// --- the match guide ---

void Tutorial::StartMoveTarget() {
  SetText(txtContentRight, TutorialName::MoveTarget1);
  ShowPanelRight(true);
  Controls(true, false, false, false, false);
  screen::Show(controlJoystick, true);
}

void Tutorial::DownJoystick() {
  // Acts on the first touch after a reached target; ArrivalTarget clears the flag to arm it again.
  if (isDownJoystick) return;
  HideOrShowBackground(false);
  // `control` is empty until a target has been reached, and then there is no stopped car to
  // release.
  if (PlayerController* car = control.get()) OwnCarControls::Get().ReleaseDriving(*car);
  isDownJoystick = true;
  screen::Show(controlJoystick, false);
  ShowPanelRight(false);
}

void Tutorial::ArrivalTarget(int TargetID, PlayerController* /*car*/) {
  TutorialManager* machine = TutorialManager::Instance.get();
  switch (TargetID) {
    case 1:
    case 2: {
      // The step records the target just reached while the text announces the next one: TargetID 1
      // stores MOVETARGET1 and shows MoveTarget2.
      const auto step = TargetID == 1 ? TutorialStep::MOVETARGET1 : TutorialStep::MOVETARGET2;
      Step(tutorial_steps::Value(step));
      if (machine) machine->SetShowTarget(step);
      SetText(txtContentRight, TargetID == 1 ? TutorialName::MoveTarget2 : TutorialName::MoveTarget3);
      ShowPanelRight(true);
      break;
    }
    case 3:
      Step(tutorial_steps::Value(TutorialStep::MOVETARGET3));
      if (machine) machine->SetShowTarget(TutorialStep::MOVETARGET3);
      SetText(txtContentLeft, TutorialName::AutoTaget);
      screen::Show(panelLeft, true);
      screen::Show(controlSkill1, true);
      // The last target ends the driving stage: the move stick goes off and skill index 0 comes
      // on.
      Controls(false, true, false, false, false);
      break;
    default: break;
  }
  // `control` is the car the target stopped; the target sets it before it calls.
  isDownJoystick = false;
  HideOrShowBackground(true);
}

// The same attack hint as target 3, but without advancing the step or raising the mask.
void Tutorial::StartAttackEnemy() {
  SetText(txtContentLeft, TutorialName::AutoTaget);
  screen::Show(panelLeft, true);
  screen::Show(controlSkill1, true);
  Controls(false, true, false, false, false);
}

void Tutorial::PressAutoTarget() {
  // The flag is set by ShowSKill2, not here, so presses before that keep hiding the attack hint.
  // Later presses matter only while the NPC hint is up.
  if (!isDownSkill1) {
    HideOrShowBackground(false);
    screen::Show(panelLeft, false);
    screen::Show(controlSkill1, false);
  } else if (isOnlyNPC) {
    HideOnlyNPC();
  }
}

void Tutorial::ShowSKill2() {
  if (isDownSkill1) return;
  // Set before the coroutine starts, so a second call during the one-second wait cannot start
  // another hint.
  isDownSkill1 = true;
  Step(tutorial_steps::Value(TutorialStep::AUTOTARGET));
  StartCoroutine(WaitToShootSkill2());
}

eng::Routine Tutorial::WaitToShootSkill2() {
  co_await eng::WaitSeconds(kHintDelay);
  SetText(txtContentLeft, TutorialName::Skill2);
  HideOrShowBackground(true);
  screen::Show(panelLeft, true);
  Controls(false, false, true, false, false);
  screen::Show(controlSkill2, true);
}

void Tutorial::PressSkill2() {
  if (!isDownSkill2) {
    HideOrShowBackground(false);
    screen::Show(panelLeft, false);
    screen::Show(controlSkill2, false);
  } else if (isOnlyNPC) {
    HideOnlyNPC();
  }
}

void Tutorial::ShowSkill3() {
  if (isDownSkill2) return;
  isDownSkill2 = true;
  Step(tutorial_steps::Value(TutorialStep::SKILL2));
  StartCoroutine(WaitToShootSkill3());
}

eng::Routine Tutorial::WaitToShootSkill3() {
  co_await eng::WaitSeconds(kHintDelay);
  SetText(txtContentLeft, TutorialName::Skill3);
  HideOrShowBackground(true);
  screen::Show(panelLeft, true);
  screen::Show(controlSkill3, true);
  // The last argument is skill index 3, which the "Skill3" hint is about; the fourth, index 2,
  // stays off.
  Controls(false, false, false, false, true);
}

void Tutorial::PressSkill3() {
  if (!isDownSkill3) {
    HideOrShowBackground(false);
    screen::Show(panelLeft, false);
    screen::Show(controlSkill3, false);
  } else if (isOnlyNPC) {
    HideOnlyNPC();
  }
}

void Tutorial::ShowOnlyNPC() {
  if (isDownSkill3) return;
  isDownSkill3 = true;
  Step(tutorial_steps::Value(TutorialStep::SKILL3));
  StartCoroutine(WaitToShowNPC());
}

eng::Routine Tutorial::WaitToShowNPC() {
  co_await eng::WaitSeconds(kHintDelay);
  // Set after the wait, so an attack press during that second cannot dismiss a hint that is not
  // shown yet.
  isOnlyNPC = true;
  SetText(txtContentLeft, TutorialName::DemoNpc);
  HideOrShowBackground(true);
  screen::Show(panelLeft, true);
  ShowPanelRight(false);
  screen::Show(controlJoystick, false);
  // The move stick stays off until an attack press dismisses the hint; HideOnlyNPC then turns it
  // back on.
  Controls(false, true, true, true, true);
  // A resumed match skips the earlier stages.
  isDownSkill1 = isDownSkill2 = isDownSkill3 = true;
}

void Tutorial::HideOnlyNPC() {
  // Cleared first, so further attack presses do not repeat the step and the hiding.
  isOnlyNPC = false;
  Step(tutorial_steps::Value(TutorialStep::SHOWNPC));
  HideOrShowBackground(false);
  screen::Show(panelLeft, false);
  Controls(true, true, true, true, true);
}

// The enemy's damage entry calls this on every hit after its death too; the
// end-of-battle message and the victory panel come once.
void Tutorial::FinishedEnemy(bool isSkip) {
  if (isEnemyFinished) return;
  isEnemyFinished = true;
  // A skipped match does not record the kill; its next recorded step is SHOWVICTORY, in
  // ShowEndNPC.
  if (!isSkip) Step(tutorial_steps::Value(TutorialStep::FINISHENEMY));
  // The flag is public, so a message already marked as sent elsewhere is not sent again here.
  if (!isSendEndBattle) SendEndBattle();
  isSendEndBattle = true;
  StartCoroutine(ShowEndNPC(isSkip));
}

eng::Routine Tutorial::ShowEndNPC(bool isSkip) {
  co_await eng::WaitSeconds(kVictoryDelay);
  Controls(false, false, false, false, false);
  MatchHudLink::TutorialVictory figures;
  figures.kill = "1";
  figures.damageDeal = isSkip ? kSkipDamage : TotalDame;
  // The figures are filled once. A reply that arrives later still updates typeBox and coin, but
  // not these figures.
  figures.typeBox = typeBox;
  figures.gifCoin = coin;
  figures.respawnGem = kRespawnPrice;
  MatchHudLink::Get().ShowTutorialVictory(figures);
  Step(tutorial_steps::Value(TutorialStep::SHOWVICTORY));
  co_await eng::WaitSeconds(kVictoryLockSeconds);
  SetText(txtContentRight, TutorialName::DemoMain);
  HideOrShowBackground(true);
  ShowPanelRight(true);
  screen::Show(btnMainMenu, true);
  // Lowers the victory canvas and raises the button's canvas, which makes the main-menu button
  // stand out for the hint.
  SetCanvasTut(canvasVictory.get(), false);
  SetCanvasTut(canvasBtnMain.get(), true);
  screen::Show(controlMainMenu, true);
  MatchHudLink::Get().SetInteractVictory(true);
}

void Tutorial::DecodeBox(const std::string& jBox, std::int64_t coins) {
  // Runs before the parse, so the coins are kept even when the chest text is unusable. A reply
  // with 0 coins leaves the earlier amount.
  if (coins > 0) coin = coins;
  // A text that does not parse, or has no integer "type", keeps the chest type.
  const auto parsed = jr::Parse(std::string_view(jBox));
  if (!parsed) return;
  const jr::Json type = jr::Get(*parsed, "type");
  // For example {"type":2} sets typeBox to 2, while {"type":"2"} holds a string and leaves it
  // unchanged.
  if (jr::IsInteger(type)) typeBox = jr::Int(type);
}

void Tutorial::MainButtonPress() { Step(tutorial_steps::Value(TutorialStep::PRESSMAIN)); }
