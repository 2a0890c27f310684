/*
 * Registers the mailbox and the new-mail badge when they awake and subscribes them to their server
 * replies. Each handler tests the reply's status, then hands its text to a method that stores it
 * in the component.
 */
#include "social/mail.hpp"

#include "net/messages/sc_social.hpp"
#include "net/reactions.hpp"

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

void NewMail::Awake() {
  instance = this;
  OSNet::Reactions<OSNet::SCMailNew>::Subscribe(*this, [](NewMail& self, OSNet::SCMailNew& m) {
    // A reply with another status leaves the previous notification in place.
    if (m.status == 1) self.SetMailNotification(rec::TextString(m.mail));
  });
}
