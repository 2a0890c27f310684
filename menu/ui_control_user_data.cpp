// The wallet refresh of the menu shell: the server's record becomes the
// stored wallet and the top bar shows it.
#include <string>

#include "menu/ui_control.hpp"
#include "net/netwowk_data.hpp"

void UIcontrol::UpdateUserData(const std::string& userName, const std::shared_ptr<GameData>& gameData) {
  *NetwowkData::userName = userName;
  txtUserName = userName;
  if (!gameData) return;
  *NetwowkData::userGameData = gameData;
  txtUserCoins = std::to_string(gameData->coin);
  txtUserGems = std::to_string(gameData->gem);
}

std::string UIcontrol::UserName() const {
  const auto first = txtUserName.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = txtUserName.find_last_not_of(" \t\r\n");
  return txtUserName.substr(first, last - first + 1);
}
