#pragma once
// The tutorial's steps, the two scenes' roles, its preference keys and car
// ids, and the keys of its texts in "JsonConfig/localizedTutorial".
#include <array>
#include <cstdint>
#include <string_view>

// The last stage the player reached; the stored value only ever grows.
enum class TutorialStep : std::int32_t {
  OPENGAME,
  STARTGAME,
  MOVETARGET1,
  MOVETARGET2,
  MOVETARGET3,
  AUTOTARGET,
  SKILL2,
  SKILL3,
  SHOWNPC,
  FINISHENEMY,
  SHOWVICTORY,
  PRESSMAIN,
  AUTOBATTLE,
  AUTOCAR,
  AUTOSAVE,
  AUTOINCOME,
  AUTOCLOSE,
  SHOWBOX,
  SHOWPOPUP,
  UNLOCKBOX,
  POINTCAR,
  FIRSTCAR,
  INFOCAR,
  SKILLCAR,
  GO,
  FREEFIGHT,
  MINIMAP,
  SHOWFFNPC,
  SPAWNBOT,
  POPUPENDGAME,
  FFPRESSMAIN,
  SHOWFFBOX,
  CLAIM,
  SHOWFFCAR,
  FINISH,
};

// Which scene's machine this is: the menu's, the tutorial match's, or one
// that dispatches nothing.
enum class TutorialStatus : std::int32_t { UI, INGUIDE, FREEFIGHT };

namespace tutorial_steps {

inline constexpr std::array<std::string_view, 35> kNames = {
    "OPENGAME", "STARTGAME",    "MOVETARGET1", "MOVETARGET2", "MOVETARGET3", "AUTOTARGET", "SKILL2",
    "SKILL3",   "SHOWNPC",      "FINISHENEMY", "SHOWVICTORY", "PRESSMAIN",   "AUTOBATTLE", "AUTOCAR",
    "AUTOSAVE", "AUTOINCOME",   "AUTOCLOSE",   "SHOWBOX",     "SHOWPOPUP",   "UNLOCKBOX",  "POINTCAR",
    "FIRSTCAR", "INFOCAR",      "SKILLCAR",    "GO",          "FREEFIGHT",   "MINIMAP",    "SHOWFFNPC",
    "SPAWNBOT", "POPUPENDGAME", "FFPRESSMAIN", "SHOWFFBOX",   "CLAIM",       "SHOWFFCAR",  "FINISH"};

// The step's name as the analytics events carry it; "" for a stored value
// outside the enumeration.
constexpr std::string_view Name(TutorialStep step) {
  const auto i = static_cast<std::int32_t>(step);
  return i >= 0 && i < static_cast<std::int32_t>(kNames.size()) ? kNames[static_cast<std::size_t>(i)]
                                                                : std::string_view();
}

constexpr int Value(TutorialStep step) { return static_cast<int>(step); }

}  // namespace tutorial_steps

struct TutorialKey {
  static constexpr const char* FinishTuTorial = "FinishTut";
  static constexpr const char* StepTutorial = "Step";
  static constexpr int CarTutID = 11;
  static constexpr int CarEnemyTutID = 13;
};

// The keys of the tutorial texts; the guide screens show the first group,
// the rest are defined for the text resource only.
struct TutorialName {
  static constexpr const char* OpenGame = "open_game";
  static constexpr const char* MoveTarget1 = "move_targe1";
  static constexpr const char* MoveTarget2 = "move_targe2";
  static constexpr const char* MoveTarget3 = "move_targe3";
  static constexpr const char* AutoTaget = "auto_target";
  static constexpr const char* Skill2 = "skill2";
  static constexpr const char* Skill3 = "skill3";
  static constexpr const char* DemoNpc = "demo_npc";
  static constexpr const char* DemoMain = "demo_main";
  static constexpr const char* DemoShowBox = "demo_showbox";
  static constexpr const char* DemoPopup = "demo_popup";
  static constexpr const char* AutoBattle = "auto_battle";
  static constexpr const char* AutoCar = "auto_car";
  static constexpr const char* AutoSave = "auto_save";
  static constexpr const char* AutoReward = "auto_reward";
  static constexpr const char* AutoClose = "auto_close";
  static constexpr const char* DemoCar = "demo_car";
  static constexpr const char* DemoFirstCar = "demo_firstcar";
  static constexpr const char* DemoDetailCar = "demo_detailcar";
  static constexpr const char* DemoSkillCar = "demo_skillcar";
  static constexpr const char* DemoGo = "demo_go";
  static constexpr const char* FreeFight = "freefight";
  static constexpr const char* Minimap = "minimap";
  static constexpr const char* FFNpc = "ff_npc";
  static constexpr const char* FFEndGame = "ff_endgame";
  static constexpr const char* FFMain = "ff_main";
  static constexpr const char* FFBox = "ff_box";
  static constexpr const char* FFClaim = "ff_claim";
  static constexpr const char* FFCar = "ff_car";
  static constexpr const char* FFFirstCar = "ff_firstcar";
  static constexpr const char* FFUpgrade = "ff_upgrade";
  static constexpr const char* FFGo = "ff_go";
  static constexpr const char* Spawn = "spawn";
  static constexpr const char* UpgradeMain = "upgrade_main";
  static constexpr const char* Mission = "mission";
  static constexpr const char* Achievement = "achievement";
  static constexpr const char* EndNpc = "opeend_npcn_game";

  // Every key, for the check that each language holds them all.
  static constexpr std::array<const char*, 37> kAll = {
      OpenGame,  MoveTarget1,  MoveTarget2,   MoveTarget3,  AutoTaget, Skill2,     Skill3,     DemoNpc,
      DemoMain,  DemoShowBox,  DemoPopup,     AutoBattle,   AutoCar,   AutoSave,   AutoReward, AutoClose,
      DemoCar,   DemoFirstCar, DemoDetailCar, DemoSkillCar, DemoGo,    FreeFight,  Minimap,    FFNpc,
      FFEndGame, FFMain,       FFBox,         FFClaim,      FFCar,     FFFirstCar, FFUpgrade,  FFGo,
      Spawn,     UpgradeMain,  Mission,       Achievement,  EndNpc};
};
