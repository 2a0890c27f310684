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

template <class T>
auto Sprites(std::vector<eng::ui::Sprite> T::*table) {
  return [table](T& c, std::vector<std::string> names) { c.*table = eng::ui::SpritesNamed(std::move(names)); };
}

template <class T>
auto OneSprite(eng::ui::Sprite T::*sprite) {
  return [sprite](T& c, std::string name) { c.*sprite = {std::move(name), {}}; };
}

}  // namespace

void RegisterHomeComponents() {
  eng::scene::Describe<MainMenu>("MainMenu")
      .Field("ListBoxes", &MainMenu::ListBoxes)
      .Field("listBoxesItems", &MainMenu::listBoxesItems)
      .Field("buttonNextBox", &MainMenu::buttonNextBox)
      .Field("buttonPreBox", &MainMenu::buttonPreBox)
      .Field("tapBonuses", &MainMenu::tapBonuses)
      .Field("itemBonus", &MainMenu::itemBonus)
      .Field("objItemsUpParent", &MainMenu::objItemsUpParent)
      .Field("objItemsDownParent", &MainMenu::objItemsDownParent)
      .Field("scrollRect", &MainMenu::scrollRect)
      .Setter<std::vector<std::string>>("listspBox", Sprites(&MainMenu::listspBox))
      .Setter<std::vector<std::string>>("listBoxEffect", Sprites(&MainMenu::listBoxEffect))
      .Setter<std::vector<std::string>>("listspDotBox", Sprites(&MainMenu::listspDotBox))
      .Field("ListBox3d", &MainMenu::ListBox3d)
      .Field("objTapUnlock", &MainMenu::objTapUnlock)
      .Field("objBreakButton", &MainMenu::objBreakButton)
      .Method("ButtonNextBox", &MainMenu::ButtonNextBox)
      .Method("ButtonPreBox", &MainMenu::ButtonPreBox)
      .Method("OnBoxIndexChanged", &MainMenu::OnBoxIndexChanged)
      .Method("collectDailyBoxes", &MainMenu::collectDailyBoxes)
      .Method("CollectTrophyBoxes", &MainMenu::CollectTrophyBoxes)
      .Method("DiableBonusMenu", &MainMenu::DiableBonusMenu);
  eng::scene::Describe<BoxBonusItem>("BoxBonusItem")
      .Field("slotID", &BoxBonusItem::slotID)
      .Field("animControlBox", &BoxBonusItem::animControlBox)
      .Field("txtAmount", &BoxBonusItem::txtAmount)
      .Field("txtOpenNow", &BoxBonusItem::txtOpenNow)
      .Field("txtTimer", &BoxBonusItem::txtTimer)
      .Field("imgBoxItem", &BoxBonusItem::imgBoxItem)
      .Field("imgHeader", &BoxBonusItem::imgHeader)
      .Field("imEffectBox", &BoxBonusItem::imEffectBox)
      .Setter<std::string>("spques", OneSprite(&BoxBonusItem::spques))
      .Setter<std::string>("dot", OneSprite(&BoxBonusItem::dot))
      .Setter<std::string>("sprActive", OneSprite(&BoxBonusItem::sprActive))
      .Setter<std::string>("sprInActive", OneSprite(&BoxBonusItem::sprInActive))
      .Method("ClickOpenBox", &BoxBonusItem::ClickOpenBox);
  eng::scene::Describe<HomeCarousel>("HomeCarousel")
      .Field("scrollRect", &eng::ui::PageView::scrollRect)
      .Field("pagination", &eng::ui::PageView::pagination)
      .Field("startingPage", &eng::ui::PageView::startingPage)
      .Field("transitionSpeed", &eng::ui::PageView::transitionSpeed)
      .Field("fastSwipeThreshold", &eng::ui::PageView::fastSwipeThreshold)
      .Field("distributePages", &eng::ui::PageView::distributePages)
      .Field("objTapUnlock", &HomeCarousel::objTapUnlock)
      .Field("objBreakButton", &HomeCarousel::objBreakButton)
      .Field("positionBgTop", &HomeCarousel::positionBgTop)
      .Method("ClickTapUnlock", &HomeCarousel::ClickTapUnlock)
      .Method("ClickBreak", &HomeCarousel::ClickBreak);
  eng::scene::Describe<TabBonus>("TabBonus")
      .Field("btnClaim", &TabBonus::btnClaim)
      .Field("btnClaimDailyBox", &TabBonus::btnClaimDailyBox)
      .Field("btnClaimTrophyBox", &TabBonus::btnClaimTrophyBox);
  eng::scene::Describe<BoxManager>("BoxManager")
      .Field("openBoxParticle", &BoxManager::openBoxParticle)
      .Field("checkObjInstanceBox", &BoxManager::checkObjInstanceBox)
      .Field("_mainmenu", &BoxManager::_mainmenu);
  eng::scene::Describe<OpenBoxParticleControl>("OpenBoxParticleControl");
  eng::scene::Describe<ClockManager>("ClockManager");
  eng::scene::Describe<Clock>("Clock");
}
