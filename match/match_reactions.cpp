// What the rosters and the launcher's friend list take from the match replies
// (the launcher, lobby, mode choice, tutorial and game manager subscribe to
// theirs).
#include "match/match_reactions.hpp"

#include "match/lobby/joined_team_room.hpp"
#include "match/manager/launcher.hpp"
#include "net/messages/sc_match.hpp"
#include "net/messages/sc_social.hpp"
#include "net/reactions.hpp"
#include "net/rosters.hpp"

namespace OSNet {
namespace {

// A refused join takes the launcher back to the menu (its own subscription).
void OnTeamJoinBattle(SCTeamJoinBattle& m) {
  if (m.status != 1) return;
  if (auto rosters = MatchRosters::OfConnection()) rosters->DecodeTeamsInfor(m.battleId, m.teamList, false);
}

// Each join reply decides its room afresh (the screens offer theirs after).
void ClearJoinedTeamRoom(SCTeamJoinRoom&) { *JoinedTeamRoom::room = std::nullopt; }

// Kept as the launcher's friend list once the store has read it.
void OnFriend(SCFriend& m) {
  if (m.status == 1) *Launcher::friendsJson = rec::TextString(m.friend_);
}

}  // namespace

}  // namespace OSNet

void RegisterMatchReactions() {
  using namespace OSNet;
  Reactions<SCTeamJoinBattle>::Add(&OnTeamJoinBattle);
  Reactions<SCTeamJoinRoom>::Add(&ClearJoinedTeamRoom, JoinedTeamRoom::kClear);
  Reactions<SCFriend>::Add(&OnFriend, reaction_order::kAfterStore);
}
