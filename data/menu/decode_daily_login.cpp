// The daily-login calendar, the collected rewards and the waits that open
// their panels.
#include "data/menu/menu_data.hpp"
#include "data/menu/menu_keys.hpp"
#include "data/menu/store_screens.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "net/menu_shell.hpp"

namespace R = RovarkGenericInfor;
using jr::Json;

namespace {

constexpr const char* kFinishTutKey = "FinishTut";

// What `reward` holds depends on typeReward: a record for 1, a box index for 2; for other values
// neither field is filled.
R::DailyLoginInfo ReadDay(const Json& element) {
  R::DailyLoginInfo day;
  day.typeReward = jr::Int(element, "typeReward");
  day.day = jr::Int(element, "day");
  day.status = jr::Flag(element, "status");
  // Tests presence: a loginTime of 0 makes the day active, while an absent key, a null, an empty
  // text or a false does not.
  day.active = jr::Flag(element, "loginTime");
  const Json reward = jr::Get(element, "reward");
  if (day.typeReward == 1) {
    // Str() gives a string as it is and an object as compact JSON, so a reward in either form
    // parses here. The tree has to outlive the Read() call, which works on views into it.
    auto object = jr::Parse(jr::Str(reward));
    day.reward =
        std::make_shared<R::DailyLoginReward>(jr::Read<R::DailyLoginReward>(*object, menu_keys::kDailyLoginReward));
  } else if (day.typeReward == 2) {
    day.boxIndex = jr::Int(reward);
  }
  return day;
}

R::RewardDetail Reward(int type, int value, int carId = 0, int boxType = 0) {
  R::RewardDetail reward;
  reward.type = type;
  reward.value = value;
  reward.carId = carId;
  reward.boxType = boxType;
  return reward;
}

}  // namespace

// An absent or empty text changes nothing. A malformed text or an empty list keeps the days
// already stored, but still goes on to the panel steps.
void MenuDataStore::DecodeDailyLogin(const Text& dailyLogin) {
  if (jr::IsEmpty(dailyLogin)) return;
  if (auto root = jr::Parse(dailyLogin); root && !jr::Elements(*root).empty()) {  // a list of days
    std::vector<R::DailyLoginInfo> days;
    for (const auto& element : jr::Elements(*root)) days.push_back(ReadDay(element));
    listDailyLoginItems = std::move(days);
  }
  if (eng::PlayerPrefs::GetInt(kFinishTutKey, 0) != 1) return;  // no panel before the tutorial ends
  // When this gives false, the panel is asked for and waitDailyLoginPanel() repeats the call once
  // DailyLoginUp() holds.
  if (StoreScreens::Get().DailyLoginInstantiateItems()) return;
  if (MenuShell* menu = MenuShell::Current()) menu->ShowDailyLogin();
  StartOnOwner(waitDailyLoginPanel());
}

void MenuDataStore::DecodeDailyReward(const Text& dailyReward) {
  if (jr::IsEmpty(dailyReward)) return;
  // Set before parsing, so even a malformed reply ends waiting4DailyReward(); an absent or empty
  // one does not.
  rewardRecevied = true;
  std::vector<R::RewardDetail> rewards;
  std::vector<R::BoxRewardDetail> boxes;
  if (auto root = jr::Parse(dailyReward)) {
    // Presence decides, not the amount: {"coin":0,"gem":5} gives the rows (1, 0) and (2, 5).
    if (jr::Flag(*root, "coin")) rewards.push_back(Reward(1, jr::Int(*root, "coin")));
    if (jr::Flag(*root, "gem")) rewards.push_back(Reward(2, jr::Int(*root, "gem")));
    for (const auto& car : jr::Elements(*root, "carList"))
      rewards.push_back(Reward(3, jr::Int(car, "value"), jr::Int(car, "carId")));
    for (const auto& chest : jr::Elements(*root, "boxs")) {
      const int boxType = jr::Int(chest, "type");
      const auto& contents = jr::Elements(chest, "giftDetailData");
      // A chest without contents gets no detail entry but still its type 4 row below, so there can
      // be fewer boxes than such rows and the two cannot be paired by position.
      if (!contents.empty()) {
        R::BoxRewardDetail box;
        box.boxType = boxType;
        auto& list = box.listRewards.emplace();
        for (const auto& content : contents) {
          const int type = jr::Int(content, "type");
          // An entry of type 3 gives one row for each card in comboReward, so possibly none; other
          // types give exactly one.
          if (type == 3) {
            for (const auto& card : jr::Elements(content, "comboReward"))
              list.push_back(Reward(3, jr::Int(card, "value"), jr::Int(card, "carId")));
          } else {
            list.push_back(Reward(type, jr::Int(content, "value")));
          }
        }
        boxes.push_back(std::move(box));
      }
      rewards.push_back(Reward(4, 1, 0, boxType));
    }
  }
  // Both lists are replaced even when nothing was read, which drops the previous reply's rewards
  // before the return below.
  listDailyRewards = std::move(rewards);
  listDailyRewardBoxes = std::move(boxes);
  if (listDailyRewards.empty()) return;

  if (MenuShell* menu = MenuShell::Current()) menu->showDailyReward();
  if (!StoreScreens::Get().DailyRewardInstantiateItems()) StartOnOwner(waitPopupDailyReward());
  StoreScreens::Get().DailyLoginClose();
}

eng::Routine MenuDataStore::waiting4DailyReward() {
  auto keepAlive = weak_from_this().lock();  // the routine may outlive the scene object
  MenuDataStore* self = this;
  // A reward that arrives within this first second ends the routine before the loading panel is
  // shown.
  co_await eng::WaitSeconds(1.0);
  if (self->rewardRecevied) co_return;
  auto* world = eng::World::Current();
  if (MenuShell* menu = MenuShell::Current()) menu->ShowLoadingDataPanel(true);
  double elapsed = 0;
  while (true) {
    if (self->rewardRecevied) {
      if (MenuShell* menu = MenuShell::Current()) menu->ShowLoadingDataPanel(false);
      co_return;
    }
    // Adds up frame time from after the first second, so the fallback to the login panel comes
    // about six seconds after the start.
    elapsed += world ? world->clock().deltaTime : 0.0;
    co_await eng::NextFrame();
    if (elapsed > 5.0) {
      if (MenuShell* menu = MenuShell::Current()) {
        menu->ShowLoadingDataPanel(false);
        menu->ShowDailyLogin();
      }
      co_return;
    }
  }
}

eng::Routine MenuDataStore::waitDailyLoginPanel() {
  co_await eng::WaitUntil([] { return StoreScreens::Get().DailyLoginUp(); });
  StoreScreens::Get().DailyLoginInstantiateItems();
}

eng::Routine MenuDataStore::waitPopupDailyReward() {
  co_await eng::WaitUntil([] { return StoreScreens::Get().DailyRewardUp(); });
  StoreScreens::Get().DailyRewardInstantiateItems();
}
