// The profile's career stats tab, from the wallet record.
#include <string>

#include "common/screen_widgets.hpp"
#include "menu/profile/profile_texts.hpp"
#include "menu/tab_menu_profile.hpp"

// Copies the record's figures into the texts: team battles, then free-for-all, then car, skin and
// multi-kill totals. The user name is not used.
void TabMenuProfile::InitInfor(const std::string& /*strUserName*/, const std::shared_ptr<GameData>& gameData) {
  // Without team data nothing is written, not even the totals that do not depend on it, and the
  // texts keep what they showed.
  if (!gameData || !gameData->getTeamData()) return;
  const GameModeData& team = *gameData->getTeamData();
  // A record without free-for-all statistics shows them as 0.
  const GameModeData io = gameData->getIoData() ? *gameData->getIoData() : GameModeData{};
  screen::ShowText(txtBattleTeam, std::to_string(team.getBattleNumber()));
  // Wins go first and battles second; the battle count is the one shown in the text above.
  screen::ShowText(txtWinrateTeam, profile::TeamWinRateText(team.getWinNumber(), team.getBattleNumber()));
  screen::ShowText(txtPointTeam, std::to_string(team.getScore()));
  screen::ShowText(txtBattleIO, std::to_string(io.getBattleNumber()));
  screen::ShowText(txtKillIO, std::to_string(io.getKillNumber()));
  // The free-for-all block has no win rate, and its combo text takes the record's score.
  screen::ShowText(txtComboIO, std::to_string(io.getScore()));
  screen::ShowText(txtCarAll, std::to_string(gameData->getCarNumber()));
  screen::ShowText(txtSkinsAll, std::to_string(gameData->getSkinNumber()));
  screen::ShowText(txtDoublekill, std::to_string(gameData->getDoubleKillCount()));
  screen::ShowText(txtTriplekill, std::to_string(gameData->getTripleKillCount()));
  screen::ShowText(txtQuartarkill, std::to_string(gameData->getQuartaKillCount()));
  screen::ShowText(txtPentarkill, std::to_string(gameData->getPentaKillCount()));
  screen::ShowText(txtMagarkill, std::to_string(gameData->getMegaKillCount()));
}
