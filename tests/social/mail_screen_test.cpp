// The mailbox of the shipped menu against the stand-in server's mailboxes:
// badges, claims (one, all, twice, unanswered), gifts, reading, deleting, the
// new-mail badge and the gift pictures.
#include "social/mail.hpp"
#include "social/mail_items.hpp"
#include "tests/social/social_screen_fixture.hpp"

namespace mail_screen_test {

namespace {

using socialtest::Json;
using socialtest::kMenu;

const std::string kMail = kMenu + "/Mail";
const std::string kSystem = kMail + "/PanelSystem/PanelSysContent";
const std::string kSysList = kSystem + "/RectSys/ListSystem";
const std::string kMid = kSystem + "/PanelMid";
const std::string kPlayerList = kMail + "/PanelMail/PanelMailContent/RectPlayer/ListPlayer";

// Opens the mailbox through the menu and then reads both the drawn screen and the fields of the
// Mail object behind it.
struct MailScreenTest : socialtest::SocialScreenFixture {
  // Null until Open has run; the helpers that read the lists depend on it.
  Mail* mail = nullptr;
  void Open() {
    ASSERT_TRUE(Press(kMenu + "/TopBar/BtnMail"));
    mail = Mail::_mail.get();
    ASSERT_TRUE(mail);
    // Both boxes are asked for separately, so the wait covers both. The player list tests true
    // once it has arrived, even if it holds no mail.
    ASSERT_TRUE(RunUntil([&] { return Rows(kSysList) == 6 && mail->listPlayerMail; }));
  }
  // Folds visibility and number into one value, so a hidden badge can never be mistaken for one
  // showing an empty text.
  std::string Badge(const std::string& path) { return Shown(path) ? Text(path + "/" + TextName(path)) : "hidden"; }
  static std::string TextName(const std::string& path) {
    const std::string last = path.substr(path.rfind('/') + 1);  // ImgXNotice → TxtXNew
    // Drops the 3 letters of "Img" and the 6 of "Notice", 9 in all. ImgMailNotice has 13 letters,
    // so 4 remain from position 3, "Mail", giving TxtMailNew; ImgNoGiftNotice gives TxtNoGiftNew.
    return "Txt" + last.substr(3, last.size() - 9) + "New";
  }
  std::string Total() { return Badge(kMail + "/ImgMailNotice"); }
  std::string SystemBadge() { return Badge(kMail + "/Tabs/BtnSystem/ImgGiftNotice"); }
  std::string PlayerBadge() { return Badge(kMail + "/Tabs/BtnMail/ImgNoGiftNotice"); }
  // The pointer leads into the mail list and is good only until that list changes, so tests look
  // the mail up again each time. An unknown id gives null, which callers here do not check.
  const MailInfor* SystemMail(int id) {
    for (const MailInfor& m : *mail->listSystemMail)
      if (m.id == id) return &m;
    return nullptr;
  }
  void Select(const std::string& list, int i) {
    ASSERT_TRUE(Child(list, i)->gameObject().GetComponent<eng::ui::Button>()->Press());
  }
  bool LoadingShown() { return ui->panelLoadingData && ui->panelLoadingData->activeSelf(); }
};

TEST_F(MailScreenTest, BadgesCountUnclaimedAndUnreadAndClaimAllClearsTheSystemOnes) {
  Open();
  EXPECT_EQ(Sent("mail"),
            (std::vector<Json>{{{"uid", uid}, {"page", 1}, {"type", 1}}, {{"uid", uid}, {"page", 1}, {"type", 2}}}));
  // The total is the sum of both tabs, 5 unclaimed system mails and 2 unread player mails. The
  // sixth system mail is already opened and not counted.
  EXPECT_EQ(Total(), "7");
  EXPECT_EQ(SystemBadge(), "5");
  EXPECT_EQ(PlayerBadge(), "2");
  EXPECT_TRUE(mail->btnClaimAll->interactable());
  EXPECT_EQ(ChildText(kSysList, 0, "TxtName"), "WELCOME BONUS");
  EXPECT_TRUE(ChildShown(kSysList, 0, "ImgSysOpen"));
  EXPECT_TRUE(ChildShown(kSysList, 5, "ImgSysOpened"));
  EXPECT_EQ(Text(kMid + "/TxtSysTitle"), "WELCOME BONUS");
  EXPECT_TRUE(Shown(kMid + "/BtnGiftClaim"));

  ASSERT_TRUE(Press(kMail + "/PanelSystem/BtnClaimAll"));
  // Waits for the guard flag as well as the count, so the claim has fully ended before the checks.
  ASSERT_TRUE(RunUntil([&] { return mail->giftUnread == 0 && !mail->isPressClaim; }));
  // Mail id 0 stands for every mail in the box.
  EXPECT_EQ(Sent("mail_reward"), (std::vector<Json>{{{"uid", uid}, {"mailId", 0}}}));
  EXPECT_EQ(SystemBadge(), "hidden");
  // The number is emptied too, not just hidden with its badge.
  EXPECT_EQ(Text(kMail + "/Tabs/BtnSystem/ImgGiftNotice/TxtGiftNew"), "");
  // Only the 2 unread player mails are left of the 7.
  EXPECT_EQ(Total(), "2");
  EXPECT_FALSE(mail->btnClaimAll->interactable());
  EXPECT_EQ(mail->btnClaimAll->gameObject().GetComponent<eng::ui::Image>()->sprite().name, "mail_claim_all_off");
  // The shown mail now carries the claimed stamp and the delete button.
  EXPECT_EQ(mail->imgDone->color.a, 1.0f);
  EXPECT_TRUE(Shown(kMid + "/BtnGiftDelete"));
  EXPECT_FALSE(Shown(kMid + "/BtnGiftClaim"));
  // Every gift of the five mails reached the reward popup: combos as their cards.
  EXPECT_EQ(mail->listClaimItem.size(), 12u);
  EXPECT_EQ(mail->listClaimItem[8].type, 3);
  EXPECT_EQ(mail->listClaimItem[8].carId, 2);
}

TEST_F(MailScreenTest, TwoQuickClaimsSendOneRequest) {
  Open();
  ASSERT_TRUE(Press(kMid + "/BtnGiftClaim"));
  // The press itself succeeds because the button stays pressable; the refusal happens in the claim
  // code and shows only in the single request below.
  ASSERT_TRUE(Press(kMid + "/BtnGiftClaim"));  // refused by the claim guard
  ASSERT_TRUE(RunUntil([&] { return SystemMail(101)->reward == 1 && !mail->isPressClaim; }));
  EXPECT_EQ(Sent("mail_reward"), (std::vector<Json>{{{"uid", uid}, {"mailId", 101}}}));
  EXPECT_EQ(SystemBadge(), "4");
  EXPECT_EQ(mail->isGiftResort, true);
}

TEST_F(MailScreenTest, AnUnansweredClaimShowsTheErrorAfterFifteenAndAHalfSeconds) {
  Open();
  // An empty list of replies makes the server take the request and answer nothing.
  server.Replies("mail_reward", Json::array());
  ASSERT_TRUE(Press(kMid + "/BtnGiftClaim"));
  ASSERT_EQ(Sent("mail_reward").size(), 1u);
  Step(1.0, 0.1f);
  EXPECT_TRUE(LoadingShown());
  // Together with the first second this makes 15 s, still inside the wait. One more second passes
  // 15.5 s, so the two checks bracket the moment the error appears.
  Step(14.0, 0.1f);  // 15 s after the press
  EXPECT_FALSE(Shown(kMail + "/PanelPopup"));
  EXPECT_TRUE(mail->isPressClaim);
  Step(1.0, 0.1f);
  EXPECT_TRUE(Shown(kMail + "/PanelPopup"));
  EXPECT_EQ(Text(kMail + "/PanelPopup/TxtTitle"),
            LocalizationManager::instance->GetLocalizedValue(2, "email_popup__title_error"));
  EXPECT_FALSE(Text(kMail + "/PanelPopup/TxtDes").empty());
  EXPECT_FALSE(LoadingShown());
  // Guard and pending list are both cleared by the timeout; a guard left set would refuse the next
  // claim.
  EXPECT_FALSE(mail->isPressClaim);
  EXPECT_TRUE(mail->listMailClaimFail.empty());
  EXPECT_EQ(SystemMail(101)->reward, 0) << "the mail stays unclaimed";
  EXPECT_EQ(SystemBadge(), "5");
}

// With no mail shown there is nothing to claim: no request, and the next
// claim may start at once (no 15-s wait ending in the error).
TEST_F(MailScreenTest, AClaimWithNoMailShownSendsNothingAndWaitsForNothing) {
  Open();
  // Id 0 means no mail is shown. In a request the same 0 would mean all mails, so sending it on
  // would claim the whole box.
  mail->currentIDSys = 0;
  mail->ButtonClaim();
  EXPECT_FALSE(mail->isPressClaim);
  EXPECT_TRUE(mail->listMailClaimFail.empty());
  Step(16.0, 0.1f);
  EXPECT_FALSE(Shown(kMail + "/PanelPopup"));
  EXPECT_TRUE(Sent("mail_reward").empty());
}

TEST_F(MailScreenTest, SixGiftsSplitFourAndTwoWithTheirTierPictures) {
  Open();
  Select(kSysList, 1);
  EXPECT_EQ(mail->currentIDSys, 102);
  EXPECT_EQ(Text(kMid + "/TxtSysTitle"), "SEASON KICK-OFF");
  ASSERT_EQ(Rows(kMid + "/PanelSysReward1"), 4);
  ASSERT_EQ(Rows(kMid + "/PanelSysReward2"), 2);
  EXPECT_TRUE(Shown(kMid + "/PanelSysReward2"));
  // Looking at another mail does not mark the first as opened; it is still unclaimed.
  EXPECT_FALSE(ChildShown(kSysList, 0, "ImgSysOpened"));
  const auto picture = [&](const std::string& row, int i) {
    return Child(kMid + "/" + row, i)->Find("ImgBg")->gameObject().GetComponent<eng::ui::Image>()->sprite().name;
  };
  // The tier counts from 0 and the picture names from 1: 1,500 is in tier 2 and shows pile 3,
  // 10,000 is in tier 4 and shows pile 5, 501 is in tier 1 and shows pile 2.
  EXPECT_EQ(picture("PanelSysReward1", 0), "coin_pile_3");  // 1,500 coins
  EXPECT_EQ(picture("PanelSysReward2", 0), "coin_pile_5");  // 10,000 coins
  EXPECT_EQ(picture("PanelSysReward2", 1), "gem_pile_2");   // 501 gems
  EXPECT_EQ(ChildText(kMid + "/PanelSysReward1", 2, "TxtNumber"), "2");
  // The row pressed last has the pressed look; the one before is normal again.
  EXPECT_EQ(Child(kSysList, 1)->gameObject().GetComponent<eng::ui::Image>()->sprite().name, "mail_item_pressed");
  EXPECT_EQ(Child(kSysList, 0)->gameObject().GetComponent<eng::ui::Image>()->sprite().name, "mail_item_normal");
}

TEST_F(MailScreenTest, OpeningThePlayerTabMarksItsFirstMailReadOnceTheServerConfirms) {
  Open();
  ASSERT_TRUE(Press(kMail + "/Tabs/BtnMail"));
  EXPECT_EQ(Rows(kPlayerList), 3);
  EXPECT_EQ(Text(kMail + "/PanelMail/PanelMailContent/TxtMailTitle"), "GOOD GAME!");
  // Read straight after the press, before any step lets the reply in.
  EXPECT_EQ(mail->listPlayerMail->front().status, 0) << "changed only by the server's update";
  ASSERT_TRUE(RunUntil([&] { return mail->listPlayerMail->front().status == 1; }));
  // Status 1 marks a mail read; deleting sends status 2 through the same message.
  EXPECT_EQ(Sent("mail_update"), (std::vector<Json>{{{"uid", uid}, {"mailId", 201}, {"status", 1}}}));
  EXPECT_EQ(PlayerBadge(), "1");
  EXPECT_EQ(Total(), "6");
  EXPECT_TRUE(mail->isNeedResort);
}

TEST_F(MailScreenTest, DeletingAllWithThreeUnclaimedCountsThemAndEmptiesTheBox) {
  Open();
  ASSERT_TRUE(Press(kMid + "/BtnGiftClaim"));
  // The second claim has to wait for the first to end, or the guard would refuse it.
  ASSERT_TRUE(RunUntil([&] { return SystemMail(101)->reward == 1 && !mail->isPressClaim; }));
  Select(kSysList, 1);
  ASSERT_TRUE(Press(kMid + "/BtnGiftClaim"));
  ASSERT_TRUE(RunUntil([&] { return SystemMail(102)->reward == 1 && !mail->isPressClaim; }));
  ASSERT_TRUE(Press(kMail + "/PanelSystem/BtnDeleteAll"));
  const std::string unclaimed = LocalizationManager::instance->GetLocalizedValue(2, "email_popup__des_unclaim_delete");
  // Five unclaimed mails less the two claimed above leave three, and the popup puts that number
  // before the localized text.
  EXPECT_EQ(Text(kMail + "/PanelPopup/TxtDes"), "3 " + unclaimed);
  EXPECT_TRUE(Shown(kMail + "/PanelPopup/BtnPopDeleteAll"));
  EXPECT_FALSE(Shown(kMail + "/PanelPopup/BtnPopGiftDelete"));
  ASSERT_TRUE(Press(kMail + "/PanelPopup/BtnPopDeleteAll"));
  EXPECT_FALSE(Shown(kMail + "/PanelPopup"));
  EXPECT_EQ(mail->languageID, -1);
  ASSERT_TRUE(RunUntil([&] { return mail->listSystemMail->empty(); }));
  // Id 0 with status 2 deletes everything. The request names no box, and the player mail goes with
  // the system mail.
  EXPECT_EQ(Sent("mail_update"), (std::vector<Json>{{{"uid", uid}, {"mailId", 0}, {"status", 2}}}));
  EXPECT_TRUE(Shown(kMail + "/PanelSystem/PanelGiftNoMail"));
  EXPECT_FALSE(Shown(kSystem));
  EXPECT_EQ(SystemBadge(), "hidden");
  // The player mail went too, two of it unread: an empty box shows no badge.
  ASSERT_TRUE(RunUntil([&] { return mail->listPlayerMail->empty(); }));
  EXPECT_EQ(PlayerBadge(), "hidden");
  EXPECT_EQ(Total(), "hidden");
  EXPECT_EQ(mail->noGiftUnread, 0);
}

// The player picks another mail before the claim's answer: the answer still
// marks the mail it claimed, and the badge counts it.
TEST_F(MailScreenTest, ALateClaimReplyMarksTheMailItClaimedNotTheOneShown) {
  Open();
  ASSERT_TRUE(Press(kMid + "/BtnGiftClaim"));
  // Changes the shown mail while the claim for 101 is still unanswered. Code that used the current
  // id on reply would mark 102.
  Select(kSysList, 1);
  ASSERT_EQ(mail->currentIDSys, 102);
  ASSERT_TRUE(RunUntil([&] { return !mail->isPressClaim; }));
  EXPECT_EQ(Sent("mail_reward"), (std::vector<Json>{{{"uid", uid}, {"mailId", 101}}}));
  EXPECT_EQ(SystemMail(101)->reward, 1);
  // A claim also marks the mail as read.
  EXPECT_EQ(SystemMail(101)->status, 1);
  EXPECT_EQ(SystemMail(102)->reward, 0);
  EXPECT_EQ(SystemBadge(), "4");
  EXPECT_EQ(Total(), "6");
  // The row of 101 is redrawn although it is no longer the selected one.
  EXPECT_TRUE(ChildShown(kSysList, 0, "ImgSysOpened"));
  // The detail still shows mail 102, unclaimed.
  EXPECT_EQ(Text(kMid + "/TxtSysTitle"), "SEASON KICK-OFF");
  EXPECT_TRUE(Shown(kMid + "/BtnGiftClaim"));
}

// A reply that answers no pending claim changes nothing.
TEST_F(MailScreenTest, AClaimReplyMatchingNoPendingClaimIsIgnored) {
  Open();
  // A well-formed reply for a mail that exists, so only the missing match can be the reason to
  // ignore it.
  const std::string reply = R"([{"mailId":101,"gift":[{"type":1,"value":500,"carId":0}]}])";
  const struct Case {
    // The mismatches are a claim-all reply with nothing or only 101 pending, and a reply for 101
    // with only -1 or nothing pending.
    std::vector<int> pending;
    bool isAll;
  } cases[] = {{{}, true}, {{101}, true}, {{-1}, false}, {{}, false}};
  for (const Case& c : cases) {
    mail->listMailClaimFail = c.pending;
    mail->MailReward(reply, nullptr, c.isAll);
    EXPECT_FALSE(mail->receiveReward) << c.isAll;
    EXPECT_EQ(mail->giftUnread, 5) << c.isAll;
    EXPECT_EQ(SystemMail(101)->reward, 0) << c.isAll;
    EXPECT_EQ(SystemMail(102)->reward, 0) << c.isAll;
    EXPECT_TRUE(mail->listClaimItem.empty()) << c.isAll;
    // The pending entry must survive, so that its own answer can still be matched later.
    EXPECT_EQ(mail->listMailClaimFail, c.pending) << c.isAll;
  }
  EXPECT_EQ(SystemBadge(), "5");
}

TEST(MailReSortTest, UnreadFirstThenReadEachInServerOrderWithoutDeleted) {
  std::vector<MailInfor> mails;
  // Status 0 is unread and gives 2 and 4; status 1 is read and gives 1 and 5. Mail 3 is deleted,
  // and mail 6 with the unknown status 7 is left out as well.
  for (auto [id, status] : {std::pair{1, 1}, {2, 0}, {3, 2}, {4, 0}, {5, 1}, {6, 7}}) {
    MailInfor mail;
    mail.id = id;
    mail.status = status;
    mails.push_back(mail);
  }
  const Mail::MailList sorted = Mail::ReSortListNoGift(mails);
  ASSERT_TRUE(sorted);
  std::vector<int> ids;
  for (const MailInfor& mail : *sorted) ids.push_back(mail.id);
  EXPECT_EQ(ids, (std::vector<int>{2, 4, 1, 5}));
  // No list in gives no list out, which is different from an empty one.
  EXPECT_FALSE(Mail::ReSortListNoGift(std::nullopt));
}

TEST_F(MailScreenTest, TheNewMailBadgeCountsNegativeTotalsAsNone) {
  const std::string badge = kMenu + "/TopBar/BtnMail/NewMail/ImgMailNotice";
  EXPECT_FALSE(Shown(badge));
  Sent("mail");  // connected: the pushes reach the client
  // Only the 3 counts. Adding the -2 would show 1, and adding type 5 would bring in its 9.
  server.Push("mail_new",
              {{"status", 1}, {"mail", R"([{"type":1,"total":3},{"type":2,"total":-2},{"type":5,"total":9}])"}});
  ASSERT_TRUE(RunUntil([&] { return Shown(badge); }));
  EXPECT_EQ(Text(badge + "/TxtMailNew"), "3");
  // Unreadable text must be passed over without stopping the push after it, whose total of 0 hides
  // the badge.
  server.Push("mail_new", {{"status", 1}, {"mail", "not json"}});
  server.Push("mail_new", {{"status", 1}, {"mail", R"([{"type":1,"total":0}])"}});
  ASSERT_TRUE(RunUntil([&] { return !Shown(badge); }));
  EXPECT_EQ(Text(badge + "/TxtMailNew"), "");
}

TEST(MailRewardItemTest, AmountTiersAndCarPicturesInBounds) {
  // The pairs sit on the edges of the tiers: 500 is the last amount of tier 0 and 501 the first of
  // tier 1. Below 1 and above 10,000 there is no tier, given as -1.
  const std::pair<int, int> tiers[] = {{1, 0},    {500, 0},   {501, 1},    {1000, 1}, {2000, 2},
                                       {5000, 3}, {10000, 4}, {10001, -1}, {0, -1},   {-5, -1}};
  for (const auto& [amount, tier] : tiers) EXPECT_EQ(MailRewardItem::Tier(amount), tier) << amount;

  eng::World world;
  eng::GameObject* object = world.CreateObject("Gift");
  auto* gift = object->AddComponent<MailRewardItem>();
  auto* picture = world.CreateObject("ImgBg")->AddComponent<eng::ui::Image>();
  gift->imgBg = picture;
  // A known starting picture, so that any unwanted change shows in its name.
  picture->SetSprite({"template", {}});
  gift->listCoins = eng::ui::SpritesNamed({"c1", "c2"});  // fewer pictures than tiers
  // 6,000 is beyond the 5,000 of tier 3, while the two pictures cover only tiers 0 and 1.
  gift->InitInfor(1, 6000, 0, false);
  EXPECT_EQ(picture->sprite().name, "template") << "a tier without a picture keeps it";
  gift->InitInfor(3, 4, 0, false);
  // The last argument marks the gift as claimed, which is what fades it, even though the picture
  // stays.
  gift->InitInfor(3, 4, 99, true);
  EXPECT_EQ(picture->sprite().name, "template") << "car ids outside the table keep it";
  EXPECT_FLOAT_EQ(picture->color.a, 0.3f) << "a claimed gift is drawn faded";
  eng::GameObject* effect = world.CreateObject("Effect");
  gift->panelEffect = effect;
  gift->cardSp = {"card", {}};
  gift->InitInfor(4, 2, 0, true);
  EXPECT_FALSE(effect->activeSelf()) << "no highlight on a claimed combo";
  // The same component is filled again, as a claimed gift before and an unclaimed one now, so both
  // the highlight and the full opacity must be set back and not merely left alone.
  gift->InitInfor(4, 2, 0, false);
  EXPECT_TRUE(effect->activeSelf());
  EXPECT_FLOAT_EQ(picture->color.a, 1.0f);
}

}  // namespace

}  // namespace mail_screen_test
