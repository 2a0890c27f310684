/*
 * Fills one slot of the offer popup from an item record: plus marks, star row, pictures and
 * amount. The same slot can be filled again for a later package, so shared state is put back first
 * and the item type then picks the pictures. Unset scene references are skipped, and an index
 * outside a picture table leaves the old picture in place.
 */
#include "shop/offers/item_condition.hpp"

#include <string>
#include <vector>

#include "common/menu_sprites.hpp"
#include "shop/offers/control_package_hidden.hpp"
#include "shop/store/shop.hpp"

namespace {

void Show(const eng::Ref<eng::ui::Image>& image, bool shown) {
  if (eng::ui::Image* i = image.get()) i->gameObject().SetActive(shown);
}

void Picture(const eng::Ref<eng::ui::Image>& image, const eng::ui::Sprite& sprite) {
  if (eng::ui::Image* i = image.get()) i->SetSprite(sprite);
}

// The picture at `index`; nothing (the picture kept) outside the table.
const eng::ui::Sprite* At(const std::vector<eng::ui::Sprite>& table, int index) {
  return index >= 0 && index < static_cast<int>(table.size()) ? &table[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace

void ItemCondition::SetInfoItem(const ItemSolution& item, int index) {
  indexItem = index;
  Show(plusLeft, index == 2);
  Show(plusRight, index == 2);
  Show(ImgiconItem, true);
  // Cleared for every type, since only a card sets stars below and the slot may still carry those
  // of an earlier card.
  if (StarCustom* stars = starItem.get()) stars->SetStar(0);
  switch (item.iconType) {
    case TypePurchase::Coin:
    case TypePurchase::Gem:
    case TypePurchase::Combo:
      Picture(ImgBgItem, spriteBgItem);
      Picture(ImgiconItem, item.iconType == TypePurchase::Coin  ? spriteIconCoin
                           : item.iconType == TypePurchase::Gem ? spriteIconGem
                                                                : spriteIconRandomCard);
      break;
    case TypePurchase::Card: {
      if (StarCustom* stars = starItem.get()) stars->SetStar(item.starCard);
      // Record ids count from 1 and the table from 0: id 5 reads entry 4, while 0 or less reads
      // entry 0.
      idItem = item.idItem > 0 ? item.idItem - 1 : 0;
      const MenuSprites* sprites = MenuSprites::Current();
      if (const eng::ui::Sprite* car = sprites ? At(sprites->Tables().listCarsSprites, idItem) : nullptr)
        Picture(ImgBgItem, *car);
      // The car picture goes on the background image, so the icon is switched off; the call before
      // the switch turns it on again for the next item.
      Show(ImgiconItem, false);
      break;
    }
    case TypePurchase::Box: {
      Picture(ImgBgItem, spriteBgItem);
      idItem = item.idItem > 0 ? item.idItem - 1 : 0;
      const Shop* shop = ControlPackageHidden::OfferShop();
      if (const eng::ui::Sprite* chest = shop ? At(shop->listChest, idItem) : nullptr) Picture(ImgiconItem, *chest);
      break;
    }
  }
  if (eng::ui::Text* number = txtNumberItem.get()) number->SetText("X" + std::to_string(item.valueItem));
}
