#pragma once
// The shop screen. Binds `shop` while it lives; the shop flow fills it in.
#include <memory>
#include <string>

#include "data/fields/types.hpp"
#include "data/records/account_records.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"

class Shop : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<Shop>> shop;

  // Scene-supplied: the input switch, the item grids, the daily car offer's
  // refresh texts and the popup of a bought chest.
  eng::Ref<eng::ui::CanvasGroup> controlGroup;
  eng::Ref<eng::GameObject> gridCoins, gridGems, gridChests, gridCars;
  eng::Ref<eng::ui::Text> txtRefreshGem, txtRefreshCount, txtNextRefresh;
  eng::Ref<eng::GameObject> popupOpenChest;
  eng::Ref<eng::ui::Text> txtChestId;

  // Binds `shop` and subscribes to the purchase, chest and refresh replies.
  void Awake() override;
  // Whether the shop takes input.
  void EnableControl(bool enabled);
  // The bought chest's rewards; the flow shows them and stores the wallet.
  void DecodeGiftInfor(const std::string& giftsJson, const std::shared_ptr<GameData>&, int chest);

  // Entries used by the menu store: rebuild the grids from the store.
  void BindGridData();
  void BindCarsGridData(int gemRefresh, int maxRefresh, int curRefresh, const rec::Text& currentDate,
                        const rec::Text& nextDate);

  // How many of a two-row reward display's `quantity` car entries go to the
  // upper row (after the coins and gems); the rest go to the lower row.
  static int GetNumberColumn(int quantity);

  // The coin or gem tab the shop was opened on (the shop flow scrolls to it).
  int moreTab = -1;
  void GetMoreGemOrCoin(int tab) { moreTab = tab; }
};
