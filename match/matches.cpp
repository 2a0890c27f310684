/*
 * Connects the team lobby to the server: Awake binds the lobby and subscribes to its replies, and
 * the ready button sends the requests. Replies act on the lobby just when their status is 1; with
 * another status these handlers leave it unchanged.
 */
#include "match/matches.hpp"

#include "match/launcher.hpp"
#include "net/messages/cs_match.hpp"
#include "net/messages/sc_match.hpp"
#include "net/messages/sc_social.hpp"
#include "net/netwowk_data.hpp"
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
  // Finding a battle ends in the same ready mark as a member's ready reply, since the owner's
  // button sends this request instead of the ready one.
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

// Replaces the earlier selection and rewrites its text form: cars 3, 1, 7 give "[3,1,7]" and none
// gives "[]".
void Matches::SetCarsSelected(std::vector<int> cars) {
  listCarsSelected = std::move(cars);
  if (NetwowkData* net = NetwowkData::instance_.get()) {
    std::string text = "[";
    for (std::size_t i = 0; i < listCarsSelected.size(); ++i)
      text += (i ? "," : "") + std::to_string(listCarsSelected[i]);
    net->strCarsSletected = text + "]";
  }
}

void Matches::ButtonReadyClicked() {
  // A roomID of -1 means no room, while 0 passes as a room id.
  if (listCarsSelected.empty() || roomID < 0) return;
  if (Launcher* launcher = Launcher::_launcher.get()) launcher->WaitStartingGame(10);
  if (isMaster) {
    OSNet::CSTeamFindBattle{*NetwowkData::uid, roomID}.Send();
    return;
  }
  const NetwowkData* net = NetwowkData::instance_.get();
  OSNet::CSTeamReady{*NetwowkData::uid, roomID, net ? net->strCarsSletected : std::string("[]")}.Send();
}
