#include "net/messages/sc_garage.hpp"

#include <array>
#include <charconv>
#include <chrono>

#include "app/manage_event_log.hpp"
#include "data/menu/menu_data.hpp"
#include "menu/ui_control.hpp"
#include "net/json_fields.hpp"
#include "net/messages/cs_shop.hpp"
#include "net/netwowk_data.hpp"
#include "shop/auto_bonus_control.hpp"
#include "shop/bg_item.hpp"
#include "shop/car_infor.hpp"
#include "shop/garage_controller.hpp"
#include "shop/giftcode_control.hpp"

namespace OSNet {
namespace {

using RovarkGenericInfor::CarUserDetail;

std::string Str(const rec::Text& text) { return std::string(rec::TextView(text)); }

// Reads 1 to `maxDigits` decimal digits.
bool Digits(std::string_view& text, int minDigits, int maxDigits, int& out) {
  std::size_t n = 0;
  while (n < text.size() && n < static_cast<std::size_t>(maxDigits) && text[n] >= '0' && text[n] <= '9') ++n;
  if (n < static_cast<std::size_t>(minDigits)) return false;
  std::from_chars(text.data(), text.data() + n, out);
  text.remove_prefix(n);
  return true;
}

bool Literal(std::string_view& text, std::string_view literal) {
  if (!text.starts_with(literal)) return false;
  text.remove_prefix(literal.size());
  return true;
}

// The fields shared by the garage list and the upgraded car.
CarUserDetail CarOf(const jsonf::Json& element) {
  CarUserDetail car;
  car.car_id = jsonf::Int(element, "carId");
  car.num = jsonf::Int(element, "num");
  car.upgradeNum = jsonf::Int(element, "upgradeNum");
  car.star = jsonf::Int(element, "star");
  car.nextUpgradeCoin = jsonf::Int(element, "nextUpgradeCoin");
  car.durability = jsonf::Int(element, "durability");
  car.skins.emplace();
  for (const auto& skin : jsonf::Array(element, "skins")) {
    if (skin.is_number()) car.skins->push_back(static_cast<int>(skin.get<double>()));
  }
  return car;
}

void ShowCollectionUnfiltered() {
  UIcontrol* ui = UIcontrol::_uiControl.get();
  if (ui && MenuData::_menuData && !MenuData::_menuData->listGenericCarsDescriptions.empty()) {
    ui->ShowPlayerObject(MenuData::_menuData->listGenericCarsDescriptions.front().car_id);
  }
  if (BGItem* collection = BGItem::instance.get()) collection->FillUserInfor();
}

}  // namespace

std::optional<rec::DateTime> SCGarage::ParseCreateDate(std::string_view raw) {
  std::string cleaned;
  for (char c : raw) {
    if (c != '"') cleaned += c;
  }
  std::string_view text = cleaned;
  static constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  unsigned month = 0;
  for (unsigned i = 0; i < kMonths.size(); ++i) {
    if (text.starts_with(kMonths[i])) month = i + 1;
  }
  if (month == 0) return std::nullopt;
  text.remove_prefix(3);
  int day = 0, year = 0, hour = 0, minute = 0, second = 0;
  if (!Literal(text, " ") || !Digits(text, 1, 2, day) || !Literal(text, ", ") || !Digits(text, 4, 4, year) ||
      !Literal(text, " ") || !Digits(text, 1, 2, hour) || !Literal(text, ":") || !Digits(text, 1, 2, minute) ||
      !Literal(text, ":") || !Digits(text, 1, 2, second) || !Literal(text, " ")) {
    return std::nullopt;
  }
  bool pm = false;
  if (Literal(text, "PM")) pm = true;
  else if (!Literal(text, "AM")) return std::nullopt;
  if (!text.empty() || hour < 1 || hour > 12 || minute > 59 || second > 59) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month),
                                         std::chrono::day(static_cast<unsigned>(day))};
  if (!date.ok()) return std::nullopt;
  const int hour24 = hour % 12 + (pm ? 12 : 0);
  return std::chrono::sys_days(date) + std::chrono::hours(hour24) + std::chrono::minutes(minute) +
         std::chrono::seconds(second);
}

void SCGarage::OnData() {
  if (status != 1) return;
  if (!garage || garage->empty()) {
    ShowCollectionUnfiltered();
    return;
  }
  auto node = jsonf::Parse(garage);
  if (!node) {
    ShowCollectionUnfiltered();
  } else if (MenuData::_menuData) {
    std::vector<CarUserDetail> cars;
    for (const auto& element : jsonf::Elements(*node)) {
      CarUserDetail car = CarOf(element);
      const jsonf::Json* date = jsonf::Member(element, "createDate");
      // A date that does not parse leaves the car without one; the rest of
      // the list is still read.
      if (auto parsed = ParseCreateDate(date ? date->dump() : std::string())) car.createDate = *parsed;
      cars.push_back(std::move(car));
    }
    MenuData::_menuData->listUserCarsDetails = std::move(cars);
  }
  if (GarageController* g = GarageController::_garage.get()) {
    g->BindCarList();
    g->InitGarageSlots();
  }
}

void SCUpgrade::OnData() {
  if (status != 1) return;
  auto node = jsonf::Parse(car);
  if (!node || !node->is_object()) return;
  CarUserDetail upgraded = CarOf(*node);
  if (ManageEventLog* log = ManageEventLog::Instance())
    log->SendUpgradeCar(upgraded.car_id, upgraded.star, upgraded.num);
  bool listEmpty = true;
  if (MenuData::_menuData) {
    auto& cars = MenuData::_menuData->listUserCarsDetails;
    for (auto& held : cars) {
      if (held.car_id == upgraded.car_id) {
        held = upgraded;
        break;
      }
    }
    listEmpty = cars.empty();
  }
  if (CarInfor* detail = CarInfor::instance.get()) {
    detail->PlayUpgradeAnimation();
    if (!listEmpty) detail->UpdateCar(upgraded.car_id);
  }
}

void SCGarageLevelGet::OnData() {
  if (status != 1 || !MenuData::_menuData) return;
  MenuData::_menuData->DecodeGarageInfo(curLevelGarage, coinUpdate, seconds, repairMoney, secondsTimeOutNextVideo,
                                        secondsTimeOutNextVideoOfUser, currentCountReward, maxCountReward,
                                        garageSlotBase, time, numberMustFix);
}

void SCGarageLevelUpdate::OnData() {
  if (status != 1) return;
  CSGarageLevelGet{}.Send();
  CSGarageSlotGet{}.Send();
  CSGarage{NetwowkData::uid}.Send();
}

void SCGarageSlotGet::OnData() {
  if (status == 1 && MenuData::_menuData) MenuData::_menuData->DecodeGarageSlot(dataSlot, currentTimeServer);
}

void SCGarageSubmit::OnData() {
  if (status != 1) return;
  if (GarageController* g = GarageController::_garage.get()) g->ShowSlotOrSelect(true, false, false);
}

void SCGarageFinish::OnData() {
  if (status != 1) return;
  CSGarageSlotGet{}.Send();
  CSGarage{NetwowkData::uid}.Send();
}

void SCAutoBattleGet::OnData() {
  if (status != 1) return;
  if (AutoBonusControl* panel = AutoBonusControl::instance.get()) {
    panel->LoadAutoBonusInfor(Str(carList), Str(incomeReward), Str(currentReward), maxSlot, Str(timeStart),
                              Str(currentDate));
  }
  if (MenuData::_menuData) MenuData::_menuData->CheckAutoBattleTime(incomeReward, timeStart, currentDate);
}

void SCAutoBattleSave::OnData() {
  if (status != 1) return;
  if (AutoBonusControl* panel = AutoBonusControl::instance.get()) panel->BindCalculateInfor(true);
}

void SCAutoBattleReward::OnData() {
  if (status != 1) return;
  if (AutoBonusControl* panel = AutoBonusControl::instance.get()) panel->RewardClaim(Str(reward));
}

void SCDailyLogin::OnData() {
  if (status == 1 && MenuData::_menuData) MenuData::_menuData->DecodeDailyLogin(data);
}

void SCDailyLoginCollect::OnData() {
  if (status == 1 && MenuData::_menuData) MenuData::_menuData->DecodeDailyReward(giftDetailData);
}

void SCVideoRewardGet::OnData() {
  if (status == 1 && MenuData::_menuData) {
    MenuData::_menuData->DecodeUIVideoReward(countNumber, dateReward, videoRewardConfig, currentTimeServer);
  }
}

void SCGiftCode::OnData() {
  if (GiftcodeControl* dialog = GiftcodeControl::giftcodeControl_.get()) dialog->EnterGiftcodeFinished(status == 1, block);
}

}  // namespace OSNet
