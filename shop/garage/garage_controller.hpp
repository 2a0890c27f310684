#pragma once
// The garage screen: the repair-slot panel and the car-select panel, the
// shared button area of the selected car (durability, cancel or take off,
// finish now, repair, watch a video), the confirmation panel and the
// garage's level. It redraws only from the server's replies.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/records/car_records.hpp"
#include "data/records/shop_records.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"

class GaraSlot;

class GarageController : public eng::Component {
 public:
  using Car = RovarkGenericInfor::CarUserDetail;
  static inline eng::PerWorld<eng::Ref<GarageController>> _garage;
  // The longest wait for the garage data as the screen opens.
  static constexpr double kDataWait = 10.0;

  // Scene-supplied.
  eng::Ref<eng::ui::Text> txtLevel, txtRepairSpeed, txtDura, txtFinishPrice, txtCancel, txtTimeVideoReward;
  eng::Ref<eng::GameObject> PanelGarageSlot, PanelGarageSelect, itemsCarsListParent, listTxtFinish;
  eng::Template GaraSelectParent, CarItem;
  std::vector<eng::Ref<GaraSlot>> listGaraSlots;
  eng::Ref<eng::ui::Image> imgDura;
  eng::Ref<eng::ui::Button> btnCancel, btnFinish, btnRepair, btnWatchVideo, btnUpgradeGarage;
  eng::Ref<eng::GameObject> pnlConfirmPurchase, pnlPurchaseGara;
  eng::Ref<eng::ui::Text> txtMessage, txtPrice;
  eng::Ref<eng::ui::Image> imgPurchaseType;
  eng::ui::Sprite coinSp, gemSp;
  eng::Ref<eng::ui::Button> btnBuy, btnShop, btnOK;

  int selectedSlotId = 0;
  int carIdSelected = 0, durabilitySelected = 0, starSelected = 0;
  int slot4VideoReward = 0;
  int colsNum = 4;
  bool isVideoTimeOut = false;
  std::vector<eng::Ref<eng::GameObject>> listSelectCars;
  bool isInitGaraSlotDone = false;
  std::string uid;

  void Awake() override;
  void OnEnable() override;
  // Leaving during the data wait takes the loading panel down with it.
  void OnDisable() override;

  void RunInit();
  void InitGaraInfor();
  void InitGarageSlots();
  void BindCarList();
  static std::vector<Car> SortCarList(std::vector<Car>& listCars);
  void SelectSlot(int slotId);
  void SelectCar(const Car& carDetail, bool isRepairing, bool isFullDura);
  void ShowSlotOrSelect(bool isSlot, bool checkSlot, bool checkSelect);
  void ShowSlot() { ShowSlotOrSelect(true, true, true); }
  void ShowSlotEmpty() { SetGarageButtons(std::nullopt); }
  void SetGarageButtons(const std::optional<Car>& carDetail);
  void ShowPanelUnlock(int slotId);
  void UpgradeGarage();
  void ClosePurchaseGara();
  // The confirmation's shop button: closes it and opens the shop.
  void ShowShop();
  void SetWatchVideoButton();
  void SetButtonWatchVideoStatus(bool canInteract);
  void DeactiveWatchButtonForSec();
  void CheckTimeWatchVideoReward();
  int GetSlot4Reward() const { return slot4VideoReward; }

 private:
  GaraSlot* View(int slotNumber) const;
  // The car the view of slot `slotNumber` holds, if any.
  std::optional<Car> SlotCar(int slotNumber) const;
  void SelectCurrentSlot();
  void SelectCurrentCar();
  void SetCurrentSelect(bool checkSlot, bool checkSelect);
  void ShowModel(int carId, int star);
  void OpenPurchaseInGara(const std::string& key, int value, int valueType, std::function<void()> btnEvent);
  void OpenPurchaseInGara(const std::string& key, std::function<void(int)> btnEvent, int slot);
  void finishRepair(int type, int slot);
  void StartCooldown();
  eng::Routine ShowLoading();
  eng::Routine IEWaitInitGaraSlot();
  eng::Routine IWaitSlotActive(int slotNumber, RovarkGenericInfor::GarageSlot slot);
  eng::Routine IWaitInit(bool checkSlot, bool checkSelect);
  eng::Routine ITimeCountDown(double seconds, int gemRequire, int stored);
  eng::Routine IDuraChange(float percent);
  eng::Routine ICountWatchVideoTimeRemain(double seconds);
  eng::Routine IDeactiveWatchBtn();

  eng::RoutineHandle countDownCoroutine, cooldownCoroutine;
  bool waitingForData = false;
};
