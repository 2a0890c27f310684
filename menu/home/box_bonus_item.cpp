/*
 * Draws one chest slot of the home screen and answers clicks on it. InitInfor stores a full
 * snapshot of the slot and picks its look: empty, waiting to be unlocked (state 0), counting or
 * ready (state 1), or inert (state 2). While a chest counts, CountTime lowers remainTime and
 * refreshes the texts, the price and an open popup, until OpenReady takes over. ClickOpenBox works
 * from the same stored values.
 */
#include "menu/box_bonus_item.hpp"

#include "common/localization_manager.hpp"
#include "common/prefs_keys.hpp"
#include "common/screen_widgets.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "menu/home/chest_price.hpp"
#include "menu/main_menu.hpp"
#include "menu/popups/duration_text.hpp"
#include "menu/popups/popup_manager.hpp"
#include "menu/ui_control.hpp"
#include "net/messages/cs_profile.hpp"
#include "net/netwowk_data.hpp"

namespace {

void ShowGraphic(const eng::Ref<eng::ui::Text>& text, bool shown) {
  if (eng::ui::Text* t = text.get()) t->gameObject().SetActive(shown);
}

void ShowImage(const eng::Ref<eng::ui::Image>& image, bool shown) {
  if (eng::ui::Image* i = image.get()) i->gameObject().SetActive(shown);
}

void PutSprite(const eng::Ref<eng::ui::Image>& image, const eng::ui::Sprite& sprite) {
  if (eng::ui::Image* i = image.get()) i->SetSprite(sprite);
}

// Takes a pointer to a MainMenu member, so callers just name the button and the check for an
// absent home screen stays here.
void ShowHomeButton(eng::Ref<eng::GameObject> MainMenu::*button, bool shown) {
  if (MainMenu* home = MainMenu::_mainMenu.get()) screen::Show(home->*button, shown);
}

}  // namespace

void BoxBonusItem::InitInfor(bool isFilled, const eng::ui::Sprite& spdotbox, const eng::ui::Sprite& spTypebox,
                             const eng::ui::Sprite& spBoxEffect, int type, int slotState, float remain, float full,
                             int price, int fullPrice, int cards, int minCoin, int maxCoin, int minGem, int maxGemV) {
  stateActiveBox = isFilled;
  spDot_ = spdotbox;
  spBox_ = spTypebox;
  spEffect_ = spBoxEffect;
  typeBox = type;
  state = slotState;
  remainTime = remain;
  maxTime = full;
  gem = price;
  maxGem = fullPrice;
  valueCombo = cards;
  minCoinValue = minCoin;
  maxCoinValue = maxCoin;
  minGemValue = minGem;
  maxGemValue = maxGemV;

  // An empty slot returns before its state is looked at. Its countdown has to stop, or a later
  // tick would turn the empty slot ready.
  if (!stateActiveBox) {
    StopCountdown();
    PutSprite(imgBoxItem, spques);
    ShowImage(imgBoxItem, true);
    ShowImage(imEffectBox, false);
    PutSprite(imgHeader, dot);
    ShowTimer(false);
    ShowReadyLook(false);
    return;
  }

  ShowImage(imgBoxItem, true);
  // Hides the animated chest that an earlier OpenReady may have left showing; the state 1 branch
  // can bring it back.
  if (eng::Animator* anim = animControlBox.get()) anim->gameObject().SetActive(false);
  ShowImage(imEffectBox, true);
  PutSprite(imEffectBox, spEffect_);
  PutSprite(imgBoxItem, spBox_);
  PutSprite(imgHeader, spDot_);
  // The unit names are kept in members because CountTime formats with them on each tick.
  if (const LocalizationManager* texts = LocalizationManager::instance.get()) {
    const int language = eng::PlayerPrefs::GetInt(PrefsKeys::userlanguageindex, 1);
    timeDay = texts->GetLocalizedValueByIndex(language, "time_day");
    timeHour = texts->GetLocalizedValueByIndex(language, "time_hour");
    timeMin = texts->GetLocalizedValueByIndex(language, "time_min");
  }

  switch (state) {
    case 1:
      if (remainTime > 0) {
        ShowTimer(true);
        // boxIndex counts from 0 and slotID from 1, so index 2 means slot 3.
        if (const MainMenu* home = MainMenu::_mainMenu.get(); home && home->boxIndex + 1 == slotID)
          ShowHomeButton(&MainMenu::objBreakButton, true);
        screen::ShowText(txtAmount, std::to_string(gem));
        // Two countdowns at once would each take a second off per tick, so the old one ends first.
        StopCountdown();
        countdown_ = StartCoroutine(CountTime());
      } else {
        OpenReady();
      }
      break;
    case 0:
      ShowTimer(true);
      timeText = duration_text::Format(maxTime, timeDay, timeHour, timeMin);
      time = timeText;
      screen::ShowText(txtTimer, timeText);
      screen::ShowText(txtAmount, std::to_string(maxGem));
      // The unlock hint belongs to slot 1, and isFirstInitBox keeps later calls from showing it
      // again.
      if (MainMenu* home = MainMenu::_mainMenu.get(); home && slotID == 1 && !home->isFirstInitBox) {
        screen::Show(home->objTapUnlock, true);
        screen::Show(home->objBreakButton, false);
        home->isFirstInitBox = true;
      }
      break;
    case 2:
      // An inert chest does not count: a countdown left from an earlier state
      // would show its timer again and turn it ready.
      StopCountdown();
      ShowTimer(false);
      ShowHomeButton(&MainMenu::objBreakButton, false);
      ShowGraphic(txtOpenNow, false);
      break;
    default: break;
  }
}

eng::Routine BoxBonusItem::CountTime() {
  for (;;) {
    co_await eng::WaitSeconds(1);
    // A remainder of 2.5 runs through 1.5 and 0.5 to -0.5, so the chest turns ready on the third
    // tick.
    remainTime -= 1;
    // Without a full time no price is worked out: gem becomes -1 and txtAmount keeps its last
    // number.
    if (maxTime > 0) {
      gem = chest_price::Now(remainTime, maxTime, maxGem);
      if (gem >= 0) screen::ShowText(txtAmount, std::to_string(gem));
    } else {
      gem = -1;
    }
    timeText = duration_text::Format(remainTime, timeDay, timeHour, timeMin);
    time = timeText;
    screen::ShowText(txtTimer, timeText);
    if (PopupManager* popup = PopupManager::Instance(); popup && popup->openPopUp) popup->SetTimeAndGem(timeText, gem);
    if (remainTime <= 0) {
      *MainMenu::isCountDown = false;
      OpenReady();
      co_return;
    }
  }
}

void BoxBonusItem::OpenReady() {
  ShowImage(imgBoxItem, false);
  // Type 0 gets neither the animation nor the open label.
  if (typeBox != 0) {
    if (eng::Animator* anim = animControlBox.get()) {
      anim->gameObject().SetActive(true);
      // A type outside 1..5 plays the first chest's animation.
      const bool known = typeBox >= 1 && static_cast<std::size_t>(typeBox) <= nameAnim.size();
      // Type 3 plays nameAnim[2].
      anim->Play(nameAnim[known ? static_cast<std::size_t>(typeBox - 1) : 0]);
    }
    ShowGraphic(txtOpenNow, true);
  }
  ShowHomeButton(&MainMenu::objBreakButton, false);
  ShowTimer(false);
}

// A counting chest opens the popup with its current time and price and asks the server for
// details, even without a popup. A finished one asks the server to open it, and a state 0 chest
// offers the full time and price. Other states return before the car models are hidden.
void BoxBonusItem::ClickOpenBox() {
  if (!stateActiveBox) return;
  PopupManager* popup = PopupManager::Instance();
  if (state == 1 && remainTime > 0) {
    if (popup)
      popup->OpenpanelPopupUnlockBox(this, spBox_, spEffect_, typeBox, remainTime, gem, valueCombo, minCoinValue,
                                     maxCoinValue, minGemValue, maxGemValue, slotID, 0);
    OSNet::CSBoxDetail{slotID}.Send();
  } else if (state == 1) {
    // The home screen gets the type and slot before the request goes out, so they are in place
    // when a reply arrives.
    if (MainMenu* home = MainMenu::_mainMenu.get()) {
      home->typebox = typeBox;
      home->boxSlotID = slotID;
    }
    OSNet::CSEndOpenBox{*NetwowkData::uid, slotID, 1}.Send();
  } else if (state == 0) {
    if (popup)
      popup->OpenpanelPopupUnlockBox(this, spBox_, spEffect_, typeBox, maxTime, maxGem, valueCombo, minCoinValue,
                                     maxCoinValue, minGemValue, maxGemValue, slotID, 1);
  } else {
    return;
  }
  if (UIcontrol* shell = UIcontrol::_uiControl.get()) screen::Show(shell->listPlayersObjects, false);
}

// Only stores the values; a running countdown picks them up on its next tick. A remain of -3
// becomes 0, and that tick then turns the chest ready.
void BoxBonusItem::SetDataFromServer(float remain, float full, int price) {
  remainTime = remain < 0 ? 0 : remain;
  maxTime = full < 0 ? 0 : full;
  gem = price > 0 ? price : 0;
}

void BoxBonusItem::ActiveHeader(bool isActive) { PutSprite(imgHeader, isActive ? sprActive : sprInActive); }

// Redraws the slot from its own stored values with the state forced to 2. The sprites go in by
// reference, so InitInfor assigns them to themselves.
void BoxBonusItem::ReloadDataWhenOpen() {
  InitInfor(stateActiveBox, spDot_, spBox_, spEffect_, typeBox, 2, remainTime, maxTime, gem, maxGem, valueCombo,
            minCoinValue, maxCoinValue, minGemValue, maxGemValue);
}

void BoxBonusItem::StopCountdown() {
  if (countdown_.running()) StopCoroutine(countdown_);
  countdown_ = {};
}

void BoxBonusItem::ShowTimer(bool shown) { ShowGraphic(txtTimer, shown); }

void BoxBonusItem::ShowReadyLook(bool shown) {
  if (eng::Animator* anim = animControlBox.get()) anim->gameObject().SetActive(shown);
  ShowGraphic(txtOpenNow, shown);
}
