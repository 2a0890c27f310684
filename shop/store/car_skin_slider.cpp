/*
 * Lays out the skin carousel, scrolls to the chosen item and applies skins. CarInfor empties it
 * with clear and adds items through addSkinItem, which selects item 0 each time. Button taps,
 * goNext and goPrev call select, which sets a target that Update approaches frame by frame. With
 * isClicked false, select applies the skin through SkinItem, which calls back into CarInfor and
 * may refill this same carousel.
 */
#include "shop/store/car_skin_slider.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/ui/rect_transform.hpp"
#include "net/messages/cs_shop.hpp"
#include "net/netwowk_data.hpp"
#include "shop/store/car_infor.hpp"
#include "shop/store/shop_menu.hpp"

namespace {

eng::ui::RectTransform* RectOf(eng::GameObject* object) {
  return object ? object->GetComponent<eng::ui::RectTransform>() : nullptr;
}

SkinItem* ItemOf(const eng::Ref<eng::GameObject>& object) {
  eng::GameObject* o = object.get();
  return o ? o->GetComponent<SkinItem>() : nullptr;
}

}  // namespace

eng::ui::ToggleGroup* CarSkinSlider::toggleGroup() { return GetComponent<eng::ui::ToggleGroup>(); }

// Runs once, from Start or the first addSkinItem, since items may arrive before Start.
void CarSkinSlider::Measure() {
  if (measured_) return;
  measured_ = true;
  if (eng::ui::RectTransform* rect = RectOf(viewport.get())) {
    width = rect->rect().width;
    height = rect->rect().height;
  }
  itemHeigth = 0.75f * height;
}

void CarSkinSlider::Start() {
  indexClicked = 0;
  Measure();
  for (std::size_t i = 0; i < listItems.size(); ++i)
    if (eng::GameObject* item = listItems[i].get())
      item->transform().SetLocalPosition({0.5f * width + offsetX * (float(i) - float(indexClicked)), 0, 0});
}

// The measured size and offsetX survive, so a refill keeps its spacing; addSkinItem works out step
// again.
void CarSkinSlider::clear() {
  listItems.clear();
  length = 0;
}

void CarSkinSlider::addSkinItem(eng::GameObject* go, float aspect) {
  if (!go) return;
  Measure();
  // Both the count before adding and the new item's index.
  const int n = static_cast<int>(listItems.size());
  listItems.emplace_back(go);
  if (eng::ui::RectTransform* rect = RectOf(go)) rect->SetSizeDelta({itemHeigth * aspect, itemHeigth});
  // The first item fixes the spacing: 300 wide gives 195, so neighbours of that width overlap by
  // 105.
  if (offsetX == 0) offsetX = itemHeigth * aspect * 0.65f;
  // One viewport plus a gap per item after the first: width 800 and offset 195 give 1190 for three
  // items.
  if (eng::ui::RectTransform* own = GetComponent<eng::ui::RectTransform>())
    own->SetSizeDelta({width + offsetX * float(n), height});
  gameObject().transform().SetLocalPosition({0, 0, 0});
  for (int i = 0; i <= n; ++i)
    if (eng::GameObject* item = listItems[std::size_t(i)].get())
      item->transform().SetLocalPosition({0.5f * width + offsetX * float(i), 0, 0});
  SkinItem* skin = go->GetComponent<SkinItem>();
  if (skin) {
    if (eng::ui::Toggle* t = skin->toggle.get()) t->SetGroup(toggleGroup());
    // The captured index stays right because the list only grows at its end or is emptied whole.
    if (eng::ui::Button* b = skin->buttonUse.get()) b->onClick.AddListener([this, n] { select(n, true); });
  }
  // Splits the scrollbar's 0 to 1 range into gaps: four items give 1/3, so item 2 lies at 2/3.
  step = n > 0 ? 1.0f / float(n) : 0.0f;
  // Raised before the call below, as select refuses a length of 0.
  ++length;
  select(0, true);
  if (skin)
    if (eng::Animator* a = skin->anim.get()) {
      a->SetBool("isUp", n == 0);
      a->SetBool("isDown", n != 0);
    }
}

void CarSkinSlider::select(int index, bool isClicked) {
  // An empty carousel has nothing to choose.
  if (length <= 0 || listItems.empty()) return;
  // Clamps to the list: with five items, 7 becomes 4 and -1 becomes 0.
  const int position = index < 0 ? 0 : std::min(index, std::min(length, int(listItems.size())) - 1);
  indexClicked = position;
  SkinItem* item = ItemOf(listItems[std::size_t(position)]);
  if (isClicked) {
    isLerp = true;
    scrollTargetValue = step * float(position);
  } else if (item) {
    eng::GameObject* chosen = listItems[std::size_t(position)].get();
    item->ButtonUseSkinClicked();
    // Applying refills the carousel from the record, which chose its item 0.
    if (std::size_t(position) >= listItems.size() || listItems[std::size_t(position)].get() != chosen) return;
  }
  if (item) {
    if (eng::ui::Toggle* t = item->toggle.get()) t->SetIsOn(true);
    item->Chosen(true);
  }
  Rearrange(position, isClicked);
}

void CarSkinSlider::Rearrange(int p, bool isClicked) {
  const int count = std::min(length, int(listItems.size()));
  const auto place = [&](int i, int sibling) {
    if (eng::GameObject* item = listItems[std::size_t(i)].get()) item->transform().SetSiblingIndex(sibling);
  };
  // Stacks nearer neighbours over farther ones. With five items in order and p = 2, the result is
  // 0, 1, 4, 3, 2, the chosen one last and so on top.
  if (isClicked) {
    int sibling = 0;
    for (int i = count - 1; i > p; --i) place(i, sibling++);
    for (int j = 0; j < p; ++j) place(j, j);
  }
  // No colours: the items keep their tint.
  if (!colors.empty())
    for (int i = 0; i < count; ++i) {
      const std::size_t d = std::size_t(std::abs(i - p));
      // Tint follows the distance from the chosen item; with three colours, distances of 2 and
      // more share the last.
      const eng::Color& tint = d < colors.size() - 1 ? colors[d] : colors.back();
      if (SkinItem* item = ItemOf(listItems[std::size_t(i)])) item->setupImage(tint);
    }
  place(p, count - 1);
}

void CarSkinSlider::Update() {
  if (!isLerp) return;
  eng::ui::Scrollbar* bar = scrollbar.get();
  if (!bar) {
    isLerp = false;
    return;
  }
  const float now = bar->value();
  // At most 3 units a second, so the full range takes a third of a second at any frame rate; the
  // clamp prevents overshoot.
  const float maxStep = 3.0f * world().clock().deltaTime;
  const float next = now + std::clamp(scrollTargetValue - now, -maxStep, maxStep);
  // Snaps to the exact target once close, which ends the scroll.
  if (std::abs(scrollTargetValue - next) < 0.001f) {
    bar->SetValue(scrollTargetValue);
    isLerp = false;
  } else {
    bar->SetValue(next);
  }
}

// Stops at the last item, as goPrev does at the first; there is no wrapping.
void CarSkinSlider::goNext() {
  if (indexClicked < length - 1) select(indexClicked + 1, true);
}

void CarSkinSlider::goPrev() {
  if (indexClicked > 0) select(indexClicked - 1, true);
}

// --- one item ---

void SkinItem::Start() {
  eng::ui::Toggle* t = toggle.get();
  if (!t) return;
  // Applied by hand because the listener reports only later changes.
  Chosen(t->isOn());
  t->onValueChanged.AddListener([this](bool on) { Chosen(on); });
}

void SkinItem::Chosen(bool on) {
  if (eng::Animator* a = anim.get()) {
    a->SetBool("isUp", on);
    a->SetBool("isDown", !on);
  }
}

void SkinItem::InitSkin(int id, const eng::ui::Sprite& skinSprite) {
  skinID = id;
  if (eng::ui::Image* image = skinImage.get()) image->SetSprite(skinSprite);
}

void SkinItem::setupImage(const eng::Color& colour) {
  if (eng::ui::Image* image = skinImage.get()) image->color = colour;
  if (eng::ui::Image* border = borderImage.get()) border->color = colour;
}

void SkinItem::ButtonUseSkinClicked() {
  CarInfor* panel = CarInfor::instance.get();
  const int carID = panel ? panel->carID : 0;
  OSNet::CSDefaultSkin{*NetwowkData::uid, carID, skinID}.Send();
  if (panel) {
    // Updates the shown model first; the next call reorders the record and refills the carousel
    // that holds this item.
    ShopMenu::Get().SetPlayerObjectSkin(carID, skinID, panel->iLevel);
    panel->FinishedSkinChanged(skinID);
  }
  if (eng::ui::Toggle* t = toggle.get()) t->SetIsOn(true);
}
