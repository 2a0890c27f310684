#include "social/tasks/trophy_road_list.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.hpp"
#include "social/tasks/trophy_item.hpp"

namespace {

// Nodes bound beyond each edge of the view, so a scroll shows no gap before
// the next frame binds.
constexpr int kMargin = 1;
// A template without a width still gets a slot.
constexpr float kDefaultSlotWidth = 100;

}  // namespace

void TrophyRoadList::Show(eng::World& world, eng::GameObject* content, eng::ui::RectTransform* viewport,
                          const eng::Template& item, TrophyRoad road) {
  world_ = &world;
  content_ = content;
  viewport_ = viewport;
  item_ = item;
  road_ = std::move(road);
  // Nodes of the old road are kept for reuse; a node destroyed meanwhile is forgotten.
  std::erase_if(pool_, [](const Slot& slot) { return !slot.object; });
  for (Slot& slot : pool_) slot.index = -1;
  Update();
}

eng::GameObject* TrophyRoadList::Make() {
  eng::GameObject* content = content_.get();
  if (!world_ || !content) return nullptr;
  eng::GameObject* object = world_->Instantiate(item_, &content->transform());
  auto* rect = object ? object->GetComponent<eng::ui::RectTransform>() : nullptr;
  if (!rect) return object;
  if (slotWidth_ <= 0) slotWidth_ = rect->sizeDelta().x > 0 ? rect->sizeDelta().x : kDefaultSlotWidth;
  // Placed from the content's left edge, centred on its height.
  rect->SetAnchors({0, 0.5f}, {0, 0.5f});
  rect->SetPivot({0, 0.5f});
  return object;
}

void TrophyRoadList::Update() {
  eng::GameObject* content = content_.get();
  auto* contentRect = content ? content->GetComponent<eng::ui::RectTransform>() : nullptr;
  const int count = static_cast<int>(road_.nodes.size());
  if (!contentRect) return;
  if (slotWidth_ <= 0 && count > 0) {
    // The first node tells the slot width.
    if (eng::GameObject* first = Make()) pool_.push_back({first, -1});
  }
  const float slot = slotWidth_ > 0 ? slotWidth_ : kDefaultSlotWidth;
  const eng::Vector2 size = contentRect->sizeDelta();
  if (size.x != slot * float(count)) contentRect->SetSizeDelta({slot * float(count), size.y});

  // The points in view: the viewport's span over the content, in slots.
  int first = 0, last = -1;
  if (const eng::ui::RectTransform* view = viewport_.get(); view && count > 0) {
    const eng::ui::Rect seen = view->worldRect();
    const eng::ui::Rect all = contentRect->worldRect();
    const float scale = all.width > 0 ? all.width / (slot * float(count)) : 1.0f;
    const float step = slot * scale;
    first = std::max(0, static_cast<int>(std::floor((seen.xMin() - all.xMin()) / step)) - kMargin);
    last = std::min(count - 1, static_cast<int>(std::ceil((seen.xMax() - all.xMin()) / step)) + kMargin);
  }

  // Nodes out of view become spares; the points in view without a node take one.
  for (Slot& slot : pool_)
    if (slot.index < first || slot.index > last) slot.index = -1;
  std::vector<bool> shown(last >= first ? std::size_t(last - first + 1) : 0, false);
  for (const Slot& slot : pool_)
    if (slot.index >= 0 && slot.object) shown[std::size_t(slot.index - first)] = true;
  std::size_t spare = 0;
  for (int index = first; index <= last; ++index) {
    if (shown[std::size_t(index - first)]) continue;
    while (spare < pool_.size() && (pool_[spare].index >= 0 || !pool_[spare].object)) ++spare;
    if (spare == pool_.size()) {
      eng::GameObject* made = Make();
      if (!made) break;
      pool_.push_back({made, -1});
    }
    Bind(pool_[spare], index);
  }
  for (Slot& slot : pool_) {
    eng::GameObject* object = slot.object.get();
    if (!object || slot.index >= 0 || !object->activeSelf()) continue;
    object->SetActive(false);
    object->SetName("Spare");  // a path names only the nodes in view
  }
}

void TrophyRoadList::Bind(Slot& slot, int index) {
  slot.index = index;
  eng::GameObject* object = slot.object.get();
  if (!object) return;
  const TrophyNode& node = road_.nodes[std::size_t(index)];
  object->SetName("Node" + std::to_string(node.point));  // a node is found by its point
  if (auto* rect = object->GetComponent<eng::ui::RectTransform>())
    rect->SetAnchoredPosition({float(index) * slotWidth_, 0});
  object->SetActive(true);
  auto* item = object->GetComponent<TrophyItem>();
  if (!item) return;
  item->ResetNode();
  const RovarkGenericInfor::TrophyDetail trophy =
      node.trophy ? road_.trophies[*node.trophy] : RovarkGenericInfor::TrophyDetail{};
  item->InitTrophyData(node.trophy.has_value(), trophy, node.isClaimed, node.medalId, node.medalType, node.isMedal,
                       node.isReach, node.isCurReach, false);
  if (node.trophy) {
    item->SetHandler(node.isMedal, node.reachable);
    item->SetClaim(node.isMedal, node.reachable, node.isClaimed);
  }
  item->SetBarStatus(node.barState, node.last);
  if (node.hidden) item->HideNode();
}

bool TrophyRoadList::MarkClaimed(int trophyId) {
  for (std::size_t index = 0; index < road_.nodes.size(); ++index) {
    TrophyNode& node = road_.nodes[index];
    if (!node.trophy || road_.trophies[*node.trophy].id != trophyId) continue;
    node.isClaimed = true;
    for (const Slot& slot : pool_)
      if (slot.index == int(index) && slot.object)
        if (auto* item = slot.object->GetComponent<TrophyItem>()) item->SetClaim(true);
    return true;
  }
  return false;
}
