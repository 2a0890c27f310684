#include "net/messages/sc_profile.hpp"

#include "data/menu/menu_data.hpp"
#include "engine/core/log.hpp"
#include "menu/change_name_control.hpp"
#include "menu/main_menu.hpp"
#include "menu/setting_profile.hpp"
#include "menu/tab_menu_profile.hpp"
#include "menu/ui_control.hpp"
#include "net/json_fields.hpp"
#include "net/messages/cs_profile.hpp"
#include "net/messages/cs_shop.hpp"
#include "net/messages/cs_startup.hpp"
#include "net/netwowk_data.hpp"

namespace OSNet {
namespace {

std::string Str(const rec::Text& text) { return std::string(rec::TextView(text)); }

}  // namespace

void SCCarProfile::OnData() {
  if (status != 1) {
    if (UIcontrol* ui = UIcontrol::_uiControl.get()) ui->LoadingGenericCarsProfiles(NetwowkData::CarProfilePath());
    return;
  }
  if (NetwowkData* net = NetwowkData::instance_.get()) net->CheckFileConfigFinished(Str(hash), Str(url));
  CSPurchasePack{NetwowkData::uid, 5, SettingProfile::languageCode}.Send();
  CSTrackingUserGet{}.Send();
  // No push token is kept by this client yet: it travels as null.
  CSNotiToken{0, NetwowkData::DeviceUniqueIdentifier(), rec::Text{}}.Send();
}

void SCGameData::OnData() {
  if (status != 1) return;
  if (UIcontrol* ui = UIcontrol::_uiControl.get()) ui->UpdateUserData(NetwowkData::userName, gameData);
}

void SCBoxList::OnData() {
  if (status != 1) return;
  if (MainMenu* home = MainMenu::_mainMenu.get()) home->ActiveMainMenu(Str(boxList));
}

void SCBoxDetail::OnData() {
  if (status != 1) return;
  auto node = jsonf::Parse(box);
  if (!node) return;
  if (MainMenu* home = MainMenu::_mainMenu.get()) {
    home->SetDetailGem(jsonf::Int(*node, "slotId"), static_cast<float>(jsonf::Number(*node, "remainTime")),
                       static_cast<float>(jsonf::Number(*node, "maxTime")), jsonf::Int(*node, "maxGemRewardNow"));
  }
}

void SCStartOpenBox::OnData() {
  eng::Log::Info("startopenbox: status " + std::to_string(status));
  if (status != 1) return;
  if (MainMenu* home = MainMenu::_mainMenu.get()) home->StartOpenBoxFinished();
  CSBoxList{NetwowkData::uid}.Send();
}

void SCEndOpenBox::OnData() {
  UIcontrol* ui = UIcontrol::_uiControl.get();
  if (status != 1) {
    if (ui) ui->EnableMenu();
    return;
  }
  if (ui) {
    ui->iShowBonus = 0;
    ui->UpdateUserData(ui->UserName(), gameData);
  }
  if (MainMenu* home = MainMenu::_mainMenu.get()) home->DecodeGiftInfor(Str(gifts), slotId);
}

void SCRename::OnData() {
  if (ChangeNameControl* dialog = ChangeNameControl::instance.get()) dialog->ChangeNameFinished(status == 1, typeError);
}

void SCBattleHistory::OnData() {
  if (status != 1) return;
  if (TabMenuProfile* tab = TabMenuProfile::instance.get()) tab->initHistory(Str(currentDate), Str(history));
}

void SCFavorite::OnData() {
  if (status != 1) return;
  if (TabMenuProfile* tab = TabMenuProfile::instance.get()) tab->initFavorite(Str(currentDate), Str(favorite));
}

void SCLevelUp::OnData() {
  if (status != 1) return;
  if (MenuData::_menuData) MenuData::_menuData->DecodeLevelUp(nextLevel);
}

void SCSkillConfig::OnData() {
  if (status != 1) return;
  auto node = jsonf::Parse(skillConfig);
  if (!node) return;
  std::vector<SkillInfor> skills;
  for (const auto& element : jsonf::Elements(*node)) {
    SkillInfor skill;
    skill.id = jsonf::Int(element, "id");
    skill.name = jsonf::Str(element, "name");
    skill.type = jsonf::Int(element, "type");
    skill.description = jsonf::Str(element, "description");
    if (const auto* value = jsonf::Member(element, "value")) {
      skill.dame = jsonf::Int(*value, "dame");
      skill.rank = static_cast<float>(jsonf::Number(*value, "rank"));
    }
    skills.push_back(std::move(skill));
  }
  listSkills = std::move(skills);
}

void SCMainNoti::OnData() {
  if (status != 1) return;
  if (MenuData::_menuData) {
    MenuData::_menuData->DecodeNewAchievement(numberFinishDaily, numberFinishWeekly, numberFinishMain,
                                              numberFinishSeasonDailyOrSeasonArchive, numberFinishTrophies);
  }
}

}  // namespace OSNet
