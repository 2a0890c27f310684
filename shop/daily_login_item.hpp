#pragma once
// One day of the daily-login calendar: its number, its reward's picture and
// amount, and one of three looks (collected, open, ahead).
#include <string>
#include <vector>

#include "data/records/shop_records.hpp"
#include "engine/core/world.hpp"
#include "engine/math/color.hpp"
#include "engine/ui/graphic.hpp"

class DailyLoginItem : public eng::Component {
 public:
  // The three looks of a day; the scene lists give one entry per look.
  static constexpr int kLookCollected = 0;  // ticked, pictures grey
  static constexpr int kLookOpen = 1;       // reached and not collected (or collected but not reached)
  static constexpr int kLookAhead = 2;      // neither reached nor collected
  static int LookOf(bool status, bool active) { return (status ? 0 : 1) + (active ? 0 : 1); }

  // Scene-supplied.
  std::vector<eng::Ref<eng::GameObject>> listBorders;  // a frame per look
  std::vector<eng::ui::Sprite> listSpHeader;           // a header picture per look
  std::vector<eng::Color> listColors;                  // a text colour per look
  eng::Ref<eng::ui::Image> imgResource, imgCar, imgTick, imgCarBorder, imgHeader;
  eng::Ref<eng::ui::Text> txtAmount, txtDay, txtDayLabel;
  std::string grayscaleMat;  // the grey material of a collected day

  void initData(const RovarkGenericInfor::DailyLoginInfo& info);
  // The coin (or gem) pile for the amount, when the menu's table holds exactly five.
  void setResourceSprite(int quantity, bool isGem);
  // The card picture of car `carId` (the first one for ids of 0 or less).
  void setCarSprite(int carId);
  void setStatus(int caseNumber);
  // Shows frame `i` only.
  void selectBorder(int i);
};
