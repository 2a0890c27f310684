/*
 * Describes the home screen's component types to the scene layer, one table per type, so that
 * scene data can fill their members and name their methods. Plain members are listed directly as
 * fields. Sprites arrive as names instead, so they go through setters built by the two helpers
 * below. Members that the code fills at run time, such as the decoded slot list, are left out of
 * the tables.
 */
#include "menu/home/home_components.hpp"

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/describe.hpp"
#include "menu/box_bonus_item.hpp"
#include "menu/home/box_manager.hpp"
#include "menu/home/clock.hpp"
#include "menu/home/clock_manager.hpp"
#include "menu/home/home_carousel.hpp"
#include "menu/home/tab_bonus.hpp"
#include "menu/main_menu.hpp"

namespace {

// Builds a setter for a sprite table. The lambda copies the member pointer, so it stays valid
// after this function returns, and T is deduced from that pointer, which ties the setter to its
// own class.
template <class T>
auto Sprites(std::vector<eng::ui::Sprite> T::*table) {
  return [table](T& c, std::vector<std::string> names) { c.*table = eng::ui::SpritesNamed(std::move(names)); };
}

// The single-sprite form: it stores the name and leaves the sprite's second part at its default.
template <class T>
auto OneSprite(eng::ui::Sprite T::*sprite) {
  return [sprite](T& c, std::string name) { c.*sprite = {std::move(name), {}}; };
}

}  // namespace

void RegisterHomeComponents() {
  // The order of names in the three sprite tables matters: chest type t reads entry t - 1, so type
  // 3 takes the third name.
  eng::scene::Describe<MainMenu>("MainMenu")
      .Field<&MainMenu::ListBoxes>()
      .Field<&MainMenu::listBoxesItems>()
      .Field<&MainMenu::buttonNextBox>()
      .Field<&MainMenu::buttonPreBox>()
      .Field<&MainMenu::tapBonuses>()
      .Field<&MainMenu::itemBonus>()
      .Field<&MainMenu::objItemsUpParent>()
      .Field<&MainMenu::objItemsDownParent>()
      .Field<&MainMenu::scrollRect>()
      .Setter<std::vector<std::string>>("listspBox", Sprites(&MainMenu::listspBox))
      .Setter<std::vector<std::string>>("listBoxEffect", Sprites(&MainMenu::listBoxEffect))
      .Setter<std::vector<std::string>>("listspDotBox", Sprites(&MainMenu::listspDotBox))
      .Field<&MainMenu::ListBox3d>()
      .Field<&MainMenu::objTapUnlock>()
      .Field<&MainMenu::objBreakButton>()
      .Method<&MainMenu::ButtonNextBox>()
      .Method<&MainMenu::ButtonPreBox>()
      .Method<&MainMenu::OnBoxIndexChanged>()
      .Method<&MainMenu::collectDailyBoxes>()
      .Method<&MainMenu::CollectTrophyBoxes>()
      .Method<&MainMenu::DiableBonusMenu>();
  // slotID is what MainMenu matches against the server's slotId, so an item whose id is in no list
  // entry stays cleared.
  eng::scene::Describe<BoxBonusItem>("BoxBonusItem")
      .Field<&BoxBonusItem::slotID>()
      .Field<&BoxBonusItem::animControlBox>()
      .Field<&BoxBonusItem::txtAmount>()
      .Field<&BoxBonusItem::txtOpenNow>()
      .Field<&BoxBonusItem::txtTimer>()
      .Field<&BoxBonusItem::imgBoxItem>()
      .Field<&BoxBonusItem::imgHeader>()
      .Field<&BoxBonusItem::imEffectBox>()
      .Setter<std::string>("spques", OneSprite(&BoxBonusItem::spques))
      .Setter<std::string>("dot", OneSprite(&BoxBonusItem::dot))
      .Setter<std::string>("sprActive", OneSprite(&BoxBonusItem::sprActive))
      .Setter<std::string>("sprInActive", OneSprite(&BoxBonusItem::sprInActive))
      .Method<&BoxBonusItem::ClickOpenBox>();
  // The base page view's members are listed here too, next to the carousel's own. The two button
  // references are separate from the ones of the same name in MainMenu, so each component needs
  // its own set.
  eng::scene::Describe<HomeCarousel>("HomeCarousel")
      .Field<&eng::ui::PageView::scrollRect>()
      .Field<&eng::ui::PageView::pagination>()
      .Field<&eng::ui::PageView::startingPage>()
      .Field<&eng::ui::PageView::transitionSpeed>()
      .Field<&eng::ui::PageView::fastSwipeThreshold>()
      .Field<&eng::ui::PageView::distributePages>()
      .Field<&HomeCarousel::objTapUnlock>()
      .Field<&HomeCarousel::objBreakButton>()
      .Field<&HomeCarousel::positionBgTop>()
      .Method<&HomeCarousel::ClickTapUnlock>()
      .Method<&HomeCarousel::ClickBreak>();
  eng::scene::Describe<TabBonus>("TabBonus")
      .Field<&TabBonus::btnClaim>()
      .Field<&TabBonus::btnClaimDailyBox>()
      .Field<&TabBonus::btnClaimTrophyBox>();
  eng::scene::Describe<BoxManager>("BoxManager")
      .Field<&BoxManager::openBoxParticle>()
      .Field<&BoxManager::checkObjInstanceBox>()
      .Field<&BoxManager::_mainmenu>();
  eng::scene::Describe<OpenBoxParticleControl>("OpenBoxParticleControl");
  // Neither clock type takes fields: they look up their parts by child name, "Timer" and
  // "HourLine", so renaming those children stops the hands.
  eng::scene::Describe<ClockManager>("ClockManager");
  eng::scene::Describe<Clock>("Clock");
}
