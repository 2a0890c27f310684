/*
 * Presents a list of rewards one by one. `GenerateReward` opens the popup and starts a coroutine
 * that flies each item from the start to the centre and on to its landing place, then hands it to
 * the content row, which slides left to make room. `targetContentX` holds where the row should end
 * up and `flying_` the items not yet in the row; `ResetRow` clears both, on closing and before a
 * new list.
 */
#include "shop/rewards/popup_reward_controller.hpp"

#include <cstddef>
#include <utility>

#include "common/localization_manager.hpp"
#include "common/prefs_keys.hpp"
#include "common/screen_widgets.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/rect_transform.hpp"
#include "net/menu_shell.hpp"
#include "shop/rewards/reward_items.hpp"

void PopupRewardController::Awake() {
  eng::GameObject* row = content.get();
  if (!row) return;
  if (const auto* grid = row->GetComponent<eng::ui::GridLayoutGroup>()) deltaX = grid->cellSize.x + grid->spacing.x;
  // `ResetRow` returns the row to this spot, so it has to be stored before the first slide.
  defaultPosition = row->transform().localPosition();
  defaultContentX = defaultPosition.x;
  targetContentX = defaultContentX;
}

void PopupRewardController::GenerateReward(const std::vector<RovarkGenericInfor::RewardDetail>& listReward, int type) {
  if (listReward.empty()) return;
  SetupTitle(type);
  // A new list replaces a flight still running.
  if (gameObject().activeSelf()) {
    // The coroutine must stop before the reset: it reads `flying_.back()` after its waits, and
    // `ResetRow` empties that list.
    StopAllCoroutines();
    ResetRow();
  }
  gameObject().SetActive(true);
  StartCoroutine(IEGenerateReward(listReward));
}

void PopupRewardController::SetupTitle(int type) {
  const char* key = type == 0 ? "mainmenu_reward" : type == 1 ? "mainmenu_auto_battle" : nullptr;
  const LocalizationManager* localization = LocalizationManager::instance.get();
  if (!key || !localization) return;
  // The lookup counts languages one higher than the stored index: a stored 2 asks for 3, and with
  // nothing stored it asks for 1.
  const int index = eng::PlayerPrefs::GetInt(PrefsKeys::userlanguageindex, 0);
  screen::ShowText(txtTitle, localization->GetLocalizedValue(index + 1, key));
}

// Place 1 is passed over: rewards 0, 1, 2, 3 land at places 0, 2, 3, 4, and all later ones at 4
// while the row slides beneath them.
int PopupRewardController::LandingIndex(int i) {
  if (i == 0) return 0;
  return i < 4 ? i + 1 : 4;
}

eng::Vector3 PopupRewardController::Landing(int i) const {
  if (listTransformTarget.empty()) return centerPos ? centerPos->transform().localPosition() : eng::Vector3{};
  auto index = static_cast<std::size_t>(LandingIndex(i));
  if (index >= listTransformTarget.size()) index = 0;
  const eng::GameObject* place = listTransformTarget[index].get();
  return place ? place->transform().localPosition() : eng::Vector3{};
}

void PopupRewardController::MoveRow(float by, float duration) {
  // Adds to the intended end position, not the current one, so cutting a slide short loses no
  // distance. Two moves of 150 from 0 end at -300 even if the second starts early.
  targetContentX -= by;
  eng::GameObject* row = content.get();
  if (!row) return;
  rowTween_.Kill();
  rowTween_ = eng::tween::LocalMoveX(row->transform(), targetContentX, duration);
}

// The list is taken by value because the coroutine goes on after the caller has returned. A reward
// takes about 0.75 s (0.2 + 0.4 + 0.15), so three need about 3 s with the pauses at both ends.
eng::Routine PopupRewardController::IEGenerateReward(std::vector<RovarkGenericInfor::RewardDetail> list) {
  if (auto* scroll = rewardScrollView.get()) scroll->horizontal = false;
  co_await eng::WaitSeconds(0.5);
  for (std::size_t n = 0; n < list.size(); ++n) {
    const int i = static_cast<int>(n);
    const eng::Vector3 landing = Landing(i);
    // The first rewards shift the row by half a cell, keeping it centred as it grows; from the
    // fifth on it moves a full cell. With a cell step of 300, four rewards move it 450 and a fifth
    // makes it 750.
    if (i > 0) MoveRow(i < 4 ? deltaX * 0.5f : deltaX, i < 4 ? 0.25f : 0.4f);
    co_await eng::WaitSeconds(0.2);

    eng::GameObject* item = rewardItem ? world().Instantiate(rewardItem, &transform()) : nullptr;
    if (!item) {
      eng::Log::Warning("PopupRewardController: no reward item template; the reward is not shown");
      continue;
    }
    // Recorded while it is outside the row, so that `ResetRow` can destroy an item caught in
    // flight.
    flying_.emplace_back(item);
    if (auto* shown = item->GetComponent<DailyRewardItem>()) shown->initData(list[n]);
    if (auto* rect = item->GetComponent<eng::ui::RectTransform>()) rect->SetSizeDelta({280, 360});
    eng::Transform& at = item->transform();
    if (isScale) {
      at.SetLocalScale({0.75f, 0.75f, 0});
      eng::tween::Scale(at, 1.5f, 0.1f);
    } else {
      at.SetLocalScale({1.5f, 1.5f, 0});
    }
    at.SetLocalPosition(startPos ? startPos->transform().localPosition() : eng::Vector3{});
    if (centerPos) eng::tween::LocalMove(at, centerPos->transform().localPosition(), 0.1f);
    co_await eng::WaitSeconds(0.4);

    // `at` refers into the item, so it may be used again only once the item is known to exist.
    if (!flying_.back()) {  // destroyed meanwhile
      flying_.pop_back();
      continue;
    }
    eng::tween::Scale(at, 1.0f, 0.15f);
    eng::tween::LocalMove(at, landing, 0.15f);
    co_await eng::WaitSeconds(0.15);

    if (eng::GameObject* placed = flying_.back().get()) {
      if (eng::GameObject* row = content.get()) placed->transform().SetParent(&row->transform(), false);
    }
    flying_.pop_back();
  }
  co_await eng::WaitSeconds(0.25);
  // Scrolling is opened only for more than five rewards. Fewer than five get one more half-cell
  // shift, and exactly five stay where the last slide put them.
  if (list.size() > 5) {
    if (auto* scroll = rewardScrollView.get()) {
      scroll->movementType = eng::ui::MovementType::Clamped;
      scroll->horizontal = true;
    }
  } else if (list.size() < 5) {
    MoveRow(deltaX * 0.5f, 0.25f);
  }
  screen::Show(confirmButton, true);
}

void PopupRewardController::ClosePopupReward() {
  if (MenuShell* menu = MenuShell::Current()) menu->ClickButton();
  gameObject().SetActive(false);
}

void PopupRewardController::OnDisable() { ResetRow(); }

void PopupRewardController::ResetRow() {
  if (auto* scroll = rewardScrollView.get()) scroll->movementType = eng::ui::MovementType::Unrestricted;
  rowTween_.Kill();
  for (auto& item : flying_)
    if (eng::GameObject* object = item.get()) world().Destroy(object);
  flying_.clear();
  if (eng::GameObject* row = content.get()) {
    screen::Clear(row);
    row->transform().SetLocalPosition(defaultPosition);
  }
  targetContentX = defaultContentX;
  screen::Show(confirmButton, false);
}
