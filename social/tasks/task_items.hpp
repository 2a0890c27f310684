#pragma once
// The rows of the tasks screen: `DailyItem`, one daily task with its go,
// buy (finish now), refresh and claim buttons, and `AchievementItem`, one
// main or season task with its claim button. The screen fills each through
// its set-up call; the buttons call back into the screen.
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/world.hpp"
#include "engine/math/color.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/slider.hpp"

// The gift amounts of one task, as its rows show them.
struct TaskGifts {
  int coins = 0, gems = 0, cards = 0, carId = 0, combo = 0;
};

// The texts, gift boxes and progress both rows share.
class TaskRow : public eng::Component {
 public:
  int index = -1, taskID = -1;
  eng::Ref<eng::ui::Text> txtIndex, txtName, txtDescription, txtProgress;
  eng::Ref<eng::GameObject> panelCoin, panelGem, panelCar, panelCombo;
  eng::Ref<eng::ui::Text> txtCoinsNumber, txtGemsNumber, txtCarsNumber, txtComboNumber;
  eng::Ref<eng::ui::Image> imgCar;
  eng::Ref<eng::ui::Slider> sliderProgress;

 protected:
  void Fill(int index, int taskID, const std::string& name, const std::string& description, const TaskGifts& gifts);
  // current "/" goal, and the slider at current / goal (empty for a goal of 0).
  void ShowProgress(int currentValue, int completeValue) const;
};

// The piece box is the combo box.
class DailyItem : public TaskRow {
 public:
  int actionId = 0;
  eng::Ref<eng::GameObject> panelProgress, panelClaim, panelGo, panelDone, panelRefresh;
  eng::Ref<eng::ui::Button> buttonRefresh, buttonBuy, buttonGo;
  eng::ui::Sprite btnGoOn, btnGoOff, btnBuyOn, btnBuyOff, btnRefreshOn, btnRefreshOff;
  eng::Ref<eng::ui::Image> bg, maskImage;
  eng::ui::Sprite completedSprite, uncompletedSprite;
  eng::Ref<eng::Animator> panelGoToggle;
  eng::Color activeColor{1, 1, 1, 1}, deactiveColor{0.5f, 0.5f, 0.5f, 1};

  void InitItemInfor(int index, int taskID, bool isCango, const std::string& name, const std::string& description,
                     const TaskGifts& gifts, int currentValue, int completeValue, int state, int reward, int actionId);
  void ButtonPress();
  void ButtonGo();
  void ButtonRefreshPress();
  void ButtonFinishPress();
  void ButtonClaimPress();

 private:
  void SetTextColours(eng::Color colour);
};

class AchievementItem : public TaskRow {
 public:
  eng::Ref<eng::ui::Text> txtButtonClaim, txtButtonDone;
  eng::Ref<eng::GameObject> panelProcessbar, panelParticle;
  eng::Ref<eng::ui::Button> buttonFinish;
  eng::ui::Sprite btnClaimOn, btnClaimOff, completedSp, uncompleteSp;
  std::string claimMaterial;
  eng::Ref<eng::ui::Image> bg;

  void InitItemInfor(int index, int taskID, const std::string& name, const std::string& description,
                     const TaskGifts& gifts, int currentValue, int completeValue, int state, int reward);
  // Claims the row's task.
  void Finish();
  void ButtonPress();

 private:
  void SetClaimButton(bool live);
};
