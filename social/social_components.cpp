#include "social/social_components.hpp"

#include "engine/scene/describe.hpp"
#include "social/achievement.hpp"
#include "social/friends.hpp"
#include "social/mail.hpp"
#include "social/new_friend_request.hpp"
#include "social/user_rank.hpp"

void RegisterSocialComponents() {
  eng::scene::Describe<Achievement>("Achievement")
      .Field("listDaily", &Achievement::listDaily)
      .Field("listAchievements", &Achievement::listAchievements)
      .Field("txtGemsRefresh", &Achievement::txtGemsRefresh)
      .Field("txtGemsFinishNow", &Achievement::txtGemsFinishNow)
      .Field("popupReward", &Achievement::popupReward)
      .Field("popupTrophyReward", &Achievement::popupTrophyReward)
      .Field("popupPurchaseError", &Achievement::popupPurchaseError)
      .Method("ShowTrophies", &Achievement::ShowTrophies);
  eng::scene::Describe<Friends>("Friends")
      .Field("listFriends", &Friends::listFriends)
      .Field("imgRequestedStatus", &Friends::imgRequestedStatus);
  eng::scene::Describe<NewFriendRequest>("NewFriendRequest")
      .Field("badge", &NewFriendRequest::badge)
      .Field("txtCount", &NewFriendRequest::txtCount);
  eng::scene::Describe<UserRank>("UserRank");
  eng::scene::Describe<Mail>("Mail").Field("popupSystemError", &Mail::popupSystemError);
  eng::scene::Describe<UserRank>("UserRank").Field("listLevelsItemsParent", &UserRank::listLevelsItemsParent);
}
