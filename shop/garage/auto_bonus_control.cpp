/*
 * Shows the user's cars in a grid, parks the chosen ones in slot frames and counts up the coins,
 * exp and cars they earn. Opening the panel requests the state; the reply goes to
 * `LoadAutoBonusInfor`, whose coroutine rebuilds the grid, fills the slots and starts three
 * counters. Clicks on tiles and slot pictures edit `listCarsSelected`, whose order is the slot
 * order, and `listChoosenCars`, the records from which the strength is summed. Save sends the
 * selection and Get claims the earnings; both lock the two buttons and store the time, so the lock
 * outlasts a closed panel.
 */
#include "shop/garage/auto_bonus_control.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "common/prefs_keys.hpp"
#include "common/screen_widgets.hpp"
#include "common/tool_date_time.hpp"
#include "data/json_reader.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/text/date_format.hpp"
#include "engine/text/number_parse.hpp"
#include "engine/ui/rect_transform.hpp"
#include "match/lobby/auto_bonus_car_select.hpp"
#include "net/messages/cs_shop.hpp"
#include "net/messages/sc_garage.hpp"
#include "net/netwowk_data.hpp"
#include "net/reactions.hpp"
#include "shop/garage/auto_bonus_car_control.hpp"
#include "shop/garage/auto_reward_item.hpp"
#include "shop/garage_shell.hpp"

namespace {

using Car = AutoBonusControl::Car;

MenuDataStore* Store() { return MenuData::_menuData ? &MenuData::_menuData.data() : nullptr; }

// The pointer leads into the store's own list, so use it at once and do not keep it across a
// change of that list.
const Car* OwnedCar(int carId) {
  MenuDataStore* store = Store();
  if (!store) return nullptr;
  for (const Car& car : store->listUserCarsDetails)
    if (car.car_id == carId) return &car;
  return nullptr;
}

eng::GameObject* Child(eng::GameObject* object, int index) {
  if (!object || index >= object->transform().childCount()) return nullptr;
  return &object->transform().GetChild(index)->gameObject();
}

int CarIdOf(eng::GameObject* object) {
  const CarID* id = object ? object->GetComponent<CarID>() : nullptr;
  return id ? id->carID : 0;
}

void Interactable(const eng::Ref<eng::ui::Button>& button, bool on) {
  if (eng::ui::Button* b = button.get()) b->SetInteractable(on);
}

std::string Uid() { return *NetwowkData::uid; }

void StoreLockTime() { eng::PlayerPrefs::SetString(PrefsKeys::autoBonus_Get_Time, ToolDateTime::LocalNow().ToText()); }

std::optional<std::int64_t> Millis(const std::string& text) {
  const auto parsed = eng::text::ParseDateTime(text);
  if (!parsed) return std::nullopt;
  return parsed->ToUnixMilliseconds();
}

}  // namespace

// "[3,7]" gives 3 and 7. Brackets are dropped wherever they stand, and a piece that does not parse
// as a number is left out without ending the list.
std::vector<int> AutoBonusControl::ParseCarList(const std::string& text) {
  std::string plain;
  for (char c : text)
    if (c != '[' && c != ']') plain += c;
  std::vector<int> ids;
  if (plain.empty()) return ids;
  std::size_t from = 0;
  while (from <= plain.size()) {
    // For the last piece `find` finds no comma and `min` turns that into the text's length; `from`
    // then passes the length and the loop ends. In "3,7" it goes 0, 2, 4.
    const std::size_t comma = std::min(plain.find(',', from), plain.size());
    if (auto id = eng::text::ParseInt32(std::string_view(plain).substr(from, comma - from))) ids.push_back(*id);
    from = comma + 1;
  }
  return ids;
}

void AutoBonusControl::Awake() {
  using namespace OSNet;
  // The panel's values come before the store reads the same reply.
  Reactions<SCAutoBattleGet>::Subscribe(
      *this,
      [](AutoBonusControl& self, SCAutoBattleGet& m) {
        if (m.status != 1) return;
        self.LoadAutoBonusInfor(rec::TextString(m.carList), rec::TextString(m.incomeReward),
                                rec::TextString(m.currentReward), m.maxSlot, rec::TextString(m.timeStart),
                                rec::TextString(m.currentDate));
      },
      reaction_order::kFirst);
  Reactions<SCAutoBattleSave>::Subscribe(*this, [](AutoBonusControl& self, SCAutoBattleSave& m) {
    if (m.status == 1) self.BindCalculateInfor(true);
  });
  Reactions<SCAutoBattleReward>::Subscribe(*this, [](AutoBonusControl& self, SCAutoBattleReward& m) {
    if (m.status == 1) self.RewardClaim(rec::TextString(m.reward));
  });
}

void AutoBonusControl::Start() {
  instance = this;
  started = true;
  for (const auto& frame : listChoosenObjects) {
    eng::GameObject* picture = Child(frame.get(), 0);
    if (auto* button = picture ? picture->GetComponent<eng::ui::Button>() : nullptr) {
      eng::Ref<eng::GameObject> clicked(picture);
      button->onClick.AddListener([this, clicked] { CarRemoved(clicked.get()); });
    }
  }
  screen::Show(txt_saved_ok, false);
  OSNet::CSAutoBattleGet{Uid()}.Send();
  StoreLockTime();
  TourOpened();
}

void AutoBonusControl::OnEnable() {
  if (!started) return;  // the first showing asks once, in Start
  OSNet::CSAutoBattleGet{Uid()}.Send();
  TourOpened();
  // Closing the panel stops the unlock wait, so the buttons may still be locked here. The wait
  // resumes with what is left of it by the stored time: a lock set 4 seconds ago leaves
  // `kLockSeconds` - 4.
  const bool locked = (buttonSave && !buttonSave->interactable()) || (buttonGet && !buttonGet->interactable());
  if (!locked) return;
  const auto stored = Millis(eng::PlayerPrefs::GetString(PrefsKeys::autoBonus_Get_Time, ""));
  // An unreadable stored time counts as long past.
  const double rest =
      stored ? kLockSeconds - static_cast<double>(ToolDateTime::LocalNow().ToUnixMilliseconds() - *stored) / 1000.0
             : 0.0;
  if (rest > 0) {
    unlockRoutine = StartCoroutine(IEEnableSaveGetButtons(rest, false));
  } else {
    Interactable(buttonSave, true);
    Interactable(buttonGet, true);
  }
}

// A stopped notice routine can no longer hide its text, so that is done here. The counters stay
// off until the reply to the next showing's request starts them.
void AutoBonusControl::OnDisable() {
  DestroyCalculateRoutines();
  if (unlockRoutine) StopCoroutine(unlockRoutine);
  if (savedRoutine) StopCoroutine(savedRoutine);
  unlockRoutine = savedRoutine = {};
  screen::Show(txt_saved_ok, false);
}

void AutoBonusControl::LoadAutoBonusInfor(const std::string& carList, const std::string& incomeReward,
                                          const std::string& currentReward, int slots, const std::string& timeStart,
                                          const std::string& currentTimeServer) {
  listCarsSelected = ParseCarList(carList);
  // `CollectingSelectedCar` only appends to this list, so without the reset each reply would count
  // the parked cars once more.
  listChoosenCars.clear();
  maxSlot = slots;
  // A text that is not a JSON object leaves the earlier values in place.
  if (const jr::Tree income = jr::Parse(std::string_view(incomeReward)); income && jr::IsObject(*income)) {
    incomeCoins = jr::Float(*income, "coin");
    coinsTime = jr::Float(*income, "coinTime");
    incomeExps = jr::Float(*income, "exp");
    expsTime = jr::Float(*income, "expTime");
    incomeCars = jr::Float(*income, "car");
    carsTime = jr::Float(*income, "carTime");
    power = jr::Float(*income, "power");
    maxSeconds = jr::Float(*income, "maxSecondAuto");
  }
  if (const jr::Tree current = jr::Parse(std::string_view(currentReward)); current && jr::IsObject(*current)) {
    rewardCoins = jr::Float(*current, "coin");
    rewardExps = jr::Float(*current, "exp");
    rewardCars = jr::Float(*current, "car");
  }
  const auto start = Millis(timeStart), now = Millis(currentTimeServer);
  // Needs `maxSeconds` from the income part above. Both times come from the reply, so the device's
  // clock has no say: a limit of 3600 and a start 600 seconds ago leave 3000.
  if (start && now) timeLeft = maxSeconds - static_cast<float>(*now - *start) / 1000.0f;
  StartCoroutine(IEBindInitInfor());
}

eng::Routine AutoBonusControl::IEBindInitInfor() {
  GenerateUserCarsSprites();
  co_await eng::WaitEndOfFrame();
  // Must follow the grid's rebuild, which hides every slot picture; the other way round the parked
  // cars would vanish from the frames.
  BindCarList();
  auto rate = [](float income, float interval) {
    return "+" + std::to_string(static_cast<int>(income)) + "/" + std::to_string(static_cast<int>(interval)) + "s";
  };
  screen::ShowText(txtIncomeCoins, rate(incomeCoins, coinsTime));
  screen::ShowText(txtIncomeExps, rate(incomeExps, expsTime));
  screen::ShowText(txtIncomeCars, rate(incomeCars, carsTime));
  screen::ShowText(txtRewardCoins, std::to_string(static_cast<int>(rewardCoins)));
  screen::ShowText(txtRewardExps, std::to_string(static_cast<int>(rewardExps)));
  screen::ShowText(txtRewardCars, std::to_string(static_cast<int>(rewardCars)));
  BindCalculateInfor(false);
  // The server's list is the saved one, so its share is in force at once.
  percentS = percent;
  // Old counters add to the same amounts as new ones, so they have to stop first.
  DestroyCalculateRoutines();
  StartCounters();
}

void AutoBonusControl::StartCounters() {
  coinsRoutine = StartCoroutine(IECalculateReward(incomeCoins, coinsTime, &rewardCoins, txtRewardCoins));
  expsRoutine = StartCoroutine(IECalculateReward(incomeExps, expsTime, &rewardExps, txtRewardExps));
  carsRoutine = StartCoroutine(IECalculateReward(incomeCars, carsTime, &rewardCars, txtRewardCars));
}

// An interval of 0 or less never counts (it would step without waiting).
eng::Routine AutoBonusControl::IECalculateReward(float income, float interval, float* amount,
                                                 eng::Ref<eng::ui::Text> text) {
  if (interval <= 0) co_return;
  // A private copy, so the three counters run down independently. With 25 seconds left and an
  // interval of 10 it goes 15, 5, -5: three additions.
  float left = timeLeft;
  while (left > 0) {
    co_await eng::WaitSeconds(interval);
    // `percentS` is read afresh in each round, so a saved list changes the gain without a restart:
    // an income of 20 at 50 percent adds 10.
    left -= interval;
    *amount += income * static_cast<float>(percentS) / 100.0f;
    screen::ShowText(text, std::to_string(static_cast<int>(*amount)));
  }
}

void AutoBonusControl::DestroyCalculateRoutines() {
  for (eng::RoutineHandle* handle : {&coinsRoutine, &expsRoutine, &carsRoutine}) {
    if (*handle) StopCoroutine(*handle);
    *handle = {};
  }
}

// Each car adds 18, times 1.1 for each star above the first. Two one-star cars give 36; with a
// `power` of 72000 that is 36 * 100000 / 72000 = 50, shown as "36000(50%)".
void AutoBonusControl::BindCalculateInfor(bool isSaved) {
  float sum = 0;
  for (const Car& car : listChoosenCars) sum += 18.0f * std::pow(1.1f, static_cast<float>(car.star - 1));
  // A reference power of 0 gives no share.
  percent = power > 0 ? static_cast<int>(sum * 100000.0f / power) : 0;
  // Only a confirmed save moves the share into `percentS`, which the counters use; until then an
  // edit changes just the text.
  if (isSaved) {
    percentS = percent;
    // An earlier notice still running would hide the new one too soon.
    if (savedRoutine) StopCoroutine(savedRoutine);
    savedRoutine = StartCoroutine(IESavedListOK());
  }
  screen::ShowText(txtTotalDam, std::to_string(static_cast<long long>(static_cast<int>(sum)) * 1000) + "(" +
                                    std::to_string(percent) + "%)");
}

eng::Routine AutoBonusControl::IESavedListOK() {
  screen::Show(txt_saved_ok, true);
  co_await eng::WaitSeconds(1);
  screen::Show(txt_saved_ok, false);
}

void AutoBonusControl::GenerateUserCarsSprites() {
  eng::GameObject* grid = itemsCarsListParent.get();
  MenuDataStore* store = Store();
  if (!grid || !store) return;
  // Detaching shrinks `childCount` at once, which ends the loop whatever moment `Destroy` takes
  // effect.
  while (grid->transform().childCount() > 0) {
    eng::GameObject& child = grid->transform().GetChild(0)->gameObject();
    child.transform().SetParent(nullptr, false);
    world().Destroy(&child);
  }
  std::vector<Car> cars;
  const NetwowkData* net = NetwowkData::instance_.get();
  // Without the connection's data every owned car counts as playable (as in the garage).
  for (const Car& car : store->listUserCarsDetails)
    if (!net ||
        std::find(net->listCarIDUsing.begin(), net->listCarIDUsing.end(), car.car_id) != net->listCarIDUsing.end())
      cars.push_back(car);
  // With 4 columns, 9 cars give 9 / 4 + 1 = 3 rows; `min` below ends the last row after its one
  // car.
  const std::size_t rows = cars.size() / colsNum + 1;
  for (std::size_t r = 0; r < rows; ++r) {
    eng::GameObject* row = world().Instantiate(itemSelectedCarsParentPrefab, &grid->transform());
    if (!row) return;  // no row template: no grid
    for (std::size_t c = r * colsNum; c < std::min(cars.size(), (r + 1) * colsNum); ++c) {
      eng::GameObject* tile = world().Instantiate(itemSelectedCarsPrefab, &row->transform());
      if (!tile) continue;
      auto* select = tile->GetComponent<AutoBonusCarSelect>();
      if (select) {
        select->initData(cars[c]);
        select->SetSelectedCar(checkSelectedCarId(cars[c].car_id));
      }
      if (auto* button = tile->GetComponent<eng::ui::Button>()) {
        eng::Ref<eng::GameObject> clicked(tile);
        button->onClick.AddListener([this, clicked] { CarSelected(clicked.get()); });
      }
      if (c == 0) TourFirstCar(*tile);
    }
  }
  // Child 0 is the car picture, 1 the free look, 2 the locked look. With `maxSlot` 3, frames 0 to
  // 2 become free and the later ones locked.
  for (std::size_t i = 0; i < listChoosenObjects.size(); ++i) {
    eng::GameObject* frame = listChoosenObjects[i].get();
    screen::Show(Child(frame, 0), false);
    screen::Show(Child(frame, 1), static_cast<int>(i) < maxSlot);
    screen::Show(Child(frame, 2), static_cast<int>(i) >= maxSlot);
  }
}

// A listed car that is not owned is passed over but keeps its place in the list, so the cars after
// it keep their slot numbers.
void AutoBonusControl::BindCarList() {
  for (int id : std::vector<int>(listCarsSelected))
    if (OwnedCar(id)) CollectingSelectedCar(id);
}

bool AutoBonusControl::checkSelectedCarId(int carId) const {
  return std::find(listCarsSelected.begin(), listCarsSelected.end(), carId) != listCarsSelected.end();
}

// Toggles a car. Child 3 is the tile's mark, hence the least of four children; the mark and
// `listCarsSelected` have to agree, and a click that finds all slots taken does nothing.
void AutoBonusControl::CarSelected(eng::GameObject* tile) {
  if (!tile || !tile->GetComponent<CarID>() || tile->transform().childCount() < 4) return;
  const int id = CarIdOf(tile);
  eng::GameObject* mark = Child(tile, 3);
  if (mark->activeSelf()) {
    if (!checkSelectedCarId(id)) return;
    mark->SetActive(false);
    RemoveCars(id);
    return;
  }
  if (checkSelectedCarId(id) || static_cast<int>(listCarsSelected.size()) >= maxSlot) return;
  mark->SetActive(true);
  // Goes in before the next call, which takes the slot from the car's place in this list.
  listCarsSelected.push_back(id);
  CollectingSelectedCar(id);
}

void AutoBonusControl::ShowSlotCar(std::size_t slot, int carID) {
  if (slot >= listChoosenObjects.size()) return;
  eng::GameObject* frame = listChoosenObjects[slot].get();
  eng::GameObject* picture = Child(frame, 0);
  const Car* car = OwnedCar(carID);
  if (!picture || !car) return;
  picture->SetActive(true);
  screen::Show(Child(frame, 1), false);
  if (auto* control = picture->GetComponent<AutoBonusCarControl>()) control->Init(*car);
}

void AutoBonusControl::FreeSlot(std::size_t slot) {
  if (slot >= listChoosenObjects.size()) return;
  eng::GameObject* frame = listChoosenObjects[slot].get();
  screen::Show(Child(frame, 0), false);
  screen::Show(Child(frame, 1), true);
}

void AutoBonusControl::CollectingSelectedCar(int carID) {
  const auto at = std::find(listCarsSelected.begin(), listCarsSelected.end(), carID);
  const Car* car = OwnedCar(carID);
  // With [5, 9], car 9 goes to slot 1. If more cars are selected than there are frames, the car is
  // neither shown nor added to the sum.
  if (at != listCarsSelected.end() && car && listChoosenObjects.size() >= listCarsSelected.size()) {
    ShowSlotCar(static_cast<std::size_t>(at - listCarsSelected.begin()), carID);
    listChoosenCars.push_back(*car);
  }
  BindCalculateInfor(false);
}

void AutoBonusControl::CarRemoved(eng::GameObject* picture) {
  // Read before `RemoveCars`, which may hand this same picture the id of the next car as the slots
  // close up; the mark below is searched by the old id.
  const int id = CarIdOf(picture);
  if (id > 0) RemoveCars(id);
  eng::GameObject* grid = itemsCarsListParent.get();
  if (!grid) return;
  for (int r = 0; r < grid->transform().childCount(); ++r) {
    eng::GameObject* row = Child(grid, r);
    for (int c = 0; c < row->transform().childCount(); ++c) {
      eng::GameObject* tile = Child(row, c);
      if (CarIdOf(tile) == id && tile->transform().childCount() > 3) {
        Child(tile, 3)->SetActive(false);
        return;
      }
    }
  }
}

void AutoBonusControl::RemoveCars(int carID) {
  const auto car =
      std::find_if(listChoosenCars.begin(), listChoosenCars.end(), [carID](const Car& c) { return c.car_id == carID; });
  if (car != listChoosenCars.end()) listChoosenCars.erase(car);
  const auto at = std::find(listCarsSelected.begin(), listCarsSelected.end(), carID);
  if (at != listCarsSelected.end()) {
    // From [5, 9, 12], removing 9 gives k = 1: slot 1 now shows 12, and slot 2, the new length, is
    // freed.
    const std::size_t k = static_cast<std::size_t>(at - listCarsSelected.begin());
    listCarsSelected.erase(at);
    // The cars after it close up to the left.
    for (std::size_t i = k; i < listCarsSelected.size(); ++i) ShowSlotCar(i, listCarsSelected[i]);
    FreeSlot(listCarsSelected.size());
  }
  BindCalculateInfor(false);
}

// Writes the form `ParseCarList` reads, such as "[5,9]", and "[]" for no cars.
std::string AutoBonusControl::CollectingSelectedCars() const {
  std::string text = "[";
  for (std::size_t i = 0; i < listCarsSelected.size(); ++i)
    text += (i ? "," : "") + std::to_string(listCarsSelected[i]);
  return text + "]";
}

void AutoBonusControl::LockButtons() {
  Interactable(buttonSave, false);
  Interactable(buttonGet, false);
}

void AutoBonusControl::ButtonSaveClicked() {
  OSNet::CSAutoBattleSave{Uid(), CollectingSelectedCars()}.Send();
  StoreLockTime();
  LockButtons();
  // An older wait shares `timeCounter` and would also unlock the buttons early.
  if (unlockRoutine) StopCoroutine(unlockRoutine);
  // During the tour only Get unlocks: its next step is the collect.
  unlockRoutine = StartCoroutine(IEEnableSaveGetButtons(kLockSeconds, TourRunning()));
  TourSaved();
}

void AutoBonusControl::ButtonGetClicked() {
  OSNet::CSAutoBattleReward{Uid()}.Send();
  StoreLockTime();
  LockButtons();
  if (unlockRoutine) StopCoroutine(unlockRoutine);
  unlockRoutine = StartCoroutine(IEEnableSaveGetButtons(kLockSeconds, false));
  TourCollected();
}

// Counts down by frame time and ends by unlocking. `isSave` set to true keeps Save locked and
// frees only Get.
eng::Routine AutoBonusControl::IEEnableSaveGetButtons(double waitedSeconds, bool isSave) {
  timeCounter = waitedSeconds;
  for (;;) {
    timeCounter -= world().clock().deltaTime;
    if (timeCounter <= 0) break;
    co_await eng::NextFrame();
  }
  if (!isSave) Interactable(buttonSave, true);
  Interactable(buttonGet, true);
}

void AutoBonusControl::RewardClaim(const std::string& jGift) {
  const jr::Tree gift = jr::Parse(std::string_view(jGift));
  if (!gift || !jr::IsObject(*gift)) return;
  std::vector<RovarkGenericInfor::RewardDetail> list;
  // Entries hold type, value and car id: 50 coins become {1, 50, 0}, two of car 7 become {3, 2,
  // 7}. Values of 0 are listed as well.
  list.push_back({1, jr::Int(*gift, "coin"), 0, 0});
  list.push_back({5, jr::Int(*gift, "exp"), 0, 0});
  for (const jr::Json& card : jr::Elements(*gift, "cars"))
    list.push_back({3, jr::Int(card, "value"), jr::Int(card, "carId"), 0});
  if (GarageShell* shell = GarageShell::Current()) shell->ShowPopupReward(list, 1);
  // The reply brings the amounts after the claim and restarts the counters from them.
  OSNet::CSAutoBattleGet{Uid()}.Send();
}

void AutoBonusControl::Close() {
  TourClosed();
  if (auto* animator = GetComponent<eng::Animator>()) animator->Rebind();
  if (eng::PlayerPrefs::GetString(PrefsKeys::activeMenu, "0") != "6")
    if (GarageShell* shell = GarageShell::Current()) shell->ShowCarModels();
  // Deactivation leads to `OnDisable`, which ends the counters and the unlock wait; the buttons'
  // lock itself carries over to the next showing.
  gameObject().SetActive(false);
}

eng::Signal<>& AutoBonusControl::OnRewardClaim() {
  // One signal per world, made on first use (a signal is not copied from an
  // initial value).
  static eng::PerWorld<std::shared_ptr<eng::Signal<>>> signal;
  if (!*signal) *signal = std::make_shared<eng::Signal<>>();
  return **signal;
}

void AutoBonusControl::SpawnReward(const std::vector<RovarkGenericInfor::RewardDetail>& list) {
  if (list.empty()) return;
  OnRewardClaim().Emit();
  StartCoroutine(IESpawnReward(list));
}

// Takes the list by value: the routine goes on after the caller's list may be gone.
eng::Routine AutoBonusControl::IESpawnReward(std::vector<RovarkGenericInfor::RewardDetail> list) {
  for (const auto& entry : list) {
    const eng::Ref<eng::ui::Text>* text = entry.type == 1   ? &txtRewardCoins
                                          : entry.type == 2 ? &txtRewardExps
                                          : entry.type == 3 ? &txtRewardCars
                                                            : nullptr;
    eng::ui::Text* label = text ? text->get() : nullptr;
    eng::Transform* parent = label ? label->gameObject().transform().parent() : nullptr;
    if (entry.value > 0 && parent) {
      if (eng::GameObject* item = world().Instantiate(itemRewardPrefab, parent)) {
        if (auto* rect = item->GetComponent<eng::ui::RectTransform>()) rect->SetAnchoredPosition({0, 0});
        if (auto* reward = item->GetComponent<AutoRewardItem>())
          reward->InitInfor(entry.type, entry.value, entry.type == 3 ? entry.carId : 0, {0, 80, 0});
        item->SetActive(true);
      }
    }
    // Waits after each entry, also one that showed nothing, so three entries take 2.1 seconds
    // before the state is requested.
    co_await eng::WaitSeconds(0.7f);
  }
  OSNet::CSAutoBattleGet{Uid()}.Send();
}
