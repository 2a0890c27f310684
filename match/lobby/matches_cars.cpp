// The team lobby's car choice: the user's playable cars in four groups
// (selected, unselected, in a repair slot, broken), rows of four tiles, up
// to five cars picked, and the choice remembered on the device.
#include <algorithm>

#include "data/menu/menu_data.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/text/number_parse.hpp"
#include "engine/ui/event_system.hpp"
#include "match/lobby/auto_bonus_car_select.hpp"
#include "match/lobby/matches.hpp"
#include "net/netwowk_data.hpp"

using RovarkGenericInfor::CarUserDetail;

namespace {

bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Answers false while there is no `NetwowkData`, so the car list then stays empty and clicks on
// tiles are ignored.
bool Playable(int carId) {
  const NetwowkData* net = NetwowkData::instance_.get();
  return net && Contains(net->listCarIDUsing, carId);
}

// Highest star first; equal stars keep their order. Sorts positions, then
// copies the cars over in that order.
void ByStarsDown(std::vector<CarUserDetail>& cars) {
  // Stars 3, 5, 3 give the positions 1, 0, 2: the five-star car comes first and the two three-star
  // cars keep their order.
  std::vector<std::size_t> order(cars.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return cars[a].star > cars[b].star; });
  std::vector<CarUserDetail> sorted;
  sorted.reserve(cars.size());
  for (std::size_t i : order) sorted.push_back(cars[i]);
  cars = std::move(sorted);
}

// Moves the cars that `take` picks from `from` to a new list, walking from
// the last to the first.
template <class Pick>
std::vector<CarUserDetail> TakeBackwards(std::vector<CarUserDetail>& from, Pick take) {
  std::vector<CarUserDetail> taken;
  // Erasing at `i` shifts only the cars behind it, which this walk has already passed, so no car
  // is skipped. The taken cars come out reversed: picking b and d from a, b, c, d returns d, b and
  // leaves a, c.
  for (std::size_t i = from.size(); i-- > 0;) {
    if (!take(from[i])) continue;
    taken.push_back(from[i]);
    from.erase(from.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return taken;
}

// Appends the car at the end of `to`, so the caller has to sort again before showing the list. An
// id that is not in `from` leaves both lists as they were.
void MoveCar(std::vector<CarUserDetail>& from, std::vector<CarUserDetail>& to, int carId) {
  auto it = std::find_if(from.begin(), from.end(), [&](const CarUserDetail& c) { return c.car_id == carId; });
  if (it == from.end()) return;
  to.push_back(*it);
  from.erase(it);
}

}  // namespace

void Matches::SetCounterText(std::size_t n) {
  screen::ShowText(txtSelectCar, "(<color=#0076FFFF>" + std::to_string(n) + "</color>/5)");
}

void Matches::SetSelectedTextCar() { SetCounterText(listCarsSelected.size()); }

// Reads the remembered ids, or takes the first five of `cars` when nothing is stored. That
// fallback means the cars with the most stars only because the caller sorts before calling.
std::vector<int> Matches::GetOldCar(const std::vector<CarUserDetail>& cars) const {
  std::vector<int> old;
  const std::string stored = eng::PlayerPrefs::GetString(kOldCarsKey, "");
  if (!stored.empty()) {
    std::size_t start = 0;
    while (start <= stored.size()) {
      // After the last comma `find` returns npos, which `min` turns into the text's length, so the
      // final piece is read too. For "3,7,12" the pieces start at 0, 2 and 4; then `start` becomes
      // 7, past the length 6, and the loop ends.
      const std::size_t comma = std::min(stored.find(',', start), stored.size());
      // A piece that is not a number is skipped.
      if (const auto id = eng::text::ParseInt32(stored.substr(start, comma - start))) old.push_back(*id);
      start = comma + 1;
    }
  } else {
    for (std::size_t i = 0; i < std::min(kMaxCars, cars.size()); ++i) old.push_back(cars[i].car_id);
  }
  return old;
}

// The order of the three takes decides where a car goes when several groups fit: a car in a repair
// slot counts as repairing even at durability 0, and a remembered car that is repairing or broken
// is not put among the selected. What is left over is unselected. `listOldCar` must be filled
// before this runs, and `_menuData` must exist.
std::vector<CarUserDetail> Matches::SortCarList(std::vector<CarUserDetail> cars) {
  const auto& slots = MenuData::_menuData->garageSlots;
  listReparingCars = TakeBackwards(cars, [&](const CarUserDetail& car) {
    return slots && std::any_of(slots->begin(), slots->end(), [&](const auto& s) { return s.carId == car.car_id; });
  });
  listBrokenCars = TakeBackwards(cars, [](const CarUserDetail& car) { return car.durability == 0; });
  listSelectedCars = TakeBackwards(cars, [&](const CarUserDetail& car) { return Contains(listOldCar, car.car_id); });
  // Taking backwards reversed the star order, so the selected group is sorted again; the
  // unselected rest was never reversed.
  ByStarsDown(listSelectedCars);
  listUnSelectedCars = std::move(cars);
  std::vector<CarUserDetail> ordered = listSelectedCars;
  for (const auto* group : {&listUnSelectedCars, &listReparingCars, &listBrokenCars})
    ordered.insert(ordered.end(), group->begin(), group->end());
  return ordered;
}

void Matches::GenerateUserCarsSprites() {
  screen::Clear(itemsCarsListParent.get());
  if (!MenuData::_menuData) return;
  std::vector<CarUserDetail> cars;
  for (const auto& car : MenuData::_menuData->listUserCarsDetails)
    if (Playable(car.car_id)) cars.push_back(car);
  // Must come before `GetOldCar`, whose fallback takes the cars at the front.
  ByStarsDown(cars);
  listOldCar = GetOldCar(cars);
  SetCounterText(listOldCar.size());
  BuildRows(SortCarList(std::move(cars)), true);
  // `BuildRows` may have dropped cars from `listOldCar`, so the counter is written a second time.
  // With 3, 7 and 12 remembered and the tile of 7 not free, it goes from 3 to 2.
  SetCounterText(listOldCar.size());
}

// Fills rows of four tiles from `ordered`. With `seedSelection` the remembered cars are also
// entered into `listCarsSelected`; a rebuild passes false, because the selection already exists
// and would otherwise be entered twice.
void Matches::BuildRows(const std::vector<CarUserDetail>& ordered, bool seedSelection) {
  eng::GameObject* parent = itemsCarsListParent.get();
  if (!parent) return;
  if (!itemCarsRowPrefab) {
    eng::Log::Warning("lobby cars: no row template");
    return;
  }
  const std::size_t count = ordered.size();
  const std::size_t rows = count / kCarsPerRow;
  // The click handlers keep this reference instead of a bare `this` and check it on each click, so
  // a click without a lobby does nothing.
  eng::Ref<Matches> self = this;
  for (std::size_t r = 0; r <= rows; ++r) {
    eng::GameObject* row = world().Instantiate(itemCarsRowPrefab, &parent->transform());
    if (!row) continue;
    // Ten cars make two full rows and a last one with 10 % 4 = 2 tiles. The loop also stops at the
    // row's own child count, so a template with fewer slots is not overrun.
    const std::size_t inRow = r < rows ? kCarsPerRow : count % kCarsPerRow;
    for (std::size_t j = 0; j < inRow && static_cast<int>(j) < row->transform().childCount(); ++j) {
      const CarUserDetail& car = ordered[r * kCarsPerRow + j];
      eng::GameObject& slot = row->transform().GetChild(static_cast<int>(j))->gameObject();
      slot.SetActive(true);
      auto* tile = slot.GetComponent<AutoBonusCarSelect>();
      if (!tile) continue;
      tile->InitInfor(car);
      tile->SetSelectedCar(checkSelectedCarId(car.car_id));
      if (auto* button = slot.GetComponent<eng::ui::Button>())
        button->onClick.AddListener([self] {
          if (Matches* lobby = self.get()) lobby->CarSelected();
        });
      const int status = tile->SetCarStatus(car);
      // Only a remembered car whose tile reports it free becomes selected; any other is struck
      // from `listOldCar`. The loop walks `ordered`, so the erase does not disturb it.
      if (!seedSelection || !Contains(listOldCar, car.car_id)) continue;
      if (status == AutoBonusCarSelect::kFree)
        SetCarFromLocal(*tile, car.car_id);
      else
        listOldCar.erase(std::remove(listOldCar.begin(), listOldCar.end(), car.car_id), listOldCar.end());
    }
  }
}

bool Matches::checkSelectedCarId(int carId) const { return Contains(listCarsSelected, carId); }

// Runs in tile order, so the restored selection follows the stars and not the stored text: with
// "3,7" stored and 7 having more stars, 7 is entered before 3.
void Matches::SetCarFromLocal(AutoBonusCarSelect& item, int carId) {
  item.SetSelectedCar(true);
  listCarsSelected.push_back(carId);
  CollectingSelectedCars();
}

// Toggles the clicked tile's car. All tiles share this handler, so the tile is found through the
// event system's current selection. The car also moves between the selected and unselected groups,
// which lets `ReLoadCarList` rebuild the rows without reading the menu data again.
void Matches::CarSelected() {
  if (isMaster && btnLockIn.get() && !btnLockIn->activeSelf()) return;  // the owner's list is locked in
  auto* events = world().findService<eng::ui::EventSystem>();
  eng::GameObject* clicked = events ? events->currentSelectedGameObject() : nullptr;
  if (!clicked) return;
  const auto* tag = clicked->GetComponent<CarID>();
  auto* tile = clicked->GetComponent<AutoBonusCarSelect>();
  if (!tag || !Playable(tag->carID) || !tile) return;
  const int id = tag->carID;
  if (tile->GetCarLockIn()) {
    if (!checkSelectedCarId(id)) return;
    tile->SetSelectedCar(false);
    listCarsSelected.erase(std::remove(listCarsSelected.begin(), listCarsSelected.end(), id), listCarsSelected.end());
    MoveCar(listSelectedCars, listUnSelectedCars, tile->carDetail.car_id);
  } else {
    // With five cars selected a sixth click ends here, before the tile or a list has changed.
    if (checkSelectedCarId(id) || listCarsSelected.size() >= kMaxCars) return;
    tile->SetSelectedCar(true);
    listCarsSelected.push_back(id);
    MoveCar(listUnSelectedCars, listSelectedCars, tile->carDetail.car_id);
  }
  CollectingSelectedCars();
  SetSelectedTextCar();
  // Comes last because it clears the rows, the clicked tile among them; `tile` must not be used
  // after it.
  ReLoadCarList();
}

// Only these two groups are sorted again, since a click moves cars between them and `MoveCar`
// appends at the end. The repairing and broken groups stay as `SortCarList` left them.
void Matches::ReLoadCarList() {
  ByStarsDown(listSelectedCars);
  ByStarsDown(listUnSelectedCars);
  std::vector<CarUserDetail> ordered = listSelectedCars;
  for (const auto* group : {&listUnSelectedCars, &listReparingCars, &listBrokenCars})
    ordered.insert(ordered.end(), group->begin(), group->end());
  screen::Clear(itemsCarsListParent.get());
  BuildRows(ordered, false);
}

// Rebuilds the selection text from scratch, so it has to run after every change of
// `listCarsSelected`. For a member it also switches the battle button: usable with at least one
// car, unusable with none. The owner's button is left alone here.
void Matches::CollectingSelectedCars() {
  NetwowkData* net = NetwowkData::instance_.get();
  if (net) net->strCarsSletected.clear();
  if (listCarsSelected.empty()) {
    if (!isMaster) SetBattleButton(false);
    return;
  }
  if (!isMaster) SetBattleButton(true);
  std::string text = "[";
  for (int id : listCarsSelected) text += std::to_string(id) + ",";
  // The loop leaves "[3,7,12,", and the last comma is overwritten to give "[3,7,12]". The early
  // return for an empty selection keeps this from replacing the opening bracket.
  text.back() = ']';
  if (net) net->strCarsSletected = text;
}

// Writes the comma-separated form that `GetOldCar` reads back. An empty list is stored as empty
// text, which counts there as no remembered choice.
void Matches::SaveListCarSelected(const std::vector<int>& cars) {
  std::string text;
  for (int id : cars) text += std::to_string(id) + ",";
  if (!text.empty()) text.pop_back();
  eng::PlayerPrefs::SetString(kOldCarsKey, text);
  eng::PlayerPrefs::Save();
}

void Matches::EnableOutOfDuraPopup() {
  // Without this stop, a routine still waiting from an earlier call would hide the notice before
  // its new second is over.
  StopCoroutine(outOfDura_);
  outOfDura_ = StartCoroutine(IEOutOfDura());
}

eng::Routine Matches::IEOutOfDura() {
  screen::Show(outOfDuraPanel, true);
  co_await eng::WaitSeconds(1);
  screen::Show(outOfDuraPanel, false);
}
