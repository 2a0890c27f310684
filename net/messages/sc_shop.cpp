// The shop's replies: the store decodes them and the shop screens update,
// through the reactions those layers register.
#include "net/messages/sc_shop.hpp"

#include "net/reactions.hpp"

#include "net/reactions.hpp"

namespace OSNet {

void SCPurchase::OnData() { RunReactions(*this); }
void SCPurchasePack::OnData() { RunReactions(*this); }
void SCRefeshCarInShop::OnData() { RunReactions(*this); }
void SCOpenChest::OnData() { RunReactions(*this); }
void SCTrackingUserGet::OnData() { RunReactions(*this); }
void SCTrackingConditionGet::OnData() { RunReactions(*this); }
void SCTrackingScreenCondition::OnData() { RunReactions(*this); }

}  // namespace OSNet
