// The tutorial's menu screens and its skip controls.
#include "common/manage_event_log.hpp"
#include "common/screen_widgets.hpp"
#include "match/manager/game_manager.hpp"
#include "match/tutorial/tutorial.hpp"
#include "match/tutorial/tutorial_manager.hpp"
#include "net/menu_shell.hpp"
#include "net/messages/cs_match.hpp"
#include "net/netwowk_data.hpp"

namespace {

void LogSkip(std::string_view step) {
  if (ManageEventLog* log = ManageEventLog::Instance()) log->TutorialSkip(step);
}

std::string_view StepName(int step) { return tutorial_steps::Name(static_cast<TutorialStep>(step)); }

}  // namespace

void Tutorial::ShowFirstOpenGame() {
  SetText(txtContentLongLeft, TutorialName::OpenGame);
  screen::Show(panelLongLeft, true);
  screen::Show(panelLeft, true);
}

// First card of the auto-battle tour, and the one that turns canvasAuto on; ShowAutoCar turns it
// off again.
void Tutorial::ShowAutoBattle() {
  ShowCommonBackground();
  SetText(txtContentShortRight, TutorialName::AutoBattle);
  screen::Show(panelShortRight, true);
  screen::Show(panelRight, true);
  screen::Show(arrowAuto, true);
  SetCanvasTut(canvasAuto.get(), true);
  HideOrShowButtonSkip(false);
}

void Tutorial::ShowAutoCar() {
  screen::Show(panelRight, false);
  SetText(txtContentLongRight, TutorialName::AutoCar);
  screen::Show(panelLongRight, true);
  screen::Show(panelRight, true);
  screen::Show(arrowAutoCar, true);
  screen::Show(panelShortRight, false);
  screen::Show(arrowAuto, false);
  SetCanvasTut(canvasAuto.get(), false);
  HideOrShowButtonSkip(false);
  // The tour's cards report the step of the card before them: this one passes AUTOBATTLE,
  // ShowAutoSave AUTOCAR, ShowAutoGet AUTOSAVE and ShowAutoClose AUTOINCOME. DoUI's ranges depend
  // on this: 13 replays the tour, while 14 closes the tutorial.
  Step(tutorial_steps::Value(TutorialStep::AUTOBATTLE));
}

void Tutorial::ShowAutoSave() {
  SetText(txtContentAutoGet, TutorialName::AutoSave);
  screen::Show(arrowAutoSave, true);
  screen::Show(panelAuto, true);
  screen::Show(panelRight, true);
  screen::Show(panelLongRight, false);
  screen::Show(arrowAutoCar, false);
  HideOrShowButtonSkip(false);
  Step(tutorial_steps::Value(TutorialStep::AUTOCAR));
}

void Tutorial::ShowAutoGet() {
  SetText(txtContentAutoGet, TutorialName::AutoReward);
  screen::Show(panelAuto, true);
  screen::Show(panelRight, true);
  screen::Show(arrowAutoGet, true);
  screen::Show(arrowAutoSave, false);
  // The three cards before this one pass false; ShowAutoClose leaves the setting untouched.
  HideOrShowButtonSkip(true);
  Step(tutorial_steps::Value(TutorialStep::AUTOSAVE));
}

void Tutorial::ShowAutoClose() {
  SetText(txtContentLongRight, TutorialName::AutoClose);
  screen::Show(arrowAutoClose, true);
  screen::Show(panelLongRight, true);
  screen::Show(panelRight, true);
  screen::Show(panelAuto, false);
  screen::Show(arrowAutoGet, false);
  Step(tutorial_steps::Value(TutorialStep::AUTOINCOME));
}

// Needed when the tour ends on its first card, before ShowAutoCar has switched this canvas off.
void Tutorial::HideAllCanvas() { SetCanvasTut(canvasAuto.get(), false); }

void Tutorial::CreateBox() {
  if (MenuShell* menu = MenuShell::Current()) menu->HomeChestSlots(box);
}

void Tutorial::ShowBox() {
  ShowCommonBackground();
  SetText(txtContentLongRight, TutorialName::DemoShowBox);
  screen::Show(panelLongRight, true);
  screen::Show(panelRight, true);
  screen::Show(panelBox, true);
  SetCanvasTut(canvasMainMenu.get(), true);
  Step(tutorial_steps::Value(TutorialStep::SHOWBOX));
}

// Expects ShowBox to have run: it replaces the text in the long right panel but does not open that
// panel itself.
void Tutorial::ShowDemoPopup() {
  SetText(txtContentLongRight, TutorialName::DemoPopup);
  screen::Show(panelPopup, true);
  screen::Show(panelBox, false);
  SetCanvasTut(canvasMainMenu.get(), false);
  StartCoroutine(WaitPopupEnable());
  Step(tutorial_steps::Value(TutorialStep::SHOWPOPUP));
}

// Raises the popup's button canvas only once the popup itself is active. An empty panelPopUnlock
// counts as not active, so the wait goes on.
eng::Routine Tutorial::WaitPopupEnable() {
  co_await eng::WaitUntil([this] {
    const eng::GameObject* popup = panelPopUnlock.get();
    return popup && popup->activeSelf();
  });
  SetCanvasTut(canvasBtnPopup.get(), true);
}

void Tutorial::UnlockTime() {
  screen::Show(panelPopup, false);
  screen::Show(panelLongRight, false);
  // ShowCars passes POINTCAR before this method returns, so steps 19 and 20 follow each other in
  // one press.
  Step(tutorial_steps::Value(TutorialStep::UNLOCKBOX));
  ShowCars();
}

void Tutorial::ShowCars() {
  ShowCommonBackground();
  SetText(txtContenShortRightHigh, TutorialName::DemoCar);
  screen::Show(panelShortHighRight, true);
  screen::Show(panelRight, true);
  screen::Show(panelCar, true);
  Step(tutorial_steps::Value(TutorialStep::POINTCAR));
}

void Tutorial::ShowGarage() {
  ShowCommonBackground();
  SetText(txtContentLongRight, TutorialName::DemoFirstCar);
  screen::Show(panelLongRight, true);
  screen::Show(panelRight, true);
  screen::Show(panelGarage, true);
  screen::Show(panelCar, false);
  screen::Show(panelShortRight, false);
  Step(tutorial_steps::Value(TutorialStep::FIRSTCAR));
}

void Tutorial::StartGame() { TutorialManager::StartGame(); }

void Tutorial::ButtonPress() {
  if (MenuShell* menu = MenuShell::Current()) menu->ClickButton();
}

void Tutorial::ButtonMainMenu() {
  if (GameManager* manager = GameManager::Instance.get()) manager->LeaveRoom(false);
}

// Skips one phase at a time. Steps 0 to 3 jump to the fight at step 4, 4 to 9 jump to the victory
// at step 10, and at 10 the room is left. Later steps are just logged.
void Tutorial::ButtonSkipIG() {
  const int step = CurrentStep();
  TutorialManager* machine = TutorialManager::Instance.get();
  if (step < tutorial_steps::Value(TutorialStep::MOVETARGET3)) {
    Step(tutorial_steps::Value(TutorialStep::MOVETARGET3));
    // Targets are hidden, the car moved and the enemy created before StartAttackEnemy opens the
    // fight. Without a machine the screens still move on.
    if (machine) {
      machine->HideAllTarget();
      machine->SkipToAttack();
    }
    ShowPanelRight(false);
    Controls(true, false, false, false, false);
    screen::Show(controlJoystick, false);
    StartAttackEnemy();
  } else if (step <= tutorial_steps::Value(TutorialStep::FINISHENEMY)) {
    Step(tutorial_steps::Value(TutorialStep::SHOWVICTORY));
    HideAllControl();
    ShowPanelRight(false);
    screen::Show(panelLeft, false);
    FinishedEnemy(true);
  } else if (step == tutorial_steps::Value(TutorialStep::SHOWVICTORY)) {
    if (GameManager* manager = GameManager::Instance.get()) manager->LeaveRoom(false);
  }
  // Read again instead of reusing `step`, so the event names the step that stands after the jump,
  // not the one the branch was chosen by.
  LogSkip(StepName(CurrentStep()));
}

// At step 0 skipping leads into the tutorial match and does not end the tutorial. Steps 1 to 15
// finish it without the chest list request; from 16 on the press is just logged.
void Tutorial::ButtonSkipUI() {
  const int step = CurrentStep();
  if (step <= 0)
    StartGame();
  else if (step <= tutorial_steps::Value(TutorialStep::AUTOINCOME))
    if (TutorialManager* machine = TutorialManager::Instance.get()) machine->SetSkipAll(false);
  LogSkip(StepName(CurrentStep()));
}

void Tutorial::ButtonPressSkipAll() {
  LogSkip("all");
  const int step = CurrentStep();
  // The end of the battle is sent once, and before SetSkipAll, which leaves the room when called
  // in the match. Step 5 sends it and then passes true; step 9 sends nothing but still passes
  // true; step 12 passes false.
  if (step <= tutorial_steps::Value(TutorialStep::SHOWNPC) && !isSendEndBattle) {
    SendEndBattle();
    isSendEndBattle = true;
  }
  if (TutorialManager* machine = TutorialManager::Instance.get())
    machine->SetSkipAll(step < tutorial_steps::Value(TutorialStep::AUTOBATTLE));
}
