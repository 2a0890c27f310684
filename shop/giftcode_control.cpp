/*
 * Sends the typed gift code to the server and locks the panel while the request is out. Two things
 * can end the lock: the server's reply, or the UnlockWithoutAnswer routine when no reply comes in
 * time. The reply stops that routine, and answerWait_ tracks the one that is running.
 */
#include "shop/giftcode_control.hpp"

#include "common/answer_wait.hpp"
#include "common/manage_event_log.hpp"
#include "common/screen_widgets.hpp"
#include "common/string_trim.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "net/menu_shell.hpp"
#include "net/messages/cs_shop.hpp"
#include "net/messages/sc_garage.hpp"
#include "net/netwowk_data.hpp"
#include "net/reactions.hpp"

void GiftcodeControl::Awake() {
  giftcodeControl_ = this;
  OSNet::Reactions<OSNet::SCGiftCode>::Subscribe(
      *this, [](GiftcodeControl& self, OSNet::SCGiftCode& m) { self.EnterGiftcodeFinished(m.status == 1, m.block); });
}

void GiftcodeControl::OnEnable() {
  if (eng::ui::InputField* input = inputName.get()) input->SetTextWithoutNotify("");
  ShowResult(nullptr);
  // A wait left from an earlier opening would otherwise open the controls in the middle of a later
  // request.
  StopAnswerWait();
  SetControls(true, true);
}

void GiftcodeControl::EnterGiftcodeClicked() {
  if (MenuShell* menu = MenuShell::Current()) menu->ClickButton();
  const eng::ui::InputField* input = inputName.get();
  strGiftcode = input ? input->text() : std::string();
  // Returns before anything is locked or sent, so the player can correct the text at once.
  if (text::IsBlank(strGiftcode) || strGiftcode.find('_') != std::string::npos) return;
  OSNet::CSGiftCode{*NetwowkData::uid, strGiftcode}.Send();
  SetControls(false, false);
  StopAnswerWait();
  answerWait_ = StartCoroutine(UnlockWithoutAnswer());
}

void GiftcodeControl::EnterGiftcodeFinished(bool isSussess, bool isBlock) {
  StopAnswerWait();
  // Success is tested first, so it wins if both flags are set.
  if (isSussess) {
    ShowResult(txtResultOK);
    if (eng::ui::InputField* input = inputName.get()) input->SetTextWithoutNotify("");
    if (ManageEventLog* log = ManageEventLog::Instance()) log->SendGiftcodeProfile();
  } else if (isBlock) {
    ShowResult(txtResultBlock);
  } else {
    ShowResult(txtResultFailed);
  }
  // Success and blocked leave only closing, also when the answer comes after
  // the wait opened the controls.
  const bool tryAgain = !isSussess && !isBlock;
  SetControls(tryAgain, true);
}

eng::Routine GiftcodeControl::UnlockWithoutAnswer() {
  co_await eng::WaitRealSeconds(answer_wait::kSeconds);
  eng::Log::Warning("gift_code: no answer from the server; the panel's controls open again");
  // The routine clears its own handle because it is about to end; a late answer then finds nothing
  // to stop.
  answerWait_ = {};
  SetControls(true, true);
}

void GiftcodeControl::StopAnswerWait() {
  if (answerWait_.running()) StopCoroutine(answerWait_);
  answerWait_ = {};
}

// Activates the given text and hides the other two; null hides all three.
void GiftcodeControl::ShowResult(const eng::Ref<eng::ui::Text>& shown) {
  for (const auto* text : {&txtResultOK, &txtResultFailed, &txtResultBlock})
    if (eng::ui::Text* t = text->get()) t->gameObject().SetActive(text->get() == shown.get() && shown);
}

void GiftcodeControl::SetControls(bool input, bool close) {
  if (eng::ui::InputField* field = inputName.get()) field->SetInteractable(input);
  if (eng::ui::Button* send = buttonContiue.get()) send->SetInteractable(input);
  if (eng::ui::Button* closing = buttonClose.get()) closing->SetInteractable(close);
}
