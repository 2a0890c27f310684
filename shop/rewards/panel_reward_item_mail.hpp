#pragma once
// A floating label for coins, gems or car cards: it rises towards its target
// height, then fades and shrinks, and removes itself when its time is up.
#include <cstdint>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"

class PanelRewardItemMail : public eng::Component {
 public:
  eng::Ref<eng::ui::Image> imgBorder, imgItem, imgPanel;
  eng::Ref<eng::ui::RectTransform> rectPanel, rectBorder, rectItem;
  eng::Ref<eng::ui::Text> txtQuantity, txtValue;  // card count; amount or car name
  eng::Ref<eng::ui::Text> txtCoins, txtGems;      // captions
  bool isAnim = false, isStop = false;
  float time = 0;
  float timeMove = 1;    // seconds of the rise
  float timeLive = 1.5;  // seconds until removal
  eng::Vector3 target;
  float pace = 0, fontPace = 0, alpha = 0, originPos = 0;
  eng::Color color;
  eng::Vector2 MinusOffest{1.5f, 1.5f};

  // Types: 1 coins, 2 gems, 3 car cards. Starts the animation for every type.
  void InitInfor(int type, std::int64_t number, int carID, eng::Vector3 targetPos);
  // The pile for `number` (the largest for 0 or less).
  void SetSprite(std::int64_t number, const std::vector<eng::ui::Sprite>& list);
  // Hides the border and the card count.
  void HideObject();
  void Update() override;

 private:
  void Fade(float frameTime);
  // The shrinking font sizes, kept fractional so a short frame still counts.
  float quantityFont_ = 0, valueFont_ = 0;
};
