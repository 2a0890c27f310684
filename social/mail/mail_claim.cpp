// The mailbox's claims, deletions, popups and closing.
#include <algorithm>

#include "common/localization_links.hpp"
#include "common/localization_manager.hpp"
#include "common/manage_event_log.hpp"
#include "common/prefs_keys.hpp"
#include "common/screen_widgets.hpp"
#include "data/json_reader.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "net/menu_shell.hpp"
#include "net/messages/cs_social.hpp"
#include "net/netwowk_data.hpp"
#include "social/mail/mail.hpp"
#include "social/social_menu.hpp"

namespace R = RovarkGenericInfor;

namespace {

// Without a menu shell no loading panel appears, yet the claim runs and times out just the same.
void ShowClaimLoading(bool isShow) {
  if (MenuShell* shell = MenuShell::Current()) shell->ShowLoadingDataPanel(isShow);
}

// A reply is applied only while its claim stands in this list. Entries are mail ids, or -1 for
// claim-all, so a reply nobody waits for is ignored.
bool IsPendingClaim(const std::vector<int>& pending, int id) {
  return std::find(pending.begin(), pending.end(), id) != pending.end();
}

}  // namespace

// Testing and setting the flag under one lock lets just one of two near-simultaneous presses
// through. Whoever gets true must see the flag cleared again, or no later claim can start:
// StartClaim does so when there is nothing to claim, RunLoadingData when the wait ends, and
// OnDisable when the screen goes away.
bool Mail::CanClaim() {
  std::lock_guard<std::mutex> lock(**objLock);
  if (isPressClaim) return false;
  isPressClaim = true;
  return true;
}

void Mail::ButtonClaim() {
  if (!CanClaim()) return;
  StartClaim(currentIDSys, currentIDSys);
}

void Mail::ClaimAll() {
  if (!CanClaim()) return;
  // Claim-all is recorded as -1 but sent with mail id 0, so the list entry and the id in the
  // request differ here.
  StartClaim(-1, 0);
}

// Expects CanClaim to have returned true. `pending` is the entry that MailReward later looks for,
// `mailId` the id that goes into the request.
void Mail::StartClaim(int pending, int mailId) {
  if (SocialMenu* menu = SocialMenu::Current()) menu->ButtonClaimClicked();
  receiveReward = false;
  // Nothing to claim (no mail shown): no request goes out, so there is
  // nothing to wait for.
  if (pending != -1 && mailId <= 0) {
    isPressClaim = false;
    return;
  }
  // The entry is recorded before the request goes out, because MailReward drops a reply that finds
  // no matching entry.
  listMailClaimFail.push_back(pending);
  StartCoroutine(RunLoadingData());
  OSNet::CSMailReward{*NetwowkData::uid, mailId}.Send();
}

// Polls `receiveReward`, which MailReward sets. A reply after 0.3 seconds ends the wait at the
// half-second mark and the loading panel never shows. With the default `claimTimeout` of 15, the
// error popup comes about 15.5 seconds after the press.
eng::Routine Mail::RunLoadingData() {
  co_await eng::WaitSeconds(0.5);
  if (receiveReward) {
    isPressClaim = false;
    co_return;
  }
  ShowClaimLoading(true);
  float waited = 0;
  while (true) {
    // Checked ahead of the timeout, so a reply that arrives during the last frame still counts as
    // success.
    if (receiveReward) {
      isPressClaim = false;
      ShowClaimLoading(false);
      co_return;
    }
    if (waited > claimTimeout) break;
    co_await eng::NextFrame();
    waited += world().clock().deltaTime;
  }
  // Dropping the entry means that a reply arriving after the error popup no longer finds its claim
  // and changes nothing.
  if (!listMailClaimFail.empty()) listMailClaimFail.pop_back();
  ShowClaimLoading(false);
  SystemError();
  isPressClaim = false;
}

void Mail::OnDisable() {
  // The claim wait ends with the screen; the claim may start again (a late
  // reply still applies while its entry is pending).
  if (isPressClaim) {
    isPressClaim = false;
    ShowClaimLoading(false);
  }
}

// Applies a claim reply in a fixed order: match it to a pending claim, release the wait, mark the
// mail, collect the gifts, then refresh badges, popup, user data and list. An unparsable or empty
// reply returns before any of this, so the wait runs on to its timeout.
void Mail::MailReward(const std::string& rewardInfor, const std::shared_ptr<GameData>& gameData, bool isAll) {
  const jr::Tree root = jr::Parse(std::string_view(rewardInfor));
  if (!root || jr::Count(*root) == 0) return;
  const jr::List entries = jr::Elements(*root);
  if (isAll) {
    if (!IsPendingClaim(listMailClaimFail, -1)) return;
    if (listSystemMail)
      for (MailInfor& mail : *listSystemMail) {
        mail.reward = 1;
        mail.status = 1;
      }
    // Every listed mail was just marked as claimed, so the loop over the entries finds no `reward`
    // of 0 and doesn't lower this count again.
    giftUnread = 0;
  } else if (entries.empty() || !IsPendingClaim(listMailClaimFail, jr::Int(entries[0], "mailId"))) {
    return;
  }
  // The answered claim is pending no more: a repeated reply changes nothing.
  const int answered = isAll ? -1 : jr::Int(entries[0], "mailId");
  if (auto pending = std::find(listMailClaimFail.begin(), listMailClaimFail.end(), answered);
      pending != listMailClaimFail.end())
    listMailClaimFail.erase(pending);
  receiveReward = true;
  listClaimItem.clear();
  for (const jr::Json& entry : entries) {
    // The reply names the mail it claimed, which need not be the one shown now.
    const int mailId = jr::Int(entry, "mailId");
    if (listSystemMail)
      for (MailInfor& mail : *listSystemMail) {
        if (mail.id != mailId) continue;
        // Only a mail still unclaimed lowers the count, so one already marked as claimed isn't
        // subtracted twice.
        if (mail.reward == 0) --giftUnread;
        mail.status = 1;
        mail.reward = 1;
        isGiftResort = true;
      }
    for (const jr::Json& gift : jr::Elements(entry, "gift")) {
      const int type = jr::Int(gift, "type");
      const int carId = jr::Int(gift, "carId");
      const int value = jr::Int(gift, "value");
      // A combo is unpacked into its cards: one holding two cards adds two entries of type 3 to
      // the popup's list and none of type 4.
      if (type == 4) {
        for (const jr::Json& card : jr::Elements(gift, "comboReward"))
          listClaimItem.push_back({3, jr::Int(card, "value"), jr::Int(card, "carId"), 0});
      } else {
        listClaimItem.push_back({type, value, carId, 0});
      }
      if (type == 3 || type == 4)
        if (ManageEventLog* log = ManageEventLog::Instance()) log->SendReceiveCar(5, carId, value, 0, 0);
    }
  }
  // Keeps the total and the badges from going negative should the count and the list disagree.
  giftUnread = std::max(giftUnread, 0);
  totalUnread = giftUnread + noGiftUnread;
  ShowOrHideNotice();
  ShowOrHideClaimAll();
  if (SocialMenu* menu = SocialMenu::Current()) menu->ShowPopupReward(listClaimItem, 0);
  if (MenuShell* shell = MenuShell::Current()) shell->UpdateUserData(shell->UserName(), gameData);
  BindMail(listSystemMail, true, false);
}

// The stored preference is a position in the server's language list, not a language id. It
// defaults to 1, the second entry; with a single language that lies outside the list, so the first
// entry's id is taken. The result is cached, but -1 is not, so the lookup repeats until the list
// has arrived.
int Mail::getLanguageID() {
  if (languageID != -1) return languageID;
  const std::vector<LanguageEntry>* languages = LocalizationLinks::Get().SupportedLanguages();
  // Before the server's list arrives there is no language to show.
  if (!languages || languages->empty()) return -1;
  const int position = eng::PlayerPrefs::GetInt(PrefsKeys::userlanguageindex, 1);
  const bool inside = position >= 0 && std::size_t(position) < languages->size();
  languageID = (inside ? (*languages)[std::size_t(position)] : languages->front()).id;
  return languageID;
}

// Gives an empty text while the manager or the language list isn't there yet, so a popup can open
// without words.
std::string Mail::Localized(const std::string& key) {
  const LocalizationManager* manager = LocalizationManager::instance.get();
  const int language = getLanguageID();
  if (!manager || language == -1) return {};
  return manager->GetLocalizedValue(language, key);
}

// Shows the one confirm button that is passed in and hides the other two; an empty `confirm` hides
// all three, as SystemError wants. The null test on each button keeps an unset button from
// matching an empty `confirm`.
void Mail::ShowPopup(const std::string& title, const std::string& text, const eng::Ref<eng::GameObject>& confirm) {
  screen::Show(panelPopup, true);
  screen::ShowText(txtTitle, title);
  screen::ShowText(txtDes, text);
  for (const auto* button : {&btnPopDeleteAll, &btnPopGiftDelete, &btnPopNoGiftDelete})
    screen::Show(*button, button->get() && button->get() == confirm.get());
}

void Mail::SystemError() { ShowPopup(Localized("email_popup__title_error"), Localized("email_popup_des_error"), {}); }

void Mail::DeleteAll() {
  ButtonPress();
  // With 3 unclaimed gifts the text starts with "3 " and warns about them; with none the plain
  // question is used.
  const std::string text = giftUnread > 0
                               ? std::to_string(giftUnread) + " " + Localized("email_popup__des_unclaim_delete")
                               : Localized("email_popup__des_delete");
  ShowPopup(Localized("email_popup__title_delete"), text, btnPopDeleteAll);
}

void Mail::ButtonGiftDelete() {
  ButtonPress();
  ShowPopup(Localized("email_popup__title_delete"), Localized("email_popup__des_delete"), btnPopGiftDelete);
}

void Mail::ButtonDeletePlayer() {
  ButtonPress();
  ShowPopup(Localized("email_popup__title_delete"), Localized("email_popup__des_delete"), btnPopNoGiftDelete);
}

void Mail::ButtonSureDeleteAll() {
  ButtonPress();
  // Mail id 0 stands for all mail here. The lists stay as they are; this only sends the request
  // and closes the popup.
  OSNet::CSMailUpdate{*NetwowkData::uid, 0, 2}.Send();
  ClosePopupMail();
}

void Mail::ButtonSureGiftDelete() {
  ButtonPress();
  // An id of 0 must not be sent, since that is the id ButtonSureDeleteAll uses for all mail.
  if (currentIDSys > 0) OSNet::CSMailUpdate{*NetwowkData::uid, currentIDSys, 2}.Send();
  ClosePopupMail();
}

void Mail::ButtonSureNoGiftDelete() {
  ButtonPress();
  if (currentIDPlayer > 0) OSNet::CSMailUpdate{*NetwowkData::uid, currentIDPlayer, 2}.Send();
  ClosePopupMail();
}

void Mail::ClosePopupMail() {
  screen::Show(panelPopup, false);
  screen::ShowText(txtTitle, {});
  screen::ShowText(txtDes, {});
  for (const auto* button : {&btnPopDeleteAll, &btnPopGiftDelete, &btnPopNoGiftDelete}) screen::Show(*button, false);
  // Forgets the cached language so that the next popup reads the player's preference again.
  languageID = -1;
}

void Mail::ButtonClose() {
  ButtonPress();
  if (eng::Animator* animator = anim.get()) animator->SetBool("ShowMail", false);
  // Goes back to the system tab, so that the mailbox doesn't reopen on the player tab.
  SetTabs(true);
  isNoGift = false;
  screen::Show(panelGiftNoMail, false);
  screen::Show(panelNoGiftNoMail, false);
  screen::Show(panelSysContent, true);
  screen::Show(panelMailContent, true);
  // Only menu indexes 6 and 0 bring the player objects back, and 6 also steps back in the social
  // menu. Without a shell the index is -1 and neither happens.
  const int index = MenuShell::Current() ? MenuShell::Current()->getmenuIndex() : -1;
  SocialMenu* menu = SocialMenu::Current();
  if (index == 6 && menu) {
    menu->ShowPlayerObjects();
    menu->ButtonBackClicked();
  } else if (index == 0 && menu) {
    menu->ShowPlayerObjects();
  }
  // The slid-out screen stops showing.
  if (eng::Animator* animator = anim.get()) animator->SetEnabled(false);
}

// Passes the close on to the social menu only while the mailbox is inactive; an active mailbox
// just handles the press.
void Mail::ClosePanelOpenCard() {
  SocialMenu* menu = SocialMenu::Current();
  if (!gameObject().activeInHierarchy()) {
    if (menu) menu->ClosePanelOpenCard();
  } else {
    ButtonPress();
  }
}
