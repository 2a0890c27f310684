#include "shop/bg_item.hpp"

#include "common/screen_widgets.hpp"
#include "data/menu/menu_data.hpp"
#include "net/messages/sc_garage.hpp"
#include "net/reactions.hpp"
#include "shop/garage_reply.hpp"

void BGItem::Awake() {
  instance = this;
  // A garage reply without a readable list shows the whole collection.
  OSNet::Reactions<OSNet::SCGarage>::Subscribe(*this, [](BGItem& self, OSNet::SCGarage& m) {
    if (m.status == 1 && !ReadableGarageList(m)) self.FillUserInfor();
  });
}

void BGItem::FillUserInfor() { screen::Fill(gridCars, MenuData::_menuData->listGenericCarsDetails.size()); }
