/*
 * Sorts the registry's cars into mates and enemies as seen from the bot's team.
 */
#include "match/manager/bot_parts.hpp"

#include "match/manager/restore_player.hpp"

void BotLists::UpdateListObject() {
  const ProfileBotController* profile = GetComponent<ProfileBotController>();
  RestorePlayer* registry = RestorePlayer::Instance.get();
  if (!profile || !registry) return;
  switch (profile->Bot.teamID) {
    case 0:
      teamMates = registry->GetAllTeamA();
      enemies = registry->GetAllTeamB();
      break;
    case 1:
      teamMates = registry->GetAllTeamB();
      enemies = registry->GetAllTeamA();
      break;
    // A bot outside teams 0 and 1 has no mates and takes all players as enemies.
    default: teamMates.clear(); enemies = registry->GetAllPlayers();
  }
}
