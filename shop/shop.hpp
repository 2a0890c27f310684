#pragma once
// The shop screen. Binds `shop` while it lives; the shop flow fills it in.
#include <memory>
#include <string>
#include <vector>

#include "data/fields/types.hpp"
#include "data/records/account_records.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

class Shop : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<Shop>> shop;

  // Whether the shop takes input.
  bool controlEnabled = true;
  int enableControlCalls = 0;
  std::string gifts;
  int chestId = 0;

  void Awake() override { shop = this; }
  void EnableControl(bool enabled) {
    controlEnabled = enabled;
    ++enableControlCalls;
  }
  // The bought chest's rewards; the flow shows them and stores the wallet.
  void DecodeGiftInfor(const std::string& giftsJson, const std::shared_ptr<GameData>&, int chest) {
    gifts = giftsJson;
    chestId = chest;
  }

  // Entries used by the menu store: rebuild the grids from the store.
  void BindGridData() { ++bindGridData; }
  void BindCarsGridData(int gemRefresh, int maxRefresh, int curRefresh, const rec::Text& currentDate,
                        const rec::Text& nextDate) {
    ++bindCarsGridData;
    shownRefresh = {gemRefresh, maxRefresh, curRefresh};
    shownDates = {std::string(rec::TextView(currentDate)), std::string(rec::TextView(nextDate))};
  }
  int bindGridData = 0;
  int bindCarsGridData = 0;
  std::vector<int> shownRefresh;
  std::vector<std::string> shownDates;
};
