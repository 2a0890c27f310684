// The server's match replies the game manager follows.
#include "match/manager/game_manager.hpp"
#include "net/messages/sc_match.hpp"
#include "net/reactions.hpp"

// A reply whose status is not 1 is ignored, so the master and the car data stay as they were.
void GameManager::SubscribeReplies() {
  using namespace OSNet;
  // SetOwnMaster acts only on the client whose own uid is named in masterUid.
  Reactions<SCSwitchMaster>::Subscribe(*this, [](GameManager& self, SCSwitchMaster& m) {
    if (m.status == 1) self.SetOwnMaster(rec::TextString(m.masterUid));
  });
  Reactions<SCCarInfoBot>::Subscribe(*this, [](GameManager& self, SCCarInfoBot& m) {
    if (m.status == 1) self.LoadingCarInfoBot(rec::TextString(m.car));
  });
  Reactions<SCCarInfoPlayer>::Subscribe(*this, [](GameManager& self, SCCarInfoPlayer& m) {
    if (m.status == 1) self.LoadingGenericCarsProfiles(rec::TextString(m.car));
  });
}
