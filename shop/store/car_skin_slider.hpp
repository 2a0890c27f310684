#pragma once
// The skins carousel of the car-detail panel: one item per owned skin of the
// shown car in a horizontal strip that scrolls to the chosen item, tints the
// items by their distance from it and draws it on top. Applying an item's
// skin tells the server ("default_skin") and puts the skin first.
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/world.hpp"
#include "engine/math/color.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"

class CarSkinSlider : public eng::Component {
 public:
  // Scene-supplied.
  eng::Ref<eng::GameObject> viewport;
  eng::Ref<eng::ui::Scrollbar> scrollbar;
  std::vector<eng::Color> colors;

  // State.
  std::vector<eng::Ref<eng::GameObject>> listItems;
  int length = 0;
  int indexClicked = 0;
  float width = 0, height = 0, itemHeigth = 0, offsetX = 0, step = 0;
  bool isLerp = false;
  float scrollTargetValue = 0;

  void Start() override;
  void Update() override;
  void clear();
  void addSkinItem(eng::GameObject* go, float aspect);
  void select(int index, bool isClicked);
  void goNext();
  void goPrev();
  // The carousel's apply button: the chosen item's skin is applied.
  void UseChosen() { select(indexClicked, false); }

 private:
  void Measure();
  void Rearrange(int position, bool isClicked);
  eng::ui::ToggleGroup* toggleGroup();
  bool measured_ = false;
};

class SkinItem : public eng::Component {
 public:
  eng::Ref<eng::ui::Button> buttonUse;
  eng::Ref<eng::ui::Image> skinImage, borderImage;
  eng::Ref<eng::ui::Toggle> toggle;
  eng::Ref<eng::Animator> anim;
  int skinID = 1;

  void Start() override;
  void InitSkin(int skinID, const eng::ui::Sprite& skinSprite);
  void ButtonUseSkinClicked();
  void setupImage(const eng::Color& colour);
  void Chosen(bool on);
};
