#pragma once
// The mailbox and its unread badge. Each binds its static and takes its
// replies while it lives; the mail flow fills them in.
#include <string>

#include "common/screen_widgets.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

class Mail : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<Mail>> _mail;

  // The user whose mail list was fetched; emptied so that the list is fetched again.
  std::string uid;
  std::string mail, updated, reward;
  int type = 0;
  bool all = false;
  // Scene-supplied: the popup of a failed mail request.
  eng::Ref<eng::GameObject> popupSystemError;

  // Binds `_mail` and subscribes to the mail replies.
  void Awake() override;
  void DecodeMail(const std::string& json, const std::string&, int mailType) {
    mail = json;
    type = mailType;
  }
  void MailUpdate(const std::string& json) { updated = json; }
  template <class GameDataPtr>
  void MailReward(const std::string& json, const GameDataPtr&, bool isAll) {
    reward = json;
    all = isAll;
  }
  void SystemError() { screen::Show(popupSystemError, true); }
};

class NewMail : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<NewMail>> instance;
  std::string notification;

  // Binds `instance` and subscribes to the new-mail reply.
  void Awake() override;
  void SetMailNotification(const std::string& json) { notification = json; }
};
