/*
 * Lists which members of the rename dialog, its notice and the profile screen's rename part are
 * open to the scene description tables.
 */
#include "menu/change_name_components.hpp"

#include "menu/change_name_control.hpp"
#include "menu/change_name_item.hpp"

void RegisterChangeNameComponents() {
  // newName and the answer wait stay out of the table; they are set while the dialog runs.
  eng::scene::Describe<ChangeNameControl>("ChangeNameControl")
      .Field<&ChangeNameControl::inputName>()
      .Field<&ChangeNameControl::buttonContiue>()
      .Field<&ChangeNameControl::buttonClose>()
      .Field<&ChangeNameControl::txtResult>()
      .Field<&ChangeNameControl::colorNot>()
      .Field<&ChangeNameControl::colorError>()
      .Method<&ChangeNameControl::CheckName>()
      .Method<&ChangeNameControl::ChangeNameClicked>()
      .Method<&ChangeNameControl::CloseDialog>();
  // The working values are not listed either, since InitInfo sets them before Update animates
  // anything.
  eng::scene::Describe<ChangeNameItem>("ChangeNameItem")
      .Field<&ChangeNameItem::txtValue>()
      .Field<&ChangeNameItem::rectPanel>()
      .Field<&ChangeNameItem::imgPanel>()
      .Field<&ChangeNameItem::timeMove>()
      .Field<&ChangeNameItem::timeLive>()
      .Field<&ChangeNameItem::MinusOffest>();
}

// ClickChangeName is registered by text with a cast, which fixes the int signature where the bare
// name could mean several overloads.
void DescribeProfileRename(eng::scene::Describe<TabMenuProfile>& profile) {
  profile.Field<&TabMenuProfile::panelchangeName>()
      .Field<&TabMenuProfile::changeNameItemTemplate>()
      .Field<&TabMenuProfile::panelRenameFail>()
      .Field<&TabMenuProfile::txtRenameFail>()
      .Method("ClickChangeName", static_cast<void (TabMenuProfile::*)(int)>(&TabMenuProfile::ClickChangeName))
      .Method<&TabMenuProfile::CloseRenameFail>();
}
