/*
 * Keeps per-page lists of slot items and dots, and redraws the dots, buttons and marker from them
 * whenever the current page changes. OnPagesBuilt has to fill the lists first, since a page number
 * is used directly as an index into both. The page change also remembers its page, and a later
 * button click goes to that slot.
 */
#include "menu/home/home_carousel.hpp"

#include "common/screen_widgets.hpp"
#include "engine/ui/button.hpp"
#include "menu/box_bonus_item.hpp"

namespace {
constexpr int kDotsWithJumps = 4;  // the first page dots jump to their page
}

void HomeCarousel::OnPagesBuilt() {
  items_.clear();
  dots_.clear();
  // A page without a slot item is kept as a null entry, so item i always belongs to page i.
  for (eng::Transform* page : pages()) items_.emplace_back(page->gameObject().GetComponent<BoxBonusItem>());
  if (eng::GameObject* row = pagination.get()) {
    int i = 0;
    for (eng::Transform* dot : row->transform().children()) {
      dots_.emplace_back(dot->gameObject().GetComponent<eng::ui::Image>());
      // The listener copies i, so each dot keeps its own page; dots from the fifth on light up but
      // do not jump.
      if (i < kDotsWithJumps)
        if (auto* button = dot->gameObject().GetComponent<eng::ui::Button>())
          button->onClick.AddListener([this, i] { GoToPage(i); });
      ++i;
    }
  }
}

void HomeCarousel::OnCurrentPageChanged(int page) {
  if (pagination.get()) {
    for (std::size_t i = 0; i < dots_.size(); ++i)
      if (eng::ui::Image* dot = dots_[i].get()) dot->color = static_cast<int>(i) == page ? kDotCurrent : kDotOther;
  }
  // A page outside the items gives no slot, which hides both buttons.
  const BoxBonusItem* slot = page >= 0 && static_cast<std::size_t>(page) < items_.size()
                                 ? items_[static_cast<std::size_t>(page)].get()
                                 : nullptr;
  screen::Show(objTapUnlock, slot && slot->showTap());
  screen::Show(objBreakButton, slot && slot->showBreak());
  actionPage_ = page;
  eng::GameObject* marker = positionBgTop.get();
  if (marker && page >= 0 && static_cast<std::size_t>(page) < dots_.size())
    if (const eng::ui::Image* dot = dots_[static_cast<std::size_t>(page)].get())
      marker->transform().SetPosition(dot->transform().position());
}

void HomeCarousel::ClickTapUnlock() { ClickRemembered(); }
void HomeCarousel::ClickBreak() { ClickRemembered(); }

void HomeCarousel::ClickRemembered() {
  // The remembered page may lie outside the items, since it is stored unchecked; such a click does
  // nothing.
  if (actionPage_ < 0 || static_cast<std::size_t>(actionPage_) >= items_.size()) return;
  if (BoxBonusItem* slot = items_[static_cast<std::size_t>(actionPage_)].get()) slot->ClickOpenBox();
}
