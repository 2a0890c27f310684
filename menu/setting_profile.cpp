#include "menu/setting_profile.hpp"

#include <nlohmann/json.hpp>

#include "common/prefs_keys.hpp"
#include "engine/core/log.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "net/messages/cs_startup.hpp"
#include "net/netwowk_data.hpp"
#include "platform/kits/analytics.hpp"
#include "social/achievement.hpp"
#include "social/mail.hpp"

void SettingProfile::GetLanguagesSupport(const std::string& json) {
  if (json.empty()) return;
  const nlohmann::json list = nlohmann::json::parse(json, nullptr, false);
  if (!list.is_array()) {
    eng::Log::Warning("GetLanguagesSupport: the language list is not a JSON array");
    return;
  }
  std::vector<LanguageEntry> decoded;
  for (const auto& item : list) {
    if (!item.is_object()) continue;
    LanguageEntry entry;
    entry.id = item.contains("id") && item["id"].is_number_integer() ? item["id"].get<int>() : 0;
    entry.name = item.contains("name") && item["name"].is_string() ? item["name"].get<std::string>() : "";
    entry.code = item.contains("code") && item["code"].is_string() ? item["code"].get<std::string>() : "";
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
  if (Achievement* tasks = Achievement::instance.get()) tasks->isSendRequested = false;
  if (Mail* mailbox = Mail::_mail.get()) mailbox->uid.clear();
}
