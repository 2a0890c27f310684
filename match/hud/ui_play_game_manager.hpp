#pragma once
// The match HUD. Binds `Instance` while it lives. Its in-match side: the
// notice, the demo clock, floating status texts, the minimap tint and the
// free-for-all choices after a death; its end screens
// (ui_play_game_manager_end.cpp): the free-for-all victory panel, a team
// battle's result panel with its 60 s continue countdown, the reward panel
// with the rank medal and stars, and the countdowns back to the menu.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "common/screen_widgets.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/world.hpp"
#include "engine/math/color.hpp"

namespace eng {
class Camera;
}
namespace eng::ui {
class Button;
class Slider;
}  // namespace eng::ui
namespace RovarkGenericInfor {
struct GameRank;
}

class UIPlayGameManager : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<UIPlayGameManager>> Instance;

  // Scene-supplied: the notice panel and its text.
  eng::Ref<eng::GameObject> panelNotify;
  eng::Ref<eng::ui::Text> txtNotify;
  // Scene-supplied: the demo clock with its text, and the demo end panel.
  eng::Ref<eng::GameObject> panelDemoTimer;
  eng::Ref<eng::ui::Text> txtDemoTimer;
  eng::Ref<eng::GameObject> panelEndDemo;
  // Scene-supplied: the object of the driving stick that steers the own car.
  eng::Ref<eng::GameObject> joystick;
  eng::Ref<eng::GameObject> panelShowEffect;  // parent of the floating texts
  std::vector<eng::ui::Sprite> listCardCar;   // large car pictures, car id - 1
  std::vector<eng::ui::Sprite> listItemCar;   // small car pictures, car id - 1
  // The own car and its driving component, set by SetActivePlayer.
  eng::Ref<eng::GameObject> PlayerCar;
  eng::Ref<eng::Component> playerControl;
  // Paid revivals left in the current free-for-all run.
  int iNumberRespawnIO = 3;
  // Set by the victory panel's revival and replay buttons, cleared when the panel opens.
  bool isRePlay = false;

  // What the free-for-all victory panel shows: the run's figures and the
  // battle reply's chest, coins and revival price (coins and gems 64-bit).
  struct VictoryFigures {
    std::string kill;
    float timeSurvive = 0;
    int doubleKill = 0, tripleKill = 0, quadraKill = 0, pentaKill = 0, megaKill = 0;
    int damageDeal = 0, typeBox = 0;
    std::int64_t gifCoin = 0, respawnGem = 0;
    bool operator==(const VictoryFigures&) const = default;
  };
  // Scene-supplied: the victory panel, its texts and its revival button.
  eng::Ref<eng::GameObject> panelVictory;
  eng::Ref<eng::ui::Text> txtKillVictory, txtTimeSurvive, txtMultiKill, txtDamageDeal, txtCoinVictory, txtRespawnGem;
  eng::Ref<eng::GameObject> btnRevival;
  VictoryFigures victory;  // the figures the panel shows now
  int indexLanguage = 1;
  eng::Ref<eng::Camera> miniMap;

  // End screens (scene-supplied widgets; the victory panel's own are above).
  eng::Ref<eng::ui::Text> txtKill, txtTimeSurvice, txtDoubleKill, txtTripleKill, txtQuadraKill, txtPentaKill,
      txtMegaKill;
  eng::Ref<eng::GameObject> panelBox, panelChest;
  eng::Ref<eng::ui::Image> imgBox, imgCoin;
  eng::Ref<eng::ui::Text> txtNameBox, txtgifCoinUI, txtMainMenu, txtTip;
  std::vector<eng::ui::Sprite> listBox;  // chest pictures, type - 1
  eng::Ref<eng::ui::Button> buttonRespaw;
  eng::Ref<eng::GameObject> panelDestroyed, imgDestroyed;
  eng::Ref<eng::GameObject> panelEndBattleTeam;
  eng::Ref<eng::ui::Text> txtScoreTeam, txtScoreEnemy, txtTitleResult, txtStats, txtCars, txtContinue;
  eng::Ref<eng::GameObject> panelBGWin, panelBGLose, imageWin, imageLose;
  eng::Ref<eng::GameObject> panelReward, panelRewardCoin, panelRewardGem;
  eng::Ref<eng::GameObject> tfStars;  // children carry StarItem
  eng::Ref<eng::GameObject> panelStar;
  eng::Ref<eng::ui::Text> txtNumberStar;
  eng::Ref<eng::GameObject> transformRank;  // one medal per rank
  eng::Ref<eng::ui::Image> imgRewardBox;
  eng::Ref<eng::ui::Text> txtRewardNameBox, txtRewardCoin, txtRewardRank;
  eng::Ref<eng::ui::Slider> sliderRewardRank;
  eng::Color32 colorVictory{151, 237, 244, 255};
  eng::Color32 colorDefeat{246, 27, 26, 255};
  float timeCountMainMenu = 0, timeCountReward = 0;
  bool isContinue = false;
  int resultTeam = 0;
  int rankUser = 0, pointUser = -1;
  int indexStar = 0;
  int typeBox = 0;
  std::int64_t gifCoin = 0;
  eng::Ref<eng::GameObject> playerAttacked;

  void Awake() override;
  void OnDestroy() override;

  // A notice from the game server, shown over the match for 20 s.
  void ShowNotify(const std::string& message);
  void EnableDemoGameTimeCounter(bool show) { screen::Show(panelDemoTimer, show); }
  // The remaining demo time as "MM:SS" (179.6 shows 02:59).
  void SetDemoTimer(float seconds) { screen::ShowText(txtDemoTimer, DemoTimerText(seconds)); }
  static std::string DemoTimerText(float seconds);
  // Binds the HUD's driving stick to the own car; a free-for-all run gets
  // its full allowance of paid revivals.
  void SetActivePlayer(eng::GameObject* objPlayer, int sttPlayer);
  // Fills and opens the victory panel; the revival button is offered while
  // paid revivals remain and the gem balance covers the price.
  void ShowVictory(const VictoryFigures& figures);
  void HiddenVictory() { screen::Show(panelVictory, false); }
  // The tutorial's look of the victory panel: no destroyed car, fading in over 2 s.
  void SetEndInGameTut();
  void SetInteractVictory(bool isInteractable);
  // The victory panel's buttons: the paid instant revival, the replay (a free
  // respawn and the run's end report) and home (the run's end report).
  void Revial();
  void Continue();
  void HomeButtonIOEndgame();

  void ShowEndDemo() {
    screen::Show(panelDemoTimer, false);
    screen::Show(panelEndDemo, true);
  }
  void ShowTextEffect(const std::string& key, float timer, eng::GameObject* parent);
  void SetColorMiniMap(eng::Color32 color);
  // Leaves the match room; the menu follows from the room's left-room callback.
  void HomeButton();

  // End screens.
  void ShowEndBattleTeam(int teamID, int scoreTeam, int scoreEnemy, int result, eng::GameObject* attacked);
  void TeamContinueButton();
  void ShowCarTeamEndGame(bool isShowCar);
  void ShowCarsTab() { ShowCarTeamEndGame(true); }
  void ShowStatsTab() { ShowCarTeamEndGame(false); }
  void HiddenEndBattleTeam() { screen::Show(panelEndBattleTeam, false); }
  void ShowTeamReward();
  void SetReward();
  void SetOnMedal(int type, bool isRankDown);
  void SetRewardStar(const RovarkGenericInfor::GameRank& rank, bool isRankup);

  // The star rule of a rank: stars shown, gold stars and the suffix ("" for none).
  struct StarView {
    int stars = 0, gold = 0;
    std::string suffix;
  };
  static StarView StarsOf(int minPoint, int maxPoint, int points);
  // "0:SS" under a minute, else "MM:SS" (hours are not shown).
  static std::string SurvivalText(float seconds);

 private:
  std::string Localized(std::string_view key, std::string fallback) const;
  void BuildChest(const eng::Ref<eng::ui::Image>& picture, const eng::Ref<eng::ui::Text>& name,
                  const eng::Ref<eng::GameObject>& shown, int type);
  eng::Routine IEShowNotiry(std::string text);
  eng::Routine StartShowVictoryTut();
  eng::Routine StartCountDownTimeMainMenu(bool isIO);
  eng::Routine StartCountDownTimeReward();
  eng::Routine IECheckAfterRank();
  eng::Routine IERunStarDown(bool isRankDown);
  eng::Routine IERunStarUp();
  eng::Routine IERunRankUp();
  eng::Routine IEStarDown(int rankIndex, bool isRankDown);
  eng::Routine IEStarUp(int rankIndex);
  eng::Routine RunAnimRank(eng::Ref<eng::GameObject> rankItem1, eng::Ref<eng::GameObject> rankItem2);
  const RovarkGenericInfor::GameRank* RankAt(int rankIndex) const;
};
