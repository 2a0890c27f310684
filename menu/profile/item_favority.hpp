#pragma once
// One row of the profile's favourite cars: the car's picture behind it, when
// it was last used and how long it was played. A tap shows the car's
// statistics and model on the profile; the selected row is lit.
#include <string>

#include "engine/core/world.hpp"
#include "engine/math/color.hpp"
#include "engine/ui/graphic.hpp"

class TabMenuProfile;

class ItemFavority : public eng::Component {
 public:
  // Scene-supplied.
  eng::Ref<eng::ui::Text> txtLasttime, txtPlaytime;
  eng::Ref<eng::ui::Image> imgBgItem;
  eng::Color coloractive = eng::Color32(255, 255, 255, 255).ToColor();
  eng::Color colorDisable = eng::Color32(130, 130, 130, 255).ToColor();

  // The entry's numbers, kept for the tap.
  int battle = 0, die = 0, kill = 0, support = 0, win = 0, idCar = 0;
  eng::Ref<TabMenuProfile> tabmenu;

  void setDataItem(int idCar, const eng::ui::Sprite& spbgItem, const std::string& slasttime,
                   const std::string& splaytime, int battle, int die, int kill, int support, int win,
                   TabMenuProfile* tabmenu);
  // The row tap: its car's statistics and model, then it becomes the lit row.
  void ClickItem();
  void SetActiveClick();
  void SetDisable();
};
