#pragma once
// A scroll list that switches off the rows outside its view: `Init` takes the
// rows of `content` as they stand (a hidden list stays live), and each frame afterwards a row shows only
// while its rectangle meets the view's; `Reset` switches every row back on
// and forgets them until the next `Init`.
#include <vector>

#include "engine/core/world.hpp"
#include "engine/ui/rect_transform.hpp"

class ListOcclusion : public eng::Component {
 public:
  // Scene-supplied: the view (the scroll view's viewport) and the rows' parent.
  eng::Ref<eng::ui::RectTransform> viewport;
  eng::Ref<eng::GameObject> content;

  void Init();
  void Reset();
  bool initialised() const { return initialised_; }
  void LateUpdate() override;

 private:
  std::vector<eng::Ref<eng::GameObject>> rows_;
  bool initialised_ = false;
};
