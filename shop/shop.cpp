#include "shop/shop.hpp"

#include "common/screen_widgets.hpp"
#include "data/menu/menu_data.hpp"
#include "net/messages/sc_shop.hpp"
#include "net/reactions.hpp"

void Shop::Awake() {
  shop = this;
  // The shop takes input again once a purchase is answered, whatever the answer.
  OSNet::Reactions<OSNet::SCPurchase>::Subscribe(*this,
                                                 [](Shop& self, OSNet::SCPurchase&) { self.EnableControl(true); });
  OSNet::Reactions<OSNet::SCOpenChest>::Subscribe(*this, [](Shop& self, OSNet::SCOpenChest& m) {
    if (m.status == 1) self.DecodeGiftInfor(rec::TextString(m.gifts), m.gameData, m.chestId);
    self.EnableControl(true);
  });
  // Whatever the status, once the store has the refreshed cars.
  OSNet::Reactions<OSNet::SCRefeshCarInShop>::Subscribe(
      *this, [](Shop& self, OSNet::SCRefeshCarInShop&) { self.EnableControl(true); },
      OSNet::reaction_order::kAfterStore);
}

void Shop::EnableControl(bool enabled) {
  if (eng::ui::CanvasGroup* group = controlGroup.get()) group->interactable = enabled;
}

void Shop::DecodeGiftInfor(const std::string&, const std::shared_ptr<GameData>&, int chest) {
  screen::ShowText(txtChestId, std::to_string(chest));
  screen::Show(popupOpenChest, true);
}

void Shop::BindGridData() {
  const auto& store = *MenuData::_menuData;
  screen::Fill(gridCoins, store.listCoinsItems.size());
  screen::Fill(gridGems, store.listGemsItems.size());
  screen::Fill(gridChests, store.listChestsItems.size());
}

void Shop::BindCarsGridData(int gemRefresh, int maxRefresh, int curRefresh, const rec::Text&,
                            const rec::Text& nextDate) {
  screen::Fill(gridCars, MenuData::_menuData->listCarsItems.size());
  screen::ShowText(txtRefreshGem, std::to_string(gemRefresh));
  screen::ShowText(txtRefreshCount, std::to_string(curRefresh) + "/" + std::to_string(maxRefresh));
  screen::ShowText(txtNextRefresh, rec::TextString(nextDate));
}
