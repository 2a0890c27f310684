// The shell's entry points through which the other screens show rewards: the
// reward popup and, once it has closed, the level-up popup; the daily panels;
// the video-reward message and the floating gem label after a video.
#include "common/localization_manager.hpp"
#include "common/prefs_keys.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/ui/rect_transform.hpp"
#include "menu/main_menu.hpp"
#include "menu/popups/popup_level_up_controller.hpp"
#include "menu/ui_control.hpp"
#include "shop/rewards/panel_reward_item_mail.hpp"

eng::GameObject* UIcontrol::RewardPopupObject() {
  // The search runs only while the handle is empty, and its result is kept for later calls; the
  // method returns null when no popup is found.
  if (!panelRewardPopup)
    if (auto* popup = world().FindObjectOfType<PopupRewardController>(true)) panelRewardPopup = &popup->gameObject();
  return panelRewardPopup.get();
}

void UIcontrol::ShowPopupReward(const std::vector<RovarkGenericInfor::RewardDetail>& list, int type) {
  eng::GameObject* panel = RewardPopupObject();
  // Without a popup the rewards are silently not shown.
  if (auto* popup = panel ? panel->GetComponent<PopupRewardController>() : nullptr) popup->GenerateReward(list, type);
}

void UIcontrol::ShowLevelUp(int levelPrevious, int levelCurrent, int autoBattleCarSlotPrevious,
                            int autoBattleCarSlotCurrent, int maxLevelCarPrevious, int maxLevelCarCurrent,
                            int coinPrevious, int coinCurrent, int expPrevious, int expCurrent, int carPrevious,
                            int carCurrent, int coinTime, int expTime, int carTime) {
  // The values travel as one vector in the order of the parameters, and WaitRewardPopupClosed
  // reads them back by position, v[0] to v[14]. A parameter added or moved must change in both
  // places.
  StartCoroutine(
      WaitRewardPopupClosed({levelPrevious, levelCurrent, autoBattleCarSlotPrevious, autoBattleCarSlotCurrent,
                             maxLevelCarPrevious, maxLevelCarCurrent, coinPrevious, coinCurrent, expPrevious,
                             expCurrent, carPrevious, carCurrent, coinTime, expTime, carTime}));
}

// Takes the vector by value: the routine goes on after ShowLevelUp has returned and needs its own
// copy.
eng::Routine UIcontrol::WaitRewardPopupClosed(std::vector<int> v) {
  // Called for its side effect of filling `panelRewardPopup`. With the handle left empty, the wait
  // below would take the popup for closed and the level-up would appear over it.
  RewardPopupObject();
  // The popup is read through its weak handle each frame: a popup that goes
  // away counts as closed.
  co_await eng::WaitWhile([this] {
    const eng::GameObject* popup = panelRewardPopup.get();
    return popup && popup->activeInHierarchy();
  });
  // Looked up only after the wait, since the panel may have gone in the meantime.
  eng::GameObject* panel = panelLevelup.get();
  auto* levelUp = panel ? panel->GetComponent<PopupLevelUpController>() : nullptr;
  if (!levelUp) co_return;
  levelUp->BindLevelUpInfor(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12], v[13],
                            v[14]);
}

void UIcontrol::ShowDailyLogin() {
  // Any other menu is left for the home first, so that the daily panel does not open over it.
  if (menuIndex != 0) ButtonShowHome();
  screen::Show(panelDailyLogin, true);
}

void UIcontrol::ShowVideoRewardPopup(const std::string& key) {
  screen::Show(panelVideoPopup, true);
  screen::Show(panelPopupNotify, true);
  const LocalizationManager* texts = LocalizationManager::instance.get();
  // The panels are already open at this point: without the localization manager they stay so, with
  // the message text unchanged.
  if (!texts) return;
  // The stored position counts from 0 and the lookup here is given a number from 1: position 0,
  // also used when nothing is stored, becomes 1.
  const int language = eng::PlayerPrefs::GetInt(PrefsKeys::userlanguageindex, 0) + 1;
  screen::ShowText(txtVideoRewardMessage, texts->GetLocalizedValue(language, key));
}

void UIcontrol::CloseVideoRewardNotify() {
  ClickButton();
  screen::Show(panelVideoPopup, false);
  screen::Show(panelPopupNotify, false);
}

// Runs through without a wait. A missing canvas or template ends it before anything is created.
eng::Routine UIcontrol::IESpawnReward() {
  eng::GameObject* canvas = canvasMainMenu.get();
  if (!canvas || !RewardItem) co_return;
  eng::GameObject* item = world().Instantiate(RewardItem, &canvas->transform());
  if (!item) co_return;
  if (auto* rect = item->GetComponent<eng::ui::RectTransform>()) rect->SetAnchoredPosition({0, -130});
  const auto& info = MenuData::_menuData->uiVideoRewardInfo;
  // Without video-reward data the label is still made and shows an amount of 0.
  if (auto* label = item->GetComponent<PanelRewardItemMail>())
    label->InitInfor(2, info ? info->valueGems : 0, 0, {0, -45, 0});
  // Activated last, once its place and amount are set.
  item->SetActive(true);
  co_return;
}

void UIcontrol::SpawnVideoReward() { StartCoroutine(IESpawnReward()); }

void UIcontrol::DecodeBoxesMessage(const std::string& msgBoxesBonus) {
  // The text is handed on as it came; without a home screen it is dropped.
  if (MainMenu* home = MainMenu::_mainMenu.get()) home->ActiveMainMenu(msgBoxesBonus);
}
