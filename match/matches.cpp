#include "match/matches.hpp"

#include "net/messages/sc_match.hpp"
#include "net/messages/sc_social.hpp"
#include "net/reactions.hpp"

void Matches::Awake() {
  instance = this;
  using namespace OSNet;
  Reactions<SCTeamSelectCar>::Subscribe(*this, [](Matches& self, SCTeamSelectCar& m) {
    if (m.status == 1) self.ListCarsSent();
  });
  Reactions<SCTeamReady>::Subscribe(*this, [](Matches& self, SCTeamReady& m) {
    if (m.status == 1) self.ReadySent();
  });
  Reactions<SCTeamFindBattle>::Subscribe(*this, [](Matches& self, SCTeamFindBattle& m) {
    if (m.status == 1) self.ReadySent();
  });
  Reactions<SCTeamKickedOut>::Subscribe(*this, [](Matches& self, SCTeamKickedOut& m) {
    if (m.status == 1) self.LeftRoom();
  });
  Reactions<SCTeamFriendList>::Subscribe(*this, [](Matches& self, SCTeamFriendList& m) {
    if (m.status == 1) self.DecodeTeamFriendsList(rec::TextString(m.friendList));
  });
  Reactions<SCInvitePlay>::Subscribe(*this, [](Matches& self, SCInvitePlay& m) {
    if (m.status == 1) self.InviteFinished(rec::TextString(m.uId));
  });
}
