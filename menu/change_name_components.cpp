#include "menu/change_name_components.hpp"

#include "menu/change_name_control.hpp"
#include "menu/change_name_item.hpp"

void RegisterChangeNameComponents() {
  eng::scene::Describe<ChangeNameControl>("ChangeNameControl")
      .Field("inputName", &ChangeNameControl::inputName)
      .Field("buttonContiue", &ChangeNameControl::buttonContiue)
      .Field("buttonClose", &ChangeNameControl::buttonClose)
      .Field("txtResult", &ChangeNameControl::txtResult)
      .Field("colorNot", &ChangeNameControl::colorNot)
      .Field("colorError", &ChangeNameControl::colorError)
      .Method("CheckName", &ChangeNameControl::CheckName)
      .Method("ChangeNameClicked", &ChangeNameControl::ChangeNameClicked)
      .Method("CloseDialog", &ChangeNameControl::CloseDialog);
  eng::scene::Describe<ChangeNameItem>("ChangeNameItem")
      .Field("txtValue", &ChangeNameItem::txtValue)
      .Field("rectPanel", &ChangeNameItem::rectPanel)
      .Field("imgPanel", &ChangeNameItem::imgPanel)
      .Field("timeMove", &ChangeNameItem::timeMove)
      .Field("timeLive", &ChangeNameItem::timeLive)
      .Field("MinusOffest", &ChangeNameItem::MinusOffest);
}

void DescribeProfileRename(eng::scene::Describe<TabMenuProfile>& profile) {
  profile.Field("panelchangeName", &TabMenuProfile::panelchangeName)
      .Field("changeNameItemTemplate", &TabMenuProfile::changeNameItemTemplate)
      .Field("panelRenameFail", &TabMenuProfile::panelRenameFail)
      .Field("txtRenameFail", &TabMenuProfile::txtRenameFail)
      .Method("ClickChangeName", static_cast<void (TabMenuProfile::*)(int)>(&TabMenuProfile::ClickChangeName))
      .Method("CloseRenameFail", &TabMenuProfile::CloseRenameFail);
}
