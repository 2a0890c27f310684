/*
 * Sends the "Fire" message when the car's idle state changes; isFire holds the last state, so
 * repeats are skipped.
 */
#include "car/driving/player_cars.hpp"

#include "engine/core/game_object.hpp"
#include "platform/room/network_view.hpp"

void Player_Rhino_car::SetAnimRighLeft() {
  PlayerController::SetAnimRighLeft();
  if (isFire == isIdle) return;
  isFire = isIdle;
  if (auto* view = GetComponent<plat::room::NetworkView>())
    view->RPC("Fire", plat::room::RpcTarget::AllViaServer, isFire);
}
