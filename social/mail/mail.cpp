// The mailbox's lists: fetching, decoding, binding, selection, tabs and the
// server's updates.
#include "social/mail/mail.hpp"

#include <algorithm>

#include "common/screen_widgets.hpp"
#include "data/json_reader.hpp"
#include "engine/text/letter_case.hpp"
#include "net/messages/cs_social.hpp"
#include "net/messages/sc_social.hpp"
#include "net/netwowk_data.hpp"
#include "net/reactions.hpp"
#include "social/mail/mail_items.hpp"
#include "social/rank_menu.hpp"

namespace R = RovarkGenericInfor;

namespace {

// The pointer leads into the list itself, so callers can change the mail through it, but it must
// not be used after the list is replaced or erased from. Null when the list is not set or has no
// such id.
MailInfor* FindMail(Mail::MailList& list, int id) {
  if (!list) return nullptr;
  auto found = std::find_if(list->begin(), list->end(), [&](const MailInfor& m) { return m.id == id; });
  return found == list->end() ? nullptr : &*found;
}

// Status 2 marks a mail that is no longer shown; BindMail skips it too. A list holding nothing
// else therefore counts as empty.
bool HasShownMail(const Mail::MailList& list) {
  return list && std::any_of(list->begin(), list->end(), [](const MailInfor& m) { return m.status != 2; });
}

void SetImageAlpha(const eng::Ref<eng::ui::Image>& image, float alpha) {
  if (eng::ui::Image* i = image.get()) i->color.a = alpha;
}

}  // namespace

void Mail::Awake() {
  _mail = this;
  using namespace OSNet;
  Reactions<SCMail>::Subscribe(*this, [](Mail& self, SCMail& m) {
    if (m.status == 1) self.DecodeMail(rec::TextString(m.mail), rec::TextString(m.currentDate), m.type);
  });
  // A refused update or reward shows the error; other statuses change nothing.
  Reactions<SCMailUpdate>::Subscribe(*this, [](Mail& self, SCMailUpdate& m) {
    if (m.status == 1)
      self.MailUpdate(rec::TextString(m.mail));
    else if (m.status == 0)
      self.SystemError();
  });
  Reactions<SCMailReward>::Subscribe(*this, [](Mail& self, SCMailReward& m) {
    if (m.status == 1)
      self.MailReward(rec::TextString(m.reward), m.gameData, m.all);
    else if (m.status == 0)
      self.SystemError();
  });
}

void Mail::OnEnable() {
  ButtonSystem();
  // Lists are fetched once per user: uid records whose mail was asked for, so reopening the
  // mailbox for the same user sends nothing.
  if (*NetwowkData::uid != uid) {
    GetMail();
    uid = *NetwowkData::uid;
  }
}

void Mail::Start() {
  _mail = this;
  if (eng::ui::Button* claimAll = btnClaimAll.get()) {
    // Claiming stays off until DecodeMail has counted a system mail with an unclaimed reward. In
    // spriteClaimAll, 0 is the enabled picture and 1 the disabled one.
    claimAll->SetInteractable(false);
    if (spriteClaimAll.size() > 1)
      if (auto* image = claimAll->gameObject().GetComponent<eng::ui::Image>()) image->SetSprite(spriteClaimAll[1]);
  }
  RefreshSystemEmpty();
  RefreshPlayerEmpty();
}

void Mail::ShowMail() {
  if (eng::Animator* animator = anim.get()) animator->SetBool("ShowMail", true);
}

void Mail::GetMail() {
  // DecodeMail adds to these counts, once for each of the two replies, so a new fetch has to start
  // from zero or the old mails would be counted again.
  giftUnread = noGiftUnread = totalUnread = 0;
  if (eng::Animator* animator = anim.get()) {
    animator->SetEnabled(true);
    animator->SetBool("ShowMail", true);
  }
  OSNet::CSMail{*NetwowkData::uid, 1, 1}.Send();
  OSNet::CSMail{*NetwowkData::uid, 1, 2}.Send();
}

// Replaces one list, system mail for type 1 and player mail for type 2, and leaves the other
// alone. Unparsable text or another type keeps both lists as they were.
void Mail::DecodeMail(const std::string& strMailInfor, const std::string&, int type) {
  const jr::Tree root = jr::Parse(std::string_view(strMailInfor));
  if (!root) return;
  if (type != 1 && type != 2) return;
  MailList& list = type == 1 ? listSystemMail : listPlayerMail;
  // Set even when the reply holds no mail, because the tab buttons treat an unset list differently
  // from an empty one.
  list.emplace();
  for (const jr::Json& entry : jr::Elements(*root)) {
    MailInfor mail;
    mail.type = type;
    mail.id = jr::Int(entry, "id");
    mail.status = jr::Int(entry, "status");
    mail.reward = jr::Int(entry, "reward");
    mail.title = jr::Str(entry, "title");
    mail.name = jr::Str(entry, "name");
    mail.description = jr::Str(entry, "text");
    mail.createDate = jr::Str(entry, "createDate");
    if (type == 1) {
      // System mail counts until its reward is claimed, even if its status says it was read;
      // player mail counts while its status is 0. System rewards 0, 1, 0 and player statuses 0, 1
      // give 2 + 1 = 3 in total.
      if (mail.reward == 0) ++giftUnread;
      mail.listReward.emplace();
      for (const jr::Json& gift : jr::Elements(entry, "gift"))
        mail.listReward->push_back(
            {jr::Int(gift, "type"), jr::Int(gift, "value"), jr::Int(gift, "carId"), jr::Int(gift, "valueCombo")});
    } else if (mail.status == 0) {
      ++noGiftUnread;
    }
    list->push_back(std::move(mail));
  }
  totalUnread = giftUnread + noGiftUnread;
  ShowOrHideNotice();
  if (type == 1) {
    BindMail(listSystemMail, true, true);
    ShowOrHideClaimAll();
    RefreshSystemEmpty();
  } else {
    BindMail(listPlayerMail, false, true);
    RefreshPlayerEmpty();
  }
}

// Rebuilds the rows and the detail pane of one tab. With isFirst the first shown mail becomes the
// selected one; otherwise the current id stays selected, and if it is gone no row is pressed and
// the detail stays blank.
void Mail::BindMail(const MailList& list, bool isGift, bool isFirst) {
  const eng::GameObject* tab = (isGift ? panelSystem : panelMail).get();
  // A hidden tab is not built; ButtonSystem or ButtonMail binds it when it is opened.
  if (!tab || !tab->activeInHierarchy()) return;
  if (eng::ui::ScrollRect* scroll = (isGift ? rectSys : rectPlayer).get()) scroll->SetVerticalNormalizedPosition(1);
  eng::GameObject* parent = (isGift ? listSystem : listPlayer).get();
  screen::Clear(parent);
  if (isGift) {
    for (const auto* text : {&txtSysTitle, &txtSysDes, &txtSysName}) screen::ShowText(*text, {});
    SetImageAlpha(imgDone, 0);
    for (const auto* hidden : {&panelSysReward1, &panelSysReward2, &panelMid, &btnGiftDelete, &btnGiftClaim})
      screen::Show(*hidden, false);
  } else {
    for (const auto* text : {&txtMailTitle, &txtMailDes, &txtMailName}) screen::ShowText(*text, {});
    screen::Show(btnNoGiftDelete, false);
  }
  if (!list || list->empty() || !parent || !mailItemPrefab) return;
  bool first = true;
  int& current = isGift ? currentIDSys : currentIDPlayer;
  // The list may change while a player mail is marked read: bind from a copy.
  const std::vector<MailInfor> mails = *list;
  for (const MailInfor& mail : mails) {
    // `first` stays true across skipped mails, so with statuses 2, 0, 1 the second mail is the one
    // selected.
    if (mail.status == 2) continue;
    eng::GameObject* row = world().Instantiate(mailItemPrefab, &parent->transform());
    if (!row) return;
    if (isGift) screen::Show(panelMid, true);
    bool pressed = false;
    if (isFirst) {
      pressed = first;
      if (first) {
        current = mail.id;
        if (isGift) {
          ShowSysDetail(mail);
        } else {
          // Opening an unread player mail only asks the server to mark it. The status and the
          // unread count change when the reply reaches MailUpdate.
          if (mail.status != 1) OSNet::CSMailUpdate{*NetwowkData::uid, mail.id, 1}.Send();
          ShowPlayerDetail(mail);
        }
      }
    } else if (mail.id == current) {
      pressed = true;
      if (isGift)
        ShowSysDetail(mail);
      else
        ShowPlayerDetail(mail);
    }
    first = false;
    if (auto* item = row->GetComponent<MailItem>())
      item->InitInfor(mail.type, mail.id, mail.status, mail.reward, rec::TextString(mail.title),
                      rec::TextString(mail.description), rec::TextString(mail.createDate), pressed);
  }
}

// Shows one system mail and its rewards. A nonzero reward means claimed: the done mark and the
// delete button appear, otherwise the claim button does.
void Mail::ShowSysDetail(const MailInfor& mail) {
  // Reward rows are appended below, so those of the mail shown before must go first.
  screen::Clear(panelSysReward1.get());
  screen::Clear(panelSysReward2.get());
  screen::ShowText(txtSysTitle, eng::text::ToUpper(rec::TextString(mail.title)));
  screen::ShowText(txtSysDes, rec::TextString(mail.description));
  screen::ShowText(txtSysName, rec::TextString(mail.name));
  SetImageAlpha(imgDone, mail.reward != 0 ? 1.0f : 0.0f);
  const bool claimed = mail.reward != 0;
  if (mail.listReward && !mail.listReward->empty() && rewardItemPrefab) {
    screen::Show(panelSysReward1, true);
    if (mail.listReward->size() > 4) screen::Show(panelSysReward2, true);
    for (std::size_t i = 0; i < mail.listReward->size() && i < screen::kMaxListItems; ++i) {
      const RewardInfor& gift = (*mail.listReward)[i];
      // The first panel takes four rewards and the second the rest: six gifts are split into 4 and
      // 2.
      eng::GameObject* row = (i < 4 ? panelSysReward1 : panelSysReward2).get();
      if (!row) continue;
      eng::GameObject* made = world().Instantiate(rewardItemPrefab, &row->transform());
      auto* item = made ? made->GetComponent<MailRewardItem>() : nullptr;
      if (!item) continue;
      // Type 4 carries its amount in valueCombo and is filled in whatever that is; other types use
      // value and are filled in only above 0.
      if (gift.type == 4)
        item->InitInfor(gift.type, gift.valueCombo, gift.carID, claimed);
      else if (gift.value > 0)
        item->InitInfor(gift.type, gift.value, gift.carID, claimed);
    }
  }
  screen::Show(btnGiftDelete, claimed);
  screen::Show(btnGiftClaim, !claimed);
}

void Mail::ShowPlayerDetail(const MailInfor& mail) {
  screen::ShowText(txtMailTitle, eng::text::ToUpper(rec::TextString(mail.title)));
  screen::ShowText(txtMailDes, rec::TextString(mail.description));
  screen::ShowText(txtMailName, rec::TextString(mail.name));
  screen::Show(btnNoGiftDelete, true);
}

void Mail::UnpressItem(const eng::Ref<eng::GameObject>& list, int id) {
  eng::GameObject* parent = list.get();
  if (!parent) return;
  for (eng::Transform* child : parent->transform().children())
    if (auto* item = child->gameObject().GetComponent<MailItem>(); item && item->id == id) item->SetNormal();
}

void Mail::ItemSystemSelect(int newID) {
  if (newID == currentIDSys) return;
  // Must come before currentIDSys changes, as it finds the row to release by the old id.
  UnpressItem(listSystem, currentIDSys);
  currentIDSys = newID;
  if (const MailInfor* mail = FindMail(listSystemMail, newID)) ShowSysDetail(*mail);
}

void Mail::ItemPlayerSelect(int newID) {
  if (newID == currentIDPlayer) return;
  UnpressItem(listPlayer, currentIDPlayer);
  currentIDPlayer = newID;
  if (const MailInfor* mail = FindMail(listPlayerMail, newID)) {
    // Read before the calls below, so that the test does not go through the pointer after they
    // have run.
    const int status = mail->status;
    ShowPlayerDetail(*mail);
    if (status != 1) OSNet::CSMailUpdate{*NetwowkData::uid, newID, 1}.Send();
  }
}

void Mail::ButtonPress() {
  if (RankMenu* menu = RankMenu::Current()) menu->ClickButton();
}

void Mail::SetTabs(bool system) {
  if (spriteNav.size() > 1) {
    if (eng::ui::Image* image = btnSystem.get()) image->SetSprite(spriteNav[system ? 0 : 1]);
    if (eng::ui::Image* image = btnMail.get()) image->SetSprite(spriteNav[system ? 1 : 0]);
  }
  screen::Show(panelSystem, system);
  screen::Show(panelMail, !system);
}

void Mail::ButtonSystem() {
  // The panel must be visible before BindMail runs, since that returns at once for an inactive
  // tab.
  SetTabs(true);
  if (!listSystemMail) {
    screen::Show(panelGiftNoMail, true);
  } else {
    if (isNoGift) {
      if (isGiftResort) {
        isGiftResort = false;
        listSystemMail = ReSortListNoGift(listSystemMail);
      }
    }
    BindMail(listSystemMail, true, true);
  }
  // Records which tab was open last, and is set after the test above, which needs the previous
  // value.
  isNoGift = false;
}

void Mail::ButtonMail() {
  SetTabs(false);
  if (!listPlayerMail) {
    screen::Show(panelNoGiftNoMail, true);
  } else {
    if (!isNoGift) {
      // MailUpdate sets this flag when a mail is read, but the sorting waits until the player
      // comes back from the system tab. Rows therefore keep their places while the tab stays open.
      if (isNeedResort) {
        isNeedResort = false;
        listPlayerMail = ReSortListNoGift(listPlayerMail);
      }
    }
    BindMail(listPlayerMail, false, true);
  }
  isNoGift = true;
}

// Puts unread mails before read ones and keeps the order inside each group. Other statuses are
// dropped: 1, 0, 2, 0 becomes 0, 0, 1. An unset list stays unset.
Mail::MailList Mail::ReSortListNoGift(const MailList& list) {
  if (!list) return list;
  std::vector<MailInfor> sorted;
  for (int status : {0, 1})
    for (const MailInfor& mail : *list)
      if (mail.status == status) sorted.push_back(mail);
  return sorted;
}

void Mail::RefreshSystemEmpty() {
  const bool shown = HasShownMail(listSystemMail);
  screen::Show(panelSysContent, shown);
  screen::Show(panelGiftNoMail, !shown);
}

void Mail::RefreshPlayerEmpty() {
  const bool shown = HasShownMail(listPlayerMail);
  screen::Show(panelMailContent, shown);
  screen::Show(panelNoGiftNoMail, !shown);
}

// Applies the server's changes to the lists and counts first, and redraws once at the end, however
// many entries the reply holds. Entries with an unknown id are skipped.
void Mail::MailUpdate(const std::string& updateInfor) {
  const jr::Tree root = jr::Parse(std::string_view(updateInfor));
  if (!root) return;
  bool systemRemoved = false, playerMatched = false;
  for (const jr::Json& entry : jr::Elements(*root)) {
    const int id = jr::Int(entry, "id");
    const int type = jr::Int(entry, "type");
    const int status = jr::Int(entry, "status");
    if (type == 1 && listSystemMail) {
      auto& list = *listSystemMail;
      auto found = std::find_if(list.begin(), list.end(), [&](const MailInfor& m) { return m.id == id; });
      if (found == list.end()) continue;
      if (found->reward == 0 || (status == 2 && found->status == 0)) --giftUnread;
      // A matched system mail is removed whatever status the entry carries; player mail below is
      // removed for status 2 and marked read for status 1.
      list.erase(found);
      systemRemoved = true;
    } else if (type == 2) {
      MailInfor* mail = FindMail(listPlayerMail, id);
      if (!mail) continue;
      playerMatched = true;
      if (status == 2) {
        if (mail->status == 0) --noGiftUnread;  // an unread mail leaves the count with it
        auto& list = *listPlayerMail;
        // Turns the pointer into an index: for the third mail, mail - list.data() is 2.
        list.erase(list.begin() + (mail - list.data()));
      } else if (status == 1) {
        mail->status = 1;
        isNeedResort = true;
        --noGiftUnread;
      }
    }
  }
  // A list with nothing left to show has nothing unread.
  if (listSystemMail && !HasShownMail(listSystemMail)) giftUnread = 0;
  if (listPlayerMail && !HasShownMail(listPlayerMail)) noGiftUnread = 0;
  // The counts are lowered entry by entry, so one more read entry at 0 would give -1; the badges
  // must not receive a negative number.
  giftUnread = std::max(giftUnread, 0);
  noGiftUnread = std::max(noGiftUnread, 0);
  totalUnread = giftUnread + noGiftUnread;
  ShowOrHideNotice();
  if (systemRemoved) {
    RefreshSystemEmpty();
    BindMail(listSystemMail, true, true);
  }
  if (playerMatched) {
    if (!isNeedResort) {
      RefreshPlayerEmpty();
      BindMail(listPlayerMail, false, true);
    } else {
      // After a read mark the list is bound around the current id, so the open mail stays
      // selected. Binding with isFirst would jump to the first row and could mark that mail as
      // read as well.
      BindMail(listPlayerMail, false, false);
    }
  }
}

void Mail::ShowOrHideNotice() {
  screen::Badge(imgMailNotice, txtMailNew, totalUnread);
  screen::Badge(imgGiftNotice, txtGiftNew, giftUnread);
  screen::Badge(imgNoGiftNotice, txtNoGiftNew, noGiftUnread);
}

// Reads giftUnread, so it has to run after the count is complete, as it does in DecodeMail.
void Mail::ShowOrHideClaimAll() {
  eng::ui::Button* claimAll = btnClaimAll.get();
  if (!claimAll) return;
  const bool enabled = giftUnread > 0;
  claimAll->SetInteractable(enabled);
  const std::size_t sprite = enabled ? 0 : 1;
  if (sprite < spriteClaimAll.size())
    if (auto* image = claimAll->gameObject().GetComponent<eng::ui::Image>()) image->SetSprite(spriteClaimAll[sprite]);
}
