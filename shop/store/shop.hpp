#pragma once
// The shop screen (screen 3): the daily car offers with their paid refresh and
// renewal countdown, the coin and gem packs sold through the store, and the
// chests, opened at once with a reveal. Every purchase goes through one
// confirm panel; a confirmed purchase is a request to the game server, and
// the shop takes no input until its reply has arrived. Binds `shop` while it lives.
#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/fields/types.hpp"
#include "data/records/account_records.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"

class Shop : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<Shop>> shop;
  static constexpr int NUMBERCOLUMN = 5;

  // Scene-supplied. The input switch (the canvas group on the shop's object).
  eng::Ref<eng::ui::CanvasGroup> controlGroup;
  // The confirm panel, its three frames with their images and two titles.
  eng::Ref<eng::GameObject> pannelConfirmPurchase, borderNormal, image1, borderRefresh, image2, borderNotification,
      image3, titleBuyItem, titleOpenChest;
  // Its content panels: a daily car, a chest, not enough coins or gems.
  eng::Ref<eng::GameObject> panelDailyCar, panelOpenChest, panelGoShop, btnGoCoinGem, objGoCoin, objGoGem;
  eng::Ref<eng::GameObject> btnBuy;
  eng::Ref<eng::ui::Text> txtBuyPrice;
  eng::Ref<eng::ui::Image> imgBuyCurrency;
  eng::Ref<eng::ui::Image> imgConfirmCar, imgConfirmCarCurrency;
  eng::Ref<eng::ui::Text> txtConfirmQuantity, txtConfirmProgress, txtConfirmName;
  eng::Ref<eng::ui::Image> imgConfirmChest, imgConfirmChestEffect, imgConfirmChestCurrency;
  eng::Ref<eng::ui::Text> txtConfirmChestPrice, txtConfirmChestCoins, txtConfirmChestGems, txtConfirmChestCards;
  eng::Ref<eng::ui::Text> txtRefreshDescription, txtRefreshPrice;
  eng::Ref<eng::ui::Image> imgRefreshCurrency;
  // Tabs and their buttons' images.
  eng::Ref<eng::GameObject> tabDailyCar, tabGemCoin, tabChest;
  eng::Ref<eng::ui::Image> btnDailyCar, btnGemCoin, btnChest;
  // Grids and row templates.
  eng::Ref<eng::GameObject> listCarsParent, listCoinGemParent, listChestsParent;
  eng::Template shopItemPrefab, shopGemCoinItemPrefab;
  eng::Ref<eng::ui::RectTransform> carScrollView;
  // The refresh button with its price, remaining refreshes and countdown.
  eng::Ref<eng::GameObject> btnRefresh;
  eng::Ref<eng::ui::Image> imgRefresh;
  eng::Ref<eng::ui::Text> txtRefreshGem, txtRefreshCount, txtNextRefresh;
  // The chest reveal.
  eng::Ref<eng::GameObject> tapBonuses, btnClaim, btnClaimDailyBox, btnClaimTrophyBox, ListBoxes;
  eng::Template itemBonuPrefab;
  eng::Ref<eng::GameObject> objItemsUpParent, objItemsDownParent;
  // Pictures.
  std::vector<eng::ui::Sprite> listCardCar, listCarEffect, listChest, listChestEffect, refreshSprites, listPurchaseType;

  // State.
  eng::Ref<eng::GameObject> buyObject;  // the pending choice, or the refresh marker
  int gemRefresh = 0, maxRefresh = 0, curRefresh = 0, remainRefresh = 0;
  rec::Text currentDate, nextDate;
  std::string strRefresh = "REFRESH";
  int languageID = 2;
  int boxID = 0;
  eng::RoutineHandle countDownTime;
  int moreTab = -1;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void GetData();
  void BindGridData();
  void BindCarsGridData(int gemRefresh, int maxRefresh, int curRefresh, const rec::Text& currentDate,
                        const rec::Text& nextDate);
  eng::Routine CountTimeRefresh(std::chrono::seconds span);
  void OnChangeLanguage(int ilanguageID);

  void BuyItemClicked(eng::GameObject* object);
  void OpenChestClicked(eng::GameObject* object);
  void RefreshDailyCarClicked();
  void ConfirmBuyItem();
  void CancelPurchaseItem();
  void StartRefresh();
  void PurchaseItem();
  void PurchaseChest();
  void ShowPanelGoToShop(int purchaseType);
  void HideAllPanels();
  void GetMoreGemOrCoin(int tab);
  void ButtonChangeTap(int tab);
  void ChangeTap(bool isTabDaily, bool isTabGemCoin, bool isTabChest);
  // Whether the shop takes input.
  void EnableControl(bool enabled);
  void ButtonPress();

  void DecodeGiftInfor(const std::string& strGift, const std::shared_ptr<GameData>& gameData, int chestId);
  void StartShowingBonus();
  void DestroyAllBonusesItems();
  // The reveal's claim: the reveal closes and the menu comes back.
  void DisableBonusMenu();
  void BuyItemCardBoxCombo(const std::string& jsonGifts, int typePurchase, int idItem);
  float GetWidthScrollCar() const;

  // Store purchases.
  void PurchaseIAPPack(eng::GameObject* object);
  // Records and sends a completed store purchase of `productId`; true when
  // its token is kept in the pending-purchase file.
  bool VerifyIAPItem(const std::string& token, std::string_view productId = {});

  // How many of a two-row reward display's `quantity` car entries go to the
  // upper row (after the coins and gems); the rest go to the lower row.
  static int GetNumberColumn(int quantity);

 private:
  void ShowRemainRefresh();
  void ShowConfirm(bool refreshFrame, bool notificationFrame, bool openChestTitle);
  // False (the go-to-shop panel shown, the choice cleared) when the wallet
  // cannot pay `price` in `purchaseType`.
  bool CanPay(int purchaseType, std::int64_t price);
  int languageSubscription_ = 0;
};

// The current language: the id of the settings' language at the stored
// position (the id that goes with the position before the list arrives).
int ShopLanguageId();
// The stored position itself (texts looked up "by index").
int ShopLanguageIndex();
