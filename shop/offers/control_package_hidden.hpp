#pragma once
// The package-offer engine: a screen of the menu raises `HiddenPackage`; the
// engine applies the global gates (tutorial finished, a common interval
// between screen events, a daily cap over a list of offers), walks the offer
// names listed for that screen and, for the first offer whose own gates and
// player conditions pass, shows its package popup after a delay. At most one
// offer per screen event; a newer offer cancels a popup not yet shown.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/event_manager.hpp"
#include "common/events.hpp"
#include "common/singleton.hpp"
#include "data/records/account_records.hpp"
#include "data/records/condition_records.hpp"
#include "data/records/offer_records.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/routine.hpp"
#include "engine/text/date_time.hpp"

class Shop;
class PopupPackageIapManager;

class ControlPackageHidden : public Singleton<ControlPackageHidden>,
                             public DravonixSDK::Others::EventListener<DravonixSDK::Others::HiddenPackage> {
 public:
  using ViewScreen = DravonixSDK::Others::ViewScreen;
  // The form of the stored showing times.
  static constexpr const char* kTimeFormat = "dd MMMM yyyy hh:mm:ss tt";

  // The offers by name for the whole run; a name keeps its first definition.
  static inline eng::PerWorld<std::map<std::string, Suggest>> dicSuggest;

  // Scene-supplied.
  eng::Ref<Shop> shop;
  eng::Ref<eng::GameObject> parentPopup;
  // The popup template; unset: the one the start-up controller took from the popup bundle.
  eng::Template popupTemplate;

  // State.
  eng::text::DateTime timeCurrentScreen = eng::text::DateTime::MinValue();
  std::optional<float> waitingDelay;
  eng::RoutineHandle coroutineDelay;
  eng::Ref<PopupPackageIapManager> popupPackageIapManager;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The shop the offer popup buys through: the bound shop screen, else the scene's.
  static Shop* OfferShop();

  void CallEventHome() { Raise(ViewScreen::Menu); }
  void CallEventShop() { Raise(ViewScreen::Shop); }
  void CallEventGara() { Raise(ViewScreen::Gara); }

  void OnEvent(DravonixSDK::Others::HiddenPackage e) override;
  void SuggestForScreen(const std::vector<std::string>& listSuggest);
  // Whether the offer is shown (its delayed popup started).
  bool CheckSusgget(const Suggest& suggest, const std::string& nameSuggest);

  // The gates; each passes when its `isCheck` is off.
  bool CheckMaxAllSuggestInday();
  static bool CheckIntervalSuggestMinutes(long long minutes, const IntervalSuggestMinutes& interval);
  static bool CheckMaxSuggestInday(const std::string& name, const NumberSuggestInday& cap);
  bool WinContinues(const UnitRangeCheck& range) const;
  bool LoseContinues(const UnitRangeCheck& range) const;
  bool LoginDayWithPow(const ::LoginDayWithPow& gate) const;
  bool CheckLoginDay(const LoginDay& gate) const;
  bool RankUser(const ::RankUser& gate) const;
  bool CheckCoinUpgrade(const NecessaryValue& gate) const;
  bool CheckCardUpgrade(const NecessaryValue& gate) const;
  bool CheckPlayIOElderTeam(const RatioIoandTeam& gate) const;
  bool CheckPlayTeamElderIO(const RatioIoandTeam& gate) const;
  bool CheckMvpWin(const ::MVPWin& gate) const;
  static bool CheckIapBuyNumber(const Iapsmanager& gate);
  static bool CheckIappackage(const std::string& purchaseId, int quantity);
  // Passes while `timeLeft` is empty or still ahead.
  static bool CheckTimeLeftSuggest(std::string_view timeLeft);
  bool CheckforcusCar(const ForcusPackage& focus) const;
  void RequestCheckforcusCar(const ForcusPackage& focus, const std::function<void(bool)>& result) const {
    result(CheckforcusCar(focus));
  }
  // Car power: the first car 18000 × 1.1^(star − 1), every further one 3600 × 1.1^(star − 1).
  static double Power(const std::vector<InfoCar>& cars);

  // Whole minutes from a stored showing time to now; an absent or unreadable
  // time counts as long past.
  static long long MinutesSinceShown(const std::string& name);

 private:
  static void Raise(ViewScreen screen) {
    DravonixSDK::Others::EventManager::TriggerEvent(DravonixSDK::Others::HiddenPackage(screen));
  }
  eng::Routine showPopupSuggest(int purchaseId);
  void StartPopup(int purchaseId);
  const PlayerInfo& Player() const;
  const std::vector<InfoCar>& Cars() const;
};
