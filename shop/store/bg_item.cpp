/*
 * Runs the car collection screen: BGItem copies the player's cars, the car descriptions and the
 * garage slots out of MenuData, filters or sorts the copies, and lays them out as rows of CarItem
 * cards. A clicked card reports back through BGItem::instance, which fills the detail panel and
 * the displayed car. The member value holds the current position in listCarsIDsToShow, and the
 * next and previous buttons step from it. Choosing a filter reloads the copies before building the
 * grid, while sorting reorders the copies already there.
 */
#include "shop/store/bg_item.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "common/manage_event_log.hpp"
#include "common/menu_sprites.hpp"
#include "common/prefs_keys.hpp"
#include "common/screen_widgets.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "net/messages/sc_garage.hpp"
#include "net/netwowk_data.hpp"
#include "net/reactions.hpp"
#include "shop/garage_reply.hpp"
#include "shop/store/car_infor.hpp"
#include "shop/store/shop_menu.hpp"

namespace R = RovarkGenericInfor;

namespace {

ShopMenu& Menu() { return ShopMenu::Get(); }

// Without a NetwowkData instance no car counts as playable, so the cards keep the grey cover they
// start with.
bool Playable(int carID) {
  const NetwowkData* net = NetwowkData::instance_.get();
  return net && std::find(net->listCarIDUsing.begin(), net->listCarIDUsing.end(), carID) != net->listCarIDUsing.end();
}

int StoredActiveCar() {
  const std::string stored = eng::PlayerPrefs::GetString(PrefsKeys::activeCar, "0");
  int value = 0;
  // sscanf accepts a leading number, so "12x" yields 12, while text with no number yields 0, the
  // first position. A negative number passes through, which is why BuildGrid checks the range
  // itself.
  if (std::sscanf(stored.c_str(), "%d", &value) != 1) return 0;
  return value;
}

// Returns a pointer into MenuData's own vector, or null when the car or the store is absent. It
// must be used at once, since replacing or growing that vector leaves it dangling.
const R::CarUserDetail* OwnedInStore(int carID) {
  if (!MenuData::_menuData) return nullptr;
  for (const auto& car : MenuData::_menuData->listUserCarsDetails)
    if (car.car_id == carID) return &car;
  return nullptr;
}

}  // namespace

std::string HexRgba(const eng::Color& colour) {
  // Clamping keeps each channel within two hex digits, so the eight characters and the terminator
  // fit the buffer. For example, 0.5 becomes 127.5, rounds to 128 and prints as 80.
  const auto byte = [](float v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  char text[16];
  std::snprintf(text, sizeof text, "%02X%02X%02X%02X", byte(colour.r), byte(colour.g), byte(colour.b), byte(colour.a));
  return text;
}

// Up to ten stars share five holders: the first five are silver and the next five turn the same
// images gold. With star = 7, holders 0 and 1 end up gold and 2 to 4 silver. No image is ever
// switched off here, so the holders should start out hidden.
void ShowStars(eng::GameObject* holders, int star) {
  if (!holders) return;
  const MenuSprites* sprites = MenuSprites::Current();
  eng::Transform& at = holders->transform();
  for (int i = 0; i < star && i < 10; ++i) {
    const int holder = i % 5;
    if (holder >= at.childCount()) continue;
    eng::Transform& slot = *at.GetChild(holder);
    if (slot.childCount() == 0) continue;
    eng::GameObject& image = slot.GetChild(0)->gameObject();
    // Needed only in the first round, because any star from the sixth on reuses an image that
    // round has already switched on.
    if (i < 5) image.SetActive(true);
    if (auto* picture = image.GetComponent<eng::ui::Image>(); picture && sprites)
      picture->SetSprite(i < 5 ? sprites->Tables().spriteSilveStar : sprites->Tables().spriteGoldStar);
  }
}

// --- the screen ---

void BGItem::Awake() {
  // The first screen keeps the instance. A second one removes its own object and returns before it
  // can subscribe or overwrite the stored filter.
  if (BGItem* first = instance.get(); first && first != this) {
    world().Destroy(&gameObject());
    return;
  }
  instance = this;
  value = 0;
  // A garage reply without a readable list shows the whole collection.
  OSNet::Reactions<OSNet::SCGarage>::Subscribe(*this, [](BGItem& self, OSNet::SCGarage& m) {
    if (m.status == 1 && !ReadableGarageList(m)) self.FillUserInfor();
  });
  // Class 0 keeps every car. The call also builds the first grid and writes 0 as the saved filter.
  ButtonFilterClicked(0);
  built_ = true;
}

void BGItem::OnEnable() { screen::Show(tapCarInfor, true); }
void BGItem::OnDisable() { screen::Show(tapCarInfor, false); }

void BGItem::ButtonFilterClicked(int iClassFilter) {
  if (eng::GameObject* buttons = listFilterButtonsParent.get()) {
    eng::Transform& at = buttons->transform();
    for (int i = 0; i < at.childCount(); ++i)
      if (auto* image = at.GetChild(i)->gameObject().GetComponent<eng::ui::Image>()) image->SetEnabled(false);
    // A button's child position is its class number, with child 0 for the unfiltered list. A class
    // without a button is logged, but the filter is still applied.
    if (iClassFilter >= 0 && iClassFilter < at.childCount()) {
      if (auto* image = at.GetChild(iClassFilter)->gameObject().GetComponent<eng::ui::Image>()) image->SetEnabled(true);
    } else {
      eng::Log::Warning("car list: no filter button for class " + std::to_string(iClassFilter));
    }
  }
  // Reloading the copies puts the cars back in the store's order, so neither sort label may stay
  // highlighted.
  for (auto* label : {txtStars.get(), txtNewest.get()})
    if (label) label->color = colorNormal;
  filterIndex = iClassFilter;
  listUserCars.clear();
  listGenericCars.clear();
  garageSlots.clear();
  if (MenuData::_menuData) {
    const auto& store = *MenuData::_menuData;
    // These are copies, so filtering and sorting leave the store's own order alone. StoreActiveCar
    // saves a position in that order, and reordering the store would make the saved number point
    // at another car.
    listUserCars = store.listUserCarsDetails;
    listGenericCars = store.listGenericCarsDescriptions;
    if (store.garageSlots) garageSlots = *store.garageSlots;
  }
  if (iClassFilter > 0) {
    // The descriptions must be filtered first, because the owned records are matched by car_id
    // against the descriptions that remain. An owned car without a description therefore shows
    // under class 0 but under no other class.
    std::erase_if(listGenericCars, [&](const R::GenericCarDescription& d) { return d.car_class != iClassFilter; });
    std::erase_if(listUserCars, [&](const R::CarUserDetail& car) {
      return std::none_of(listGenericCars.begin(), listGenericCars.end(),
                          [&](const R::GenericCarDescription& d) { return d.car_id == car.car_id; });
    });
  }
  eng::PlayerPrefs::SetString(PrefsKeys::indexGarageFilter, std::to_string(iClassFilter));
  eng::PlayerPrefs::Save();
  BuildGrid();
}

// Shows the owned cars first, in the order of listUserCars, then the described cars that are not
// owned. Owned {4, 2} with descriptions {1, 2, 3, 4} gives {4, 2, 1, 3}.
void BGItem::BuildGrid() {
  screen::Clear(carsListParent.get());
  listCarsIDsToShow.clear();
  for (const auto& car : listUserCars) listCarsIDsToShow.push_back(car.car_id);
  const std::size_t owned = listCarsIDsToShow.size();
  // Only the owned part is searched. begin() is taken anew for each description, because push_back
  // may move the vector's storage.
  for (const auto& description : listGenericCars)
    if (std::find(listCarsIDsToShow.begin(), listCarsIDsToShow.begin() + long(owned), description.car_id) ==
        listCarsIDsToShow.begin() + long(owned))
      listCarsIDsToShow.push_back(description.car_id);
  eng::GameObject* parent = carsListParent.get();
  // At least 1, since perRow is used as a divisor below.
  const std::size_t perRow = std::size_t(std::max(rowItemsNumber, 1));
  if (parent) {
    eng::GameObject* row = nullptr;
    for (std::size_t p = 0; p < listCarsIDsToShow.size(); ++p) {
      // A new row starts at each multiple of perRow: with 4 per row, position 5 is in Row1. If a
      // row cannot be made, its cards are skipped until the next multiple.
      if (p % perRow == 0) {
        row = world().Instantiate(itemCarsParentPrefab, &parent->transform());
        if (row) row->SetName("Row" + std::to_string(p / perRow));
      }
      if (!row) continue;
      eng::GameObject* made = world().Instantiate(itemCarPrefab, &row->transform());
      auto* card = made ? made->GetComponent<CarItem>() : nullptr;
      if (!card) continue;
      const int id = listCarsIDsToShow[p];
      made->SetName("Car" + std::to_string(id));
      // The first owned entries were pushed in the order of listUserCars, so p is a valid index
      // into both lists. Past that point a card has only an ID and no user record.
      if (p < owned) {
        const R::GarageSlot* slot = nullptr;
        for (const auto& s : garageSlots)
          if (s.carId == id) {
            slot = &s;
            break;
          }
        card->InitUserInfor(listUserCars[p], Playable(id), slot);
      } else {
        card->SetCarID(id);
      }
    }
  }
  value = StoredActiveCar();
  // A saved position beyond the end of the shown list, or an empty list, leaves the displayed car
  // unchanged.
  if (value >= 0 && std::size_t(value) < listCarsIDsToShow.size()) ShowCarInfor(listCarsIDsToShow[std::size_t(value)]);
}

void BGItem::ButtonSortClicked(int iSorter) {
  ButtonPress();
  for (auto* label : {txtStars.get(), txtNewest.get()})
    if (label) label->color = colorNormal;
  // Sorted by position, so equal keys keep their order; the records move once.
  std::vector<std::size_t> order(listUserCars.size());
  // Positions are sorted instead of the records: stars {2, 5, 5} give the order {1, 2, 0}. The
  // comparisons read listUserCars, so no record may be moved until the sort has finished.
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  const auto& cars = listUserCars;
  if (iSorter == 0)
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return cars[a].star > cars[b].star; });
  else
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return cars[a].createDate > cars[b].createDate; });
  std::vector<R::CarUserDetail> sorted;
  sorted.reserve(order.size());
  // order holds each position exactly once, so no record is read after it has been moved from.
  for (std::size_t i : order) sorted.push_back(std::move(listUserCars[i]));
  listUserCars = std::move(sorted);
  if (eng::ui::Text* pressed = (iSorter == 0 ? txtStars : txtNewest).get()) pressed->color = colorPress;
  BuildGrid();
  if (eng::GameObject* parent = carsListParent.get())
    eng::tween::LocalMoveAxis(parent->transform(), eng::tween::Axis::Y, 0.0f, 0.5f, true);
}

void BGItem::StoreActiveCar(int carID) {
  // A car the player does not own has no position in the store's list, so viewing it leaves the
  // saved choice as it was.
  if (!MenuData::_menuData || !Menu().CheckCarUserOwned(carID)) return;
  const auto& cars = MenuData::_menuData->listUserCarsDetails;
  for (std::size_t i = 0; i < cars.size(); ++i)
    if (cars[i].car_id == carID) {
      // Saves the position, not the car ID: with owned IDs {7, 3, 9}, choosing 9 stores "2".
      // StoredActiveCar reads it back as a number.
      eng::PlayerPrefs::SetString(PrefsKeys::activeCar, std::to_string(i));
      eng::PlayerPrefs::Save();
      return;
    }
}

void BGItem::CarSelected(eng::GameObject* cardObject) {
  ButtonPress();
  auto* card = cardObject ? cardObject->GetComponent<CarItem>() : nullptr;
  if (!card || !CarInfor::instance.get()) return;
  ShowCarInfor(card->carID);
  // isOwner is set from Playable, so it is false on a card without a user record and also on an
  // owned car that is not in listCarIDUsing.
  if (!card->isOwner)
    if (ManageEventLog* log = ManageEventLog::Instance()) log->SendViewWantedCar(card->carID);
  Menu().ButtonCarInfor(true);
  screen::Show(imgBackGround, false);
  const auto at = std::find(listCarsIDsToShow.begin(), listCarsIDsToShow.end(), card->carID);
  // Moves the current position to the clicked car, so that next and previous continue from it.
  value = static_cast<int>(at - listCarsIDsToShow.begin());
  StoreActiveCar(card->carID);
}

void BGItem::Step(int to) {
  // Stepping stops at both ends instead of wrapping round, and a rejected step leaves value
  // untouched.
  if (to < 0 || std::size_t(to) >= listCarsIDsToShow.size()) return;
  value = to;
  const int id = listCarsIDsToShow[std::size_t(to)];
  ShowCarInfor(id);
  StoreActiveCar(id);
}

void BGItem::ButtonNextCar() { Step(value + 1); }

void BGItem::ButtonPreCar() {
  if (value == 0) return;
  Step(value - 1);
}

void BGItem::ShowCarInfor(int carID) {
  ShopMenu& menu = Menu();
  // Sets skin 1 and level 0 first. These remain for a car that is not owned or has no skins, and
  // an owned car with skins replaces them below.
  menu.SetPlayerObjectSkin(carID, 1, 0);
  menu.SetPlayerObjectLevel(carID, 0);
  if (CarInfor* panel = CarInfor::instance.get()) panel->FillTextInfor(carID);
  menu.ShowPlayerObject(carID);
  const R::CarUserDetail* owned = OwnedInStore(carID);
  if (owned && owned->skins && !owned->skins->empty()) {
    // Every five stars raise the level by one: 4 stars give 0, 7 give 1 and 10 give 2.
    menu.SetPlayerObjectSkin(carID, owned->skins->front(), owned->star / 5);
    menu.SetPlayerObjectLevel(carID, owned->star / 5);
  }
}

void BGItem::FillUserInfor() {
  listCarsIDsToShow.clear();
  // Reloads everything from the store, so a class filter or sort the player had chosen is dropped.
  ButtonFilterClicked(0);
}

void BGItem::ButtonPress() { Menu().ClickButton(); }

// --- a card ---

void CarItem::Awake() {
  // Starts the card in its not-owned look. InitUserInfor reverses these settings, so Awake has to
  // run before it.
  screen::Show(tfStars, false);
  if (eng::ui::Text* count = txtCarNumberUserOwn.get()) count->gameObject().SetActive(false);
  if (eng::ui::Image* grey = imgDisable.get()) grey->gameObject().SetActive(true);
}

void CarItem::SetCarID(int id) {
  carID = id;
  if (const MenuSprites* sprites = MenuSprites::Current()) {
    const auto& pictures = sprites->Tables().listCarsSprites;
    // Car IDs start at 1 and pictures at 0, so ID 1 uses pictures[0]. An ID outside the table
    // keeps the picture the card already has.
    if (eng::ui::Image* image = imgCar.get(); image && id >= 1 && std::size_t(id) <= pictures.size())
      image->SetSprite(pictures[std::size_t(id - 1)]);
  }
  std::string name;
  if (MenuData::_menuData)
    for (const auto& description : MenuData::_menuData->listGenericCarsDescriptions)
      if (description.car_id == id) {
        name = rec::TextString(description.name);
        // toupper is undefined for negative values, so each byte is passed as unsigned char.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::toupper(c)); });
        break;
      }
  // The name is still empty if no description matches, which clears any text left over from the
  // prefab.
  screen::ShowText(txtCarName, name);
}

void CarItem::InitUserInfor(const R::CarUserDetail& car, bool isActive, const R::GarageSlot* slot) {
  SetCarID(car.car_id);
  isOwner = isActive;
  if (isActive)
    if (eng::ui::Image* grey = imgDisable.get()) grey->gameObject().SetActive(false);
  screen::Show(tfStars, true);
  if (eng::ui::Text* count = txtCarNumberUserOwn.get()) count->gameObject().SetActive(true);
  // Keeps a copy of the record, so the card does not depend on BGItem's list, which sorting and
  // filtering replace.
  carUser = car;
  hasCarUser = true;

  // Durability is a percentage: 80 fills the bar to 0.8. For a car in a garage slot this may be
  // replaced below.
  float fill = car.durability / 100.0f;
  screen::Show(repairGo, slot != nullptr);
  if (slot) {
    // The time left divided by the garage's seconds value is the number of points still missing.
    // With 1200 left and 60 per point, 20 are missing and the bar shows 0.8.
    const long long left = Menu().getTimeLeft(slot->timeLeft, slot->timeFromGameStart).count();
    const auto* info = MenuData::_menuData ? MenuData::_menuData->garageInfo.get() : nullptr;
    // Without a repair rate the bar keeps the stored durability.
    if (info && info->seconds > 0) fill = (100.0f - static_cast<float>(left / info->seconds)) / 100.0f;
  }
  if (eng::ui::Image* bar = imgDura.get()) bar->SetFillAmount(fill);

  // Testing upgradeNum first avoids dividing by zero and makes a car with no requirement count as
  // full. Having 3 of 10 gives 0.3 and is short, while 10 of 10 is not.
  const bool shortOf = car.upgradeNum > 0 && static_cast<double>(car.num) / car.upgradeNum < 1.0;
  screen::Show(goNotFull, shortOf);
  screen::Show(goFull, !shortOf);
  screen::Show(blinkGo, !shortOf);
  screen::Show(arrowGo, !shortOf);
  // Falls back to opaque white when the scene supplies fewer than three colours.
  const auto colour = [&](std::size_t i) { return i < listTxtColors.size() ? HexRgba(listTxtColors[i]) : "FFFFFFFF"; };
  screen::ShowText(txtCarNumberUserOwn, "<color=#" + colour(shortOf ? 1 : 0) + ">" + std::to_string(car.num) +
                                            "</color><color=#" + colour(2) + ">/" + std::to_string(car.upgradeNum) +
                                            "</color>");
  ShowStars(tfStars.get(), car.star);
}

void CarItem::ButtonClicked() {
  // Passes the whole object, from which CarSelected fetches the CarItem again. Without a
  // collection screen the click does nothing.
  if (BGItem* list = BGItem::instance.get()) list->CarSelected(&gameObject());
}
