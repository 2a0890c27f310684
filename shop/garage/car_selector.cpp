/*
 * Fills a car tile and keeps its durability moving while the car is in a garage slot. initData
 * stores the car and draws it; SetReparing, called after it, adds the slot and starts a countdown
 * that overwrites the stored durability on screen. The time left is worked out from the slot's
 * time stamp at each start, so hiding and showing the tile loses no time. A click passes the
 * stored car to the garage screen.
 */
#include "shop/garage/car_selector.hpp"

#include <cmath>

#include "common/screen_widgets.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/game_object.hpp"
#include "match/lobby/auto_bonus_car_select.hpp"
#include "net/menu_shell.hpp"
#include "net/messages/cs_shop.hpp"
#include "shop/garage/garage_controller.hpp"
#include "shop/rewards/reward_sprites.hpp"

void CarSelector::initData(const RovarkGenericInfor::CarUserDetail& carUser) {
  carDetail = carUser;
  setData(carUser.car_id, carUser.star);
  setDura(carUser.durability);
}

void CarSelector::setData(int carID, int star) {
  // The table starts with car id 1. A missing table or entry keeps the old picture.
  if (const MenuSpriteTables* tables = reward_sprites::MenuTables())
    if (eng::ui::Image* image = imgCar.get())
      if (const eng::ui::Sprite* sprite = reward_sprites::At(tables->listCarsSprites, carID - 1LL))
        image->SetSprite(*sprite);
  // The garage screen finds and marks the chosen tile by this id, so it must be set even when no
  // picture is found.
  gameObject().GetOrAddComponent<CarID>()->carID = carID;
  screen::ShowText(txtName, AutoBonusCarSelect::CarName(carID));
  eng::GameObject* row = Stars.get();
  if (!row || !MenuData::_menuData) return;
  const MenuDataStore& store = MenuData::_menuData.data();
  // Stars 1 to 5 silver; each one above turns a mark gold from the left.
  for (int i = 0; i < star && i < 10; ++i) {
    // With 7 stars, steps 0 to 4 light all five marks silver, then steps 5 and 6 turn marks 0 and
    // 1 gold. Stars past 10 change nothing.
    const int mark = i % 5;
    if (mark >= row->transform().childCount()) continue;
    eng::Transform* holder = row->transform().GetChild(mark);
    if (holder->childCount() == 0) continue;
    eng::GameObject& icon = holder->GetChild(0)->gameObject();
    auto* image = icon.GetComponent<eng::ui::Image>();
    if (i < 5) {
      icon.SetActive(true);
      if (image) image->SetSprite(store.spriteSilveStar);
    } else if (image) {
      image->SetSprite(store.spriteGoldStar);
    }
  }
}

void CarSelector::setDura(int dura) {
  screen::ShowText(txtDura, std::to_string(dura) + "%");
  if (eng::ui::Image* bar = imgDura.get()) bar->SetFillAmount(static_cast<float>(dura) / 100.0f);
}

void CarSelector::SetReparing(bool repairing, const std::optional<RovarkGenericInfor::GarageSlot>& slotInfo) {
  isRepairing = repairing;
  slot = slotInfo;
  if (auto* own = gameObject().GetComponent<eng::ui::Image>()) own->material = repairing ? grayMat : std::string();
  if (eng::ui::Image* mark = imgRepairing.get()) mark->gameObject().SetActive(repairing);
  // An inactive tile starts no countdown here; OnEnable does it later from the stored slot.
  if (slot && repairing && enabled() && gameObject().activeInHierarchy()) StartCountDown();
}

// Needs slot to be set; both callers check it. With timeLeft 600 and a stamp 30.7 s old, 30 whole
// seconds are taken off and 570 remain.
void CarSelector::StartCountDown() {
  const double elapsed = std::trunc(world().clock().realtimeSinceStartup - slot->timeFromGameStart);
  timeCountDown = StartCoroutine(ITimeCountDown(static_cast<double>(slot->timeLeft) - elapsed));
}

eng::Routine CarSelector::ITimeCountDown(double seconds) {
  for (;;) {
    if (seconds <= 0) {
      setDura(100);
      // Status 1 is a running repair: after a short wait the slots are asked for again, so that
      // the finished state comes from the server.
      if (slot && slot->status == 1) {
        co_await eng::WaitSeconds(1.5);
        OSNet::CSGarageSlotGet{}.Send();
      }
      co_return;
    }
    const auto& info = MenuData::_menuData ? MenuData::_menuData->garageInfo : nullptr;
    // Seconds needed for one point of durability. With 60 per point and 150 s left, 150 / 60 gives
    // 2, so 98% is shown.
    const int perPoint = info ? info->seconds : 0;
    // Whole-number division here; a speed of 0 or less shows the stored value.
    const int dura =
        perPoint > 0 ? 100 - static_cast<int>(static_cast<long long>(seconds) / perPoint) : carDetail.durability;
    setDura(dura);
    seconds -= world().clock().deltaTime;
    co_await eng::NextFrame();
  }
}

void CarSelector::Select() {
  if (MenuShell* shell = MenuShell::Current()) shell->ClickButton();
  if (GarageController* garage = GarageController::_garage.get()) {
    // SelectCar comes first because it records the car id that the repair action bound by
    // SetGarageButtons sends later.
    garage->SelectCar(carDetail, isRepairing, checkFullDurability());
    garage->SetGarageButtons(carDetail);
  }
}

void CarSelector::SetShowImageSelect(bool isShow) { screen::Show(panelSelected, isShow); }

void CarSelector::OnEnable() {
  if (isRepairing && slot) StartCountDown();
  screen::Show(panelSelected, false);
}
