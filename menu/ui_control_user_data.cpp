// The user header of the menu shell: the server's record becomes the stored
// wallet and the header shows it; the wallet labels, the stored name and the
// avatar picture.
#include <memory>
#include <string>

#include "common/manage_event_log.hpp"
#include "common/prefs_keys.hpp"
#include "engine/core/log.hpp"
#include "engine/core/routine.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/web/web_service.hpp"
#include "menu/tab_menu_profile.hpp"
#include "menu/ui_control.hpp"

#include "common/string_trim.hpp"
#include "net/netwowk_data.hpp"

namespace {

// A label's plain decimal number: digits only, no sign, blank or separator;
// anything else (or more than 18 digits) reads 0.
std::int64_t LabelNumber(const eng::Ref<eng::ui::Text>& label) {
  const eng::ui::Text* shown = label.get();
  if (!shown || shown->text().empty() || shown->text().size() > 18) return 0;
  std::int64_t value = 0;
  for (const char c : shown->text()) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return value;
}

bool Blank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

// Downloads the picture and, once it decoded, shows it over the whole image.
eng::Routine LoadAvatar(std::shared_ptr<eng::PictureDownload> op, eng::Ref<eng::ui::Image> image) {
  co_await eng::WaitFor(op);
  if (!op->decoded()) {
    eng::Log::Info("avatar not loaded (" + op->error() + "): " + eng::WebService::AddressForLog(op->url()));
    co_return;
  }
  if (eng::ui::Image* shown = image.get())
    shown->SetSprite(eng::ui::Sprite{op->url(), {float(op->width()), float(op->height())}});
}

}  // namespace

void UIcontrol::UpdateUserData(const std::string& userName, const std::shared_ptr<GameData>& gameData) {
  if (!gameData) return;
  NetwowkData::userName = userName;
  NetwowkData::userGameData = gameData;
  const GameData& data = *gameData;
  screen::ShowText(txtUserLevel, std::to_string(data.getLevel()));
  ManageEventLog::SetUserProperties(*NetwowkData::uid, data.getLevel(), data.getGem(), data.getCoin(),
                                    data.getCurrentExp(), data.getCarNumber(), data.getSkinNumber());
  if (eng::ui::Slider* bar = sliderUserProgress.get())
    bar->SetValue(data.getUpgradeExp() == 0 ? 0.0f : float(data.getCurrentExp()) / float(data.getUpgradeExp()));
  screen::ShowText(txtUserCoins, std::to_string(data.getCoin()));
  screen::ShowText(txtUserGems, std::to_string(data.getGem()));
  if (TabMenuProfile* profile = TabMenuProfile::Instance.get()) profile->InitInfor(userName, gameData);
}

void UIcontrol::UpdateUserInfor(std::int64_t numberAddedCoins, std::int64_t numberAddedGems) {
  screen::ShowText(txtUserCoins, std::to_string(UserCoins() + numberAddedCoins));
  screen::ShowText(txtUserGems, std::to_string(UserGems() + numberAddedGems));
}

void UIcontrol::SetAvatarImg(const std::string& avatarURL, eng::Ref<eng::ui::Image> imgAva) {
  if (Blank(avatarURL)) return;
  if (const std::string refusal = eng::WebService::CheckAddress(avatarURL); !refusal.empty()) {
    eng::Log::Warning("avatar address refused (" + refusal + "): " + eng::WebService::AddressForLog(avatarURL));
    return;
  }
  // The web layer bounds the body ("web.pictureMaxBytes") and checks the header.
  StartCoroutine(LoadAvatar(world().service<eng::WebService>().GetPicture(avatarURL), std::move(imgAva)));
}

void UIcontrol::SetPlayerName() {
  const eng::ui::Text* shown = txtUserName.get();
  eng::PlayerPrefs::SetString(PrefsKeys::playerName, shown ? shown->text() : std::string());
  eng::PlayerPrefs::Save();
}

std::string UIcontrol::UserName() const {
  const eng::ui::Text* shown = txtUserName.get();
  return shown ? text::Trim(shown->text()) : std::string();
}

std::int64_t UIcontrol::UserGems() const { return LabelNumber(txtUserGems); }
std::int64_t UIcontrol::UserCoins() const { return LabelNumber(txtUserCoins); }
int UIcontrol::UserLevel() const {
  const std::int64_t level = LabelNumber(txtUserLevel);
  return level > 0x7fffffff ? 0 : int(level);
}
