#include "shop/giftcode_control.hpp"

#include "common/manage_event_log.hpp"
#include "common/screen_widgets.hpp"
#include "common/string_trim.hpp"
#include "engine/core/game_object.hpp"
#include "net/menu_shell.hpp"
#include "net/messages/cs_shop.hpp"
#include "net/netwowk_data.hpp"

void GiftcodeControl::OnEnable() {
  if (eng::ui::InputField* input = inputName.get()) input->SetTextWithoutNotify("");
  ShowResult(nullptr);
  SetControls(true, true);
}

void GiftcodeControl::EnterGiftcodeClicked() {
  if (MenuShell* menu = MenuShell::Current()) menu->ClickButton();
  const eng::ui::InputField* input = inputName.get();
  strGiftcode = input ? input->text() : std::string();
  if (text::Trim(strGiftcode).empty() || strGiftcode.find('_') != std::string::npos) return;
  OSNet::CSGiftCode{*NetwowkData::uid, strGiftcode}.Send();
  SetControls(false, false);
}

void GiftcodeControl::EnterGiftcodeFinished(bool isSussess, bool isBlock) {
  if (isSussess) {
    ShowResult(txtResultOK);
    if (eng::ui::InputField* input = inputName.get()) input->SetTextWithoutNotify("");
    if (ManageEventLog* log = ManageEventLog::Instance()) log->SendGiftcodeProfile();
  } else if (isBlock) {
    ShowResult(txtResultBlock);
  } else {
    ShowResult(txtResultFailed);
    SetControls(true, true);
  }
  if (eng::ui::Button* close = buttonClose.get()) close->SetInteractable(true);
}

void GiftcodeControl::ShowResult(const eng::Ref<eng::ui::Text>& shown) {
  for (const auto* text : {&txtResultOK, &txtResultFailed, &txtResultBlock})
    if (eng::ui::Text* t = text->get()) t->gameObject().SetActive(text->get() == shown.get() && shown);
}

void GiftcodeControl::SetControls(bool input, bool close) {
  if (eng::ui::InputField* field = inputName.get()) field->SetInteractable(input);
  if (eng::ui::Button* send = buttonContiue.get()) send->SetInteractable(input);
  if (eng::ui::Button* closing = buttonClose.get()) closing->SetInteractable(close);
}
