/*
 * Fills shop rows with item objects made from templates and turns their button presses into calls
 * on the bound Shop. Each row fill goes through Begin, which empties the row, then makes one
 * object per record, shows the record on it and copies the purchase fields into a PurchaseID on
 * the same object. A press hands the shop just that object, so whatever the purchase needs has to
 * be on it. Car and chest items also keep their own language id and subscribe to language changes,
 * while packs ask the store for their price by sku.
 */
#include "shop/store/shop_items.hpp"

#include <algorithm>
#include <array>
#include <cctype>

#include "common/in_app_purchase.hpp"
#include "common/localization_manager.hpp"
#include "common/menu_sprites.hpp"
#include "common/screen_widgets.hpp"
#include "data/menu/menu_data.hpp"
#include "shop/store/shop.hpp"
#include "shop/store/shop_menu.hpp"

namespace R = RovarkGenericInfor;

namespace {

// An index outside the list leaves the present picture alone, so callers may pass a computed index
// unchecked: car 0 gives -1, and so does AmountTier for 0 or less.
void ItemSetSprite(const eng::Ref<eng::ui::Image>& image, const std::vector<eng::ui::Sprite>& list, int index) {
  eng::ui::Image* shown = image.get();
  if (shown && index >= 0 && std::size_t(index) < list.size()) shown->SetSprite(list[std::size_t(index)]);
}

// The currency icon of a price: entry type - 2 of the shop's table, 14 wide
// for gems and 18 for coins.
void SetCurrency(const eng::Ref<eng::ui::Image>& icon, const eng::Ref<eng::ui::LayoutElement>& layout,
                 int purchaseType) {
  const Shop* shop = Shop::shop.get();
  // Type 2 takes entry 0 and type 3 entry 1; a type of 1 or less leaves both icon and width as
  // they were.
  if (purchaseType <= 1 || !shop) return;
  ItemSetSprite(icon, shop->listPurchaseType, purchaseType - 2);
  if (eng::ui::LayoutElement* element = layout.get()) element->preferredW = purchaseType == 3 ? 14.0f : 18.0f;
}

std::string ItemUpper(std::string text) {
  // The parameter is unsigned char because std::toupper is undefined for the negative values a
  // plain char can hold. Bytes are converted one by one, so the length stays the same.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  return text;
}

std::string ItemReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // The search goes on behind the inserted text, so a replacement that itself contains `from` is
  // not replaced again. `from` must not be empty, which holds for the literal markers passed here.
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// Without a manager the result is empty, so text built from it comes out blank instead of failing.
std::string Localized(int languageID, std::string_view key) {
  const LocalizationManager* manager = LocalizationManager::instance.get();
  return manager ? manager->GetLocalizedValue(languageID, key) : std::string();
}

// Also hands back the localized currency name through `strTypeBuy`. Type 3 is named as gems and
// every other type as coins; a price of 50 replaces "#number" with "<color=#4AE2E6>50</color>".
std::string ToBuyText(int languageID, int price, int purchaseType, std::string& strTypeBuy) {
  strTypeBuy = Localized(languageID, purchaseType == 3 ? "shop_title_gems" : "shop_title_coins");
  std::string text = Localized(languageID, "title_shop_tobuy");
  text = ItemReplaceAll(std::move(text), "#number", "<color=#4AE2E6>" + std::to_string(price) + "</color>");
  return ItemReplaceAll(std::move(text), "#type", "<color=#4AE2E6>" + strTypeBuy + "</color>");
}

// Adds the component when the template has none, so the row fills, which pass an object they have
// already checked, write to the result directly.
PurchaseID* IdOf(eng::GameObject* item) {
  if (!item) return nullptr;
  auto* id = item->GetComponent<PurchaseID>();
  return id ? id : item->AddComponent<PurchaseID>();
}

// Get() falls back to a shell that does nothing, so a press needs no null check here.
void Press() { ShopMenu::Get().ClickButton(); }

struct ChestColour {
  const char* name;
  std::array<int, 4> outline;
};
// Indexed by chest id - 1, so the order must follow the ids 1 to 5. `name` is a rich-text colour;
// the outline channels run from 0 to 255 and are divided by 255 on use, so alpha 170 becomes about
// 0.67.
constexpr std::array<ChestColour, 5> kChestColours{{
    {"#97EFF2", {49, 69, 100, 170}},
    {"#21E34A", {27, 64, 42, 170}},
    {"#52C7F7", {23, 62, 95, 170}},
    {"#FFDF8C", {82, 77, 41, 170}},
    {"#AD59FF", {65, 59, 102, 170}},
}};

}  // namespace

// --- rows ---

void ShopElement::Start() {
  if (!isShopCarAndChest) return;
  const Shop* shop = Shop::shop.get();
  auto* rect = GetComponent<eng::ui::RectTransform>();
  // The value from GetWidthScrollCar becomes the row's height; its width is kept.
  if (shop && rect) rect->SetSizeDelta({rect->sizeDelta().x, shop->GetWidthScrollCar()});
}

void ShopElement::Begin(int kind, std::size_t count, bool isLast) {
  screen::Clear(listParent.get());
  // With force-expand on, a few items would be spread over the full width. A last row of five and
  // any earlier row keep their layout settings.
  if (eng::ui::HorizontalLayoutGroup* row = layout.get(); row && isLast && count <= 4) {
    row->childForceExpandWidth = false;
    row->spacing = 20;
  }
  type = kind;
  itemCount += static_cast<int>(count);
}

void ShopElement::InitCar(std::span<const R::CarShopItem> list, bool isLast) {
  Begin(1, list.size(), isLast);
  eng::GameObject* parent = listParent.get();
  if (!parent) return;
  for (const auto& car : list) {
    eng::GameObject* made = world().Instantiate(shopCarPrefab, &parent->transform());
    auto* item = made ? made->GetComponent<ShopCarItem>() : nullptr;
    if (!item) continue;
    item->InitInfor(car.carID, car.purchaseType, car.purchaseValue, car.quantity, car.carOwned, car.upgradeNum,
                    car.isPurchased);
    // Price and currency come from the same record as the ones just shown, so the purchase matches
    // what the player sees.
    PurchaseID* id = IdOf(made);
    id->purchaseID = car.purchaseId;
    id->purchaseType = car.purchaseType;
    id->purchaseValue = car.purchaseValue;
    id->rewardType = car.rewardType;
    id->rewardValue = car.rewardValue;
  }
}

namespace {

// One template serves coins and gems because both records share the field names read here; `gems`
// just selects the item's pictures and description.
template <class Pack>
void AddPacks(ShopElement& row, std::span<const Pack> list, bool gems) {
  eng::GameObject* parent = row.listParent.get();
  if (!parent) return;
  for (const auto& pack : list) {
    eng::GameObject* made = row.world().Instantiate(row.shopInAppPrefab, &parent->transform());
    auto* item = made ? made->GetComponent<ShopInAppItem>() : nullptr;
    if (!item) continue;
    PurchaseID* id = IdOf(made);
    id->purchaseID = pack.purchaseId;
    id->purchaseType = pack.purchaseType;
    id->purchaseValue = pack.purchaseValue;
    id->rewardType = pack.rewardType;
    id->rewardValue = pack.rewardValue;
    // AskPrice later reads the sku from this component to ask for the pack's price.
    id->sku = pack.sku;
    item->InitInfor(gems, pack.purchaseValue, pack.rewardValue);
  }
}

}  // namespace

void ShopElement::InitCoin(std::span<const R::CoinItem> list, bool isLast) {
  Begin(2, list.size(), isLast);
  AddPacks(*this, list, false);
}

void ShopElement::InitGem(std::span<const R::GemItem> list, bool isLast) {
  Begin(3, list.size(), isLast);
  AddPacks(*this, list, true);
}

void ShopElement::InitChest(std::span<const R::ChestItem> list, bool isLast) {
  Begin(4, list.size(), isLast);
  eng::GameObject* parent = listParent.get();
  if (!parent) return;
  for (const auto& chest : list) {
    eng::GameObject* made = world().Instantiate(shopChestPrefab, &parent->transform());
    auto* item = made ? made->GetComponent<ShopChestItem>() : nullptr;
    if (!item) continue;
    item->InitInfor(chest.purchaseValue, chest.purchaseType, chest.id, chest.valueCombo, chest.minCoinValue,
                    chest.maxCoinValue, chest.minGemValue, chest.maxGemValue);
    // A chest is bought by its own id; unlike cars and packs, no reward fields are copied.
    PurchaseID* id = IdOf(made);
    id->purchaseID = chest.id;
    id->purchaseType = chest.purchaseType;
    id->purchaseValue = chest.purchaseValue;
  }
}

void ShopElement::ButtonRefresh() {
  Press();
  if (Shop* shop = Shop::shop.get()) shop->RefreshDailyCarClicked();
}

// --- daily car offer ---

int ShopCarItem::GetTypeCar(int carID) {
  // Entry 0 belongs to car 3, so car 10 reads entry 7 and gets 3. The result indexes
  // listCarEffect; ids outside 3 to 20 get 0. The id bounds and the array's size have to change
  // together.
  static constexpr std::array<int, 18> kTiers{2, 1, 0, 2, 1, 0, 2, 3, 0, 1, 0, 1, 0, 3, 2, 1, 0, 1};
  return carID >= 3 && carID <= 20 ? kTiers[std::size_t(carID - 3)] : 0;
}

void ShopCarItem::InitInfor(int carIDValue, int purchaseTypeValue, int priceValue, int quantity, int carOwn,
                            int carUpgrade, std::uint8_t isPurchase) {
  carID = carIDValue;
  purchaseType = purchaseTypeValue;
  price = priceValue;
  if (const Shop* shop = Shop::shop.get()) {
    ItemSetSprite(imgCar, shop->listCardCar, carID - 1);
    ItemSetSprite(imgEffect, shop->listCarEffect, GetTypeCar(carID));
  }
  SetCurrency(imgCurrency, currencyLayout, purchaseType);
  screen::ShowText(txtPrice, std::to_string(price));
  screen::ShowText(txtQuantity, std::to_string(quantity));
  // An upgrade need of 0 shows no progress, where it would otherwise read like "3/0".
  screen::ShowText(txtProgress, carUpgrade > 0 ? std::to_string(carOwn) + "/" + std::to_string(carUpgrade) : "");
  // Exactly 1 counts as bought and disables both buttons; any other value leaves the offer open.
  const bool bought = isPurchase == 1;
  for (auto* button : {btnBuy.get(), btnBuy2.get()})
    if (button) button->SetInteractable(!bought);
  // Sprite 0 is for an open offer and 1 for a bought one, so the picture changes only when both
  // are supplied.
  if (eng::ui::Button* buy = btnBuy.get())
    if (auto* image = buy->gameObject().GetComponent<eng::ui::Image>(); image && buySprite.size() > 1)
      image->SetSprite(buySprite[bought ? 1 : 0]);
  // Cleared first so that an item filled again with a car missing from the descriptions does not
  // keep the former car's name.
  strName.clear();
  if (MenuData::_menuData)
    for (const auto& description : MenuData::_menuData->listGenericCarsDescriptions)
      if (description.car_id == carID) {
        strName = ItemUpper(rec::TextString(description.name));
        break;
      }
  if (LocalizationManager::instance.get()) {
    // The language, price, currency type and car name must all be set before SetLocalizeText,
    // which builds both strings from these fields.
    languageID = ShopLanguageId();
    SetLocalizeText();
  }
  screen::ShowText(txtToBuy, strToBuy);
  screen::ShowText(txtName, strNameCar);
  // A subscription of 0 means none yet, so filling the item again does not add a second callback.
  if (subscription_ == 0)
    subscription_ = LocalizationManager::OnChangeLanguage->Add([this](int id) { OnChangeLanguage(id); });
}

// Works from stored fields alone, so a language change can rebuild the texts without the shop
// record.
void ShopCarItem::SetLocalizeText() {
  strToBuy = ToBuyText(languageID, price, purchaseType, strTypeBuy);
  strNameCar = ItemReplaceAll(Localized(languageID, "title_shop_partcar"), "#namecar", strName);
}

void ShopCarItem::OnChangeLanguage(int id) {
  if (id == languageID) return;
  languageID = id;
  SetLocalizeText();
  screen::ShowText(txtToBuy, strToBuy);
  screen::ShowText(txtName, strNameCar);
}

void ShopCarItem::ButtonBuy() {
  Press();
  if (Shop* shop = Shop::shop.get()) shop->BuyItemClicked(&gameObject());
}

void ShopCarItem::OnDestroy() {
  // The callback captures a raw `this`, so it must be removed before the item is gone or a later
  // language change would call into a destroyed object.
  LocalizationManager::OnChangeLanguage->Remove(subscription_);
  subscription_ = 0;
}

// --- chest ---

void ShopChestItem::InitInfor(int priceValue, int purchaseTypeValue, int idValue, int valueComboValue, int minCoin,
                              int maxCoin, int minGem, int maxGem) {
  price = priceValue;
  purchaseType = purchaseTypeValue;
  id = idValue;
  valueCombo = valueComboValue;
  minCoinValue = minCoin;
  maxCoinValue = maxCoin;
  minGemValue = minGem;
  maxGemValue = maxGem;
  screen::ShowText(txtPrice, std::to_string(price));
  SetCurrency(imgCurrency, currencyLayout, purchaseType);
  // Guards the pictures and the outline table, both read at id - 1; an unknown chest still shows
  // its price and currency.
  const bool known = id >= 1 && id <= 5;
  if (const Shop* shop = Shop::shop.get(); shop && known) {
    ItemSetSprite(imgChest, shop->listChest, id - 1);
    ItemSetSprite(imgEffect, shop->listChestEffect, id - 1);
  }
  if (LocalizationManager::instance.get()) {
    languageID = ShopLanguageId();
    SetLocalizeText();
  }
  screen::ShowText(txtToBuy, strToBuy);
  screen::ShowText(txtName, strName);
  if (eng::ui::Text* name = txtName.get(); name && known) {
    const auto& o = kChestColours[std::size_t(id - 1)].outline;
    name->SetOutlineColor({o[0] / 255.0f, o[1] / 255.0f, o[2] / 255.0f, o[3] / 255.0f});
  }
  if (subscription_ == 0)
    subscription_ = LocalizationManager::OnChangeLanguage->Add([this](int language) { OnChangeLanguage(language); });
}

void ShopChestItem::SetLocalizeText() {
  strToBuy = ToBuyText(languageID, price, purchaseType, strTypeBuy);
  // Chest 3 looks up "Chest3" and wraps it in colour #52C7F7. For an id outside 1 to 5 the name is
  // left unchanged.
  if (id >= 1 && id <= 5)
    strName = std::string("<color=") + kChestColours[std::size_t(id - 1)].name + ">" +
              Localized(languageID, "Chest" + std::to_string(id)) + "</color>";
}

void ShopChestItem::OnChangeLanguage(int language) {
  if (language == languageID) return;
  languageID = language;
  SetLocalizeText();
  screen::ShowText(txtToBuy, strToBuy);
  screen::ShowText(txtName, strName);
}

void ShopChestItem::ButtonBy() {
  Press();
  if (Shop* shop = Shop::shop.get()) shop->OpenChestClicked(&gameObject());
}

void ShopChestItem::OnDestroy() {
  LocalizationManager::OnChangeLanguage->Remove(subscription_);
  subscription_ = 0;
}

// --- store pack ---

int ShopInAppItem::AmountTier(int quantity) {
  if (quantity <= 0) return -1;
  if (quantity <= 500) return 0;
  if (quantity <= 1000) return 1;
  if (quantity <= 2000) return 2;
  if (quantity <= 5000) return 3;
  return 4;
}

void ShopInAppItem::Start() {
  started_ = true;
  // Reads the kind that InitInfor stored, so the item has to be filled before Start for a gem pack
  // to get its own description.
  const char* key = type ? "title_gem_shop_iap_des" : "title_shop_iap_des";
  if (LocalizationManager::instance.get()) screen::ShowText(txtDescription, Localized(ShopLanguageId(), key));
  AskPrice();
}

void ShopInAppItem::OnEnable() {
  // An enable before Start asks nothing, so the first request comes from Start; each later enable
  // asks again.
  if (started_) AskPrice();
}

void ShopInAppItem::AskPrice() {
  InAppPurchase* store = InAppPurchase::Instance.get();
  const auto* id = GetComponent<PurchaseID>();
  if (store && id) store->UpdateText(nullptr, nullptr, txtPrice.get(), nullptr, rec::TextString(id->sku), 1);
}

// The middle argument, the record's price, is not shown: AskPrice hands the price label to the
// store instead.
void ShopInAppItem::InitInfor(bool typeValue, int, int quantity) {
  type = typeValue;
  screen::ShowText(txtQuantity, std::to_string(quantity));
  const MenuSprites* sprites = MenuSprites::Current();
  if (!sprites) return;
  const auto& list = type ? sprites->Tables().listGems : sprites->Tables().listCoins;
  // The tiers run from 0 to 4, so the pictures are used only when there are exactly five. A
  // quantity of 1000 takes entry 1, and 1001 entry 2.
  if (list.size() == 5) ItemSetSprite(imgItem, list, AmountTier(quantity));
}

void ShopInAppItem::ButtonBuy() {
  Press();
  if (Shop* shop = Shop::shop.get()) shop->PurchaseIAPPack(&gameObject());
}
