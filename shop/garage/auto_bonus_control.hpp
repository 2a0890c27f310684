#pragma once
// The idle auto-bonus panel: the owned cars to park, the slots, the income
// rates, the parked power and share, the running counters of the accrual
// (a display only: the server counts), save and collect with their 5-s
// lock, and the collected reward. Binds `instance` while it lives.
#include <string>
#include <vector>

#include "data/records/car_records.hpp"
#include "data/records/shop_records.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/signal.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"

class AutoBonusControl : public eng::Component {
 public:
  using Car = RovarkGenericInfor::CarUserDetail;
  static inline eng::PerWorld<eng::Ref<AutoBonusControl>> instance;
  // This world's claim signal: raised once when the floating-reward fly-out
  // starts. The menu's sounds subscribe bound to themselves and play the
  // claim click, so this panel needs nothing of the layers above it.
  static eng::Signal<>& OnRewardClaim();
  static constexpr int colsNum = 4;
  static constexpr double kLockSeconds = 5.0;

  // Scene-supplied.
  eng::Ref<eng::GameObject> itemsCarsListParent, txt_saved_ok;
  eng::Template itemSelectedCarsParentPrefab, itemSelectedCarsPrefab, itemRewardPrefab;
  std::vector<eng::Ref<eng::GameObject>> listChoosenObjects;  // slot frames: car picture, free mark, locked mark
  eng::Ref<eng::ui::Text> txtIncomeCoins, txtIncomeExps, txtIncomeCars;
  eng::Ref<eng::ui::Text> txtRewardCoins, txtRewardExps, txtRewardCars, txtTotalDam;
  eng::Ref<eng::ui::Button> buttonSave, buttonGet;
  // The tutorial tour raises these above its mask, one at a time.
  eng::Ref<eng::ui::Canvas> canvasSave, canvasReward, canvasClose;

  int maxSlot = 0;
  float incomeCoins = 0, incomeExps = 0, incomeCars = 0;
  float coinsTime = 0, expsTime = 0, carsTime = 0;
  float rewardCoins = 0, rewardExps = 0, rewardCars = 0;
  float power = 0, maxSeconds = 0, timeLeft = 0;
  int percent = 0, percentS = 0;
  std::vector<int> listCarsSelected;
  std::vector<Car> listChoosenCars;
  double timeCounter = 0;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void LoadAutoBonusInfor(const std::string& carList, const std::string& incomeReward, const std::string& currentReward,
                          int slots, const std::string& timeStart, const std::string& currentTimeServer);
  void BindCalculateInfor(bool isSaved);
  void RewardClaim(const std::string& jGift);
  void Close();
  void ButtonSaveClicked();
  void ButtonGetClicked();
  // A grid tile or a slot picture was clicked.
  void CarSelected(eng::GameObject* tile);
  void CarRemoved(eng::GameObject* picture);
  void CollectingSelectedCar(int carID);
  void RemoveCars(int carID);
  std::string CollectingSelectedCars() const;
  bool checkSelectedCarId(int carId) const;
  void GenerateUserCarsSprites();
  void BindCarList();
  void DestroyCalculateRoutines();
  void SpawnReward(const std::vector<RovarkGenericInfor::RewardDetail>& list);

  // The tutorial's tour (auto_bonus_tour.cpp): while the tutorial is
  // unfinished, each press raises the next control and tells the step machine.
  void HideAllCanvas();

  // "[4,7]" style lists: numbers kept in order, other pieces dropped.
  static std::vector<int> ParseCarList(const std::string& text);

 private:
  eng::Routine IEBindInitInfor();
  eng::Routine IECalculateReward(float income, float interval, float* amount, eng::Ref<eng::ui::Text> text);
  eng::Routine IESavedListOK();
  eng::Routine IEEnableSaveGetButtons(double waitedSeconds, bool isSave);
  eng::Routine IESpawnReward(std::vector<RovarkGenericInfor::RewardDetail> list);
  void LockButtons();
  void StartCounters();
  void ShowSlotCar(std::size_t slot, int carID);
  void FreeSlot(std::size_t slot);
  static bool TourRunning();
  void TourOpened();
  void TourFirstCar(eng::GameObject& tile);
  void TourSaved();
  void TourCollected();
  void TourClosed();
  eng::Ref<eng::ui::Canvas> canvasFirstCar_;

  eng::RoutineHandle coinsRoutine, expsRoutine, carsRoutine, unlockRoutine, savedRoutine;
  bool started = false;
};
