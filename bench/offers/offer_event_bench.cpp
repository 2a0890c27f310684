// One home-screen event of the package-offer engine over 50 offers, each with
// every gate and player condition switched on: the first 49 fail on their last
// condition (the purchase count), the 50th passes and starts its delayed
// popup. Each event reads the stored counters and times of the offers it
// walks and writes the shown offer's. Goal: under 1 ms per event; measured:
// about 45 us on a loaded machine.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/download_asset.hpp"
#include "app/start_up_link.hpp"
#include "common/prefs_keys.hpp"
#include "common/tool_date_time.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "shop/offers/condition_data.hpp"
#include "shop/offers/control_package_hidden.hpp"

namespace {

constexpr int kOffers = 50;

// Builds the conditions of offer i. Only packageIap depends on i: with one purchase on record, a
// quantity of 1 is used up for offers 0 to 48, while offer 49 gets 1000000 and still passes. The
// other limits have to admit the player set up in OfferWorld, or an offer would drop out before
// its purchase count is read.
Condition EveryGate(int i) {
  Condition c;
  c.winContinues = {.isCheck = true, .lower = 0, .upper = 10};
  c.loseContinues = {.isCheck = true, .lower = 0, .upper = 10};
  c.loginDayWithPow = {.isCheck = true, .loginDays = {.day = 3, .powDay = 1000000}};
  c.loginDay = {.isCheck = true, .loginDay = 1};
  c.rankUser = {.isCheck = true, .rankUsers = {.rankDay = 10, .PowRank = {.lower = 0, .upper = 1000000}}};
  c.necessaryCoin = {.isCheck = true, .typeOperator = RelationalOperator::Elder, .numberPercent = 10};
  c.necessaryCard = {.isCheck = true, .typeOperator = RelationalOperator::Elder, .numberPercent = 10};
  c.playIOElderTeam = {.isCheck = true, .numberPlay = {.lower = 0, .upper = 1000}};
  c.playTeamElderIO = {.isCheck = true, .numberPlay = {.lower = 0, .upper = 1000}};
  c.MVPWin = {.isCheck = true, .rangemvp = {.lower = 0, .upper = 100}};
  c.forcusCarMax = {.isCheck = true, .indexCarMax = 1, .indexCarMin = 2, .indexCarSell = 3, .starCompare = 9};
  // Bought once already: every offer but the last is used up.
  c.packageIap = {.isCheck = true, .iaps = {.purchaseId = "9001", .quantity = i == kOffers - 1 ? 1000000 : 1}};
  // Each event counts another showing of the passing offer, so the cap sits far above the number
  // of iterations and the zero interval lets the next event show it again at once.
  c.numbersuggestInday = {.isCheck = true, .numberMaxsuggest = 1000000};
  c.intervalSuggest = {.isCheck = true, .intervalMinutes = 0};
  return c;
}

// Owns the world and the player state the conditions are checked against. Its constructor fills in
// the player, the package and the offers before it creates the engine component, which belongs to
// the world and is only pointed to here.
struct OfferWorld {
  eng::World world;
  ControlPackageHidden* engine = nullptr;

  OfferWorld() {
    RegisterStartUpLink();
    world.MakeCurrent();
    eng::Log::SetEnabled(false);
    world.CreateObject("MenuData")->AddComponent<MenuData>();
    auto* start = world.CreateObject("DownLoadAsset")->AddComponent<DownLoadAsset>();
    start->SetEnabled(false);
    // Has to exist before the loop below, which appends each offer's name to its Suggesteventhome
    // list.
    start->suggestScreen = std::make_shared<SuggestScreen>();
    world.Step(0.02f);
    auto info = std::make_shared<PlayerInfo>();
    info->loginDay = 3;
    info->curentCoin = 5000;
    info->freeFightBattle = 10;
    info->teamBattle = 4;
    info->infoCars = std::vector<InfoCar>{InfoCar{.num = 4, .upgradeNum = 10, .nextUpgradeCoin = 1000, .star = 3},
                                          InfoCar{.num = 1, .upgradeNum = 5, .nextUpgradeCoin = 400, .star = 1}};
    MenuData::_menuData->playerInfo = info;
    // Only the third list has an entry: package 602, the purchaseId that each offer's solution
    // names.
    MenuData::_menuData->DecodePackageCondition(
        rec::Text("[]"), rec::Text("[]"),
        rec::Text(
            R"([{"purchaseId":602,"layoutType":"Layout02","salePercent":"30","sku":"offer.gems","rewardValue":600}])"),
        rec::Text("[]"), rec::Text("[]"));
    // The id must match the purchaseId in EveryGate's packageIap, since that count separates the
    // last offer from the rest.
    PlayerPrefsManager::SetNumberIapPakage("9001");
    eng::PlayerPrefs::SetInt(PrefsKeys::FinishTut, 1);
    ConditionData& rules = *ConditionData::Asset();
    rules.numberAllsuggestInday.isCheck = true;
    rules.numberAllsuggestInday.numberMaxsuggest = 1000000;
    for (int i = 0; i < kOffers; ++i) {
      Suggest s;
      s.name = "offer_" + std::to_string(i);
      s.condition = EveryGate(i);
      s.solution.iapSolutions.push_back(IapSolution{.name = s.name, .purchaseId = 602});
      rules.numberAllsuggestInday.listsuggestCheck.push_back(s.name);
      start->suggestScreen->Suggesteventhome.push_back(s.name);
      ControlPackageHidden::dicSuggest->emplace(s.name, s);
    }
    engine = world.CreateObject("ControlPackageHidden")->AddComponent<ControlPackageHidden>();
    world.Step(0.02f);
  }
};

// The world is built before the loop and no frame is stepped inside it, so the time covers
// TriggerEvent alone.
void BM_HomeEventOverFiftyOffers(benchmark::State& state) {
  OfferWorld offers;
  for (auto _ : state) {
    DravonixSDK::Others::EventManager::TriggerEvent(
        DravonixSDK::Others::HiddenPackage(ControlPackageHidden::ViewScreen::Menu));
  }
  // The name is that of the last offer, index kOffers - 1, and has to follow if kOffers changes.
  state.counters["shown"] = PrefsKeys::GetNumberSuggestInDay("offer_49");
  // Undoes the switch-off made in OfferWorld's constructor.
  eng::Log::SetEnabled(true);
}
BENCHMARK(BM_HomeEventOverFiftyOffers)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
