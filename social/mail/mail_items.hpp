#pragma once
// The mailbox's small widgets: one row of a mail list, one gift of a system
// mail's detail view, and the unread-mail badge on the menu's mail button,
// which "mail_new" keeps up to date whether or not the mailbox was opened.
#include <string>
#include <vector>

#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"

class MailItem : public eng::Component {
 public:
  int id = 0;
  int type = 0;  // 1 system mail, 2 player mail
  eng::Ref<eng::GameObject> imgSysOpen, imgSysOpened, imgMailOpen, imgMailOpened;
  eng::Ref<eng::ui::Text> txtName, txtDateTime;
  eng::Ref<eng::ui::Image> imgBG;
  eng::ui::Sprite imgPress, imgNormal;

  void InitInfor(int type, int id, int status, int reward, const std::string& name, const std::string& description,
                 const std::string& date, bool isPressed);
  void SetPress();
  void SetNormal();
  void ButtonPress();

 private:
  void SetLook(const eng::ui::Sprite& background, float alpha);
};

class MailRewardItem : public eng::Component {
 public:
  eng::Ref<eng::ui::Image> imgBg, imgBoder;
  eng::Ref<eng::ui::Text> txtNumber;
  eng::Ref<eng::GameObject> panelEffect;
  std::vector<eng::ui::Sprite> listCoins, listGems;  // five pictures by amount tier
  eng::ui::Sprite cardSp;

  // Type 1 coins, 2 gems, 3 car cards, 4 combo.
  void InitInfor(int type, int number, int carID, bool isRewarded);
  // The tier picture of an amount: 1-500, 501-1,000, 1,001-2,000,
  // 2,001-5,000, 5,001-10,000; any other amount keeps the picture.
  void SetSprite(int number, const std::vector<eng::ui::Sprite>& list);
  static int Tier(int number);
};

class NewMail : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<NewMail>> instance;

  eng::Ref<eng::GameObject> imgMailNotice;
  eng::Ref<eng::ui::Text> txtMailNew;
  int totalUnread = 0;

  // Subscribes to "mail_new".
  void Awake() override;
  // The first badge binds `instance`; a later one destroys its own object.
  void Start() override;
  void SetMailNotification(const std::string& newInfor);
  void ShowOrHideNotice();
};
