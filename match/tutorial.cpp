/*
 * Binds the demo tutorial on Awake and keeps the chest text and coins of replies with status 1.
 */
#include "match/tutorial.hpp"

#include "net/messages/sc_match.hpp"
#include "net/reactions.hpp"

void Tutorial::Awake() {
  instance = this;
  OSNet::Reactions<OSNet::SCIoEndBattleDemo>::Subscribe(*this, [](Tutorial& self, OSNet::SCIoEndBattleDemo& m) {
    if (m.status == 1) self.DecodeBox(rec::TextString(m.box), m.coin);
  });
}
