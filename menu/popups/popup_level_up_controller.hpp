#pragma once
// The level-up popup: shows the gains of the new player level after a short
// reveal (the emblem moves, the information appears). Hiding it resets the
// reveal, so the next showing starts from the same state.
#include <string>

#include "engine/core/routine.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/scroll_rect.hpp"

class PopupLevelUpController : public eng::Component {
 public:
  float timeWait = 0;  // seconds before the reveal
  eng::Ref<eng::ui::Text> txtPrevLevel, txtCurLevel, txtSlotIncrease, txtCoin, txtExp, txtCarPart;
  eng::Ref<eng::ui::ScrollRect> scrollViewLevel;
  eng::Ref<eng::GameObject> panelLevelUpInfor, SkullLevelUp, targetPosition, btnConfirm;

  void OnDisable() override;

  // The fifteen values of the server's level-up text, in its order; the
  // maximum car levels are not shown.
  void BindLevelUpInfor(int levelPrevious, int levelCurrent, int autoBattleCarSlotPrevious,
                        int autoBattleCarSlotCurrent, int maxLevelCarPrevious, int maxLevelCarCurrent, int coinPrevious,
                        int coinCurrent, int expPrevious, int expCurrent, int carPrevious, int carCurrent, int coinTime,
                        int expTime, int carTime);
  void ShowLevelupPopup();
  void ClosePopup();
  // Fills the popup with sample values and shows it.
  void SetupLevelupInfor();

  // An income row: the previous value, the coloured gain, then the period.
  static std::string IncomeText(int previous, int current, int seconds);

 private:
  eng::Routine Reveal();
};
