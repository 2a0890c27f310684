/*
 * Runs the shop screen: it builds rows of coins, gems, chests and cars from the menu store, asks
 * for confirmation, and sends the purchase, chest or refresh request. The tapped object waits in
 * buyObject until the player confirms or cancels; an object with a PurchaseID is a purchase, the
 * shop's own object means a car refresh, and null means no choice. Confirming a request locks the
 * input, and the reactions set up in Awake unlock it when the answer arrives. A successful chest
 * answer is decoded into bonus items and revealed over the hidden shop. Store packs take a
 * separate path, from PurchaseIAPPack to VerifyIAPItem.
 */
#include "shop/shop.hpp"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>

#include "common/in_app_purchase.hpp"
#include "common/localization_manager.hpp"
#include "common/manage_event_log.hpp"
#include "common/prefs_keys.hpp"
#include "common/screen_widgets.hpp"
#include "common/write_to_file.hpp"
#include "data/json_reader.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/log.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/text/date_format.hpp"
#include "engine/ui/layout.hpp"
#include "net/menu_shell.hpp"
#include "net/messages/cs_shop.hpp"
#include "net/messages/sc_shop.hpp"
#include "net/netwowk_data.hpp"
#include "net/reactions.hpp"
#include "shop/rewards/reward_items.hpp"
#include "shop/shop_items.hpp"
#include "shop/shop_menu.hpp"

namespace {

ShopMenu& ShopScreenMenu() { return ShopMenu::Get(); }

// The const_cast lets the helpers take components read through const pointers and still switch
// their objects on or off; null gives null.
eng::GameObject* ObjectOf(const eng::Component* c) {
  return c ? &const_cast<eng::Component*>(c)->gameObject() : nullptr;
}

void ShowObjectOf(const eng::Component* c, bool shown) {
  if (eng::GameObject* o = ObjectOf(c)) o->SetActive(shown);
}

// An index outside the list, or a missing image, keeps the present picture. Callers rely on this
// when they pass purchaseType - 2 for a type that has no currency picture.
void ShopSetSprite(const eng::Ref<eng::ui::Image>& image, const std::vector<eng::ui::Sprite>& list, int index) {
  eng::ui::Image* shown = image.get();
  if (shown && index >= 0 && std::size_t(index) < list.size()) shown->SetSprite(list[std::size_t(index)]);
}

// Changes the width only; the height is read back from the rect and kept.
void SetWidth(const eng::Ref<eng::ui::Image>& image, float width) {
  eng::ui::Image* shown = image.get();
  if (!shown) return;
  if (auto* rect = shown->gameObject().GetComponent<eng::ui::RectTransform>())
    rect->SetSizeDelta({width, rect->sizeDelta().y});
}

std::string CopyText(const eng::Ref<eng::ui::Text>& text) {
  const eng::ui::Text* shown = text.get();
  return shown ? shown->text() : std::string();
}

void Destroy(const eng::Ref<eng::GameObject>& container) { screen::Clear(container.get()); }

// The search resumes after the inserted text, so a replacement that contains `from` cannot be
// replaced again. `from` must not be empty: an empty string matches at every position and the loop
// would not end.
std::string ShopReplaceAll(std::string text, std::string_view from, std::string_view to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// Cuts a list into rows of `NUMBERCOLUMN` under `parent`, each an instance of `row`.
// Rows are named by their list and number ("Coins0", "Gems1"), so coin and
// gem rows sharing one grid stay apart.
template <class Item, class Init>
void AddRows(Shop& shop, const std::vector<Item>& list, const eng::Template& row, eng::GameObject* parent,
             const char* name, Init init) {
  if (!parent) return;
  // Rounds up, so a partly filled row still gets made: with three columns, 7 items give (7 + 2) /
  // 3 = 3 rows, the last holding one item. An empty list gives no rows.
  const std::size_t rows = (list.size() + Shop::NUMBERCOLUMN - 1) / Shop::NUMBERCOLUMN;
  for (std::size_t r = 0; r < rows; ++r) {
    eng::GameObject* made = shop.world().Instantiate(row, &parent->transform());
    auto* element = made ? made->GetComponent<ShopElement>() : nullptr;
    // A row that cannot be made is skipped, but r still advances, so later rows keep their own
    // items and numbers.
    if (!element) continue;
    made->SetName(name + std::to_string(r));
    const std::size_t begin = r * Shop::NUMBERCOLUMN;
    // Caps the last row at the items left; without this the span would run past the end of the
    // list.
    const std::size_t count = std::min<std::size_t>(Shop::NUMBERCOLUMN, list.size() - begin);
    // A single row is not marked last, even though no other follows it.
    const bool isLast = rows > 1 && r == rows - 1;
    // The span points into the store's list without copying it, so a row may use it only while
    // that list is unchanged.
    init(*element, std::span<const Item>(list.data() + begin, count), isLast);
  }
}

}  // namespace

void Shop::Awake() {
  shop = this;
  // The shop takes input again once a purchase is answered, whatever the
  // answer, after the wallet and the purchase's requests and event.
  OSNet::Reactions<OSNet::SCPurchase>::Subscribe(
      *this, [](Shop& self, OSNet::SCPurchase&) { self.EnableControl(true); }, OSNet::reaction_order::kAfterShell);
  OSNet::Reactions<OSNet::SCOpenChest>::Subscribe(*this, [](Shop& self, OSNet::SCOpenChest& m) {
    if (m.status == 1) {
      // A chest bought here: its reveal returns to the shop.
      ShopScreenMenu().RevealReturnsToShop();
      // The reveal needs boxID, which PurchaseChest stored when the request was sent; m.chestId is
      // used for the event log only.
      self.DecodeGiftInfor(rec::TextString(m.gifts), m.gameData, m.chestId);
    }
    // Outside the status check, so a refused chest also gives the input back.
    self.EnableControl(true);
  });
  // Whatever the status, once the store has the refreshed cars.
  OSNet::Reactions<OSNet::SCRefeshCarInShop>::Subscribe(
      *this, [](Shop& self, OSNet::SCRefeshCarInShop&) { self.EnableControl(true); },
      OSNet::reaction_order::kAfterStore);
}

// Binds whatever the store already holds, then subscribes to language changes. The subscription id
// doubles as a flag: 0 means not subscribed, so a second Start would not add a second handler.
void Shop::Start() {
  shop = this;
  GetData();
  screen::Show(pannelConfirmPurchase, false);
  if (languageSubscription_ == 0)
    languageSubscription_ = LocalizationManager::OnChangeLanguage->Add([this](int id) { OnChangeLanguage(id); });
}

// The handler captures this, so it has to be removed before the shop is gone.
void Shop::OnDestroy() {
  LocalizationManager::OnChangeLanguage->Remove(languageSubscription_);
  languageSubscription_ = 0;
}

// Without shop data the grids stay untouched. The daily cars are bound separately from the others
// because they carry the refresh price, limits and dates with them.
void Shop::GetData() {
  if (!MenuData::_menuData || !MenuData::_menuData->hasShopData) return;
  const auto& store = *MenuData::_menuData;
  BindGridData();
  BindCarsGridData(store.gemRefresh, store.maxRefresh, store.curRefresh, store.currentDate, store.nextDate);
}

// Rebuilds the coin, gem and chest rows from the store; the cars belong to BindCarsGridData. The
// loading panel is hidden first, so it goes away even when there is no store.
void Shop::BindGridData() {
  ShopScreenMenu().ShowLoadingDataPanel(false);
  if (!MenuData::_menuData) return;
  const auto& store = *MenuData::_menuData;
  // Coins and gems share this parent, so it is cleared once, before both lists are added; clearing
  // it again between them would remove the coin rows.
  Destroy(listCoinGemParent);
  AddRows(*this, store.listCoinsItems, shopGemCoinItemPrefab, listCoinGemParent.get(), "Coins",
          [](ShopElement& row, auto items, bool isLast) { row.InitCoin(items, isLast); });
  AddRows(*this, store.listGemsItems, shopGemCoinItemPrefab, listCoinGemParent.get(), "Gems",
          [](ShopElement& row, auto items, bool isLast) { row.InitGem(items, isLast); });
  Destroy(listChestsParent);
  AddRows(*this, store.listChestsItems, shopItemPrefab, listChestsParent.get(), "Chests",
          [](ShopElement& row, auto items, bool isLast) { row.InitChest(items, isLast); });
}

void Shop::ShowRemainRefresh() {
  screen::ShowText(txtRefreshCount, strRefresh + "(" + std::to_string(remainRefresh) + ")");
}

// Takes over the refresh state, updates the refresh button and its countdown, then rebuilds the
// car rows. A gemRefresh of 0 stands for a free refresh, which shows the other button picture and
// no countdown.
void Shop::BindCarsGridData(int gemRefreshValue, int maxRefreshValue, int curRefreshValue,
                            const rec::Text& currentDateText, const rec::Text& nextDateText) {
  gemRefresh = gemRefreshValue;
  maxRefresh = maxRefreshValue;
  curRefresh = curRefreshValue;
  currentDate = currentDateText;
  nextDate = nextDateText;
  screen::Show(btnRefresh, true);
  // Never below 0: a maximum of 5 with 2 used leaves 3, and with 7 used leaves 0. The 0LL widens
  // the subtraction before it can overflow an int.
  remainRefresh =
      static_cast<int>(std::clamp<long long>(0LL + maxRefresh - curRefresh, 0, std::numeric_limits<int>::max()));
  screen::ShowText(txtRefreshGem, std::to_string(gemRefresh));
  // Without a manager the label keeps its previous words, and only the count in brackets changes.
  if (const LocalizationManager* manager = LocalizationManager::instance.get()) {
    languageID = ShopLanguageId();
    strRefresh = manager->GetLocalizedValue(languageID, "title_shop_confirmrefreshcars");
  }
  ShowRemainRefresh();
  if (gemRefresh != 0) {
    ShopSetSprite(imgRefresh, refreshSprites, 1);
    ShowObjectOf(txtNextRefresh.get(), true);
    const auto now = eng::text::ParseDateTime(rec::TextView(currentDate));
    const auto next = eng::text::ParseDateTime(rec::TextView(nextDate));
    // Both dates must parse, since the countdown is their difference rather than a reading of the
    // device clock.
    if (!now || !next) {
      eng::Log::Warning("date time format error");
    } else {
      // A countdown still running is stopped first; otherwise two would write the same text and
      // each would send its own request at the end.
      if (countDownTime.running()) StopCoroutine(countDownTime);
      const auto span = std::chrono::seconds(static_cast<long long>((*next - *now).TotalSeconds()));
      countDownTime = StartCoroutine(CountTimeRefresh(span));
    }
  } else {
    ShopSetSprite(imgRefresh, refreshSprites, 0);
    ShowObjectOf(txtNextRefresh.get(), false);
  }
  Destroy(listCarsParent);
  if (MenuData::_menuData)
    AddRows(*this, MenuData::_menuData->listCarsItems, shopItemPrefab, listCarsParent.get(), "Cars",
            [](ShopElement& row, auto items, bool isLast) { row.InitCar(items, isLast); });
}

// Counts down once a second, then asks the server for the pack. The second is taken off before the
// text is written, so a span of 3725 first shows "01H02:04". "00H00:00" stays up for one second
// before the request goes out, and a span of 0 or less sends it at once.
eng::Routine Shop::CountTimeRefresh(std::chrono::seconds span) {
  long long remaining = span.count();
  while (remaining > 0) {
    --remaining;
    // The remainders keep each part to two digits, as remaining is never negative inside the loop,
    // so the text fits the buffer.
    char text[32];
    std::snprintf(text, sizeof text, "%02lldH%02lld:%02lld", remaining / 3600 % 24, remaining / 60 % 60,
                  remaining % 60);
    screen::ShowText(txtNextRefresh, text);
    co_await eng::WaitSeconds(1);
  }
  OSNet::CSPurchasePack{*NetwowkData::uid, 3, ShopScreenMenu().LanguageCode()}.Send();
}

// Only the refresh label is rewritten here. The early return skips the lookup when the language is
// the one already shown.
void Shop::OnChangeLanguage(int ilanguageID) {
  if (ilanguageID == languageID) return;
  languageID = ilanguageID;
  if (const LocalizationManager* manager = LocalizationManager::instance.get())
    strRefresh = manager->GetLocalizedValue(languageID, "title_shop_confirmrefreshcars");
  ShowRemainRefresh();
}

// Opens the confirm panel with one of three frames: refresh, notification, or the normal one when
// neither flag is set. The two titles belong to the normal frame, so openChestTitle has no effect
// with the others. The contents and buttons are not touched, which is why callers run
// HideAllPanels first.
void Shop::ShowConfirm(bool refreshFrame, bool notificationFrame, bool openChestTitle) {
  screen::Show(pannelConfirmPurchase, true);
  const bool normal = !refreshFrame && !notificationFrame;
  screen::Show(borderNormal, normal);
  screen::Show(image1, normal);
  screen::Show(borderRefresh, refreshFrame);
  screen::Show(image2, refreshFrame);
  screen::Show(borderNotification, notificationFrame);
  screen::Show(image3, notificationFrame);
  screen::Show(titleBuyItem, normal && !openChestTitle);
  screen::Show(titleOpenChest, normal && openChestTitle);
}

// Compares the price with gems for type 3 and with coins for type 2; an exact balance is enough.
// When short, it also drops the pending choice and opens the way to the coin and gem tab, so the
// caller must simply return. Any other type passes here and is stopped later, where the request
// would be sent.
bool Shop::CanPay(int purchaseType, std::int64_t price) {
  const ShopMenu& menu = ShopScreenMenu();
  const bool shortOf =
      (purchaseType == 3 && menu.UserGems() < price) || (purchaseType == 2 && menu.UserCoins() < price);
  if (!shortOf) return true;
  buyObject = nullptr;
  ShowPanelGoToShop(purchaseType);
  return false;
}

// Prepares the confirm panel for a daily car; nothing is sent until ConfirmBuyItem. An object
// without a PurchaseID is ignored and leaves the open panels as they are.
void Shop::BuyItemClicked(eng::GameObject* object) {
  auto* id = object ? object->GetComponent<PurchaseID>() : nullptr;
  if (!id) return;
  HideAllPanels();
  // Must come before CanPay, which clears the choice again when the player cannot pay.
  buyObject = object;
  ShowConfirm(false, false, false);
  if (!CanPay(id->purchaseType, id->purchaseValue)) return;
  screen::Show(panelDailyCar, true);
  screen::Show(btnBuy, true);
  screen::ShowText(txtBuyPrice, std::to_string(id->purchaseValue));
  // The currency pictures start at type 2: coins take entry 0, gems entry 1.
  ShopSetSprite(imgBuyCurrency, listPurchaseType, id->purchaseType - 2);
  const auto* car = object->GetComponent<ShopCarItem>();
  if (!car) return;
  if (eng::ui::Image* image = imgConfirmCar.get())
    if (car->carID >= 1 && std::size_t(car->carID) <= listCardCar.size())
      image->SetSprite(listCardCar[std::size_t(car->carID - 1)]);
  ShopSetSprite(imgConfirmCarCurrency, listPurchaseType, id->purchaseType - 2);
  SetWidth(imgConfirmCarCurrency, id->purchaseType == 2 ? 18.0f : 15.0f);
  // Copied from the tapped card, so the panel repeats exactly what that card shows.
  screen::ShowText(txtConfirmQuantity, CopyText(car->txtQuantity));
  screen::ShowText(txtConfirmProgress, CopyText(car->txtProgress));
  screen::ShowText(txtConfirmName, CopyText(car->txtName));
}

// The chest counterpart of BuyItemClicked, with the same order: hide, remember the choice, open
// the frame, check the price, then fill in the details.
void Shop::OpenChestClicked(eng::GameObject* object) {
  auto* id = object ? object->GetComponent<PurchaseID>() : nullptr;
  if (!id) return;
  HideAllPanels();
  buyObject = object;
  ShowConfirm(false, false, true);
  if (!CanPay(id->purchaseType, id->purchaseValue)) return;
  screen::Show(panelOpenChest, true);
  screen::Show(btnBuy, true);
  screen::ShowText(txtBuyPrice, std::to_string(id->purchaseValue));
  ShopSetSprite(imgBuyCurrency, listPurchaseType, id->purchaseType - 2);
  const auto* chest = object->GetComponent<ShopChestItem>();
  if (!chest) return;
  ShopSetSprite(imgConfirmChest, listChest, chest->id - 1);
  ShopSetSprite(imgConfirmChestEffect, listChestEffect, chest->id - 1);
  ShopSetSprite(imgConfirmChestCurrency, listPurchaseType, id->purchaseType - 2);
  SetWidth(imgConfirmChestCurrency, 15.0f);
  screen::ShowText(txtConfirmChestPrice, std::to_string(chest->price));
  // Switches the text's parent rather than the text, so whatever shares that parent disappears
  // with it. The value is written only when the line is shown.
  const auto range = [](const eng::Ref<eng::ui::Text>& text, bool shown, std::string value) {
    eng::ui::Text* t = text.get();
    if (!t) return;
    if (eng::Transform* parent = t->gameObject().transform().parent()) parent->gameObject().SetActive(shown);
    if (shown) t->SetText(std::move(value));
  };
  // A maximum of 0 hides the line; with 50 and 100 it reads "x50 - x100".
  range(txtConfirmChestCoins, chest->maxCoinValue > 0,
        "x" + std::to_string(chest->minCoinValue) + " - x" + std::to_string(chest->maxCoinValue));
  range(txtConfirmChestGems, chest->maxGemValue > 0,
        "x" + std::to_string(chest->minGemValue) + " - x" + std::to_string(chest->maxGemValue));
  range(txtConfirmChestCards, chest->valueCombo > 0, "x" + std::to_string(chest->valueCombo));
}

// Picks one of three outcomes: a notice when a paid refresh has reached its limit, the way to the
// gem tab when gems are short, or the refresh confirmation. A free refresh is not held back by the
// limit, because that check needs a price other than 0.
void Shop::RefreshDailyCarClicked() {
  HideAllPanels();
  screen::Show(pannelConfirmPurchase, true);
  if (gemRefresh != 0 && curRefresh >= maxRefresh) {
    ShowConfirm(false, true, false);
    return;
  }
  if (ShopScreenMenu().UserGems() < gemRefresh) {
    ShowConfirm(false, false, false);
    buyObject = nullptr;
    ShowPanelGoToShop(3);
    return;
  }
  ShowConfirm(true, false, false);
  const LocalizationManager* manager = LocalizationManager::instance.get();
  if (gemRefresh != 0) {
    // The English sentence is the fallback without a manager; otherwise the localized text has its
    // "#gems" mark replaced by the coloured price.
    std::string description = "It costs " + std::to_string(gemRefresh) + " Gems to refresh. Continue?";
    if (manager)
      description = ShopReplaceAll(manager->GetLocalizedValueByIndex(ShopLanguageIndex(), "title_shoprefresh_contain"),
                                   "#gems", "<color=#2AD7E3>" + std::to_string(gemRefresh) + "</color>");
    screen::ShowText(txtRefreshDescription, description);
    screen::ShowText(txtRefreshPrice, std::to_string(gemRefresh));
    ShowObjectOf(imgRefreshCurrency.get(), true);
    ShopSetSprite(imgRefreshCurrency, listPurchaseType, 1);
  } else {
    screen::ShowText(txtRefreshPrice, "Free");
    if (manager) {
      screen::ShowText(txtRefreshDescription,
                       manager->GetLocalizedValueByIndex(ShopLanguageIndex(), "title_shoprefresh_free"));
      screen::ShowText(txtRefreshPrice,
                       manager->GetLocalizedValueByIndex(ShopLanguageIndex(), "title_shoprefresh_freevalue"));
    }
    ShowObjectOf(imgRefreshCurrency.get(), false);
  }
  screen::Show(btnBuy, true);
  // For a free refresh the button repeats the word just written to txtRefreshPrice, so that text
  // has to be set first.
  screen::ShowText(txtBuyPrice, gemRefresh != 0 ? std::to_string(gemRefresh) : CopyText(txtRefreshPrice));
  // The refresh marker: the shop's own object, which carries no purchase id.
  buyObject = &gameObject();
}

// Sends what buyObject stands for, then closes the panels and locks the input until the answer.
// With no choice pending it does nothing beyond the button press.
void Shop::ConfirmBuyItem() {
  ButtonPress();
  eng::GameObject* chosen = buyObject.get();
  if (!chosen) return;
  bool sent = true;
  if (auto* id = chosen->GetComponent<PurchaseID>()) {
    // Read before the purchase calls, which send only for these two types and clear buyObject
    // either way.
    const bool payable = id->purchaseType == 2 || id->purchaseType == 3;
    // The reward type separates the two requests: 0 is a chest, anything else an ordinary item.
    if (id->rewardType != 0)
      PurchaseItem();
    else
      PurchaseChest();
    sent = payable;
  } else {
    // No PurchaseID means the choice is the marker set by RefreshDailyCarClicked.
    OSNet::CSRefreshCarInShop{*NetwowkData::uid, ShopScreenMenu().LanguageCode()}.Send();
    buyObject = nullptr;
  }
  HideAllPanels();
  // Only a request sent has an answer to wait for; nothing else would unlock the shop.
  EnableControl(!sent);
  if (!sent) eng::Log::Warning("shop: a choice of an unknown purchase type sends nothing");
}

// Sends the purchase without a token, as coins and gems are held by the game; VerifyIAPItem sends
// the same message with the store's token. The choice is cleared even when nothing is sent, so it
// cannot be confirmed twice.
void Shop::PurchaseItem() {
  eng::GameObject* chosen = buyObject.get();
  auto* id = chosen ? chosen->GetComponent<PurchaseID>() : nullptr;
  if (id && (id->purchaseType == 2 || id->purchaseType == 3)) {
    const bool iPhone = world().app().device.isIPhone;
    OSNet::CSPurchase{
        .uid = *NetwowkData::uid, .packId = id->purchaseID, .token = std::nullopt, .device = iPhone ? 1 : 0}
        .Send();
  }
  buyObject = nullptr;
}

void Shop::PurchaseChest() {
  eng::GameObject* chosen = buyObject.get();
  auto* id = chosen ? chosen->GetComponent<PurchaseID>() : nullptr;
  if (id && (id->purchaseType == 2 || id->purchaseType == 3)) {
    // Kept past the request because StartShowingBonus picks the chest model from it when the
    // answer arrives. The chest's own id is preferred; the purchase id serves only an object
    // without a ShopChestItem.
    boxID = id->purchaseID;
    if (auto* chest = chosen->GetComponent<ShopChestItem>()) boxID = chest->id;
    OSNet::CSOpenChest{*NetwowkData::uid, id->purchaseID}.Send();
  }
  buyObject = nullptr;
}

void Shop::CancelPurchaseItem() {
  ButtonPress();
  HideAllPanels();
  buyObject = nullptr;
}

// Sends the same request as the refresh branch of ConfirmBuyItem, but without looking at
// buyObject.
void Shop::StartRefresh() {
  OSNet::CSRefreshCarInShop{*NetwowkData::uid, ShopScreenMenu().LanguageCode()}.Send();
  HideAllPanels();
  buyObject = nullptr;
}

void Shop::ShowPanelGoToShop(int purchaseType) {
  screen::Show(btnGoCoinGem, true);
  screen::Show(panelGoShop, true);
  screen::Show(objGoCoin, purchaseType == 2);
  screen::Show(objGoGem, purchaseType == 3);
}

// Closes every part of the confirm dialog but leaves buyObject alone, so callers that abandon a
// choice clear it themselves. A new part of the dialog has to be added to this list, or it stays
// visible in the next one.
void Shop::HideAllPanels() {
  for (const auto* o : {&pannelConfirmPurchase, &borderNormal, &image1, &borderRefresh, &image2, &borderNotification,
                        &image3, &titleBuyItem, &titleOpenChest, &panelDailyCar, &panelOpenChest, &panelGoShop,
                        &objGoCoin, &objGoGem, &btnBuy, &btnGoCoinGem})
    screen::Show(*o, false);
}

void Shop::GetMoreGemOrCoin(int tab) {
  moreTab = tab;
  ShopScreenMenu().ShowBackground(true);
  HideAllPanels();
  ButtonChangeTap(tab);
}

// Maps 1, 2 and 3 to the car, coin and gem, and chest tabs; any other number keeps the current
// tab.
void Shop::ButtonChangeTap(int tab) {
  switch (tab) {
    case 1: ChangeTap(true, false, false); break;
    case 2: ChangeTap(false, true, false); break;
    case 3: ChangeTap(false, false, true); break;
    default: break;
  }
}

void Shop::ChangeTap(bool isTabDaily, bool isTabGemCoin, bool isTabChest) {
  screen::Show(tabDailyCar, isTabDaily);
  screen::Show(tabGemCoin, isTabGemCoin);
  screen::Show(tabChest, isTabChest);
  if (auto* b = btnDailyCar.get()) b->SetEnabled(isTabDaily);
  if (auto* b = btnGemCoin.get()) b->SetEnabled(isTabGemCoin);
  if (auto* b = btnChest.get()) b->SetEnabled(isTabChest);
}

// Both flags change together. Code that passes false needs a path that later passes true: the
// three reactions in Awake do this for requests, and PurchaseIAPPack does it itself when there is
// no store.
void Shop::EnableControl(bool enabled) {
  if (eng::ui::CanvasGroup* group = controlGroup.get()) {
    group->interactable = enabled;
    group->blocksRaycasts = enabled;
  }
}

void Shop::ButtonPress() { ShopScreenMenu().ClickButton(); }

void Shop::DestroyAllBonusesItems() {
  Destroy(objItemsUpParent);
  Destroy(objItemsDownParent);
}

// Fills the two bonus rows from the gift JSON, logs the chest and each car, starts the reveal and
// hands the new game data to the shell. Text that is not a JSON object ends the method after the
// old items are cleared, before any reveal.
void Shop::DecodeGiftInfor(const std::string& strGift, const std::shared_ptr<GameData>& gameData, int chestId) {
  if (ManageEventLog* log = ManageEventLog::Instance()) log->SendBuyChest(chestId);
  DestroyAllBonusesItems();
  auto root = jr::Parse(std::string_view(strGift));
  if (!root || !jr::IsObject(*root)) return;
  const auto add = [this](const eng::Ref<eng::GameObject>& row, int type, std::int64_t quantity, int carId) {
    eng::GameObject* parent = row.get();
    eng::GameObject* made = parent ? world().Instantiate(itemBonuPrefab, &parent->transform()) : nullptr;
    if (auto* item = made ? made->GetComponent<ItemBonus>() : nullptr) item->InitInfor(type, quantity, carId);
  };
  // The type codes are those of ItemBonus: 2 gems, 3 coins, 1 car cards. Amounts of 0 or less get
  // no item.
  if (const std::int64_t gem = jr::Long(*root, "gem"); gem > 0) add(objItemsUpParent, 2, gem, 0);
  if (const std::int64_t coin = jr::Long(*root, "coin"); coin > 0) add(objItemsUpParent, 3, coin, 0);
  std::vector<std::pair<int, int>> cars;
  for (const auto& car : jr::Elements(*root, "car")) cars.emplace_back(jr::Int(car, "carId"), jr::Int(car, "quantity"));
  // The first `upper` cars join the gems and coins in the upper row and the rest go below: if it
  // is 3 for five cars, cars 0 to 2 go up and 3 and 4 down.
  const int upper = GetNumberColumn(static_cast<int>(cars.size()));
  for (std::size_t i = 0; i < cars.size(); ++i) {
    add(int(i) < upper ? objItemsUpParent : objItemsDownParent, 1, cars[i].second, cars[i].first);
    if (ManageEventLog* log = ManageEventLog::Instance())
      log->SendReceiveCar(3, cars[i].first, cars[i].second, chestId, 0);
  }
  StartShowingBonus();
  if (MenuShell* shell = MenuShell::Current()) shell->UpdateUserData(shell->UserName(), gameData);
}

// Hides the shop's background and the menu and shows the chest model with the claim tab.
// DisableBonusMenu undoes this, so a change to one usually needs its match in the other.
void Shop::StartShowingBonus() {
  ShopScreenMenu().ShowBackground(false);
  eng::GameObject* boxes = ListBoxes.get();
  if (boxes) {
    // All models are switched off first, so the one from an earlier reveal does not remain beside
    // the new one.
    for (int i = 0; i < boxes->transform().childCount(); ++i)
      boxes->transform().GetChild(i)->gameObject().SetActive(false);
    boxes->SetActive(true);
    // The models stand in reverse order: chest type 5 is child 0 and type 1 is child 4. A type of
    // 6 gives -1, which is caught below and logged; the rewards are still shown.
    const int child = 5 - boxID;
    if (child >= 0 && child < boxes->transform().childCount())
      boxes->transform().GetChild(child)->gameObject().SetActive(true);
    else
      eng::Log::Warning("shop: no chest model for chest type " + std::to_string(boxID));
  }
  screen::Show(tapBonuses, true);
  // The tab's plain claim only (set once the tab is up).
  screen::Show(btnClaim, true);
  screen::Show(btnClaimDailyBox, false);
  screen::Show(btnClaimTrophyBox, false);
  ShopScreenMenu().DisableMenu();
}

void Shop::DisableBonusMenu() {
  ButtonPress();
  screen::Show(tapBonuses, false);
  screen::Show(ListBoxes, false);
  ShopScreenMenu().ShowBackground(true);
  ShopScreenMenu().RestoreMenu();
}

void Shop::BuyItemCardBoxCombo(const std::string& jsonGifts, int typePurchase, int idItem) {
  // The store flow has already cleared the pending choice when the bought
  // package's confirmation leads here, so a chest package is revealed whenever.
  if (typePurchase != 4) return;
  ShopScreenMenu().RevealHomeChest(jsonGifts, idItem);
}

float Shop::GetWidthScrollCar() const {
  const eng::ui::RectTransform* rect = carScrollView.get();
  return rect ? rect->rect().height : 0.0f;
}

// Starts a store purchase. buyObject stays set, since VerifyIAPItem reads it when the store
// reports back.
void Shop::PurchaseIAPPack(eng::GameObject* object) {
  buyObject = object;
  auto* id = object ? object->GetComponent<PurchaseID>() : nullptr;
  if (!id) {
    eng::Log::Warning("shop: a store pack without a purchase id");
    return;
  }
  // Saved before the store is called, so that VerifyIAPItem still has an id to fall back on if the
  // pending choice is lost, for example through a restart.
  eng::PlayerPrefs::SetInt(PrefsKeys::PurchaseID, id->purchaseID);
  eng::PlayerPrefs::Save();
  EnableControl(false);
  if (InAppPurchase* store = InAppPurchase::Instance.get()) {
    store->BuyConsumable(rec::TextString(id->sku));
  } else {
    eng::Log::Warning("shop: no store wrapper");
    EnableControl(true);
  }
}

// Sends a store purchase to the server with its token and returns whether a copy was kept on the
// device. The pack id comes from the pending choice, then from the store list by product, then
// from the saved preference, and is 1 if none of them has it.
bool Shop::VerifyIAPItem(const std::string& token, std::string_view productId) {
  eng::GameObject* chosen = buyObject.get();
  auto* id = chosen ? chosen->GetComponent<PurchaseID>() : nullptr;
  // The pending choice is the pack bought only when it sells this product (a
  // purchase the store gives again after a restart is another one).
  if (id && !productId.empty() && rec::TextView(id->sku) != productId) id = nullptr;
  std::optional<int> listed;
  if (!id && MenuData::_menuData) listed = MenuData::_menuData->PurchaseIdOfSku(productId);
  const int purchaseID = id ? id->purchaseID : listed.value_or(eng::PlayerPrefs::GetInt(PrefsKeys::PurchaseID, 1));
  // Recorded before sending, so an unconfirmed purchase stays on the device.
  const bool kept = KeepPendingPurchase(IAPTransaction(token, purchaseID));
  const bool iPhone = world().app().device.isIPhone;
  // Sent whether or not the copy was kept; the caller learns of a failed save from the result.
  OSNet::CSPurchase{.uid = *NetwowkData::uid, .packId = purchaseID, .token = token, .device = iPhone ? 1 : 0}.Send();
  buyObject = nullptr;
  return kept;
}
