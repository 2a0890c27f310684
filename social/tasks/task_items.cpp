/*
 * Fills the rows of the tasks screen and passes their button presses on. A set-up call stores the
 * row's ids and writes the shared texts and gift boxes through `Fill`, then chooses panels and
 * buttons from `state` and `reward`. State 1 is a completed task, claimed once `reward` is not 0,
 * and state 0 is one still in progress; another value gets no panel changes beyond the shared
 * ones. The press handlers look up the menu and the screen at the moment of the press and hand
 * over the stored id, so a row must be filled before its buttons mean anything.
 */
#include "social/tasks/task_items.hpp"

#include "common/screen_widgets.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/ui/canvas.hpp"
#include "social/tasks/achievement.hpp"
#include "social/tasks/task_sprites.hpp"
#include "social/tasks/tasks_menu.hpp"

namespace {

// An amount of 0 or less hides the box and leaves its old text in place, unseen.
void Box(const eng::Ref<eng::GameObject>& panel, const eng::Ref<eng::ui::Text>& text, int amount) {
  screen::Show(panel, amount > 0);
  if (amount > 0) screen::ShowText(text, std::to_string(amount));
}

void SetImage(const eng::Ref<eng::ui::Image>& image, const eng::ui::Sprite& sprite) {
  if (eng::ui::Image* i = image.get()) i->SetSprite(sprite);
}

// The picture belongs to the `Image` on the button's own object; a button without one is left as
// it is.
void SetButtonImage(const eng::Ref<eng::ui::Button>& button, const eng::ui::Sprite& sprite) {
  eng::ui::Button* b = button.get();
  if (auto* image = b ? b->gameObject().GetComponent<eng::ui::Image>() : nullptr) image->SetSprite(sprite);
}

void Enable(const eng::Ref<eng::ui::Button>& button, bool enabled) {
  if (eng::ui::Button* b = button.get()) b->SetEnabled(enabled);
}

// Switches the whole object on or off, whereas `Enable` touches only the button component and
// leaves the object active.
void ShowButton(const eng::Ref<eng::ui::Button>& button, bool shown) {
  if (eng::ui::Button* b = button.get()) b->gameObject().SetActive(shown);
}

TasksMenu* Menu() { return TasksMenu::Current(); }

void Click() {
  if (TasksMenu* menu = Menu()) menu->ClickButton();
}

void ClaimSound() {
  if (TasksMenu* menu = Menu()) menu->ButtonClaimClicked();
}

}  // namespace

// `index` is kept counting from 0 but shown counting from 1, so row 0 reads "1". `taskID` is what
// the claim, refresh and finish handlers send later.
void TaskRow::Fill(int rowIndex, int rowTaskID, const std::string& name, const std::string& description,
                   const TaskGifts& gifts) {
  index = rowIndex;
  taskID = rowTaskID;
  screen::ShowText(txtIndex, std::to_string(rowIndex + 1));
  screen::ShowText(txtName, name);
  screen::ShowText(txtDescription, description);
  Box(panelCoin, txtCoinsNumber, gifts.coins);
  Box(panelGem, txtGemsNumber, gifts.gems);
  // Cards need a car to belong to: 5 cards with car id 0 hide the box.
  const bool car = gifts.cards > 0 && gifts.carId > 0;
  screen::Show(panelCar, car);
  // Car ids start at 1 and the picture table at 0, so car 3 takes entry 2.
  if (car) {
    screen::ShowText(txtCarsNumber, std::to_string(gifts.cards));
    // A car id past the picture table shows its first picture.
    if (const MenuSpriteTables* tables = task_sprites::Tables())
      task_sprites::Put(imgCar.get(), task_sprites::At(tables->listCarSpecialSprites, gifts.carId - 1));
  }
  Box(panelCombo, txtComboNumber, gifts.combo);
}

// The division is done in floats; with integers, 3 of 4 would give 0 instead of 0.75. Nothing is
// capped here: 7 of 5 shows "7/5" and hands the slider 1.4.
void TaskRow::ShowProgress(int currentValue, int completeValue) const {
  screen::ShowText(txtProgress, std::to_string(currentValue) + "/" + std::to_string(completeValue));
  // A goal of 0 leaves the bar empty.
  if (eng::ui::Slider* slider = sliderProgress.get())
    slider->SetValue(completeValue == 0 ? 0.0f : float(currentValue) / float(completeValue));
}

// The colour goes to the description's fill but to the progress text's outline.
void DailyItem::SetTextColours(eng::Color colour) {
  if (eng::ui::Text* text = txtDescription.get()) text->color = colour;
  if (eng::ui::Text* text = txtProgress.get()) text->SetOutlineColor(colour);
}

// A row can be filled again, so the mask, the go animation and the text colours are first put back
// to their plain state. The branches below then turn on only what the task's state calls for.
void DailyItem::InitItemInfor(int rowIndex, int rowTaskID, bool isCango, const std::string& name,
                              const std::string& description, const TaskGifts& gifts, int currentValue,
                              int completeValue, int state, int reward, int rowActionId) {
  Fill(rowIndex, rowTaskID, name, description, gifts);
  actionId = rowActionId;
  if (eng::ui::Image* mask = maskImage.get()) mask->gameObject().SetActive(false);
  if (eng::Animator* go = panelGoToggle.get()) go->SetEnabled(false);
  SetTextColours(activeColor);

  if (state == 1) {
    SetImage(bg, completedSprite);
    screen::Show(panelGo, false);
    // A completed task with reward 0 shows its progress and the claim panel; with any other reward
    // it shows only the done panel.
    const bool claimed = reward != 0;
    screen::Show(panelProgress, !claimed);
    if (!claimed) ShowProgress(currentValue, completeValue);
    screen::Show(panelDone, claimed);
    screen::Show(panelClaim, !claimed);
    return;
  }
  if (state != 0) return;
  screen::Show(panelGo, true);
  screen::Show(panelClaim, false);
  screen::Show(panelDone, false);
  screen::Show(panelProgress, true);
  ShowProgress(currentValue, completeValue);
  SetImage(bg, uncompletedSprite);
  if (!isCango) {
    // Its turn in the chain has not come: masked, without buttons.
    for (const auto* button : {&buttonBuy, &buttonGo, &buttonRefresh}) {
      Enable(*button, false);
      ShowButton(*button, false);
    }
    if (eng::ui::Image* mask = maskImage.get()) mask->gameObject().SetActive(true);
    SetTextColours(deactiveColor);
    // Leaving here skips the price checks, which would otherwise enable the buttons just switched
    // off, and keeps the go animation stopped.
    return;
  }
  if (eng::Animator* go = panelGoToggle.get()) go->SetEnabled(true);
  SetButtonImage(buttonGo, btnGoOn);
  Enable(buttonGo, true);
  // A balance equal to the price is enough: 10 gems against a price of 10 takes the "on" branch.
  // Without a menu the balance counts as 0, and without the screen both prices do.
  const std::int64_t gems = Menu() ? Menu()->UserGems() : 0;
  const Achievement* screenOf = Achievement::_achievement.get();
  const int refreshPrice = screenOf ? screenOf->gemsRefreshTask : 0;
  const int finishPrice = screenOf ? screenOf->gemsFinishTaskNow : 0;
  eng::GameObject* refreshArea = panelRefresh.get();
  auto* refreshImage = refreshArea ? refreshArea->GetComponent<eng::ui::Image>() : nullptr;
  // The refresh price drives two pictures: the refresh area's own, which borrows the go button's
  // sprites, and the refresh button's.
  if (gems < refreshPrice) {
    if (refreshImage) refreshImage->SetSprite(btnGoOff);
    SetButtonImage(buttonRefresh, btnRefreshOff);
  } else {
    if (refreshImage) refreshImage->SetSprite(btnGoOn);
    SetButtonImage(buttonRefresh, btnRefreshOn);
    Enable(buttonRefresh, true);
  }
  if (gems < finishPrice) {
    SetButtonImage(buttonBuy, btnBuyOff);
  } else {
    SetButtonImage(buttonBuy, btnBuyOn);
    Enable(buttonBuy, true);
  }
}

void DailyItem::ButtonPress() { Click(); }

// Sends the action id rather than the task id, since the screen picks a destination and claims
// nothing.
void DailyItem::ButtonGo() {
  Click();
  if (Achievement* screenOf = Achievement::_achievement.get()) screenOf->ButtonGo(actionId);
}

// The row changes nothing itself; it asks the screen to confirm, and its look changes when it is
// next filled.
void DailyItem::ButtonRefreshPress() {
  Click();
  if (MenuData::_menuData) MenuData::_menuData->ShowDailyTaskValue();
  if (Achievement* screenOf = Achievement::_achievement.get()) screenOf->ConfirmRefreshTask(taskID);
}

void DailyItem::ButtonFinishPress() {
  Click();
  if (MenuData::_menuData) MenuData::_menuData->ShowDailyTaskValue();
  if (Achievement* screenOf = Achievement::_achievement.get()) screenOf->ShowFinishTask(taskID);
}

// The lock on the enclosing canvas group is requested before the claim goes out. Daily rows pass 1
// with it and achievement rows pass 2.
void DailyItem::ButtonClaimPress() {
  Achievement* screenOf = Achievement::_achievement.get();
  if (screenOf) screenOf->DisableContentCanvasGroup(gameObject().GetComponentInParent<eng::ui::CanvasGroup>(), 1);
  ClaimSound();
  if (screenOf) screenOf->ClaimTask(taskID);
}

// Enabled state, sprite and material change together, so the special material is present only
// while the button can claim.
void AchievementItem::SetClaimButton(bool live) {
  eng::ui::Button* button = buttonFinish.get();
  if (!button) return;
  button->SetEnabled(live);
  if (auto* image = button->gameObject().GetComponent<eng::ui::Image>()) {
    image->SetSprite(live ? btnClaimOn : btnClaimOff);
    image->material = live ? claimMaterial : std::string();
  }
}

// Unlike a daily row, this one keeps its button in view in both states and tells them apart by
// caption and picture. Completed and unclaimed gives a live button with particles; claimed gives a
// dead one with the done caption; in progress gives a dead one with the claim caption.
void AchievementItem::InitItemInfor(int rowIndex, int rowTaskID, const std::string& name,
                                    const std::string& description, const TaskGifts& gifts, int currentValue,
                                    int completeValue, int state, int reward) {
  Fill(rowIndex, rowTaskID, name, description, gifts);
  auto showCaption = [](const eng::Ref<eng::ui::Text>& text, bool shown) {
    if (eng::ui::Text* t = text.get()) t->gameObject().SetActive(shown);
  };
  if (state == 1) {
    SetImage(bg, completedSp);
    screen::Show(panelProcessbar, false);
    if (eng::ui::Button* button = buttonFinish.get()) button->gameObject().SetActive(true);
    const bool claimed = reward != 0;
    if (!claimed) ShowProgress(currentValue, completeValue);
    SetClaimButton(!claimed);
    screen::Show(panelParticle, !claimed);
    showCaption(txtButtonDone, claimed);
    showCaption(txtButtonClaim, !claimed);
    return;
  }
  if (state != 0) return;
  SetImage(bg, uncompleteSp);
  screen::Show(panelProcessbar, true);
  ShowProgress(currentValue, completeValue);
  SetClaimButton(false);
  showCaption(txtButtonDone, false);
  showCaption(txtButtonClaim, true);
}

void AchievementItem::Finish() {
  // -1 is the id of a row that was never filled; it makes no sound and claims nothing.
  if (taskID == -1) return;
  ClaimSound();
  // Blocks a second press on this button before the claim is handed to the screen.
  if (eng::ui::Button* button = buttonFinish.get()) button->SetInteractable(false);
  Achievement* screenOf = Achievement::_achievement.get();
  if (!screenOf) return;
  screenOf->DisableContentCanvasGroup(gameObject().GetComponentInParent<eng::ui::CanvasGroup>(), 2);
  screenOf->ClaimAchievement(taskID);
}

void AchievementItem::ButtonPress() { ClaimSound(); }
