#pragma once
// The chest unlock popup, opened by a tap on a chest slot: the chest's name,
// reward ranges, card count, unlock time and gem price, with unlocking by
// time or finishing at once for gems.
#include <string>

#include "common/singleton.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"

class BoxBonusItem;

class PopupManager : public Singleton<PopupManager> {
 public:
  bool openPopUp = false;  // open for an unlocking chest: the slot countdown feeds it
  eng::Ref<BoxBonusItem> boxbunusitem;
  int slotid = 0;
  int typeBox = 0;
  float timeunlock = 0;
  int gemUnlock = 0;
  std::string timeText, time;
  std::string timeDay = "d", timeHour = "h", timeMin = "min";

  // Scene-supplied.
  eng::Ref<eng::GameObject> panelPopupOpenbox;
  eng::Ref<eng::ui::Image> imgTypebox, imgFxBox;
  eng::Ref<eng::ui::Text> txtNameBox, txtCoin, txtGem, txtCard, txtTimeUnlock, txtGemUnlock;
  eng::Ref<eng::ui::Button> btnUnlocktime, btnPurchase;
  eng::Ref<eng::GameObject> txtInprogress;
  eng::Ref<eng::ui::Image> imgbtnUnlockgem;
  eng::ui::Sprite spactivebtn, spUnactivebtn;

  // isPopupUnlockbox: 1 for a closed chest (full time and price), 0 for an
  // unlocking one (remaining time; the price comes with the next countdown step).
  void OpenpanelPopupUnlockBox(BoxBonusItem* boxbunusitem, const eng::ui::Sprite& spbox, const eng::ui::Sprite& spFxBox,
                               int typeBox, float sTimeunlock, int sGemunlock, int sValueCombo, int sMinCoinValue,
                               int sMaxCoinValue, int sMinGemValue, int sMaxGemValue, int slotid, int isPopupUnlockbox);
  // The gem button is usable while the user holds at least `gem` gems.
  void SetGemUnlock(int gem);
  // From the slot countdown; a negative price leaves the gem button as it is.
  void SetTimeAndGem(const std::string& time, int gem);
  void ClickUnlockTime();
  void ClickUnlockGem();
  void ClosepanelPopupOpenBox();
  // Going home hides the panel; `openPopUp` stays as it was.
  void ClosePopupOpenBox();
};
