/*
 * Fills the mailbox's rows and gift pictures and keeps the count on the unread-mail badge. A
 * pressed row highlights itself and hands its id to the `Mail` screen, which picks the system or
 * the player detail by the row's type. The badge works apart from that screen: it subscribes to
 * its own message and recounts from each reply.
 */
#include "social/mail/mail_items.hpp"

#include <algorithm>

#include "common/menu_sprites.hpp"
#include "common/screen_widgets.hpp"
#include "data/json_reader.hpp"
#include "engine/text/letter_case.hpp"
#include "net/messages/sc_social.hpp"
#include "net/reactions.hpp"
#include "social/mail/mail.hpp"

void MailItem::InitInfor(int mailType, int mailId, int status, int reward, const std::string& name, const std::string&,
                         const std::string& date, bool isPressed) {
  id = mailId;
  type = mailType;
  // No icon is hidden here: other values keep the template's.
  if (type == 2) {
    if (status == 1) screen::Show(imgMailOpened, true);
    if (status == 0) screen::Show(imgMailOpen, true);
  } else {
    if (reward == 1) screen::Show(imgSysOpened, true);
    if (reward == 0) screen::Show(imgSysOpen, true);
  }
  screen::ShowText(txtName, eng::text::ToUpper(name));
  screen::ShowText(txtDateTime, date);
  if (isPressed)
    SetPress();
  else
    SetNormal();
}

// The date takes the name's whole colour, not just its alpha, so both texts always match. Without
// a name text the date is left alone too.
void MailItem::SetLook(const eng::ui::Sprite& background, float alpha) {
  if (eng::ui::Image* bg = imgBG.get()) bg->SetSprite(background);
  eng::ui::Text* name = txtName.get();
  if (!name) return;
  eng::Color color = name->color;
  color.a = alpha;
  name->color = color;
  if (eng::ui::Text* date = txtDateTime.get()) date->color = color;
}

void MailItem::SetPress() { SetLook(imgPress, 1.0f); }
void MailItem::SetNormal() { SetLook(imgNormal, 0.6f); }

// The row highlights itself even when no mailbox is bound; only the selection needs one.
void MailItem::ButtonPress() {
  Mail* mail = Mail::_mail.get();
  if (mail) mail->ButtonPress();
  SetPress();
  if (!mail) return;
  if (type == 2)
    mail->ItemPlayerSelect(id);
  else
    mail->ItemSystemSelect(id);
}

// Both ends of a range belong to it: 500 gives 0, 501 gives 1. Zero, negative amounts and anything
// above 10,000 give -1, which SetSprite takes as "leave the picture".
int MailRewardItem::Tier(int number) {
  if (number >= 1 && number <= 500) return 0;
  if (number >= 501 && number <= 1000) return 1;
  if (number >= 1001 && number <= 2000) return 2;
  if (number >= 2001 && number <= 5000) return 3;
  if (number >= 5001 && number <= 10000) return 4;
  return -1;
}

void MailRewardItem::SetSprite(int number, const std::vector<eng::ui::Sprite>& list) {
  const int tier = Tier(number);
  if (tier < 0 || std::size_t(tier) >= list.size()) return;
  if (eng::ui::Image* picture = imgBg.get()) picture->SetSprite(list[std::size_t(tier)]);
}

void MailRewardItem::InitInfor(int type, int number, int carID, bool isRewarded) {
  eng::ui::Image* picture = imgBg.get();
  if (type == 1) SetSprite(number, listCoins);
  if (type == 2) SetSprite(number, listGems);
  if (type == 3 && picture)
    if (const MenuSprites* sprites = MenuSprites::Current()) {
      const auto& cars = sprites->Tables().listCarsSprites;
      // Car ids count from 1 and the sprites from 0, so car 1 uses the first sprite. An id outside
      // the table keeps the current picture.
      if (carID > 0 && std::size_t(carID) <= cars.size()) picture->SetSprite(cars[std::size_t(carID - 1)]);
    }
  if (type == 4) {
    screen::Show(panelEffect, !isRewarded);
    if (picture) picture->SetSprite(cardSp);
  }
  screen::ShowText(txtNumber, std::to_string(number));
  if (!picture) return;
  // A claimed gift is dimmed to 0.3 alpha. Number and frame copy the picture's full colour, so
  // they fade along with it.
  eng::Color color = picture->color;
  color.a = isRewarded ? 0.3f : 1.0f;
  picture->color = color;
  if (eng::ui::Text* text = txtNumber.get()) text->color = color;
  if (eng::ui::Image* frame = imgBoder.get()) frame->color = color;
}

void NewMail::Awake() {
  OSNet::Reactions<OSNet::SCMailNew>::Subscribe(*this, [](NewMail& self, OSNet::SCMailNew& m) {
    // Before Start has bound an instance any badge may take the message; afterwards only the bound
    // one does.
    if (m.status == 1 && (!instance.get() || instance.get() == &self))
      self.SetMailNotification(rec::TextString(m.mail));
  });
}

void NewMail::Start() {
  if (instance.get() && instance.get() != this) {
    world().Destroy(&gameObject());
    return;
  }
  instance = this;
  totalUnread = 0;
  ShowOrHideNotice();
}

// Sums the system and player totals, so 3 and 2 show as 5. A type missing from the reply counts as
// 0, while an unparsable reply leaves the old count standing.
void NewMail::SetMailNotification(const std::string& newInfor) {
  const jr::Tree root = jr::Parse(std::string_view(newInfor));
  if (!root) return;
  int system = 0, player = 0;
  for (const jr::Json& entry : jr::Elements(*root)) {
    const int total = std::max(jr::Int(entry, "total"), 0);
    const int type = jr::Int(entry, "type");
    if (type == 1) system = total;
    if (type == 2) player = total;
  }
  totalUnread = system + player;
  ShowOrHideNotice();
}

void NewMail::ShowOrHideNotice() { screen::Badge(imgMailNotice, txtMailNew, totalUnread); }
