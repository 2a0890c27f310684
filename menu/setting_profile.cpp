#include "menu/setting_profile.hpp"

#include "common/prefs_keys.hpp"
#include "data/json_reader.hpp"
#include "engine/core/log.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "net/messages/cs_startup.hpp"
#include "net/netwowk_data.hpp"
#include "platform/kits/analytics.hpp"
#include "social/achievement.hpp"
#include "social/mail.hpp"

void SettingProfile::GetLanguagesSupport(const std::string& json) {
  if (json.empty()) return;
  const auto list = jr::Parse(std::string_view(json));
  if (!list || !list->is_array()) {
    eng::Log::Warning("GetLanguagesSupport: the language list is not a JSON array");
    return;
  }
  std::vector<LanguageEntry> decoded;
  for (const auto& item : jr::Elements(*list)) {
    if (!item.is_object()) continue;
    LanguageEntry entry;
    entry.id = jr::Int(item, "id");
    entry.name = rec::TextString(jr::Str(item, "name"));
    entry.code = rec::TextString(jr::Str(item, "code"));
    decoded.push_back(std::move(entry));
  }
  listSupportedLanguages = std::move(decoded);
}

void SettingProfile::InitGoogleLoginInfor() {
  const std::string stored = eng::PlayerPrefs::GetString(PrefsKeys::userlogintype, "0");
  int kind = 0;
  try {
    kind = std::stoi(stored);
  } catch (const std::exception&) {
    kind = 0;
  }
  if (NetwowkData* net = NetwowkData::instance_.get()) net->iLogin = kind;
  googleConnected = kind == 1 || kind == 3;
  if (googleConnected)
    world().service<plat::kits::AnalyticsKit>().LogEvent("social_login",
                                                         {{"method", "google"}, {"user_id", *NetwowkData::uid}});
}

void SettingProfile::LoggedInFacebook() {
  facebookConnected = true;
  world().service<plat::kits::AnalyticsKit>().LogEvent("social_login",
                                                       {{"method", "facebook"}, {"user_id", *NetwowkData::uid}});
}

void SettingProfile::LoggedOutFacebook() { facebookConnected = false; }

void SettingProfile::GetTasksListByLanguageChange() {
  if (isFirstInitLanguage) {
    isFirstInitLanguage = false;
    return;
  }
  OSNet::CSLanguageUpdate{.uid = *NetwowkData::uid, .language = *languageCode}.Send();
  if (Achievement* tasks = Achievement::_achievement.get()) tasks->isSendRequested = false;
  if (Mail* mailbox = Mail::_mail.get()) mailbox->uid.clear();
}
