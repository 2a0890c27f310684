// The server's room and battle replies the launcher follows.
#include "match/manager/launcher.hpp"
#include "net/messages/sc_match.hpp"
#include "net/reactions.hpp"

void Launcher::SubscribeReplies() {
  using namespace OSNet;
  Reactions<SCIoJoinRoom>::Subscribe(*this, [](Launcher& self, SCIoJoinRoom& m) {
    if (m.status == 1)
      self.JoinOrCreateRoomIo(m.roomId);
    else
      self.BackToMenuScene();
  });
  Reactions<SCIoJoinRoomConfirm>::Subscribe(*this, [](Launcher& self, SCIoJoinRoomConfirm& m) {
    if (m.status == 1)
      self.LoadIOInGame();
    else
      self.BackToMenuScene();
  });
  // A refused battle search or join, and a disbanded battle, go back to the menu.
  Reactions<SCTeamFindBattle>::Subscribe(*this, [](Launcher& self, SCTeamFindBattle& m) {
    if (m.status != 1) self.BackToMenuScene();
  });
  Reactions<SCTeamJoinBattle>::Subscribe(*this, [](Launcher& self, SCTeamJoinBattle& m) {
    if (m.status != 1) self.BackToMenuScene();
  });
  Reactions<SCTeamDisBattle>::Subscribe(*this, [](Launcher& self, SCTeamDisBattle&) { self.BackToMenuScene(); });
  Reactions<SCTeamGoBattle>::Subscribe(*this, [](Launcher& self, SCTeamGoBattle&) { self.WaitStartingGame(20); });
}
