#pragma once
// One chest slot of the home screen's carousel: empty, closed (full time and
// price), unlocking (a once-a-second countdown with the falling gem price),
// ready (the ready animation and the open-now label) or inert. A tap opens
// the unlock popup or asks the server to open the ready chest.
#include <array>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"

class BoxBonusItem : public eng::Component {
 public:
  int slotID = 0;  // slot p + 1 at carousel position p
  bool stateActiveBox = false;
  int typeBox = 0;  // chest type 1..5, 0 for an empty slot
  int state = 0;    // 0 closed, 1 unlocking, 2 inert
  float remainTime = 0, maxTime = 0;
  int gem = 0, maxGem = 0, valueCombo = 0;
  int minCoinValue = 0, maxCoinValue = 0, minGemValue = 0, maxGemValue = 0;
  std::string timeDay = "d", timeHour = "h", timeMin = "min";
  std::string time, timeText;
  // The ready animation's state per chest type.
  static constexpr std::array<const char*, 5> nameAnim{"Wood", "Bzoner", "Sliver", "Gold", "Diamond"};

  // Scene-supplied.
  eng::Ref<eng::Animator> animControlBox;
  eng::Ref<eng::ui::Text> txtAmount, txtOpenNow, txtTimer;
  eng::Ref<eng::ui::Image> imgBoxItem, imgHeader, imEffectBox;
  eng::ui::Sprite spques, dot, sprActive, sprInActive;

  void InitInfor(bool stateActiveBox, const eng::ui::Sprite& spdotbox, const eng::ui::Sprite& spTypebox,
                 const eng::ui::Sprite& spBoxEffect, int typeBox, int state, float remainTime, float maxTime, int gem,
                 int maxGem, int valueCombo, int minCoinValue, int maxCoinValue, int minGemValue, int maxGemValue);
  // Clears the item (an empty slot).
  void Clear() { InitInfor(false, {}, {}, {}, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0); }
  eng::Routine CountTime();
  void OpenReady();
  void ClickOpenBox();
  void SetDataFromServer(float remainTime, float maxTime, int gem);
  bool showTap() const { return stateActiveBox && state == 0; }
  bool showBreak() const { return stateActiveBox && state == 1 && remainTime > 0; }
  void ActiveHeader(bool isActive);
  void ReloadDataWhenOpen();
  bool counting() const { return countdown_.running(); }

 private:
  void StopCountdown();
  void ShowTimer(bool shown);
  void ShowReadyLook(bool shown);
  eng::ui::Sprite spBox_, spEffect_, spDot_;
  eng::RoutineHandle countdown_;
};
