// The wallet refresh of the menu shell: the server's record becomes the
// stored wallet and the top bar shows it.
#include <string>

#include "menu/ui_control.hpp"
#include "net/netwowk_data.hpp"

void UIcontrol::UpdateUserData(const std::string& userName, const std::shared_ptr<GameData>& gameData) {
  NetwowkData::userName = userName;
  if (!gameData) {
    screen::ShowText(txtUserName, userName);
    return;
  }
  NetwowkData::userGameData = gameData;
  ShowTopBar(userName, gameData->coin, gameData->gem);
}

std::string UIcontrol::UserName() const {
  const eng::ui::Text* shown = txtUserName.get();
  if (!shown) return {};
  const std::string& name = shown->text();
  const auto first = name.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = name.find_last_not_of(" \t\r\n");
  return name.substr(first, last - first + 1);
}

std::int64_t UIcontrol::UserGems() const {
  const eng::ui::Text* shown = txtUserGems.get();
  if (!shown || shown->text().empty() || shown->text().size() > 18) return 0;
  std::int64_t gems = 0;
  for (const char c : shown->text()) {
    if (c < '0' || c > '9') return 0;  // decimal digits only
    gems = gems * 10 + (c - '0');
  }
  return gems;
}
