#pragma once
// The mailbox (menu screen 12): system mail, which may carry gifts to claim,
// and player mail, each in a list with a detail view. The player claims the
// gifts of one mail or of all of them and deletes one mail or all mail after
// a confirmation popup; badges count the unclaimed and unread mail. The lists
// are fetched once per signed-in user. Binds `_mail` when it is created; the
// mail replies come to it through its own subscriptions.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "data/records/account_records.hpp"
#include "data/records/progression_records.hpp"
#include "data/records/shop_records.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/scroll_rect.hpp"

class Mail : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<Mail>> _mail;
  // Guards the test-and-set of `isPressClaim`.
  static inline eng::PerWorld<std::shared_ptr<std::mutex>> objLock{std::make_shared<std::mutex>()};

  using MailList = rec::List<MailInfor>;
  MailList listSystemMail, listPlayerMail;  // absent until the first reply
  int currentIDSys = 0, currentIDPlayer = 0;
  int giftUnread = 0, noGiftUnread = 0, totalUnread = 0;
  bool isNoGift = false;  // the player tab is the one shown
  bool isGiftResort = false, isNeedResort = false;
  std::vector<RovarkGenericInfor::RewardDetail> listClaimItem;
  std::vector<int> listMailClaimFail;  // pending claims: a mail id, or -1 for claim-all
  bool isPressClaim = false, receiveReward = false;
  int languageID = -1;
  // The user whose lists were fetched; emptied so that they are fetched again.
  std::string uid;
  float claimTimeout = 15;  // seconds of the claim wait after its first half second

  // Scene-supplied.
  eng::Ref<eng::Animator> anim;
  eng::Ref<eng::ui::Image> btnSystem, btnMail;
  std::vector<eng::ui::Sprite> spriteNav;  // 0 selected, 1 not
  eng::Ref<eng::GameObject> panelSystem, panelMail, panelSysContent, panelMailContent, panelGiftNoMail,
      panelNoGiftNoMail, listSystem, listPlayer;
  eng::Ref<eng::ui::ScrollRect> rectSys, rectPlayer;
  eng::Template mailItemPrefab, rewardItemPrefab;
  eng::Ref<eng::ui::Text> txtSysTitle, txtSysDes, txtSysName, txtMailTitle, txtMailDes, txtMailName;
  eng::Ref<eng::ui::Image> imgDone;
  eng::Ref<eng::GameObject> panelSysReward1, panelSysReward2, panelMid, btnGiftClaim, btnGiftDelete, btnNoGiftDelete;
  eng::Ref<eng::ui::Button> btnClaimAll;
  std::vector<eng::ui::Sprite> spriteClaimAll;  // 0 enabled, 1 disabled
  eng::Ref<eng::GameObject> imgMailNotice, imgGiftNotice, imgNoGiftNotice;
  eng::Ref<eng::ui::Text> txtMailNew, txtGiftNew, txtNoGiftNew;
  eng::Ref<eng::GameObject> panelPopup, btnPopDeleteAll, btnPopGiftDelete, btnPopNoGiftDelete;
  eng::Ref<eng::ui::Text> txtTitle, txtDes;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  // Replies.
  void DecodeMail(const std::string& strMailInfor, const std::string& currentDate, int type);
  void MailUpdate(const std::string& updateInfor);
  void MailReward(const std::string& rewardInfor, const std::shared_ptr<GameData>& gameData, bool isAll);
  void SystemError();

  void GetMail();
  void BindMail(const MailList& list, bool isGift, bool isFirst);
  void ItemSystemSelect(int newID);
  void ItemPlayerSelect(int newID);
  void ButtonPress();

  // Controls.
  void ShowMail();
  void ButtonSystem();
  void ButtonMail();
  void ButtonClose();
  void ButtonClaim();
  void ClaimAll();
  void DeleteAll();
  void ButtonGiftDelete();
  void ButtonDeletePlayer();
  void ButtonSureDeleteAll();
  void ButtonSureGiftDelete();
  void ButtonSureNoGiftDelete();
  void ClosePopupMail();
  void ClosePanelOpenCard();

  void ShowOrHideNotice();
  void ShowOrHideClaimAll();
  bool CanClaim();
  static MailList ReSortListNoGift(const MailList& list);

 private:
  void ShowSysDetail(const MailInfor& mail);
  void ShowPlayerDetail(const MailInfor& mail);
  void RefreshSystemEmpty();
  void RefreshPlayerEmpty();
  void SetTabs(bool system);
  void StartClaim(int pending, int mailId);
  eng::Routine RunLoadingData();
  int getLanguageID();
  std::string Localized(const std::string& key);
  void ShowPopup(const std::string& title, const std::string& text, const eng::Ref<eng::GameObject>& confirm);
  void UnpressItem(const eng::Ref<eng::GameObject>& list, int id);
};
