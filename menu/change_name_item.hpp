#pragma once
// The floating notice of an accepted name: it rises to its target, then
// fades, shrinks its panel and its font, and destroys itself.
#include "engine/core/world.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"

class ChangeNameItem : public eng::Component {
 public:
  // Scene-supplied: the text, its backing panel and the panel's image.
  eng::Ref<eng::ui::Text> txtValue;
  eng::Ref<eng::ui::RectTransform> rectPanel;
  eng::Ref<eng::ui::Image> imgPanel;
  // Seconds of rising and of the whole life.
  float timeMove = 1;
  float timeLive = 1.5f;
  // What the panel's size loses each frame of the fade.
  eng::Vector2 MinusOffest{1.5f, 1.5f};

  // Working values of the animation.
  float time = 0, pace = 0, fontPace = 0, alpha = 0, originPos = 0;
  eng::Vector3 target;
  eng::Color color;
  bool isAnim = false, isStop = false;

  // Starts the animation from the notice's anchored height towards `target`'s.
  void InitInfo(eng::Vector3 target);
  void Update() override;

 private:
  // The fade begins this long before the rise ends.
  static constexpr float kFadeLead = 0.2f;
  eng::ui::RectTransform* Rect() const { return GetComponent<eng::ui::RectTransform>(); }
};
