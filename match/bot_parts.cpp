/*
 * Fills the bot's mates and enemies from the registry's team lists, swapping the two lists between
 * team 0 and team 1.
 */
#include "match/bot_parts.hpp"

#include "match/restore_player.hpp"

void DecisionBot::UpdateListObject() {
  const ProfileBotController* profile = GetComponent<ProfileBotController>();
  RestorePlayer* registry = RestorePlayer::Instance.get();
  // Returning here keeps the earlier lists rather than emptying them.
  if (!profile || !registry) return;
  switch (profile->Bot.teamID) {
    case 0:
      listMates = registry->GetAllTeamA();
      listEnemies = registry->GetAllTeamB();
      break;
    case 1:
      listMates = registry->GetAllTeamB();
      listEnemies = registry->GetAllTeamA();
      break;
    default: listMates.clear(); listEnemies = registry->GetAllPlayers();
  }
}
