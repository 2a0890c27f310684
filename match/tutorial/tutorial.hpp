#pragma once
// The tutorial's screens, one in the menu and one in the tutorial match:
// hint panels with localized texts, the mask behind them, pointers at the
// control to use next, raised canvases, the match's controls one stage at a
// time, the damage dealt to the enemy, the end of the tutorial match and the
// skips. Most steps of the step machine are advanced here. In these names
// "Skill1" is the basic attack (skill index 0), "Skill2" skill index 1 and
// "Skill3" skill index 3.
#include <cstdint>
#include <string>

#include "engine/core/per_world.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"

class PlayerController;

class Tutorial : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<Tutorial>> instance;
  // The tutorial chest slot handed to the home screen.
  static constexpr const char* kBox =
      R"([{"slotId":1,"boxId":6,"name":"tutorial","type":0,"state":0,"remainTime":60,"maxTime":60,"maxGem":10}])";

  // Scene-supplied (a missing widget shows nothing).
  eng::Ref<eng::GameObject> panelBackground, panelRight, panelLeft;
  eng::Ref<eng::ui::Canvas> canvasMainMenu, canvasBtnPopup, canvasAuto;
  eng::Ref<eng::GameObject> panelImageBackground, panelBox, panelPopup, panelCar, panelGarage, panelPopUnlock;
  eng::Ref<eng::ui::Text> txtContentLongRight, txtContentShortRight, txtContenShortRightHigh, txtContentLongLeft,
      txtContentAutoGet;
  eng::Ref<eng::GameObject> panelLongLeft, panelLongRight, panelShortRight, panelAuto, panelShortHighRight;
  eng::Ref<eng::GameObject> arrowAuto, arrowAutoCar, arrowAutoSave, arrowAutoGet, arrowAutoClose;
  eng::Ref<eng::GameObject> btnSkipLeft, btnSkipRight;
  eng::Ref<eng::ui::Canvas> canvasVictory, canvasBtnMain;
  eng::Ref<eng::GameObject> btnMainMenu, controlMainMenu, btnSkip;
  eng::Ref<eng::GameObject> controlJoystick, controlSkill1, controlSkill2, controlSkill3;
  eng::Ref<eng::ui::Text> txtContentRight, txtContentLeft;

  std::string box = kBox;
  std::int64_t coin = 0;
  int typeBox = 0;
  int TotalDame = 0;
  bool isSendEndBattle = false;
  // The player's car the tutorial guides, kept from the last target reached.
  eng::Ref<PlayerController> control;

  // Binds `instance` unless a live one is bound (a second one destroys its
  // object), subscribes to the demo battle's end reply and to the controls'
  // messages.
  void Awake() override;

  // The match guide.
  void StartMoveTarget();
  void DownJoystick();
  // The player's car reached tutorial target `TargetID` (1 to 3); `car` may
  // be null. The target sets `control` to it before it calls.
  virtual void ArrivalTarget(int TargetID, PlayerController* car);
  void StartAttackEnemy();
  void PressAutoTarget();
  void ShowSKill2();
  void PressSkill2();
  void ShowSkill3();
  void PressSkill3();
  void ShowOnlyNPC();
  void HideOnlyNPC();
  void CountDamage(int dame) { TotalDame += dame; }
  // The enemy is done (or the match was skipped): acts only the first time.
  void FinishedEnemy(bool isSkip);
  // The end-of-battle reply: coins above 0 replace the stored ones; a chest
  // text that parses as an object with an integer "type" sets the chest type.
  void DecodeBox(const std::string& jBox, std::int64_t coins);
  void MainButtonPress();
  // The main-menu button the guide points at: leaves the tutorial match.
  void ButtonMainMenu();

  // The menu screens.
  void ShowFirstOpenGame();
  void ShowAutoBattle();
  void ShowAutoCar();
  void ShowAutoSave();
  void ShowAutoGet();
  void ShowAutoClose();
  void HideAllCanvas();
  void CreateBox();
  void ShowBox();
  void ShowDemoPopup();
  void UnlockTime();
  void ShowCars();
  void ShowGarage();
  void ShowDetailCar() {}
  static void SetCanvasTut(eng::ui::Canvas* canvas, bool isAtive);

  // The controls.
  void StartGame();
  void ButtonSkipIG();
  void ButtonSkipUI();
  void ButtonPressSkipAll();
  void ButtonPress();

  bool downJoystick() const { return isDownJoystick; }
  bool onlyNPC() const { return isOnlyNPC; }

 private:
  void ShowPanelRight(bool isShow);
  void HideAllControl();
  void ShowCommonBackground();
  void HideOrShowButtonSkip(bool isShow);
  void HideOrShowBackground(bool isShow);
  void SetText(const eng::Ref<eng::ui::Text>& text, const char* key);
  // The step machine's forward move, when it exists.
  static void Step(int step);
  static int CurrentStep();
  static void Controls(bool joystickMove, bool skill0, bool skill1, bool skill2, bool skill3);
  static void SendEndBattle();
  eng::Routine WaitPopupEnable();
  eng::Routine WaitToShootSkill2();
  eng::Routine WaitToShootSkill3();
  eng::Routine WaitToShowNPC();
  eng::Routine ShowEndNPC(bool isSkip);

  bool isDownJoystick = false;
  bool isDownSkill1 = false;
  bool isDownSkill2 = false;
  bool isDownSkill3 = false;
  bool isOnlyNPC = false;
  bool isEnemyFinished = false;
};
