/*
 * Drives the tutorial as a step machine whose position is kept in PlayerPrefs between sessions.
 * BeginTutorial reloads the stored step, and DispatchToDo passes control by `status` to DoUI in
 * the menu or DoInGuide in the match, which map ranges of steps to screens and spawns. Both reach
 * the screens of `Tutorial` through coroutines that wait for `Tutorial::instance`, so it may be
 * bound after this object starts. The menu side writes Launcher::carID before the match starts,
 * and the match side reads it to spawn the car. SetSkipAll closes the tutorial from either side.
 */
#include "match/tutorial/tutorial_manager.hpp"

#include <algorithm>
#include <string>

#include "common/car_template_names.hpp"
#include "common/localization_manager.hpp"
#include "common/manage_event_log.hpp"
#include "common/screen_widgets.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "match/car_profile_view.hpp"
#include "match/manager/bot_parts.hpp"
#include "match/manager/game_manager.hpp"
#include "match/manager/game_manager_values.hpp"
#include "match/manager/launcher.hpp"
#include "match/match_hud_link.hpp"
#include "match/own_car_controls.hpp"
#include "match/tutorial/auto_bonus_tour.hpp"
#include "match/tutorial/tutorial.hpp"
#include "net/menu_shell.hpp"
#include "net/messages/cs_profile.hpp"
#include "net/messages/cs_shop.hpp"
#include "net/netwowk_data.hpp"
#include "net/start_up_screen.hpp"
#include "platform/room/room_client.hpp"

namespace {

// Shared by the resumed spawn in GeneratePlayerTuT and the jump in SkipToAttack, so the car stands
// the same way whichever route leads to the fight.
constexpr float kAttackYaw = 37;
constexpr float kEnemyYaw = -147;

int Stored() { return eng::PlayerPrefs::GetInt(TutorialKey::StepTutorial, 0); }

// Step 0 counts as a fresh start. A later step is a resume and carries its name, so a stored 5 is
// logged as "AUTOTARGET".
void LogBegin(TutorialStep step) {
  ManageEventLog* log = ManageEventLog::Instance();
  if (!log) return;
  if (step == TutorialStep::OPENGAME)
    log->TutorialBegin();
  else
    log->TutorialResume(tutorial_steps::Name(step));
}

}  // namespace

void TutorialManager::Awake() {
  if (TutorialManager* bound = Instance.get(); bound && bound != this) {
    world().Destroy(&gameObject());
    return;
  }
  Instance = this;
}

// The cast is unchecked: a stored number outside the enumeration comes through unchanged and meets
// the range tests as it is.
TutorialStep TutorialManager::StoredStep() { return static_cast<TutorialStep>(Stored()); }

// Compares with the in-memory currentStep, not with the store, so DoUI and DoInGuide reload the
// step before calling this. With 13 reached, a request for 12 returns without a write.
void TutorialManager::SetCurrentStep(TutorialStep FinishStep) {
  if (currentStep >= FinishStep) return;
  currentStep = FinishStep;
  eng::PlayerPrefs::SetInt(TutorialKey::StepTutorial, tutorial_steps::Value(FinishStep));
  eng::PlayerPrefs::Save();
}

void TutorialManager::SetFinishTut() {
  eng::PlayerPrefs::SetInt(TutorialKey::FinishTuTorial, 1);
  eng::PlayerPrefs::Save();
}

bool TutorialManager::IsShowInitInfor() {
  if (CheckFinishTut()) return false;
  currentStep = StoredStep();
  return currentStep < TutorialStep::SHOWVICTORY;
}

// True for steps 0 to 17, whatever the finish flag says. Like CheckShowGarage, the query
// overwrites currentStep with the stored step.
bool TutorialManager::CheckShowBox() {
  currentStep = StoredStep();
  return currentStep < TutorialStep::SHOWPOPUP;
}

bool TutorialManager::CheckShowGarage() {
  currentStep = StoredStep();
  return currentStep >= TutorialStep::SHOWPOPUP && currentStep <= TutorialStep::FIRSTCAR;
}

void TutorialManager::CheckLocalize() {
  LocalizationManager* texts = LocalizationManager::instance.get();
  if (!texts || texts->isTutReady)
    BeginTutorial();
  else
    texts->LoadLocalizeTextTut();
}

void TutorialManager::BeginTutorial() {
  currentStep = StoredStep();
  // Logged before the dispatch because DoInGuide raises step 0 to 1, after which a fresh start
  // would be reported as a resume.
  LogBegin(currentStep);
  DispatchToDo();
}

void TutorialManager::DispatchToDo() {
  if (StartUpScreen* start = StartUpScreen::Registered()) start->ClearOneCallFunction();
  if (status == TutorialStatus::INGUIDE)
    DoInGuide();
  else if (status == TutorialStatus::UI)
    DoUI();
}

void TutorialManager::ShowPanelTutorial() {
  screen::Show(panelTutorial, true);
  screen::Show(listPlayersObjects, false);
}

// Step 0 shows the opening screen, 1 to 8 go back into the tutorial match, 9 to 13 start the
// auto-battle tour, and 14 or 15 close the tutorial as finished. From 16 on nothing happens.
void TutorialManager::DoUI() {
  currentStep = StoredStep();
  const int s = tutorial_steps::Value(currentStep);
  if (s <= 0) {
    ShowPanelTutorial();
    StartCoroutine(WaitTutorialUI(0));
  } else if (s <= 8) {
    ShowPanelTutorial();
    StartGame();
  } else if (s <= 13) {
    ShowPanelTutorial();
    // Lifts 9, 10 and 11 to 12; a stored 12 or 13 stays as it is, yet the tour still restarts at
    // its first card.
    SetCurrentStep(TutorialStep::AUTOBATTLE);
    StartCoroutine(WaitTutorialUI(1));
  } else if (s <= 15) {
    SetSkipAll(false);
  }
}

void TutorialManager::StartGame() {
  if (!game_manager::IsPlayableCar(TutorialKey::CarTutID)) {
    eng::Log::Warning("tutorial: car 11 is not enabled for play; the tutorial match does not start");
    return;
  }
  // Set before the launcher is called, because SpawnPlayer in the match takes its car from this
  // value.
  Launcher::carID = TutorialKey::CarTutID;
  if (Launcher* launcher = Launcher::_launcher.get()) launcher->StartTutGame();
}

// Rebuilds the match at the stored step: 1 to 3 start at the first target, 4 to 6 put the car at
// the third target with an enemy, and 7 or 8 do the same with the enemy's attacked flag set. Steps
// from 9 on spawn nothing.
void TutorialManager::DoInGuide() {
  currentStep = StoredStep();
  // Storing step 1 here makes the next DoUI go straight to the match instead of the opening
  // screen.
  if (currentStep <= TutorialStep::OPENGAME) SetCurrentStep(TutorialStep::STARTGAME);
  const int s = tutorial_steps::Value(currentStep);
  if (s <= 3) {
    SpawnFirstObject();
    StartCoroutine(WaitTutorialInstance(1));
  } else if (s <= 6) {
    SpawnSecondObject(false);
    StartCoroutine(WaitTutorialInstance(2));
  } else if (s <= 8) {
    SpawnSecondObject(true);
    StartCoroutine(WaitTutorialInstance(3));
  }
}

eng::Routine TutorialManager::WaitTutorialUI(int type) {
  co_await eng::WaitUntil([] { return static_cast<bool>(Tutorial::instance); });
  Tutorial* screens = Tutorial::instance.get();
  if (!screens) co_return;
  switch (type) {
    case 0: screens->ShowFirstOpenGame(); break;
    case 1: screens->ShowAutoBattle(); break;
    case 2: screens->ShowAutoCar(); break;
    case 3: screens->ShowAutoSave(); break;
    case 4: screens->ShowAutoGet(); break;
    case 5: screens->ShowAutoClose(); break;
    case 6: screens->HideAllCanvas(); break;
    default: break;
  }
}

eng::Routine TutorialManager::WaitTutorialInstance(int type) {
  co_await eng::WaitUntil([] { return static_cast<bool>(Tutorial::instance); });
  Tutorial* screens = Tutorial::instance.get();
  if (!screens) co_return;
  switch (type) {
    case 1: screens->StartMoveTarget(); break;
    case 2: screens->StartAttackEnemy(); break;
    case 3: screens->ShowOnlyNPC(); break;
    default: break;
  }
}

void TutorialManager::ShowTarget(std::size_t index, bool shown) {
  if (index < posSpawnPlayerTut.size()) screen::Show(posSpawnPlayerTut[index], shown);
}

// The fight takes place at the third target, entry 3, so the list needs at least four entries.
// Height is flattened to 0; a missing entry gives a default vector.
eng::Vector3 TutorialManager::AttackPosition() const {
  const eng::GameObject* third = posSpawnPlayerTut.size() > 3 ? posSpawnPlayerTut[3].get() : nullptr;
  if (!third) return {};
  const eng::Vector3 p = third->transform().position();
  return {p.x, 0, p.z};
}

void TutorialManager::SpawnFirstObject() {
  const eng::GameObject* start = posSpawnPlayerTut.empty() ? nullptr : posSpawnPlayerTut[0].get();
  if (!start) {
    eng::Log::Warning("tutorial: no start point; the tutorial car is not spawned");
    return;
  }
  SpawnPlayer(start->transform().position(), false);
  ShowTarget(1, true);
}

void TutorialManager::SpawnSecondObject(bool isAttacked) {
  SpawnPlayer(AttackPosition(), true);
  GenerateBotTutorial(isAttacked);
}

void TutorialManager::SpawnPlayer(eng::Vector3 position, bool isAttack) {
  if (game_manager::IsPlayableCar(*Launcher::carID))
    StartCoroutine(GeneratePlayerTuT(*Launcher::carID, position, isAttack));
}

// The parameters are values because the body resumes after the caller has returned. It waits for
// both the HUD and the skill panel, since its last calls hand them the new car. Until the car is
// created, player() is empty.
eng::Routine TutorialManager::GeneratePlayerTuT(int carid, eng::Vector3 position, bool isAttack) {
  co_await eng::WaitUntil([] { return MatchHudLink::Get().HudUp() && OwnCarControls::Get().SkillPanelUp(); });
  auto* room = world().findService<plat::room::RoomClient>();
  if (!room) co_return;
  const eng::Quaternion rotation = isAttack ? eng::Quaternion::Euler({0, kAttackYaw, 0}) : eng::Quaternion::identity();
  // The template name is bounds-checked: an unknown id takes the first car's.
  pPlayer = room->Instantiate(car_templates::NameCarPlay(carid), position, rotation);
  eng::GameObject* car = pPlayer.get();
  if (!car) {
    eng::Log::Warning("tutorial: the car " + std::to_string(carid) + " could not be created");
    co_return;
  }
  if (GameManager* manager = GameManager::Instance.get()) manager->pPlayer = car;
  CarProfileView::Get().SetUpOwnCar(*car, {carid, 1, {}, {}});
  MatchHudLink::Get().SetActivePlayer(car, carid);
  OwnCarControls::Get().BindSkills(*car);
}

void TutorialManager::GenerateBotTutorial(bool isAttacked) {
  const eng::GameObject* point = posSpawnBotTut.get();
  if (!botTutPrefab || !point) {
    eng::Log::Warning("tutorial: no enemy template or spawn point; no enemy");
    return;
  }
  eng::GameObject* bot =
      world().Instantiate(botTutPrefab, point->transform().position(), eng::Quaternion::Euler({0, kEnemyYaw, 0}));
  if (!bot) return;
  if (auto* profile = bot->GetComponent<ProfileBotController>())
    profile->SetBotTutorial(isAttacked);
  else
    eng::Log::Warning("tutorial: the enemy template has no bot profile");
}

// `step` names the target just reached: it is hidden and the next one appears. MOVETARGET1 hides
// entry 1 and shows entry 2; after the third target the enemy spawns instead.
void TutorialManager::SetShowTarget(TutorialStep step) {
  switch (step) {
    case TutorialStep::MOVETARGET1:
      ShowTarget(1, false);
      ShowTarget(2, true);
      break;
    case TutorialStep::MOVETARGET2:
      ShowTarget(2, false);
      ShowTarget(3, true);
      break;
    case TutorialStep::MOVETARGET3:
      ShowTarget(3, false);
      GenerateBotTutorial(false);
      break;
    default: break;
  }
}

// Starts at 1 because entry 0 is the start point, not a target.
void TutorialManager::HideAllTarget() {
  for (std::size_t i = 1; i <= 3; ++i) ShowTarget(i, false);
}

// Gives a car already in the scene the same place and heading as a resume at step 4. With no car
// yet, just the enemy is created.
void TutorialManager::SkipToAttack() {
  if (eng::GameObject* car = pPlayer.get()) {
    car->transform().SetPosition(AttackPosition());
    car->transform().SetRotation(eng::Quaternion::Euler({0, kAttackYaw, 0}));
  }
  GenerateBotTutorial(false);
}

void TutorialManager::ShowPopuAutoBattle() {
  if (!CheckFinishTut()) StartCoroutine(WaitTutorialUI(2));
}
void TutorialManager::ShowAutoSave() { StartCoroutine(WaitTutorialUI(3)); }
void TutorialManager::ShowAutoGet() { StartCoroutine(WaitTutorialUI(4)); }
void TutorialManager::ShowAutoClose() { StartCoroutine(WaitTutorialUI(5)); }

// The tour and the tutorial screens each keep their own canvases, so both are told; the second
// call goes through the waiting coroutine.
void TutorialManager::HideAllCanvas() {
  AutoBonusTour::Get().HideAllCanvas();
  StartCoroutine(WaitTutorialUI(6));
}

void TutorialManager::SetSkipAll(bool isCallBox) {
  // Flag and step are stored before the room is left or the menu refreshed, so code run by those
  // calls already finds CheckFinishTut true. isCallBox matters in the menu alone; there, true
  // sends the chest list request in place of hiding the canvases.
  SetFinishTut();
  SetCurrentStep(TutorialStep::AUTOCLOSE);
  if (status == TutorialStatus::INGUIDE) {
    if (GameManager* manager = GameManager::Instance.get()) manager->LeaveRoom(false);
  } else if (status == TutorialStatus::UI) {
    if (isCallBox)
      OSNet::CSBoxList{*NetwowkData::uid}.Send();
    else
      HideAllCanvas();
    screen::Show(panelTutorial, false);
    if (MenuShell* menu = MenuShell::Current()) {
      menu->ActiveMainMenu();
      menu->InitInfor();
    }
  }
  OSNet::CSDailyLoginGet{*NetwowkData::uid}.Send();
}
