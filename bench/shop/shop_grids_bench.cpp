// The shipped menu's car collection and shop, rebuilt from the store: the
// collection's grid of 40 cars (rows of 5 cards, owned cars first) and the
// shop's three grids (daily car offers, coin and gem packs, chests), each
// rebuild made again from its shipped templates. The destroyed rows go at the
// end of the frame, outside the timing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "app/scenes/game_scenes.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/scene/description.hpp"
#include "menu/ui_control.hpp"
#include "net/netwowk_data.hpp"
#include "shop/store/bg_item.hpp"
#include "shop/store/shop.hpp"

namespace {

namespace R = RovarkGenericInfor;

constexpr int kCars = 40;
// Ids 1 to 25 are owned; 26 to 40 exist only as descriptions.
constexpr int kOwned = 25;

// Construction reports failure through error instead of throwing. A benchmark must check error
// before touching ui, which stays null on each early return.
struct MenuWorld {
  eng::World world;
  std::string error;

  MenuWorld() : world(Config()) {
    world.MakeCurrent();
    // Registration has to succeed first, because the result of FindScene is dereferenced below
    // without a check.
    if (const auto errors = RegisterGameScenes(CB_CONTENT_DIR); !errors.empty()) {
      error = errors.front();
      return;
    }
    eng::PlayerPrefs::SetInt("FinishTut", 1);
    (*eng::FindScene("Menu"))(world);
    world.CreateObject("MenuData")->AddComponent<MenuData>();  // the store binds itself when it starts
    Step();
    eng::GameObject* holder = world.CreateObject("Net");
    // Deactivated before the component is added, so that adding it cannot start it. This is also
    // why instance_ is assigned by hand below.
    holder->SetActive(false);  // not started: no connection is opened
    NetwowkData* net = holder->AddComponent<NetwowkData>();
    NetwowkData::instance_ = net;
    *NetwowkData::uid = "u-bench";
    auto wallet = std::make_shared<GameData>();
    wallet->coin = 50000;
    wallet->gem = 500;
    wallet->level = 10;
    *NetwowkData::userGameData = wallet;
    // The store dereferenced here is bound during the Step above, so that frame must run before
    // the lists are filled.
    Fill(*MenuData::_menuData, *net);
    ui = UIcontrol::_uiControl.get();
    if (!ui) {
      error = "the menu has no shell";
      return;
    }
    // Comes after Fill, so the menu opens on a full store and a set wallet.
    ui->ActiveMainMenu();
    Step();
  }
  // Static because the constructor calls it to initialise world, before the other members exist.
  static eng::WorldConfig Config() {
    eng::WorldConfig config;
    config.contentFolder = CB_CONTENT_DIR;
    return config;
  }
  // 40 car types, 25 of them owned with stars, cards and dates; the shop's
  // lists as the game server sends them (4 offers, 3 coin and 3 gem packs, 5 chests).
  static void Fill(MenuDataStore& store, NetwowkData& net) {
    // Values derive from the id, so each run sees the same data. Car 7 gets class 1 + 7 % 3 = 2,
    // star 1 + 7 % 5 = 3, upgradeNum 30, nextUpgradeCoin 1500 and durability 93. Its num of 7 is
    // short of upgradeNum; only cars 10, 15, 20, 21 and 25 reach theirs.
    for (int id = 1; id <= kCars; ++id) {
      net.listCarIDUsing.push_back(id);
      R::GenericCarDescription d;
      d.car_id = id;
      d.car_class = 1 + id % 3;
      d.name = "car " + std::to_string(id);
      store.listGenericCarsDescriptions.push_back(d);
      if (id > kOwned) continue;
      R::CarUserDetail car;
      car.car_id = id;
      car.star = 1 + id % 5;
      car.num = id;
      car.upgradeNum = 10 * car.star;
      car.nextUpgradeCoin = 500 * car.star;
      car.durability = 100 - id;
      car.skins = {1, 2};
      // A higher id gives an earlier date: 999 days after the default for car 1, 975 for car 25,
      // with no two alike.
      car.createDate = rec::DateTime{} + std::chrono::hours(24 * (1000 - id));
      store.listUserCarsDetails.push_back(car);
    }
    // The offers are for cars 1, 4, 7 and 10, all owned, at 300, 350, 400 and 450, with
    // purchaseType alternating between 2 and 3.
    for (int i = 0; i < 4; ++i) {
      R::CarShopItem offer;
      offer.purchaseId = 100 + i;
      offer.carID = 1 + 3 * i;
      offer.displayType = 3;
      offer.quantity = 5;
      offer.purchaseType = 2 + i % 2;
      offer.purchaseValue = 300 + 50 * i;
      offer.rewardType = 3;
      store.listCarsItems.push_back(offer);
    }
    // Coin ids 21 to 23 and gem ids 31 to 33 stay clear of each other and of the offers' 100 to
    // 103.
    for (int i = 0; i < 3; ++i) {
      R::CoinItem coin;
      coin.purchaseId = 21 + i;
      coin.purchaseType = 3;
      coin.purchaseValue = 20 * (i + 1);
      coin.rewardValue = 500 * (i + 1);
      store.listCoinsItems.push_back(coin);
      R::GemItem gem;
      gem.purchaseId = 31 + i;
      gem.purchaseType = 1;
      gem.rewardValue = 80 * (i + 1);
      gem.sku = "gems." + std::to_string(i);
      store.listGemsItems.push_back(gem);
    }
    for (int i = 1; i <= 5; ++i) {
      R::ChestItem chest;
      chest.id = i;
      chest.name = "Chest " + std::to_string(i);
      chest.purchaseType = i <= 2 ? 2 : 3;
      chest.purchaseValue = 100 * i;
      chest.valueCombo = 2 * i;
      store.listChestsItems.push_back(chest);
    }
  }
  void Step() { world.Step(0.02f); }
  // Call once per iteration, inside the timed loop, where pausing is valid. Without the step, rows
  // destroyed by earlier rebuilds would pile up.
  void EndFrame(benchmark::State& state) {
    state.PauseTiming();
    Step();
    state.ResumeTiming();
  }
  UIcontrol* ui = nullptr;
};

// Counts everything below the transform but not itself: two children with three leaves each give 2
// + 3 + 3 = 8.
int Descendants(eng::Transform& at) {
  int count = at.childCount();
  for (int i = 0; i < at.childCount(); ++i) count += Descendants(*at.GetChild(i));
  return count;
}

void BM_CollectionGrid40Cars(benchmark::State& state) {
  MenuWorld fixture;
  if (!fixture.error.empty()) return state.SkipWithError(fixture.error.c_str());
  fixture.ui->ButtonShowCarList(0);
  fixture.Step();
  BGItem* list = BGItem::instance.get();
  if (!list) return state.SkipWithError("the collection did not open");
  for (auto _ : state) {
    list->ButtonFilterClicked(0);
    fixture.EndFrame(state);
  }
  // Counts the ids chosen for display, not the objects made for them.
  state.counters["cards"] = static_cast<double>(list->listCarsIDsToShow.size());
}
BENCHMARK(BM_CollectionGrid40Cars)->Unit(benchmark::kMicrosecond);

void BM_ShopThreeGrids(benchmark::State& state) {
  MenuWorld fixture;
  if (!fixture.error.empty()) return state.SkipWithError(fixture.error.c_str());
  fixture.ui->ButtonShowShop(1);
  fixture.Step();
  Shop* shop = Shop::shop.get();
  if (!shop) return state.SkipWithError("the shop did not open");
  // Fixed times, 15 hours apart, keep the work equal between runs; building them here keeps their
  // cost out of the timing.
  const rec::Text now("2024-05-02 09:00:00"), next("2024-05-03 00:00:00");
  for (auto _ : state) {
    // Both binds are timed together, so the result is their sum.
    shop->BindCarsGridData(10, 3, 0, now, next);
    shop->BindGridData();
    fixture.EndFrame(state);
  }
  // Counted after the last EndFrame, when the replaced rows are gone. It includes the objects
  // nested inside each card, not just the 15 items listed.
  int objects = 0;
  for (const auto& grid : {shop->listCarsParent, shop->listCoinGemParent, shop->listChestsParent})
    if (grid) objects += Descendants(grid->transform());
  state.counters["objects"] = objects;
}
BENCHMARK(BM_ShopThreeGrids)->Unit(benchmark::kMicrosecond);

}  // namespace
