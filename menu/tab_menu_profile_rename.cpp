// The profile screen's side of the rename dialog: opening and closing it, the
// floating notice of an accepted name and the failure notice.
#include <cstddef>
#include <string>
#include <string_view>

#include "common/localization_manager.hpp"
#include "common/prefs_keys.hpp"
#include "common/screen_widgets.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/ui/rect_transform.hpp"
#include "menu/change_name_item.hpp"
#include "menu/change_name_rules.hpp"
#include "menu/setting_profile.hpp"
#include "menu/tab_menu_profile.hpp"
#include "menu/ui_control.hpp"
#include "social/ranks/user_rank.hpp"

namespace {

constexpr int kFavoriteTab = 3;
constexpr int kUserRankTab = 4;
constexpr float kFailureDelay = 0.2f;

// The language id of the failure notice: the settings screen's language at
// the stored position. Out of that list's range the first language is used;
// with no list (the settings screen not built yet) the id that goes with the
// stored position (position + 1).
int FailureLanguageId() {
  const int position = eng::PlayerPrefs::GetInt(PrefsKeys::userlanguageindex, 1);
  const SettingProfile* settings = SettingProfile::_settingProfile.get();
  if (!settings || settings->listSupportedLanguages.empty()) return position + 1;
  const auto& languages = settings->listSupportedLanguages;
  if (position < 0 || std::size_t(position) >= languages.size()) {
    eng::Log::Warning("rename notice: no language at position " + std::to_string(position) + ", the first is used");
    return languages.front().id;
  }
  return languages[std::size_t(position)].id;
}

}  // namespace

void TabMenuProfile::ClickChangeName(bool valueChangename) {
  screen::Show(panelchangeName, valueChangename);
  if (tabIndex == kFavoriteTab)
    if (UIcontrol* ui = UIcontrol::_uiControl.get()) screen::Show(ui->listPlayersObjects, !valueChangename);
  if (tabIndex == kUserRankTab)
    if (UserRank* ladder = UserRank::_userRank.get()) ladder->ShowListMedals(!valueChangename);
}

void TabMenuProfile::NoticeChangeNameSuccess() {
  if (changeNameItemTemplate.name.empty()) return;  // no template: no notice
  eng::GameObject* notice = world().Instantiate(changeNameItemTemplate, &transform());
  if (!notice) return;
  if (auto* rect = notice->GetComponent<eng::ui::RectTransform>()) rect->SetAnchoredPosition({0, -90});
  if (auto* item = notice->GetComponent<ChangeNameItem>()) item->InitInfo({0, -5, 0});
}

void TabMenuProfile::RenameFail(int type) { StartCoroutine(ShowRenameFail(type)); }

eng::Routine TabMenuProfile::ShowRenameFail(int type) {
  co_await eng::WaitSeconds(kFailureDelay);
  const int languageId = FailureLanguageId();
  screen::ShowText(txtRenameFail, std::string());
  const std::string_view key = change_name::FailureKey(type);
  if (const LocalizationManager* texts = LocalizationManager::instance.get(); texts && !key.empty())
    screen::ShowText(txtRenameFail, texts->GetLocalizedValue(languageId, key));
  screen::Show(panelRenameFail, true);
}

void TabMenuProfile::CloseRenameFail() { screen::Show(panelRenameFail, false); }
