#pragma once
// Client messages of tasks, trophies, rankings, mail and friends.
//   CSTaskReward.type: 1 claim a completed task, 2 finish a daily task with gems.
//   CSRank: type 1 free-for-all, 2 team; season 1 current, 2 last;
//           region 1 global, 2 local, 3 friends.
//   CSMail.type: 1 system mail, 2 player mail; pages start at 1.
//   CSMailUpdate.status: 1 mark as read, 2 delete; mailId 0 means all mails.
//   CSMailReward.mailId: above 0 claims that mail, 0 claims all.
//   CSAcceptFriend.type: 1 accept, 2 refuse.
#include "net/cs_message.hpp"

namespace OSNet {

#include "net/messages/cs_social.def"

}  // namespace OSNet
