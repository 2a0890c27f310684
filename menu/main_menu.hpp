#pragma once
// The home screen with its chest slots. Binds `_mainMenu` while it lives; the
// home screen flow fills it in.
#include <string>

#include "common/screen_widgets.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

class MainMenu : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<MainMenu>> _mainMenu;

  std::string boxList;
  struct DetailGem {
    int slotId = 0;
    float remainTime = 0;
    float maxTime = 0;
    int maxGemRewardNow = 0;
  } detailGem;
  std::string gifts;
  int giftSlotId = 0;

  // Scene-supplied: the mark of a chest slot whose opening started.
  eng::Ref<eng::GameObject> imgBoxOpening;

  // True while some slot is unlocking with time left.
  static inline eng::PerWorld<bool> isCountDown;
  int boxSlotID = 0;  // the slot whose unlock or opening was asked for last
  int typebox = 0;    // the chest type the next reveal shows
  // The carousel's unlock and open-now buttons.
  eng::Ref<eng::GameObject> objTapUnlock, objBreakButton;

  void Awake() override { _mainMenu = this; }
  void ActiveMainMenu(const std::string& boxListJson) { boxList = boxListJson; }
  void SetDetailGem(int slotId, float remainTime, float maxTime, int maxGemRewardNow) {
    detailGem = {slotId, remainTime, maxTime, maxGemRewardNow};
  }
  void StartOpenBoxFinished() { screen::Show(imgBoxOpening, true); }
  void DecodeGiftInfor(const std::string& giftsJson, int slotId) {
    gifts = giftsJson;
    giftSlotId = slotId;
  }
};
