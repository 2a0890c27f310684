/*
 * Subscribes the panel to three auto-battle replies as it awakes. With status 1, the fetched
 * values are stored, a save shows the saved mark, and a claimed reward opens its popup.
 */
#include "shop/auto_bonus_control.hpp"

#include "net/messages/sc_garage.hpp"
#include "net/reactions.hpp"

void AutoBonusControl::Awake() {
  instance = this;
  using namespace OSNet;
  // The panel's values come before the store reads the same reply.
  Reactions<SCAutoBattleGet>::Subscribe(
      *this,
      [](AutoBonusControl& self, SCAutoBattleGet& m) {
        // Any other status returns before the load, so the values of the last good reply stay.
        if (m.status != 1) return;
        self.LoadAutoBonusInfor(rec::TextString(m.carList), rec::TextString(m.incomeReward),
                                rec::TextString(m.currentReward), m.maxSlot, rec::TextString(m.timeStart),
                                rec::TextString(m.currentDate));
      },
      reaction_order::kFirst);
  Reactions<SCAutoBattleSave>::Subscribe(*this, [](AutoBonusControl& self, SCAutoBattleSave& m) {
    if (m.status == 1) self.BindCalculateInfor(true);
  });
  Reactions<SCAutoBattleReward>::Subscribe(*this, [](AutoBonusControl& self, SCAutoBattleReward& m) {
    if (m.status == 1) self.RewardClaim(rec::TextString(m.reward));
  });
}
