/*
 * Fills the chest unlock popup and carries out its two ways of unlocking. OpenpanelPopupUnlockBox
 * stores the slot, type and item of the chest, and the click handlers later read them to build
 * their requests, so the popup has to be opened before a click means anything. While a chest is
 * unlocking, SetTimeAndGem refreshes the shown time and price. Both click handlers send their
 * request, close the panel through ClosepanelPopupOpenBox and log the unlock.
 */
#include "menu/popups/popup_manager.hpp"

#include "common/localization_manager.hpp"
#include "common/manage_event_log.hpp"
#include "common/prefs_keys.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/text/letter_case.hpp"
#include "menu/box_bonus_item.hpp"
#include "menu/main_menu.hpp"
#include "menu/popups/duration_text.hpp"
#include "menu/ui_control.hpp"
#include "net/messages/cs_profile.hpp"
#include "net/netwowk_data.hpp"

namespace {

// "x<min> - x<max>" while the range's top is above 0; the row hides otherwise.
void ShowRange(const eng::Ref<eng::ui::Text>& text, eng::GameObject* row, int min, int max) {
  // 5 and 10 read as "x5 - x10". With a top of 0 the text keeps its former value, hidden along
  // with the row.
  if (max > 0) screen::ShowText(text, "x" + std::to_string(min) + " - x" + std::to_string(max));
  if (row) row->SetActive(max > 0);
}

// Hiding the parent also hides whatever sits beside the text. The result is null when the text is
// unset or has no parent.
eng::GameObject* ParentOf(const eng::Ref<eng::ui::Text>& text) {
  const eng::ui::Text* shown = text.get();
  eng::Transform* parent = shown ? shown->transform().parent() : nullptr;
  return parent ? &parent->gameObject() : nullptr;
}

eng::GameObject* ObjectOf(const eng::Ref<eng::ui::Text>& text) { return text ? &text->gameObject() : nullptr; }

void ShowButton(const eng::Ref<eng::ui::Button>& button, bool shown) {
  if (eng::ui::Button* b = button.get()) b->gameObject().SetActive(shown);
}

}  // namespace

void PopupManager::OpenpanelPopupUnlockBox(BoxBonusItem* item, const eng::ui::Sprite& spbox,
                                           const eng::ui::Sprite& spFxBox, int type, float sTimeunlock, int sGemunlock,
                                           int sValueCombo, int sMinCoinValue, int sMaxCoinValue, int sMinGemValue,
                                           int sMaxGemValue, int slot, int isPopupUnlockbox) {
  // Set for an unlocking chest and cleared for a closed one, whose time does not run.
  openPopUp = isPopupUnlockbox == 0;
  timeunlock = sTimeunlock;
  boxbunusitem = item;
  slotid = slot;
  typeBox = type;
  if (eng::ui::Image* glow = imgFxBox.get()) glow->SetSprite(spFxBox);
  if (eng::ui::Image* chest = imgTypebox.get()) chest->SetSprite(spbox);

  // Without the localization manager the chest name stays as it was, and the unit texts keep their
  // last values, at first the defaults "d", "h" and "min".
  if (const LocalizationManager* texts = LocalizationManager::instance.get()) {
    const int language = eng::PlayerPrefs::GetInt(PrefsKeys::userlanguageindex, 1);
    screen::ShowText(txtNameBox,
                     eng::text::ToUpper(texts->GetLocalizedValueByIndex(language, "Chest" + std::to_string(type))));
    timeDay = texts->GetLocalizedValueByIndex(language, "time_day");
    timeHour = texts->GetLocalizedValueByIndex(language, "time_hour");
    timeMin = texts->GetLocalizedValueByIndex(language, "time_min");
  }

  ShowRange(txtCoin, ObjectOf(txtCoin), sMinCoinValue, sMaxCoinValue);
  // The gem range toggles the text's parent, while the coin range above toggles the text object
  // itself.
  ShowRange(txtGem, ParentOf(txtGem), sMinGemValue, sMaxGemValue);
  if (sValueCombo > 0) screen::ShowText(txtCard, "x" + std::to_string(sValueCombo));
  if (eng::GameObject* cards = ParentOf(txtCard)) cards->SetActive(sValueCombo > 0);

  screen::Show(panelPopupOpenbox, true);
  // Has to come after the unit texts are read above, or the time would show the units of the
  // previous opening.
  timeText = duration_text::Format(sTimeunlock, timeDay, timeHour, timeMin);
  time = timeText;
  screen::ShowText(txtTimeUnlock, timeText);

  if (isPopupUnlockbox == 1) {
    // The price is set here for a closed chest alone. For an unlocking one, gemUnlock and the gem
    // button keep their state until SetTimeAndGem runs.
    SetGemUnlock(sGemunlock);
    gemUnlock = sGemunlock;
    // While the menu's countdown flag is set, the in-progress note takes the place of the button
    // that starts an unlock by time.
    if (*MainMenu::isCountDown) {
      ShowButton(btnUnlocktime, false);
      screen::Show(txtInprogress, true);
      return;
    }
    ShowButton(btnUnlocktime, true);
    if (eng::ui::Button* button = btnUnlocktime.get()) {
      // Undoes the disabled state that an earlier opening for an unlocking chest leaves on the
      // same button.
      button->SetInteractable(true);
      if (auto* image = button->GetComponent<eng::ui::Image>()) image->SetEnabled(true);
    }
    screen::Show(txtInprogress, false);
    return;
  }
  // For a chest already unlocking, the button object stays active but cannot be pressed, and its
  // image is off.
  ShowButton(btnUnlocktime, true);
  if (eng::ui::Button* button = btnUnlocktime.get()) {
    button->SetInteractable(false);
    if (auto* image = button->GetComponent<eng::ui::Image>()) image->SetEnabled(false);
  }
  screen::Show(txtInprogress, false);
}

void PopupManager::SetGemUnlock(int gem) {
  screen::ShowText(txtGemUnlock, std::to_string(gem));
  const UIcontrol* shell = UIcontrol::_uiControl.get();
  // An exact balance is enough to pay.
  const bool affordable = shell && shell->UserGems() >= gem;
  // With no shell the balance is unknown and the price counts as too high, so the inactive sprite
  // shows and the purchase button is disabled.
  if (eng::ui::Image* image = imgbtnUnlockgem.get()) image->SetSprite(affordable ? spactivebtn : spUnactivebtn);
  if (eng::ui::Button* button = btnPurchase.get()) button->SetInteractable(affordable);
}

void PopupManager::SetTimeAndGem(const std::string& shownTime, int gem) {
  screen::ShowText(txtTimeUnlock, shownTime);
  gemUnlock = gem;
  // A price of 0 still goes through, and any balance of 0 or more then covers it.
  if (gem >= 0) SetGemUnlock(gem);
}

void PopupManager::ClickUnlockTime() {
  MainMenu* home = MainMenu::_mainMenu.get();
  // The home screen is told the slot before the request goes out.
  if (home) home->boxSlotID = slotid;
  OSNet::CSStartOpenBox{*NetwowkData::uid, slotid}.Send();
  if (home) {
    screen::Show(home->objTapUnlock, false);
    screen::Show(home->objBreakButton, true);
  }
  ClosepanelPopupOpenBox();
  // The last argument is the gem price: 0 here, and gemUnlock when the unlock is paid for.
  if (ManageEventLog* log = ManageEventLog::Instance()) log->SendUnLockChest(slotid, typeBox, 0);
}

void PopupManager::ClickUnlockGem() {
  // The chest item's current type wins; the copy made at opening serves when the item is gone.
  const int type = boxbunusitem ? boxbunusitem->typeBox : typeBox;
  if (MainMenu* home = MainMenu::_mainMenu.get()) {
    home->typebox = type;
    screen::Show(home->objTapUnlock, false);
    screen::Show(home->objBreakButton, false);
  }
  OSNet::CSEndOpenBox{*NetwowkData::uid, slotid, 2}.Send();
  ClosepanelPopupOpenBox();
  if (UIcontrol* shell = UIcontrol::_uiControl.get()) {
    // Has to follow ClosepanelPopupOpenBox, which shows these objects again; in the other order
    // they would stay visible.
    screen::Show(shell->listPlayersObjects, false);
    shell->DisableMenu();
  }
  if (ManageEventLog* log = ManageEventLog::Instance()) log->SendUnLockChest(slotid, type, gemUnlock);
}

void PopupManager::ClosepanelPopupOpenBox() {
  screen::Show(panelPopupOpenbox, false);
  openPopUp = false;
  if (UIcontrol* shell = UIcontrol::_uiControl.get()) screen::Show(shell->listPlayersObjects, true);
}

// Unlike ClosepanelPopupOpenBox, this leaves the shell's player objects as they are.
void PopupManager::ClosePopupOpenBox() {
  eng::GameObject* panel = panelPopupOpenbox.get();
  if (panel && panel->activeSelf()) panel->SetActive(false);
}
