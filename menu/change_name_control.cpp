/*
 * Carries a rename from the typed text to the server and back. A click on continue keeps the name
 * in newName, sends it, locks the controls and starts a timed wait; the server's reply or the end
 * of that wait unlocks them. answerWait_ ties these steps together: it is stopped and cleared
 * before a new wait, on an answer and on each showing, so an old wait cannot unlock a later
 * request.
 */
#include "menu/change_name_control.hpp"

#include "common/answer_wait.hpp"
#include "common/manage_event_log.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "menu/change_name_rules.hpp"
#include "menu/tab_menu_profile.hpp"
#include "menu/ui_control.hpp"
#include "net/messages/cs_profile.hpp"
#include "net/messages/sc_profile.hpp"
#include "net/netwowk_data.hpp"
#include "net/reactions.hpp"

// Only status 1 counts as success; any other status goes on as a refusal with its error type.
void ChangeNameControl::Start() {
  changeNameControl_ = this;
  OSNet::Reactions<OSNet::SCRename>::Subscribe(
      *this, [](ChangeNameControl& self, OSNet::SCRename& m) { self.ChangeNameFinished(m.status == 1, m.typeError); });
}

namespace {

std::string InputText(const eng::Ref<eng::ui::InputField>& input) {
  const eng::ui::InputField* field = input.get();
  return field ? field->text() : std::string();
}

void ClearInput(const eng::Ref<eng::ui::InputField>& input) {
  if (eng::ui::InputField* field = input.get()) field->SetText("");
}

}  // namespace

void ChangeNameControl::OnEnable() {
  ClearInput(inputName);
  ShowHint(colorNot);
  // A wait cut short by hiding the dialog leaves nothing locked.
  StopAnswerWait();
  SetControlsInteractable(true);
}

void ChangeNameControl::CheckName() {
  eng::ui::InputField* field = inputName.get();
  // A text without spaces is left untouched, so a change callback raised by the write below would
  // end here.
  if (!field || field->text().find(' ') == std::string::npos) return;
  field->SetText(change_name::WithoutSpaces(field->text()));
}

void ChangeNameControl::ChangeNameClicked() {
  // Kept apart from the input because the answer comes later, and newName then becomes the stored
  // user name.
  newName = InputText(inputName);
  if (change_name::IsSendable(newName)) {
    OSNet::CSRename{*NetwowkData::uid, newName}.Send();
    SetControlsInteractable(false);
    StopAnswerWait();
    answerWait_ = StartCoroutine(UnlockWithoutAnswer());
    return;
  }
  ClearInput(inputName);
  ShowHint(colorError);
}

void ChangeNameControl::ChangeNameFinished(bool isSussess, int typeError) {
  StopAnswerWait();
  TabMenuProfile* profile = TabMenuProfile::Instance.get();
  if (isSussess) {
    // Must run before ClearInput, or the header would receive an empty name.
    if (UIcontrol* ui = UIcontrol::_uiControl.get()) ui->SetNewUserName(InputText(inputName));
    ClearInput(inputName);
    gameObject().SetActive(false);
    if (ManageEventLog* log = ManageEventLog::Instance()) log->SendRenameProfile();
    NetwowkData::userName = newName;
    if (profile) profile->NoticeChangeNameSuccess();
  } else if (profile) {
    profile->RenameFail(typeError);
  }
  // Reached on both outcomes, so a refusal with no profile screen leaves the dialog open but
  // usable.
  SetControlsInteractable(true);
  if (profile) profile->ClickChangeName(false);
}

void ChangeNameControl::CloseDialog() {
  if (TabMenuProfile* profile = TabMenuProfile::Instance.get())
    profile->ClickChangeName(false);
  else
    gameObject().SetActive(false);
}

eng::Routine ChangeNameControl::UnlockWithoutAnswer() {
  co_await eng::WaitRealSeconds(answer_wait::kSeconds);
  eng::Log::Warning("rename: no answer from the server; the dialog's controls open again");
  // The wait is over, so its handle is dropped and a late answer finds nothing to stop.
  answerWait_ = {};
  SetControlsInteractable(true);
}

void ChangeNameControl::StopAnswerWait() {
  if (answerWait_.running()) StopCoroutine(answerWait_);
  answerWait_ = {};
}

void ChangeNameControl::SetControlsInteractable(bool interactable) {
  if (eng::ui::Button* button = buttonContiue.get()) button->SetInteractable(interactable);
  if (eng::ui::Button* button = buttonClose.get()) button->SetInteractable(interactable);
  if (eng::ui::InputField* field = inputName.get()) field->SetInteractable(interactable);
}

void ChangeNameControl::ShowHint(const eng::Color& color) {
  if (eng::ui::Text* hint = txtResult.get()) hint->color = color;
}
