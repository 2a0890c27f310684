#pragma once
// One row of the profile's battle history: the best car's picture behind it,
// the loss or win badge, how long ago, the battle's kill, death and support
// sums and one icon per car.
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"

class ItemHistory : public eng::Component {
 public:
  // Scene-supplied.
  eng::Ref<eng::ui::Image> imgBg;
  eng::Ref<eng::GameObject> typeItemLoss, typeItemWin;
  eng::Ref<eng::ui::Text> txtTime, txtKill, txtDie, txtSupport;
  std::vector<eng::Ref<eng::ui::Image>> listimgCar;

  // Result 0 is a loss. Icon slot i shows picture i while there is one; the
  // other slots hide.
  void SetDataItem(const eng::ui::Sprite& spBg, int typeResult, const std::string& time, int numberkill, int numberDie,
                   int numberSuppot, const std::vector<eng::ui::Sprite>& listiconcar);
};
