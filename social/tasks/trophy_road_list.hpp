#pragma once
// The trophy road drawn as a list view. The content is as wide as the whole
// road, one slot per point, but only the nodes in view (and one beside each
// edge) exist as objects: scrolling moves the nodes that leave the view to
// the points that enter it and binds them again. A node in view is named
// "Node" followed by its point. The list lays its nodes out itself, so it
// needs no layout group on the content.
#include <vector>

#include "engine/core/world.hpp"
#include "engine/ui/rect_transform.hpp"
#include "social/tasks/trophy_road.hpp"

class TrophyRoadList {
 public:
  // Replaces the road: the content's nodes are bound again for `road` and
  // those in view drawn at once. `viewport` is the scroll view's viewport.
  void Show(eng::World& world, eng::GameObject* content, eng::ui::RectTransform* viewport, const eng::Template& item,
            TrophyRoad road);
  // Binds the nodes in view; called each frame.
  void Update();
  // Marks the first node carrying the trophy `trophyId` claimed (and redraws
  // it when it is in view); false when no node carries it.
  bool MarkClaimed(int trophyId);

  const TrophyRoad& road() const { return road_; }
  // The nodes that exist as objects, in view or kept for reuse.
  std::size_t pooled() const { return pool_.size(); }

 private:
  struct Slot {
    eng::Ref<eng::GameObject> object;
    int index = -1;  // the road node it shows; -1 spare
  };
  void Bind(Slot& slot, int index);
  eng::GameObject* Make();

  eng::World* world_ = nullptr;
  eng::Ref<eng::GameObject> content_;
  eng::Ref<eng::ui::RectTransform> viewport_;
  eng::Template item_;
  TrophyRoad road_;
  std::vector<Slot> pool_;
  float slotWidth_ = 0;
};
