#include "match/ui_play_game_manager.hpp"

#include "match/game_manager.hpp"
#include "match/match_constants.hpp"
#include "match/own_car_controls.hpp"

void UIPlayGameManager::SetActivePlayer(eng::GameObject* objPlayer, int /*sttPlayer*/) {
  PlayerCar = objPlayer;
  playerControl = objPlayer ? OwnCarControls::Get().DrivingOf(*objPlayer) : nullptr;
  if (objPlayer && joystick) OwnCarControls::Get().BindDriving(*joystick, *objPlayer);
  if (const GameManager* manager = GameManager::Instance.get(); manager && manager->modeGame == ModeType::IO)
    iNumberRespawnIO = IOGameMode::numberRespawnIO;
}
