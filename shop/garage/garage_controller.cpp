/*
 * Runs the garage screen: it turns the stored garage data into slot views and car tiles, tracks
 * which slot and car are selected, and sends the player's requests. OnEnable waits for the data
 * and then calls RunInit, which adopts the current user, fills both panels and restarts the video
 * cooldown. Every selection ends in SetGarageButtons, which decides what the cancel, finish and
 * repair buttons do for that car. Priced actions go through OpenPurchaseInGara. The views change
 * when a server reply arrives and rebuilds them, not when a request is sent.
 */
#include "shop/garage/garage_controller.hpp"

#include <algorithm>
#include <cmath>

#include "common/manage_event_log.hpp"
#include "common/screen_widgets.hpp"
#include "common/tool_date_time.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/game_object.hpp"
#include "engine/text/date_format.hpp"
#include "net/menu_shell.hpp"
#include "net/messages/cs_shop.hpp"
#include "net/messages/sc_garage.hpp"
#include "net/netwowk_data.hpp"
#include "net/reactions.hpp"
#include "shop/garage/car_selector.hpp"
#include "shop/garage/gara_slot.hpp"
#include "shop/garage/garage_prices.hpp"
#include "shop/garage/garage_texts.hpp"
#include "shop/garage_reply.hpp"
#include "shop/garage_shell.hpp"

namespace {

using Car = GarageController::Car;

void Click() {
  if (MenuShell* shell = MenuShell::Current()) shell->ClickButton();
}

void GarageInteractable(const eng::Ref<eng::ui::Button>& button, bool on) {
  if (eng::ui::Button* b = button.get()) b->SetInteractable(on);
}

void ShowButton(const eng::Ref<eng::ui::Button>& button, bool shown) {
  if (eng::ui::Button* b = button.get()) b->gameObject().SetActive(shown);
}

// Replaces the button's action. The same buttons serve every car and purchase, so adding without
// removing would also run the actions of earlier selections.
void Rebind(const eng::Ref<eng::ui::Button>& button, std::function<void()> action) {
  eng::ui::Button* b = button.get();
  if (!b) return;
  b->onClick.RemoveAllListeners();
  b->onClick.AddListener(std::move(action));
}

MenuDataStore* GarageStore() { return MenuData::_menuData ? &MenuData::_menuData.data() : nullptr; }

// Any type other than 1 reads the gems, so callers check the type first. Without a shell the
// balance counts as 0.
std::int64_t Balance(int valueType) {
  GarageShell* shell = GarageShell::Current();
  if (!shell) return 0;
  return valueType == 1 ? shell->UserCoins() : shell->UserGems();
}

// The owned car with id `carId`, if any.
std::optional<Car> GarageOwnedCar(int carId) {
  // Returns a copy, so the result stays valid when the stored car list is replaced.
  std::optional<Car> owned;
  if (MenuDataStore* store = GarageStore()) {
    const auto& cars = store->listUserCarsDetails;
    const auto at = std::find_if(cars.begin(), cars.end(), [carId](const Car& car) { return car.car_id == carId; });
    if (at != cars.end()) owned.emplace(*at);
  }
  return owned;
}

// A server time "yyyy-MM-dd HH:mm:ss" in the fixed English culture.
std::optional<std::int64_t> ServerMillis(const rec::Text& text) {
  const auto parsed = eng::text::ParseDateTimeExact(rec::TextString(text), "yyyy-MM-dd HH:mm:ss");
  if (!parsed) return std::nullopt;
  return parsed->ToUnixMilliseconds();
}

}  // namespace

void GarageController::Awake() {
  OSNet::Reactions<OSNet::SCGarage>::Subscribe(*this, [](GarageController& self, OSNet::SCGarage& m) {
    // Besides failed or unreadable replies, those that come before RunInit has set _garage are
    // dropped.
    if (m.status != 1 || !ReadableGarageList(m) || !_garage) return;
    self.BindCarList();
    self.InitGarageSlots();
  });
  OSNet::Reactions<OSNet::SCGarageSubmit>::Subscribe(*this, [](GarageController& self, OSNet::SCGarageSubmit& m) {
    // Goes back to the slots after an accepted repair. Both checks are off, so no selection runs
    // at this point.
    if (m.status == 1 && _garage) self.ShowSlotOrSelect(true, false, false);
  });
}

void GarageController::OnEnable() {
  MenuDataStore* store = GarageStore();
  // RunInit needs both the slots and the garage info; with either one missing, ShowLoading waits
  // for them.
  if (store && store->garageSlots && store->garageInfo)
    RunInit();
  else
    StartCoroutine(ShowLoading());
}

void GarageController::OnDisable() {
  // The flag says that this screen raised the loading panel. Without it, closing the garage could
  // hide a panel raised by someone else, or leave its own one up.
  if (!waitingForData) return;
  waitingForData = false;
  if (MenuShell* shell = MenuShell::Current()) shell->ShowLoadingDataPanel(false);
}

eng::Routine GarageController::ShowLoading() {
  if (MenuShell* shell = MenuShell::Current()) shell->ShowLoadingDataPanel(true);
  waitingForData = true;
  // Measured in real time rather than by adding up frame times, so the limit does not depend on
  // the frame rate.
  const double start = world().clock().realtimeSinceStartup;
  for (;;) {
    MenuDataStore* store = GarageStore();
    if (store && store->garageSlots && store->garageInfo) {
      waitingForData = false;
      if (MenuShell* shell = MenuShell::Current()) shell->ShowLoadingDataPanel(false);
      RunInit();
      co_return;
    }
    if (world().clock().realtimeSinceStartup - start >= kDataWait) {
      // Cleared before going home, so that if this disables the screen, OnDisable finds nothing
      // left to hide.
      waitingForData = false;
      if (MenuShell* shell = MenuShell::Current()) {
        shell->ShowLoadingDataPanel(false);
        shell->ButtonShowHome();
      }
      co_return;
    }
    co_await eng::NextFrame();
  }
}

void GarageController::RunInit() {
  if (!_garage) _garage = this;
  // The slots are built here only when the user has changed; for the same user, server replies
  // keep them current. uid has to be set before InitGarageSlots, which returns at once when it
  // differs from the current user, and then isInitGaraSlotDone would stay false.
  if (uid != *NetwowkData::uid) {
    isInitGaraSlotDone = false;
    uid = *NetwowkData::uid;
    InitGarageSlots();
  }
  InitGaraInfor();
  StartCoroutine(IEWaitInitGaraSlot());
  BindCarList();
  ShowSlotOrSelect(true, true, true);
  if (selectedSlotId != 0) {
    SetGarageButtons(SlotCar(selectedSlotId));
  }
  StartCooldown();
}

eng::Routine GarageController::IEWaitInitGaraSlot() {
  co_await eng::WaitUntil([this] { return isInitGaraSlotDone; });
  // 0 means that no slot was chosen yet, so slot 1 is selected.
  SelectSlot(selectedSlotId < 2 ? 1 : selectedSlotId);
}

// Slot numbers start at 1 while the list starts at 0. Numbers out of range, 0 included, give null,
// and callers have to check for it.
GaraSlot* GarageController::View(int slotNumber) const {
  if (slotNumber < 1 || static_cast<std::size_t>(slotNumber) > listGaraSlots.size()) return nullptr;
  return listGaraSlots[static_cast<std::size_t>(slotNumber - 1)].get();
}

std::optional<Car> GarageController::SlotCar(int slotNumber) const {
  std::optional<Car> car;
  if (GaraSlot* view = View(slotNumber); view && view->carDetail) car.emplace(*view->carDetail);
  return car;
}

void GarageController::InitGaraInfor() {
  MenuDataStore* store = GarageStore();
  if (!store || !store->garageInfo) return;
  const auto& info = *store->garageInfo;
  screen::ShowText(txtLevel, std::to_string(info.curLevelGarage));
  screen::ShowText(txtRepairSpeed, "/" + std::to_string(info.seconds) + "s");
  const auto& game = *NetwowkData::userGameData;
  // The garage can be upgraded only while its level is below the player's: level 4 with player
  // level 5 turns the button on, 5 with 5 turns it off. Without game data it is off.
  GarageInteractable(btnUpgradeGarage, game && info.curLevelGarage < game->level);
}

// Brings the slot views in line with the stored data, both on the first opening and on each garage
// reply. Listed slots get their state first, then the remaining price entries are shown as locked.
void GarageController::InitGarageSlots() {
  MenuDataStore* store = GarageStore();
  if (!store || uid != *NetwowkData::uid) return;
  std::vector<int> numbers;
  if (store->garageSlots)
    for (const auto& slot : *store->garageSlots) {
      numbers.push_back(slot.slot);
      GaraSlot* view = View(slot.slot);
      if (!view) continue;  // a slot number past the views shows nowhere
      // Set before the branches because IWaitSlotActive gives up unless the view is already marked
      // as repairing. The server's status 1 becomes kRepairing, which is 2.
      view->setStatus(slot.status + 1);
      const std::optional<Car> car = GarageOwnedCar(slot.carId);
      if (slot.status < 1)
        view->SetSlotInfo(slot.status + 1, std::nullopt, std::nullopt);
      else if (slot.status == 1)
        StartCoroutine(IWaitSlotActive(slot.slot, slot));
      else
        view->SetSlotInfo(slot.status + 1, slot, car);
    }
  if (store->garageInfo && store->garageInfo->garageSlotBase)
    for (const auto& base : *store->garageInfo->garageSlotBase) {
      if (std::find(numbers.begin(), numbers.end(), base.id) != numbers.end()) continue;
      if (GaraSlot* view = View(base.slot)) {
        view->SetSlotInfo(GaraSlot::kLocked, std::nullopt, std::nullopt);
        view->SetRequirement(base);
      }
    }
  GaraSlot* selected = View(selectedSlotId);
  // With no slot selected, or one that is locked or empty, there is no car to act on, so the
  // buttons are reset.
  if (selectedSlotId == 0 || (selected && selected->status <= GaraSlot::kEmpty)) SetGarageButtons(std::nullopt);
  // The selection is redone after a short delay, and only while the screen is active.
  if (gameObject().activeInHierarchy()) StartCoroutine(IWaitInit(true, false));
  isInitGaraSlotDone = true;
}

// Holds back a repairing slot until its view is active, since SetSlotInfo starts a countdown on
// that view. It ends without a change when the view is gone or its status has changed meanwhile.
// The slot is taken by value because the stored list may be replaced during the wait.
eng::Routine GarageController::IWaitSlotActive(int slotNumber, RovarkGenericInfor::GarageSlot slot) {
  for (;;) {
    GaraSlot* view = View(slotNumber);
    if (!view || view->status != GaraSlot::kRepairing) co_return;
    if (view->gameObject().activeInHierarchy()) {
      view->SetSlotInfo(GaraSlot::kRepairing, slot, GarageOwnedCar(slot.carId));
      co_return;
    }
    co_await eng::NextFrame();
  }
}

// Puts the cars most in need of repair first and those already in a slot last. The argument is
// changed too: cars in a slot are removed from it. With A at 80, B in a slot, C at 30 and D in a
// slot, the result is C, A, D, B.
std::vector<Car> GarageController::SortCarList(std::vector<Car>& listCars) {
  const MenuDataStore* store = GarageStore();
  auto inSlot = [store](const Car& car) {
    if (!store || !store->garageSlots) return false;
    return std::any_of(store->garageSlots->begin(), store->garageSlots->end(),
                       [&](const auto& slot) { return slot.carId == car.car_id; });
  };
  std::vector<Car> tail;
  // Runs from the back so that erasing an entry does not shift those still to be visited. This is
  // also why the cars in slots come out in reverse order.
  for (std::size_t i = listCars.size(); i-- > 0;)
    if (inSlot(listCars[i])) {
      tail.push_back(listCars[i]);
      listCars.erase(listCars.begin() + static_cast<std::ptrdiff_t>(i));
    }
  // Sorted by position, so equal durabilities keep their order.
  std::vector<std::size_t> order(listCars.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return listCars[a].durability < listCars[b].durability; });
  std::vector<Car> sorted;
  for (std::size_t i : order) sorted.push_back(listCars[i]);
  sorted.insert(sorted.end(), tail.begin(), tail.end());
  return sorted;
}

// Rebuilds the car tiles from scratch. Only cars listed in listCarIDUsing get a tile; without
// network data, all owned cars do.
void GarageController::BindCarList() {
  listSelectCars.clear();
  screen::Clear(itemsCarsListParent.get());
  MenuDataStore* store = GarageStore();
  NetwowkData* net = NetwowkData::instance_.get();
  if (!store || !itemsCarsListParent) return;
  std::vector<Car> usable;
  for (const Car& car : store->listUserCarsDetails)
    if (!net ||
        std::find(net->listCarIDUsing.begin(), net->listCarIDUsing.end(), car.car_id) != net->listCarIDUsing.end())
      usable.push_back(car);
  const std::vector<Car> cars = SortCarList(usable);
  const int cols = colsNum > 0 ? colsNum : 4;
  // 9 cars in 4 columns give 9 / 4 + 1 = 3 rows. An empty list, or a count that 4 divides evenly,
  // ends with an empty row.
  const std::size_t rows = std::min(cars.size() / static_cast<std::size_t>(cols) + 1, screen::kMaxListItems);
  for (std::size_t r = 0; r < rows; ++r) {
    eng::GameObject* row = world().Instantiate(GaraSelectParent, &itemsCarsListParent->transform());
    if (!row) return;
    for (std::size_t c = r * static_cast<std::size_t>(cols); c < std::min(cars.size(), (r + 1) * cols); ++c) {
      eng::GameObject* tile = world().Instantiate(CarItem, &row->transform());
      if (!tile) return;
      if (auto* selector = tile->GetComponent<CarSelector>()) {
        selector->initData(cars[c]);
        // Done after initData, because the countdown that this may start falls back on the stored
        // durability.
        if (store->garageSlots)
          for (const auto& slot : *store->garageSlots)
            if (slot.carId == cars[c].car_id) selector->SetReparing(true, slot);
      }
      listSelectCars.emplace_back(tile);
    }
  }
  // New tiles carry no selected mark, so the chosen car is selected again shortly after if the car
  // panel is showing.
  if (gameObject().activeInHierarchy()) StartCoroutine(IWaitInit(false, true));
}

void GarageController::ShowModel(int carId, int star) {
  // The second value rises by one per five stars: 4 stars give 0, 7 give 1 and 10 give 2.
  if (GarageShell* shell = GarageShell::Current()) shell->ShowCarModel(carId, star / 5);
}

void GarageController::SelectSlot(int slotId) {
  // The video reward follows the selected slot until SetGarageButtons finds the shown car in a
  // slot and points it there.
  slot4VideoReward = selectedSlotId = slotId;
  for (const auto& view : listGaraSlots)
    if (GaraSlot* v = view.get()) v->setSelectedImage(v->slotId == slotId);
  GaraSlot* view = View(slotId);
  if (view && view->carDetail)
    ShowModel(view->carDetail->car_id, view->carDetail->star);
  else if (GarageShell* shell = GarageShell::Current())
    shell->HideCarModels();
}

void GarageController::SelectCar(const Car& carDetail, bool isRepairing, bool isFullDura) {
  // Kept for later: the repair request reads the id when the purchase is confirmed, and the event
  // log reads all three values.
  carIdSelected = carDetail.car_id;
  durabilitySelected = carDetail.durability;
  starSelected = carDetail.star;
  // A car that is in a slot or at full durability cannot be submitted. This only switches the
  // button; its action is bound in SetGarageButtons.
  GarageInteractable(btnRepair, !isRepairing && !isFullDura);
  for (const auto& tile : listSelectCars)
    if (eng::GameObject* t = tile.get())
      if (auto* selector = t->GetComponent<CarSelector>()) {
        const CarID* id = t->GetComponent<CarID>();
        selector->SetShowImageSelect(id && id->carID == carIdSelected);
      }
  ShowModel(carDetail.car_id, carDetail.star);
}

void GarageController::ShowSlotOrSelect(bool isSlot, bool checkSlot, bool checkSelect) {
  // The panels are switched first because SetCurrentSelect looks at which of them is active.
  screen::Show(PanelGarageSlot, isSlot);
  screen::Show(PanelGarageSelect, !isSlot);
  if (!isSlot) {
    // Entering the car list forgets the earlier choice, so SelectCurrentCar finds no tile and the
    // buttons are reset until the player picks one.
    carIdSelected = 0;
    GarageInteractable(btnRepair, false);
  }
  SetCurrentSelect(checkSlot, checkSelect);
}

void GarageController::SetCurrentSelect(bool checkSlot, bool checkSelect) {
  if (PanelGarageSlot && PanelGarageSlot->activeInHierarchy() && checkSlot)
    SelectCurrentSlot();
  else if (PanelGarageSelect && PanelGarageSelect->activeInHierarchy() && checkSelect)
    SelectCurrentCar();
}

void GarageController::SelectCurrentSlot() {
  // An unset slot, or one without a car, gives an empty value here, which resets the buttons.
  SetGarageButtons(SlotCar(selectedSlotId));
  if (selectedSlotId != 0) SelectSlot(selectedSlotId);
}

void GarageController::SelectCurrentCar() {
  CarSelector* found = nullptr;
  if (carIdSelected != 0)
    for (const auto& tile : listSelectCars)
      if (eng::GameObject* t = tile.get())
        if (const CarID* id = t->GetComponent<CarID>(); id && id->carID == carIdSelected)
          found = t->GetComponent<CarSelector>();
  if (!found) {
    SetGarageButtons(std::nullopt);
    return;
  }
  // Acts like a press on the tile, including the menu click and the selected mark.
  found->Select();
  std::optional<Car> car;
  car.emplace(found->carDetail);
  SetGarageButtons(car);
}

eng::Routine GarageController::IWaitInit(bool checkSlot, bool checkSelect) {
  co_await eng::WaitSeconds(0.5);
  // The active panel is looked up after the wait, so a switch made in between is respected.
  SetCurrentSelect(checkSlot, checkSelect);
}

// Sets the durability bar and the cancel, finish and repair buttons for one car, or resets them
// when there is none. A car can be repaired in a slot, under repair in a slot, or outside the
// slots, and each case binds its own actions. The listeners hold a reference to the screen and
// check it at each press.
void GarageController::SetGarageButtons(const std::optional<Car>& carDetail) {
  // The running countdown writes the same bar and price with the old car's values, so it has to
  // stop before anything is drawn.
  if (countDownCoroutine) StopCoroutine(countDownCoroutine);
  if (!carDetail) {
    screen::ShowText(txtDura, "100/100");
    if (eng::ui::Image* bar = imgDura.get()) bar->SetFillAmount(1);
    GarageInteractable(btnCancel, false);
    screen::ShowText(txtCancel, garage::Text("garage_cancel"));
    screen::Show(listTxtFinish, false);
    GarageInteractable(btnFinish, false);
    SetWatchVideoButton();
    return;
  }
  MenuDataStore* store = GarageStore();
  std::optional<RovarkGenericInfor::GarageSlot> found;
  if (store && store->garageSlots)
    for (const auto& slot : *store->garageSlots)
      if (slot.carId == carDetail->car_id) {
        found = slot;
        // Points the video reward at the slot that holds this car, even if another slot was
        // selected.
        slot4VideoReward = slot.slot;
        break;
      }
  GarageInteractable(btnCancel, found.has_value());
  screen::ShowText(txtCancel, garage::Text(found && found->status == 2 ? "garage_take_off" : "garage_cancel"));
  if (found) {
    // Copied into the listeners, so a later selection does not change which slot the button acts
    // on.
    const int slotNumber = found->slot;
    eng::Ref<GarageController> self(this);
    if (found->status == 2)
      Rebind(btnCancel, [self, slotNumber] {
        // Taking off a repaired car costs nothing and is sent without a question; cancelling a
        // running repair, below, asks first.
        if (GarageController* g = self.get()) g->finishRepair(1, slotNumber);
      });
    else if (found->status == 1)
      Rebind(btnCancel, [self, slotNumber] {
        if (GarageController* g = self.get())
          g->OpenPurchaseInGara(
              "garage_cancel_message",
              [self](int slot) {
                Click();
                OSNet::CSGarageCancel{slot}.Send();
                if (GarageController* c = self.get()) c->ClosePurchaseGara();
              },
              slotNumber);
      });
    else if (eng::ui::Button* b = btnCancel.get())
      b->onClick.RemoveAllListeners();
  }
  const auto base = store && store->garageInfo ? garage::RepairBase(*store->garageInfo, carDetail->star) : std::nullopt;
  const int gem = base ? base->gem : 0, coin = base ? base->coin : 0;
  eng::Ref<GarageController> self(this);
  // A car in a slot counts as done only when the slot's status is 2, whatever durability is
  // stored. Outside a slot the stored durability decides.
  if ((found && found->status == 2) || (!found && carDetail->durability >= 100)) {
    screen::Show(listTxtFinish, false);
    GarageInteractable(btnFinish, false);
    StartCoroutine(IDuraChange(1));
    screen::ShowText(txtDura, "100/100");
  } else if (found) {
    screen::Show(listTxtFinish, true);
    GarageInteractable(btnFinish, true);
    const double elapsed = std::trunc(world().clock().realtimeSinceStartup - found->timeFromGameStart);
    countDownCoroutine =
        StartCoroutine(ITimeCountDown(static_cast<double>(found->timeLeft) - elapsed, gem, carDetail->durability));
    Rebind(btnFinish, [self] {
      if (GarageController* g = self.get()) {
        Click();
        // The value 0 is only a start: the price falls during the repair, so ITimeCountDown writes
        // the current one each frame while the panel is open.
        g->OpenPurchaseInGara("garage_finish_message", 0, 2, [self] {
          if (GarageController* c = self.get()) c->finishRepair(2, c->selectedSlotId);
        });
      }
    });
  } else {
    screen::Show(listTxtFinish, true);
    GarageInteractable(btnFinish, false);
    // The finish price for the missing share: at durability 75 and a gem price of 40, 0.25 * 40
    // gives 10. It is shown only, as finishing is off until the repair runs.
    screen::ShowText(txtFinishPrice,
                     std::to_string(garage::Round2Int((100.0f - carDetail->durability) / 100.0f * gem)));
    screen::ShowText(txtDura, std::to_string(carDetail->durability) + "/100");
    StartCoroutine(IDuraChange(static_cast<float>(carDetail->durability) / 100.0f));
    // Without a price for the car's stars no repair is offered.
    if (base) {
      // The coin price is worked out the same way: durability 75 and a coin price of 200 give 50.
      // The request carries just the car and the slot, not this price.
      const int price = garage::Round2Int((1.0f - carDetail->durability / 100.0f) * coin);
      Rebind(btnRepair, [self, price] {
        if (GarageController* g = self.get()) {
          Click();
          g->OpenPurchaseInGara("garage_repair_message", price, 1, [self] {
            if (GarageController* c = self.get()) {
              Click();
              OSNet::CSGarageSubmit{c->carIdSelected, c->selectedSlotId}.Send();
              c->ClosePurchaseGara();
            }
          });
        }
      });
    } else if (eng::ui::Button* b = btnRepair.get()) {
      // Removes the action bound for the previous car, which would otherwise keep its old price.
      b->onClick.RemoveAllListeners();
    }
  }
  // Has to come last, since it reads whether the finish button was just turned on.
  SetWatchVideoButton();
}

// Keeps the bar, durability and gem price current for the car under repair. It first glides to the
// present durability and then updates every frame. At 0 it simply ends; the request for fresh
// slots comes from the countdowns of the slot view and the car tile.
eng::Routine GarageController::ITimeCountDown(double seconds, int gemRequire, int stored) {
  // Read again each frame, so a new repair speed counts without a restart.
  auto perPoint = [] {
    MenuDataStore* store = GarageStore();
    return store && store->garageInfo ? store->garageInfo->seconds : 0;
  };
  int d = garage::DurabilityWhileRepairing(seconds, perPoint(), stored);
  screen::ShowText(txtFinishPrice, std::to_string(garage::Round2Int((100.0f - d) / 100.0f * gemRequire)));
  co_await IDuraChange(static_cast<float>(d) / 100.0f);
  for (;;) {
    if (seconds <= 0) co_return;
    d = garage::DurabilityWhileRepairing(seconds, perPoint(), stored);
    if (eng::ui::Image* bar = imgDura.get()) bar->SetFillAmount(static_cast<float>(d) / 100.0f);
    screen::ShowText(txtDura, std::to_string(d) + "/100");
    const int price = garage::Round2Int((1.0f - d / 100.0f) * gemRequire);
    screen::ShowText(txtFinishPrice, std::to_string(price));
    if (pnlConfirmPurchase && pnlConfirmPurchase->activeInHierarchy()) {
      // An equal balance pays.
      const bool pays = Balance(2) >= price;
      // The price drops while the panel is open, so a player who was short of gems can become able
      // to pay; the buy and shop buttons then swap.
      ShowButton(btnBuy, pays);
      ShowButton(btnShop, !pays);
      if (pays) screen::ShowText(txtPrice, std::to_string(price));
    }
    seconds -= world().clock().deltaTime;
    co_await eng::NextFrame();
  }
}

// Moves the bar to a new fill within 0.2 s: from 0.4 to 0.8 it stands at 0.6 after 0.1 s. The last
// step sets the exact target, and the image is fetched again after each wait because it may be
// gone by then.
eng::Routine GarageController::IDuraChange(float percent) {
  eng::ui::Image* bar = imgDura.get();
  if (!bar) co_return;
  const float start = bar->fillAmount();
  float t = 0;
  for (;;) {
    if (t >= 0.2f) {
      if (eng::ui::Image* b = imgDura.get()) b->SetFillAmount(percent);
      co_return;
    }
    if (eng::ui::Image* b = imgDura.get()) b->SetFillAmount((1 - t / 0.2f) * start + (t / 0.2f) * percent);
    co_await eng::NextFrame();
    t += world().clock().deltaTime;
  }
}

void GarageController::OpenPurchaseInGara(const std::string& key, int value, int valueType,
                                          std::function<void()> btnEvent) {
  screen::Show(pnlConfirmPurchase, true);
  screen::Show(pnlPurchaseGara, true);
  // An equal balance is enough to pay.
  if ((valueType != 1 && valueType != 2) || Balance(valueType) < value) {
    // In this branch btnEvent is never bound, so the panel leads only to the shop. A type other
    // than 1 or 2 lands here too and shows the caller's own text.
    ShowButton(btnBuy, false);
    ShowButton(btnOK, false);
    ShowButton(btnShop, true);
    screen::ShowText(txtMessage, garage::Text(valueType == 1   ? "shop_buycoins_description"
                                              : valueType == 2 ? "shop_buygems_description"
                                                               : key));
    return;
  }
  screen::ShowText(txtMessage, garage::Text(key));
  screen::ShowText(txtPrice, std::to_string(value));
  if (eng::ui::Image* icon = imgPurchaseType.get()) icon->SetSprite(valueType == 1 ? coinSp : gemSp);
  ShowButton(btnBuy, true);
  Rebind(btnBuy, std::move(btnEvent));
  ShowButton(btnShop, false);
  ShowButton(btnOK, false);
  // Only types 1 and 2 get this far, so the else case means gems.
  if (ManageEventLog* log = ManageEventLog::Instance()) {
    if (valueType == 1)
      log->SendRepair(carIdSelected, starSelected, value, durabilitySelected);
    else
      log->SendFinishRepair(carIdSelected, starSelected, value, durabilitySelected);
  }
}

// The version for questions without a price: it checks no balance and offers the OK button, with
// the slot number fixed at the time of opening.
void GarageController::OpenPurchaseInGara(const std::string& key, std::function<void(int)> btnEvent, int slot) {
  ShowButton(btnBuy, false);
  ShowButton(btnShop, false);
  ShowButton(btnOK, true);
  screen::Show(pnlConfirmPurchase, true);
  screen::Show(pnlPurchaseGara, true);
  screen::ShowText(txtMessage, garage::Text(key));
  Rebind(btnOK, [btnEvent = std::move(btnEvent), slot] { btnEvent(slot); });
}

void GarageController::finishRepair(int type, int slot) {
  Click();
  // The message takes the slot first, the reverse of this method's parameters. Type 1 is sent for
  // taking off a repaired car, 2 for finishing with gems.
  OSNet::CSGarageFinish{slot, type}.Send();
  ClosePurchaseGara();
}

void GarageController::ShowPanelUnlock(int slotId) {
  MenuDataStore* store = GarageStore();
  if (!store || !store->garageInfo || !store->garageInfo->garageSlotBase) return;
  const auto& bases = *store->garageInfo->garageSlotBase;
  // No price is offered for a slot past the price table.
  if (slotId < 1 || static_cast<std::size_t>(slotId) > bases.size()) return;
  // Prices are found by position: slot 1 uses entry 0.
  const auto& base = bases[static_cast<std::size_t>(slotId - 1)];
  eng::Ref<GarageController> self(this);
  OpenPurchaseInGara("garage_unlock_message", base.value, base.typeValue, [self] {
    if (GarageController* g = self.get()) {
      Click();
      // Read when the purchase is confirmed. The slot's click handler selected the slot before
      // opening this panel, so it is the one whose price is shown.
      OSNet::CSGarageSlotUnlock{g->selectedSlotId}.Send();
      g->ClosePurchaseGara();
    }
  });
}

void GarageController::UpgradeGarage() {
  Click();
  MenuDataStore* store = GarageStore();
  if (!store || !store->garageInfo) return;
  eng::Ref<GarageController> self(this);
  // Upgrades are paid in coins, type 1; with too few coins the panel offers the shop.
  OpenPurchaseInGara("garage_upgrade_message", store->garageInfo->coinUpdate, 1, [self] {
    if (GarageController* g = self.get()) {
      Click();
      OSNet::CSGarageLevelUpdate{}.Send();
      g->ClosePurchaseGara();
    }
  });
}

void GarageController::ClosePurchaseGara() {
  Click();
  screen::Show(pnlConfirmPurchase, false);
  screen::Show(pnlPurchaseGara, false);
}

void GarageController::ShowShop() {
  ClosePurchaseGara();
  if (GarageShell* shell = GarageShell::Current()) shell->ShowShop();
}

void GarageController::SetWatchVideoButton() {
  MenuDataStore* store = GarageStore();
  const bool finishOn = btnFinish && btnFinish->interactable();
  // Needs all three: rewards left, a finish button that is on, which means a repair is running,
  // and a cooldown that has ended.
  const bool on = store && store->garageInfo &&
                  store->garageInfo->currentCountReward < store->garageInfo->maxCountReward && finishOn &&
                  isVideoTimeOut;
  GarageInteractable(btnWatchVideo, on);
  // The timer is shown only while the cooldown runs, not when the button is off for another
  // reason.
  if (eng::ui::Text* text = txtTimeVideoReward.get()) text->gameObject().SetActive(!on && !isVideoTimeOut);
}

void GarageController::SetButtonWatchVideoStatus(bool canInteract) { GarageInteractable(btnWatchVideo, canInteract); }

void GarageController::DeactiveWatchButtonForSec() { StartCoroutine(IDeactiveWatchBtn()); }

eng::Routine GarageController::IDeactiveWatchBtn() {
  GarageInteractable(btnWatchVideo, false);
  co_await eng::WaitSeconds(5);
  // Evaluated anew instead of simply switched on, because the repair or the rewards may have ended
  // during the 5 s.
  SetWatchVideoButton();
}

void GarageController::CheckTimeWatchVideoReward() {
  if (gameObject().activeInHierarchy()) StartCooldown();
}

// Works out the rest of the wait from two spans, each measured on a single clock, so the server's
// and the device's clocks need not agree. With a wait of 300 s, 60 s passed on the server and 20 s
// on the device since its stamp, 220 s remain.
void GarageController::StartCooldown() {
  MenuDataStore* store = GarageStore();
  if (!store || !store->garageInfo) return;
  const auto& info = *store->garageInfo;
  const auto start = ServerMillis(info.timeStart), now = ServerMillis(info.currentTimeServer);
  // Unreadable server times count as no time passed on the server.
  const double serverElapsed = start && now ? static_cast<double>(*now - *start) / 1000.0 : 0.0;
  const double clientElapsed =
      static_cast<double>(
          ToolDateTime::LocalNow().ToUnixMilliseconds() -
          std::chrono::duration_cast<std::chrono::milliseconds>(info.currentClientTime.time_since_epoch()).count()) /
      1000.0;
  // A second countdown would write to the same text and could end the wait early.
  if (cooldownCoroutine) StopCoroutine(cooldownCoroutine);
  isVideoTimeOut = false;
  cooldownCoroutine =
      StartCoroutine(ICountWatchVideoTimeRemain(info.secondsTimeOutNextVideo - (serverElapsed + clientElapsed)));
}

eng::Routine GarageController::ICountWatchVideoTimeRemain(double seconds) {
  for (;;) {
    if (seconds <= 0) {
      if (eng::ui::Text* text = txtTimeVideoReward.get()) text->gameObject().SetActive(false);
      // Set before SetWatchVideoButton, which reads it to turn the button on.
      isVideoTimeOut = true;
      SetWatchVideoButton();
      co_return;
    }
    seconds -= world().clock().deltaTime;
    // The last step can fall below 0 by part of a frame, so the text is held at 0.
    screen::ShowText(txtTimeVideoReward, garage::CooldownText(static_cast<long long>(std::max(0.0, seconds))));
    co_await eng::NextFrame();
  }
}
