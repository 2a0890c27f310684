/*
 * Finds a car's team from its player or bot component, and the local team from the network data.
 */
#include "car/driving/driving_profile.hpp"

#include "car/player_controller.hpp"
#include "engine/core/game_object.hpp"
#include "match/manager/bot_parts.hpp"
#include "net/netwowk_data.hpp"

std::optional<int> TeamOfCar(const eng::GameObject& car) {
  if (const auto* driver = car.GetComponent<PlayerController>()) return driver->profile.teamID;
  // A bot that is not ready counts as having no team.
  if (const auto* bot = car.GetComponent<ProfileBotController>(); bot && bot->isReady) return bot->Bot.teamID;
  return std::nullopt;
}

int LocalTeam() {
  const NetwowkData* net = NetwowkData::instance_.get();
  return net ? net->teamID : 0;
}
