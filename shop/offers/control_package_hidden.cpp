/*
 * Picks a package offer when a screen reports itself through a HiddenPackage event, and shows it
 * after a delay. OnEvent applies the limits common to all offers, then SuggestForScreen walks the
 * screen's offer names and takes the first that passes its own limits and CheckSusgget. The rules
 * come from ConditionData, the player's figures and the packages from MenuData, and the counters
 * and display times are kept through PrefsKeys. Start creates the popup that showPopupSuggest
 * later fills.
 */
#include "shop/offers/control_package_hidden.hpp"

#include <cmath>
#include <limits>

#include "common/prefs_keys.hpp"
#include "common/tool_date_time.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/text/date_format.hpp"
#include "net/start_up_screen.hpp"
#include "shop/offers/condition_data.hpp"
#include "shop/offers/popup_package_iap.hpp"
#include "shop/store/shop.hpp"

using DravonixSDK::Others::EventManager;
using DravonixSDK::Others::HiddenPackage;

namespace {

// Stands for an offer with no usable display time, so that any minimum interval counts as over.
constexpr long long kLongPast = std::numeric_limits<long long>::max();

// Drops the fraction: 119 seconds are 1 minute. If the clock was set back the result can be
// negative, which fails a positive interval.
long long WholeMinutes(const eng::text::DateTime& from, const eng::text::DateTime& to) {
  return (to.Ticks() - from.Ticks()) / eng::text::TimeSpan::kTicksPerMinute;
}

bool InRange(int value, int lower, int upper) { return lower <= value && value <= upper; }

// Both operators accept equality, so 80 against 80 passes either way.
bool Compare(float value, RelationalOperator op, int percent) {
  switch (op) {
    case RelationalOperator::Elder: return value >= static_cast<float>(percent);
    case RelationalOperator::Less: return value <= static_cast<float>(percent);
  }
  return false;
}

// Battles of one kind per 100 of the other, rounded half away from zero; 0 without the other kind.
int Ratio(int count, int per) {
  if (per == 0) return 0;
  // For example, 3 battles against 8 give 37.5, rounded to 38.
  return static_cast<int>(std::round(static_cast<float>(count) / static_cast<float>(per) * 100.0f));
}

// Null when the store or its package map is absent. The pointer leads into the store, so fetch it
// again after a wait instead of keeping it.
const std::map<int, PackageSolution>* Packages() {
  return MenuData::_menuData && MenuData::_menuData->dicPackageSolution ? &*MenuData::_menuData->dicPackageSolution
                                                                        : nullptr;
}

const std::map<int, int>* CardPackages() {
  return MenuData::_menuData && MenuData::_menuData->dicPackageCard ? &*MenuData::_menuData->dicPackageCard : nullptr;
}

}  // namespace

// The bound shop goes first, then the one this engine refers to; null when there is neither.
Shop* ControlPackageHidden::OfferShop() {
  if (Shop* bound = Shop::shop.get()) return bound;
  ControlPackageHidden* engine = Instance();
  return engine ? engine->shop.get() : nullptr;
}

void ControlPackageHidden::Awake() {
  Singleton::Awake();
  // The test keeps a repeated Awake from adding a second listener, which would handle each event
  // twice.
  if (!EventManager::SubscriptionExists(typeid(HiddenPackage), this)) EventManager::AddListener<HiddenPackage>(this);
}

void ControlPackageHidden::OnDestroy() {
  // The listener was registered by pointer, so it has to be removed before this object goes.
  if (EventManager::SubscriptionExists(typeid(HiddenPackage), this)) EventManager::RemoveListener<HiddenPackage>(this);
}

void ControlPackageHidden::Start() {
  eng::Template popup = popupTemplate;
  // The component's own template takes precedence over the start-up screen's.
  if (!popup) {
    if (StartUpScreen* start = StartUpScreen::Registered()) popup = start->PopupCondition();
  }
  if (!popup) {
    eng::Log::Warning("package offers: no popup template; offers are not shown");
    return;
  }
  eng::GameObject* parent = parentPopup.get();
  eng::GameObject* made = world().Instantiate(popup, parent ? &parent->transform() : nullptr);
  popupPackageIapManager = made ? made->GetComponent<PopupPackageIapManager>() : nullptr;
  if (!popupPackageIapManager) eng::Log::Warning("package offers: the popup template has no PopupPackageIapManager");
}

// Falls back to an empty static record, so the gates below can read figures without a null test
// and the returned reference stays valid.
const PlayerInfo& ControlPackageHidden::Player() const {
  static const PlayerInfo none{};
  const PlayerInfo* info = MenuData::_menuData ? MenuData::_menuData->playerInfo.get() : nullptr;
  return info ? *info : none;
}

// The order of the list matters: the first car feeds the upgrade gates and has the larger weight
// in Power.
const std::vector<InfoCar>& ControlPackageHidden::Cars() const {
  static const std::vector<InfoCar> none;
  const auto& cars = Player().infoCars;
  return cars ? *cars : none;
}

void ControlPackageHidden::OnEvent(HiddenPackage e) {
  if (eng::PlayerPrefs::GetInt(PrefsKeys::FinishTut, 0) != 1) return;
  StartUpScreen* start = StartUpScreen::Registered();
  const std::shared_ptr<SuggestScreen> screen = start ? start->HeldSuggestScreen() : nullptr;
  if (!screen) return;
  const ConditionData& rules = *ConditionData::Asset();
  // Taken from the rules only while unset; a later change of suggestPopupDelay does not reach it.
  if (!waitingDelay) waitingDelay = rules.suggestPopupDelay;
  const eng::text::DateTime now = ToolDateTime::LocalNow();
  if (WholeMinutes(timeCurrentScreen, now) < rules.commonIntervalMinutes) return;
  if (!CheckMaxAllSuggestInday()) return;
  // Set before an offer is searched, so an event that finds none restarts the common interval too.
  // With 5 minutes, an event at 10:00 makes 10:05 the next possible time.
  timeCurrentScreen = now;
  switch (e.nameScreen) {
    case ViewScreen::Menu: SuggestForScreen(screen->Suggesteventhome); break;
    case ViewScreen::Shop: SuggestForScreen(screen->SuggesteventShop); break;
    case ViewScreen::Gara: SuggestForScreen(screen->SuggesteventGara); break;
    case ViewScreen::EndGame: SuggestForScreen(screen->SuggesteventEndGame); break;
  }
}

// Resets the counters before summing them, so yesterday's offers do not count. The reset happens
// even with the cap switched off. The cap includes its limit: with numberMaxsuggest 5, a sum of 5
// passes and 6 does not.
bool ControlPackageHidden::CheckMaxAllSuggestInday() {
  const NumberAllSuggestInday& all = ConditionData::Asset()->numberAllsuggestInday;
  if (ToolDateTime::CheckNewDay("control_package_hidden")) {
    for (const auto& name : all.listsuggestCheck) PrefsKeys::SetNumberSuggestInDay(name, 0);
  }
  long long sum = 0;
  for (const auto& name : all.listsuggestCheck) sum += PrefsKeys::GetNumberSuggestInDay(name);
  return !all.isCheck || sum <= all.numberMaxsuggest;
}

// The order of the names is their priority, and at most one offer is chosen per call. CheckSusgget
// has to stay the last test because it starts the popup; the counter and the time are written only
// after it succeeds.
void ControlPackageHidden::SuggestForScreen(const std::vector<std::string>& listSuggest) {
  for (const std::string& name : listSuggest) {
    auto found = dicSuggest->find(name);
    if (found == dicSuggest->end()) continue;
    const Suggest suggest = found->second;
    if (!CheckIntervalSuggestMinutes(MinutesSinceShown(name), suggest.condition.intervalSuggest)) continue;
    if (!CheckMaxSuggestInday(name, suggest.condition.numbersuggestInday)) continue;
    if (!CheckSusgget(suggest, name)) continue;
    PrefsKeys::SetNumberSuggestInDay(name, PrefsKeys::GetNumberSuggestInDay(name) + 1);
    // MinutesSinceShown parses this text with the same kTimeFormat; if the format changes, stored
    // times that no longer parse count as long past.
    PrefsKeys::SetTimeSuggestPackage(name, ToolDateTime::LocalNow().ToText(kTimeFormat));
    eng::Log::Info("package offer \"" + name + "\" chosen");
    return;
  }
}

long long ControlPackageHidden::MinutesSinceShown(const std::string& name) {
  if (!PrefsKeys::HasTimeSuggestPackage(name)) return kLongPast;
  auto shown = eng::text::ParseDateTimeExact(PrefsKeys::GetTimeSuggestPackage(name), kTimeFormat);
  if (!shown) return kLongPast;
  return WholeMinutes(*shown, ToolDateTime::LocalNow());
}

bool ControlPackageHidden::CheckIntervalSuggestMinutes(long long minutes, const IntervalSuggestMinutes& interval) {
  return !interval.isCheck || minutes >= interval.intervalMinutes;
}

bool ControlPackageHidden::CheckMaxSuggestInday(const std::string& name, const NumberSuggestInday& cap) {
  return !cap.isCheck || PrefsKeys::GetNumberSuggestInDay(name) < cap.numberMaxsuggest;
}

// The upper end is excluded: 3 to 5 accepts streaks of 3 and 4, whereas InRange accepts both ends.
// As in the other gates, a cleared isCheck lets the offer pass.
bool ControlPackageHidden::WinContinues(const UnitRangeCheck& range) const {
  const int streak = Player().winContinues;
  return !range.isCheck || (range.lower <= streak && streak < range.upper);
}

bool ControlPackageHidden::LoseContinues(const UnitRangeCheck& range) const {
  const int streak = Player().loseContinues;
  return !range.isCheck || (range.lower <= streak && streak < range.upper);
}

// Needs exactly the given login day, while CheckLoginDay accepts that day or later. The power must
// lie below powDay.
bool ControlPackageHidden::LoginDayWithPow(const ::LoginDayWithPow& gate) const {
  return !gate.isCheck || (Player().loginDay == gate.loginDays.day && Power(Cars()) < gate.loginDays.powDay);
}

bool ControlPackageHidden::CheckLoginDay(const LoginDay& gate) const {
  return !gate.isCheck || Player().loginDay >= gate.loginDay;
}

bool ControlPackageHidden::RankUser(const ::RankUser& gate) const {
  if (!gate.isCheck) return true;
  const double power = Power(Cars());
  const UnitRange& range = gate.rankUsers.PowRank;
  // The rank must be strictly below rankDay; both ends of the power range are accepted.
  return Player().rankUser < gate.rankUsers.rankDay && range.lower <= power && power <= range.upper;
}

bool ControlPackageHidden::CheckCoinUpgrade(const NecessaryValue& gate) const {
  if (!gate.isCheck) return true;
  const auto& cars = Cars();
  // Without a car or an upgrade price there is no percentage, so the gate fails instead of
  // dividing by zero.
  if (cars.empty() || cars.front().nextUpgradeCoin == 0) return false;
  // 300 coins towards a price of 400 give 75 percent.
  const float percent =
      static_cast<float>(Player().curentCoin) / static_cast<float>(cars.front().nextUpgradeCoin) * 100.0f;
  return Compare(percent, gate.typeOperator, gate.numberPercent);
}

bool ControlPackageHidden::CheckCardUpgrade(const NecessaryValue& gate) const {
  if (!gate.isCheck) return true;
  const auto& cars = Cars();
  if (cars.empty() || cars.front().upgradeNum == 0) return false;
  // Measures the first car's num against its upgradeNum: 15 of 20 give 75 percent.
  const float percent = static_cast<float>(cars.front().num) / static_cast<float>(cars.front().upgradeNum) * 100.0f;
  return Compare(percent, gate.typeOperator, gate.numberPercent);
}

// Free fights per 100 team battles: 30 against 20 give 150. Without team battles the ratio is 0,
// which passes only if the range contains 0.
bool ControlPackageHidden::CheckPlayIOElderTeam(const RatioIoandTeam& gate) const {
  return !gate.isCheck ||
         InRange(Ratio(Player().freeFightBattle, Player().teamBattle), gate.numberPlay.lower, gate.numberPlay.upper);
}

// The reverse ratio: 20 team battles against 30 free fights give 67.
bool ControlPackageHidden::CheckPlayTeamElderIO(const RatioIoandTeam& gate) const {
  return !gate.isCheck ||
         InRange(Ratio(Player().teamBattle, Player().freeFightBattle), gate.numberPlay.lower, gate.numberPlay.upper);
}

bool ControlPackageHidden::CheckMvpWin(const ::MVPWin& gate) const {
  return !gate.isCheck || InRange(Player().mpvWin, gate.rangemvp.lower, gate.rangemvp.upper);
}

bool ControlPackageHidden::CheckIappackage(const std::string& purchaseId, int quantity) {
  return PlayerPrefsManager::GetNumberIapPakage(purchaseId) >= quantity;
}

// Passes until the recorded purchases reach the quantity; with quantity 1, the first purchase
// closes the gate.
bool ControlPackageHidden::CheckIapBuyNumber(const Iapsmanager& gate) {
  return !gate.isCheck || !CheckIappackage(gate.iaps.purchaseId, gate.iaps.quantity);
}

// An empty text means no end. A time that does not parse counts as over, and the end moment itself
// is already too late.
bool ControlPackageHidden::CheckTimeLeftSuggest(std::string_view timeLeft) {
  if (timeLeft.empty()) return true;
  auto end = eng::text::ParseDateTime(timeLeft);
  if (!end) {
    eng::Log::Warning("package offer: the end time \"" + std::string(timeLeft) + "\" does not read; not offered");
    return false;
  }
  return ToolDateTime::LocalNow().Ticks() < end->Ticks();
}

// Decides whether another package replaces the offer's own, so unlike the gates it answers false
// when switched off. The car indexes count from 1. With stars 9 and 4 the difference of 5 meets a
// starCompare of 5.
bool ControlPackageHidden::CheckforcusCar(const ForcusPackage& focus) const {
  if (!focus.isCheck) return false;
  const auto& cars = Cars();
  const int count = static_cast<int>(cars.size());
  if (focus.indexCarMax < 1 || focus.indexCarMax > count || focus.indexCarMin < 1 || focus.indexCarMin > count)
    return false;
  if (cars[focus.indexCarMax - 1].star - cars[focus.indexCarMin - 1].star < focus.starCompare) return false;
  const auto* cards = CardPackages();
  // CheckSusgget reads this entry with at() straight afterwards, so its presence must be
  // established here.
  return cards && cards->contains(focus.indexCarSell);
}

// A car with 1 star has its base weight, and each further star multiplies it by 1.1. A first car
// with 2 stars and a second with 1 give 19800 + 3600 = 23400.
double ControlPackageHidden::Power(const std::vector<InfoCar>& cars) {
  double power = 0;
  for (std::size_t i = 0; i < cars.size(); ++i) power += (i == 0 ? 18000.0 : 3600.0) * std::pow(1.1, cars[i].star - 1);
  return power;
}

bool ControlPackageHidden::CheckSusgget(const Suggest& suggest, const std::string& /*nameSuggest*/) {
  const Condition& c = suggest.condition;
  const bool passes = WinContinues(c.winContinues) && LoseContinues(c.loseContinues) &&
                      LoginDayWithPow(c.loginDayWithPow) && CheckLoginDay(c.loginDay) && RankUser(c.rankUser) &&
                      CheckCoinUpgrade(c.necessaryCoin) && CheckCardUpgrade(c.necessaryCard) &&
                      CheckPlayIOElderTeam(c.playIOElderTeam) && CheckPlayTeamElderIO(c.playTeamElderIO) &&
                      CheckMvpWin(c.MVPWin) && CheckIapBuyNumber(c.packageIap);
  if (!passes) return false;
  // StartPopup overwrites the handle, so a popup still waiting must be stopped while the handle
  // refers to it; otherwise two could appear.
  StopCoroutine(coroutineDelay);
  if (suggest.solution.iapSolutions.empty()) return false;
  const int purchaseId = suggest.solution.iapSolutions.front().purchaseId;
  const auto* packages = Packages();
  if (!packages) return false;
  auto package = packages->find(purchaseId);
  if (package == packages->end()) return false;
  if (!CheckTimeLeftSuggest(rec::TextView(package->second.timeLeft))) return false;
  // The offer's own package must exist and be within its time even when the focus package takes
  // its place.
  if (CheckforcusCar(c.forcusCarMax)) {
    StartPopup(CardPackages()->at(c.forcusCarMax.indexCarSell));
    return true;
  }
  StartPopup(purchaseId);
  return true;
}

void ControlPackageHidden::StartPopup(int purchaseId) { coroutineDelay = StartCoroutine(showPopupSuggest(purchaseId)); }

eng::Routine ControlPackageHidden::showPopupSuggest(int purchaseId) {
  co_await eng::WaitSeconds(waitingDelay.value_or(0.0f));
  // The store may have changed during the delay, so only the id is carried over and the package is
  // looked up anew. If the package or the popup is gone, nothing is shown.
  const auto* packages = Packages();
  if (!packages) co_return;
  auto package = packages->find(purchaseId);
  PopupPackageIapManager* popup = popupPackageIapManager.get();
  if (package == packages->end() || !popup) co_return;
  popup->ShowPopupType(package->second);
}
