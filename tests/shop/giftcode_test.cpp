// The settings screen's gift-code panel: which codes are sent (as typed, on
// the connection), how the controls lock, and what each answer leaves open.
#include <gtest/gtest.h>

#include <string>

#include "net/net_manager.hpp"
#include "net/netwowk_data.hpp"
#include "platform/kits/analytics.hpp"
#include "shop/giftcode_control.hpp"
#include "tests/menu/shipped_menu.hpp"
#include "tests/support/sent_requests.hpp"

namespace giftcode_test {

namespace {

// Relative to the menu canvas; InMenuCanvas puts the rest of the path in front.
constexpr const char* kPanel = "TapSetting/PanelGiftcode";

struct GiftcodeTest : cbtest::ShippedMenu {
  GiftcodeControl* panel = nullptr;
  cbtest::SentRequests sent;

  void SetUp() override {
    OpenMenu();
    *NetwowkData::uid = "u-gift";
    ui->ButtonShowFormSetting();
    // The panel is switched on directly, and the short run gives it frames to start before its
    // static pointer is read.
    cbtest::At(world, cbtest::InMenuCanvas(kPanel))->SetActive(true);
    Run(0.05);
    panel = GiftcodeControl::giftcodeControl_.get();
    ASSERT_TRUE(panel);
  }
  std::string In(const char* child) { return cbtest::InMenuCanvas(std::string(kPanel) + "/" + child); }
  void Type(const std::string& code) { panel->inputName->SetText(code); }
  // Tells whether a control takes input. It looks for a Button first and takes anything else for
  // an InputField, so the path must name one of the two.
  bool Open(const char* control) {
    const eng::GameObject* object = cbtest::At(world, In(control));
    if (const auto* button = object->GetComponent<eng::ui::Button>()) return button->interactable();
    return object->GetComponent<eng::ui::InputField>()->interactable();
  }
  // Names the first active result text, or gives "" when none is showing. Two active at once would
  // be reported as the first.
  std::string Result() {
    for (const char* result : {"TxtResultOK", "TxtResultFailed", "TxtResultBlock"})
      if (cbtest::ActiveAt(world, In(result))) return result;
    return "";
  }
  // A fatal assertion needs a void function, and it leaves only this helper: the calling test runs
  // on after a failed press.
  void Press(const char* button) {
    ASSERT_TRUE(cbtest::At(world, In(button))->GetComponent<eng::ui::Button>()->Press()) << button;
  }
};

TEST_F(GiftcodeTest, BlankAndUnderscoredCodesStayHomeOthersGoAsTyped) {
  // The blank cases include Unicode spaces (no-break, em and ideographic), so a check for ASCII
  // blanks alone would fail here. A space beside other characters is no obstacle and has to arrive
  // untrimmed.
  const struct {
    const char* typed;
    bool sent;
  } cases[] = {{"", false},  {"   ", false},  {"\t \n", false},   {"\u00a0\u2003\u3000", false}, {"A_B", false},
               {"_", false}, {"CODE1", true}, {"  CODE2 ", true}, {"\u3000CODE3", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.typed << '"');
    // The recorder keeps the requests of earlier cases, so each case is judged by the growth:
    // CODE1 takes the count from 0 to 1, CODE2 from 1 to 2.
    const std::size_t before = sent.Of("gift_code").size();
    // A sent code leaves the controls locked, as no answer comes in this test. Closing and
    // reopening brings the panel back to idle for the next case.
    panel->gameObject().SetActive(false);
    panel->gameObject().SetActive(true);  // a fresh opening
    Type(c.typed);
    Press("BtnContinue");
    if (c.sent) {
      const auto payloads = sent.Of("gift_code");
      ASSERT_EQ(payloads.size(), before + 1);
      EXPECT_EQ(payloads.back(), (nlohmann::ordered_json{{"uid", "u-gift"}, {"code", c.typed}}));
      // None of the three may be open; the other branch demands that all three are.
      EXPECT_FALSE(Open("InputCode") || Open("BtnContinue") || Open("BtnClose"));  // waiting for the answer
    } else {
      EXPECT_EQ(sent.Of("gift_code").size(), before);
      EXPECT_TRUE(Open("InputCode") && Open("BtnContinue") && Open("BtnClose"));
    }
    EXPECT_EQ(Result(), "");
  }
}

TEST_F(GiftcodeTest, AFailureOpensTheInputAgainABlockOrASuccessLeavesOnlyClosing) {
  Type("CODE");
  Press("BtnContinue");
  // Hands the panel its answer directly, without the connection. The first argument is success and
  // the second the block: false, false is a plain failure and false, true a block.
  panel->EnterGiftcodeFinished(false, false);
  EXPECT_EQ(Result(), "TxtResultFailed");
  EXPECT_TRUE(Open("InputCode") && Open("BtnContinue") && Open("BtnClose"));

  Press("BtnContinue");  // a second try without reopening
  panel->EnterGiftcodeFinished(false, true);
  EXPECT_EQ(Result(), "TxtResultBlock");
  EXPECT_FALSE(Open("InputCode") || Open("BtnContinue"));
  EXPECT_TRUE(Open("BtnClose"));

  Press("BtnClose");
  EXPECT_FALSE(cbtest::ActiveAt(world, cbtest::InMenuCanvas(kPanel)));
  panel->gameObject().SetActive(true);  // reopened: idle again
  EXPECT_EQ(Result(), "");
  EXPECT_TRUE(Open("InputCode") && Open("BtnContinue") && Open("BtnClose"));

  Type("GOOD");
  Press("BtnContinue");
  panel->EnterGiftcodeFinished(true, false);
  EXPECT_EQ(Result(), "TxtResultOK");
  // Success also empties the input, so the used code is not left standing.
  EXPECT_EQ(panel->inputName->text(), "");
  EXPECT_FALSE(Open("InputCode") || Open("BtnContinue"));
  EXPECT_TRUE(Open("BtnClose"));
  const auto& events = world.service<plat::kits::AnalyticsKit>().events();
  // Fatal, because back() on an empty list is undefined.
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().name, "profile_giftcode");
}

// A reply lost with the connection: ten seconds without an answer open the
// controls again (the close button too), and an answer that still comes is
// applied.
TEST_F(GiftcodeTest, WithoutAnAnswerTheControlsOpenAfterTenSecondsAndALateAnswerStillCounts) {
  Type("LOSTCODE");
  Press("BtnContinue");
  ASSERT_EQ(sent.Of("gift_code").size(), 1u);
  // The two runs stand on either side of the limit: still locked at 9.9 s, open at 10.1 s.
  Run(9.9);
  EXPECT_FALSE(Open("InputCode") || Open("BtnContinue") || Open("BtnClose"));
  Run(0.2);
  EXPECT_TRUE(Open("InputCode") && Open("BtnContinue") && Open("BtnClose"));
  EXPECT_EQ(Result(), "");

  // Goes in by event name as an answer from the server would, so decoding is covered too: status 1
  // without a block becomes a success.
  OSNet::NetManager::Instance().HandleEvent("gift_code", nlohmann::ordered_json{{"status", 1}, {"block", false}});
  EXPECT_EQ(Result(), "TxtResultOK");
  EXPECT_FALSE(Open("InputCode") || Open("BtnContinue"));
  EXPECT_TRUE(Open("BtnClose"));

  // An answer in time ends the wait: nothing opens ten seconds later.
  panel->gameObject().SetActive(false);
  // The success above left the input locked; reopening frees it for another code.
  panel->gameObject().SetActive(true);
  Type("CODE");
  Press("BtnContinue");
  // A block is the telling answer here: a plain failure opens the controls anyway, so a wait that
  // was still running would go unnoticed. After a block, its end would show as an open input.
  OSNet::NetManager::Instance().HandleEvent("gift_code", nlohmann::ordered_json{{"status", 0}, {"block", true}});
  Run(10.5);
  EXPECT_EQ(Result(), "TxtResultBlock");
  EXPECT_FALSE(Open("InputCode") || Open("BtnContinue"));
}

}  // namespace

}  // namespace giftcode_test
