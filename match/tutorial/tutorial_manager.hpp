#pragma once
// The tutorial's step machine, one per scene: the menu's (`status` UI) and
// the tutorial match's (`status` INGUIDE). It keeps the step reached in the
// stored "Step" (which only grows), decides on every start what to show from
// it, spawns the tutorial car and its enemy in the match, receives the
// auto-bonus panel's tour hooks and ends or skips the tutorial ("FinishTut"
// 1). The screens it drives are `Tutorial`'s.
#include <vector>

#include "engine/core/per_world.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "match/tutorial/tutorial_names.hpp"

class TutorialManager : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<TutorialManager>> Instance;

  TutorialStep currentStep = TutorialStep::OPENGAME;
  TutorialStatus status = TutorialStatus::UI;
  // Scene-supplied. Menu: the overlay and the home's car models.
  eng::Ref<eng::GameObject> panelTutorial;
  eng::Ref<eng::GameObject> listPlayersObjects;
  // Match: the enemy's template, the start point and the three targets
  // (entries 1 to 3), and the enemy's spawn point.
  eng::Template botTutPrefab;
  std::vector<eng::Ref<eng::GameObject>> posSpawnPlayerTut;
  eng::Ref<eng::GameObject> posSpawnBotTut;

  // Binds `Instance` unless a live one is bound; a second one destroys its object.
  void Awake() override;

  // The stored values.
  static TutorialStep StoredStep();
  static bool FinishTutStored() { return eng::PlayerPrefs::GetInt(TutorialKey::FinishTuTorial, 0) == 1; }

  TutorialStep GetCurrentStep() const { return currentStep; }
  // Moves forward only: a lower or equal step changes and writes nothing.
  void SetCurrentStep(TutorialStep FinishStep);
  bool CheckFinishTut() const { return FinishTutStored(); }
  void SetFinishTut();
  // Whether the menu holds back its start-of-menu requests: unfinished and
  // below SHOWVICTORY.
  bool IsShowInitInfor();
  bool CheckShowBox();
  // 18 to 21: the menu refuses its home screen meanwhile.
  bool CheckShowGarage();
  // Begins at once when the tutorial texts are ready (or there is no
  // localization manager), else has them loaded, which begins afterwards.
  void CheckLocalize();
  void BeginTutorial();
  // The tutorial match with car 11, when that car is enabled for play.
  static void StartGame();

  // The auto-bonus panel's tour.
  void ShowPopuAutoBattle();
  void ShowAutoSave();
  void ShowAutoGet();
  void ShowAutoClose();
  void SetAutoClose() { SetSkipAll(false); }
  // Ends the tutorial as finished; isCallBox asks the menu's chest list first.
  void SetSkipAll(bool isCallBox);
  void HideAllCanvas();

  // Match targets.
  void HideAllTarget();
  void SkipToAttack();
  void SetShowTarget(TutorialStep step);

  // The car spawned in the tutorial match; empty until then.
  eng::GameObject* player() const { return pPlayer.get(); }

 private:
  void DispatchToDo();
  void DoUI();
  void DoInGuide();
  void ShowPanelTutorial();
  void SpawnFirstObject();
  void SpawnSecondObject(bool isAttacked);
  void SpawnPlayer(eng::Vector3 position, bool isAttack);
  void GenerateBotTutorial(bool isAttacked);
  eng::Routine WaitTutorialUI(int type);
  eng::Routine WaitTutorialInstance(int type);
  eng::Routine GeneratePlayerTuT(int carid, eng::Vector3 position, bool isAttack);
  void ShowTarget(std::size_t index, bool shown);
  eng::Vector3 AttackPosition() const;

  eng::Ref<eng::GameObject> pPlayer;
};
