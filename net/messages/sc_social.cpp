/*
 * Forwards each social reply, already decoded, to the reactions registered for its class. No
 * status is tested here, so failed replies reach the reactions too. The object passed is the one
 * registered instance of its class, and the next reply of that class is decoded into it again, so
 * a reaction that needs the data later should copy it.
 */
#include "net/messages/sc_social.hpp"

#include "net/reactions.hpp"

namespace OSNet {
void SCTask::OnData() { RunReactions(*this); }

void SCTaskProcess::OnData() { RunReactions(*this); }

void SCTaskReward::OnData() { RunReactions(*this); }

void SCRefreshTask::OnData() { RunReactions(*this); }

void SCTrophiesGet::OnData() { RunReactions(*this); }

void SCTrophiesNoti::OnData() { RunReactions(*this); }

void SCTrophiesReward::OnData() { RunReactions(*this); }

void SCRank::OnData() { RunReactions(*this); }

void SCRankGame::OnData() { RunReactions(*this); }

void SCRankUser::OnData() { RunReactions(*this); }

void SCRankReward::OnData() { RunReactions(*this); }

void SCMail::OnData() { RunReactions(*this); }

void SCMailNew::OnData() { RunReactions(*this); }

void SCMailUpdate::OnData() { RunReactions(*this); }

void SCMailReward::OnData() { RunReactions(*this); }

void SCFriend::OnData() { RunReactions(*this); }

void SCAddFriendList::OnData() { RunReactions(*this); }

void SCAddFriendInvitedList::OnData() { RunReactions(*this); }

void SCAddFriend::OnData() { RunReactions(*this); }

void SCAcceptFriend::OnData() { RunReactions(*this); }

void SCSearch::OnData() { RunReactions(*this); }

}  // namespace OSNet
