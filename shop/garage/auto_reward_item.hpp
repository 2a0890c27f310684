#pragma once
// A floating reward of the auto-bonus panel (coins, experience or car
// cards): it rises to its target height, fades and shrinks from 0.2 s before
// the rise ends, and removes itself when its lifetime is over.
#include <vector>

#include "engine/core/world.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"

class AutoRewardItem : public eng::Component {
 public:
  eng::Ref<eng::ui::Image> imgBorder, imgItem, imgPanel;
  eng::Ref<eng::ui::RectTransform> rectPanel, rectBorder, rectItem;
  eng::Ref<eng::ui::Text> txtQuantity, txtValue, txtCoins, txtExps;
  std::vector<eng::ui::Sprite> listCoins;  // five coin piles by amount
  eng::ui::Sprite expSprite;
  bool isAnim = false, isStop = false;
  float time = 0, timeMove = 1, timeLive = 1.5f;
  eng::Vector3 target;
  float pace = 0, fontPace = 0, alpha = 0, originPos = 0;
  eng::Color color;
  eng::Vector2 MinusOffest{1.5f, 1.5f};

  // Types: 1 coins, 2 experience, 3 car cards; any other changes no content.
  void InitInfor(int type, int number, int carID, eng::Vector3 _target);
  // The coin pile for `number`; 0 or less keeps the picture.
  void SetSprite(int number, const std::vector<eng::ui::Sprite>& list);
  void HideObject();
  void Update() override;

 private:
  float quantityFont_ = 0, valueFont_ = 0;
};
