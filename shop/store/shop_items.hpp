#pragma once
// The shop's grid rows and their three kinds of item: a daily car offer, a
// chest and a coin or gem pack. Each item carries a `PurchaseID` that the
// shop reads when the item is chosen.
#include <span>
#include <string>
#include <vector>

#include "data/records/shop_records.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/layout.hpp"

// One grid row of up to five items. Kinds: 1 cars, 2 coin packs, 3 gem packs, 4 chests.
class ShopElement : public eng::Component {
 public:
  eng::Ref<eng::GameObject> listParent;
  eng::Ref<eng::ui::HorizontalLayoutGroup> layout;
  eng::Template shopCarPrefab, shopInAppPrefab, shopChestPrefab;
  bool isShopCarAndChest = false;
  int type = 0;
  int itemCount = 0;

  void Start() override;
  void InitCar(std::span<const RovarkGenericInfor::CarShopItem> list, bool isLast);
  void InitCoin(std::span<const RovarkGenericInfor::CoinItem> list, bool isLast);
  void InitGem(std::span<const RovarkGenericInfor::GemItem> list, bool isLast);
  void InitChest(std::span<const RovarkGenericInfor::ChestItem> list, bool isLast);
  // The refresh button on a car row.
  void ButtonRefresh();

 private:
  // Empties the row and, for a last row of 4 items or fewer, lays it out
  // packed (no force-expand, spacing 20).
  void Begin(int kind, std::size_t count, bool isLast);
};

class ShopCarItem : public eng::Component {
 public:
  eng::Ref<eng::ui::Image> imgCar, imgCurrency, imgEffect;
  eng::Ref<eng::ui::LayoutElement> currencyLayout;
  eng::Ref<eng::ui::Text> txtName, txtPrice, txtQuantity, txtProgress, txtToBuy;
  eng::Ref<eng::ui::Button> btnBuy, btnBuy2;
  std::vector<eng::ui::Sprite> buySprite;

  int carID = 0, purchaseType = 0, price = 0;
  int languageID = 2;
  std::string strToBuy, strNameCar, strTypeBuy, strName;

  void InitInfor(int carID, int purchaseType, int price, int quantity, int carOwn, int carUpgrade,
                 std::uint8_t isPurchase);
  static int GetTypeCar(int carID);
  void SetLocalizeText();
  void OnChangeLanguage(int id);
  void ButtonBuy();
  void OnDestroy() override;

 private:
  int subscription_ = 0;
};

class ShopChestItem : public eng::Component {
 public:
  eng::Ref<eng::ui::Image> imgChest, imgEffect, imgCurrency;
  eng::Ref<eng::ui::LayoutElement> currencyLayout;
  eng::Ref<eng::ui::Text> txtName, txtPrice, txtToBuy;

  int id = 0, valueCombo = 0, minCoinValue = 0, maxCoinValue = 0, minGemValue = 0, maxGemValue = 0;
  int purchaseType = 0, price = 0;
  int languageID = 2;
  std::string strToBuy, strTypeBuy, strName;

  void InitInfor(int price, int purchaseType, int id, int valueCombo, int minCoinValue, int maxCoinValue,
                 int minGemValue, int maxGemValue);
  void SetLocalizeText();
  void OnChangeLanguage(int id);
  void ButtonBy();
  void OnDestroy() override;

 private:
  int subscription_ = 0;
};

class ShopInAppItem : public eng::Component {
 public:
  eng::Ref<eng::ui::Text> txtPrice, txtQuantity, txtDescription;
  eng::Ref<eng::ui::Image> imgItem;
  bool type = false;  // false coin pack, true gem pack

  void Start() override;
  void OnEnable() override;
  void InitInfor(bool type, int price, int quantity);
  // The pile picture of an amount: 1-500 → 0, 501-1000 → 1, 1001-2000 → 2,
  // 2001-5000 → 3, above → 4; none for 0 or less.
  static int AmountTier(int quantity);
  void ButtonBuy();

 private:
  void AskPrice();
  bool started_ = false;
};
