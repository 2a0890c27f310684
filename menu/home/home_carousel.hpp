#pragma once
// The home screen's chest carousel: a snapping page view whose pages are the
// chest slots. The current page's dot is lit, the top marker sits on it, and
// the unlock and open-now buttons show for the current slot and act on it.
#include <vector>

#include "engine/ui/graphic.hpp"
#include "engine/ui/page_view.hpp"

class BoxBonusItem;

class HomeCarousel : public eng::ui::PageView {
 public:
  static constexpr eng::Color kDotCurrent = eng::Color::FromBytes(255, 255, 255, 255);
  static constexpr eng::Color kDotOther = eng::Color::FromBytes(144, 144, 144, 255);

  // Scene-supplied.
  eng::Ref<eng::GameObject> objTapUnlock, objBreakButton, positionBgTop;

  // The slot the two buttons act on (the current page when it last changed).
  int actionPage() const { return actionPage_; }
  void ClickTapUnlock();
  void ClickBreak();

 protected:
  void OnPagesBuilt() override;
  void OnCurrentPageChanged(int page) override;

 private:
  void ClickRemembered();
  std::vector<eng::Ref<BoxBonusItem>> items_;
  std::vector<eng::Ref<eng::ui::Image>> dots_;
  int actionPage_ = 0;
};
