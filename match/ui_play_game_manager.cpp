#include "match/ui_play_game_manager.hpp"

#include "common/manage_event_log.hpp"
#include "match/car_combat_link.hpp"
#include "match/game_manager.hpp"
#include "match/match_constants.hpp"
#include "match/own_car_controls.hpp"
#include "net/netwowk_data.hpp"

void UIPlayGameManager::SetActivePlayer(eng::GameObject* objPlayer, int /*sttPlayer*/) {
  PlayerCar = objPlayer;
  playerControl = objPlayer ? OwnCarControls::Get().DrivingOf(*objPlayer) : nullptr;
  if (objPlayer && joystick) OwnCarControls::Get().BindDriving(*joystick, *objPlayer);
  if (const GameManager* manager = GameManager::Instance.get(); manager && manager->modeGame == ModeType::IO)
    iNumberRespawnIO = IOGameMode::numberRespawnIO;
}

void UIPlayGameManager::ShowVictory(const VictoryFigures& figures) {
  victory = figures;
  isRePlay = false;
  screen::ShowText(txtKillVictory, figures.kill);
  const int seconds = figures.timeSurvive > 0 ? static_cast<int>(figures.timeSurvive) : 0;
  char clock[16];
  std::snprintf(clock, sizeof clock, "%d:%02d", seconds / 60, seconds % 60);
  screen::ShowText(txtTimeSurvive, clock);
  screen::ShowText(txtMultiKill, std::to_string(figures.doubleKill) + "/" + std::to_string(figures.tripleKill) + "/" +
                                     std::to_string(figures.quadraKill) + "/" + std::to_string(figures.pentaKill) +
                                     "/" + std::to_string(figures.megaKill));
  screen::ShowText(txtDamageDeal, std::to_string(figures.damageDeal));
  screen::ShowText(txtCoinVictory, std::to_string(figures.gifCoin));
  screen::ShowText(txtRespawnGem, std::to_string(figures.respawnGem));
  const auto& wallet = *NetwowkData::userGameData;
  // An exact balance is enough to pay.
  screen::Show(btnRevival, iNumberRespawnIO > 0 && wallet && wallet->gem >= figures.respawnGem);
  screen::Show(panelVictory, true);
}

void UIPlayGameManager::Revial() {
  if (iNumberRespawnIO <= 0) return;
  eng::GameObject* car = PlayerCar.get();
  if (!car) return;
  isRePlay = true;
  const int left = iNumberRespawnIO--;
  CarCombatLink::Get().RevivalButton(*car, "revival", left);
}

void UIPlayGameManager::Continue() {
  eng::GameObject* car = PlayerCar.get();
  if (!car) return;
  isRePlay = true;
  CarCombatLink::Get().RevivalButton(*car, "", 0);
  CarCombatLink::Get().IOEndGame(*car);
  if (ManageEventLog* log = ManageEventLog::Instance()) log->SendBattleBegin("free_fight", "replay");
  iNumberRespawnIO = IOGameMode::numberRespawnIO;
}

void UIPlayGameManager::HomeButtonIOEndgame() {
  if (eng::GameObject* car = PlayerCar.get()) CarCombatLink::Get().IOEndGame(*car);
}
