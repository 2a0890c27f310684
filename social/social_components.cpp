#include "social/social_components.hpp"

#include "engine/scene/describe.hpp"
#include "social/achievement.hpp"
#include "social/friends.hpp"
#include "social/mail.hpp"
#include "social/new_friend_request.hpp"
#include "social/rank.hpp"
#include "social/rank_items.hpp"
#include "social/user_rank.hpp"

namespace {

template <auto Member, class C>
void SetSprites(C& c, std::vector<std::string> names) {
  c.*Member = eng::ui::SpritesNamed(std::move(names));
}
template <auto Member, class C>
void SetSprite(C& c, std::string name) {
  c.*Member = eng::ui::Sprite{std::move(name), {}};
}

void RegisterRankComponents() {
  using H = RankHeader;
  eng::scene::Describe<RankHeader>("RankHeader")
      .Field("txtRank", &H::txtRank)
      .Field("txtPoint", &H::txtPoint)
      .Field("txtCar", &H::txtCar)
      .Field("txtBattle", &H::txtBattle)
      .Field("txtWinRate", &H::txtWinRate)
      .Field("txtAverage", &H::txtAverage)
      .Field("txtLevel", &H::txtLevel)
      .Field("txtTime", &H::txtTime)
      .Field("imgAvatar", &H::imgAvatar)
      .Field("listMedal", &H::listMedal)
      .Field("medalPanel", &H::medalPanel);
  eng::scene::Describe<Rank>("Rank")
      .Field("rankItem", &Rank::rankItem)
      .Field("rankItemLastSeason", &Rank::rankItemLastSeason)
      .Field("rewardItem", &Rank::rewardItem)
      .Field("listParentTeam", &Rank::listParentTeam)
      .Field("listParentTeamFriend", &Rank::listParentTeamFriend)
      .Field("listParentTeamLastSeason", &Rank::listParentTeamLastSeason)
      .Field("listParentFree", &Rank::listParentFree)
      .Field("listParentFreeFriend", &Rank::listParentFreeFriend)
      .Field("listParentFreeLastSeason", &Rank::listParentFreeLastSeason)
      .Field("headerTeam", &Rank::headerTeam)
      .Field("headerTeamFriend", &Rank::headerTeamFriend)
      .Field("headerTeamLastSeason", &Rank::headerTeamLastSeason)
      .Field("headerFree", &Rank::headerFree)
      .Field("headerFreeFriend", &Rank::headerFreeFriend)
      .Field("headerFreeLastSeason", &Rank::headerFreeLastSeason)
      .Field("panelTeam", &Rank::panelTeam)
      .Field("panelFree", &Rank::panelFree)
      .Field("panelReward", &Rank::panelReward)
      .Field("btnTeamMatch", &Rank::btnTeamMatch)
      .Field("btnFreeFight", &Rank::btnFreeFight)
      .Field("btnReward", &Rank::btnReward)
      .Field("panelTeamGlobalAndLocal", &Rank::panelTeamGlobalAndLocal)
      .Field("panelFreeGlobalAndLocal", &Rank::panelFreeGlobalAndLocal)
      .Field("panelTeamLastSeason", &Rank::panelTeamLastSeason)
      .Field("panelFreeLastSeason", &Rank::panelFreeLastSeason)
      .Field("panelTeamGlobal", &Rank::panelTeamGlobal)
      .Field("panelFreeGlobal", &Rank::panelFreeGlobal)
      .Field("panelTeamFriend", &Rank::panelTeamFriend)
      .Field("panelFreeFriend", &Rank::panelFreeFriend)
      .Field("txtTeamGlobal", &Rank::txtTeamGlobal)
      .Field("txtTeamLocal", &Rank::txtTeamLocal)
      .Field("txtTeamFriend", &Rank::txtTeamFriend)
      .Field("txtFreeGlobal", &Rank::txtFreeGlobal)
      .Field("txtFreeLocal", &Rank::txtFreeLocal)
      .Field("txtFreeFriend", &Rank::txtFreeFriend)
      .Field("rectTeam", &Rank::rectTeam)
      .Field("rectFree", &Rank::rectFree)
      .Field("btnTeamGlobal", &Rank::btnTeamGlobal)
      .Field("btnTeamLocal", &Rank::btnTeamLocal)
      .Field("btnTeamFriend", &Rank::btnTeamFriend)
      .Field("btnTeamLastSeason", &Rank::btnTeamLastSeason)
      .Field("btnTeamRefresh", &Rank::btnTeamRefresh)
      .Field("btnTeamFriendRefresh", &Rank::btnTeamFriendRefresh)
      .Field("btnFreeGlobal", &Rank::btnFreeGlobal)
      .Field("btnFreeLocal", &Rank::btnFreeLocal)
      .Field("btnFreeFriend", &Rank::btnFreeFriend)
      .Field("btnFreeLastSeason", &Rank::btnFreeLastSeason)
      .Field("btnFreeRefresh", &Rank::btnFreeRefresh)
      .Field("btnFreeFriendRefresh", &Rank::btnFreeFriendRefresh)
      .Field("posReward", &Rank::posReward)
      .Field("left", &Rank::left)
      .Field("right", &Rank::right)
      .Method("ButtonTeamMatch", &Rank::ButtonTeamMatch)
      .Method("ButtonFreeFight", &Rank::ButtonFreeFight)
      .Method("ButtonTeamGlobal", &Rank::ButtonTeamGlobal)
      .Method("ButtonFreeGlobal", &Rank::ButtonFreeGlobal)
      .Method("ButtonTeamLocal", &Rank::ButtonTeamLocal)
      .Method("ButtonFreeLocal", &Rank::ButtonFreeLocal)
      .Method("ButtonTeamFriend", &Rank::ButtonTeamFriend)
      .Method("ButtonFreeFriend", &Rank::ButtonFreeFriend)
      .Method("ButtonTeamLastSeason", &Rank::ButtonTeamLastSeason)
      .Method("ButtonFreeLastSeason", &Rank::ButtonFreeLastSeason)
      .Method("ButtonTeamBack", &Rank::ButtonTeamBack)
      .Method("ButtonFreeBack", &Rank::ButtonFreeBackClicked)
      .Method("ButtonTeamRefresh", &Rank::ButtonTeamRefresh)
      .Method("ButtonFreeRefresh", &Rank::ButtonFreeRefresh)
      .Method("ButtonTeamFriendRefresh", &Rank::ButtonTeamFriendRefresh)
      .Method("ButtonFreeFriendRefresh", &Rank::ButtonFreeFriendRefresh)
      .Method("ButtonReward", &Rank::ButtonReward);
  using R = RankedUserItem;
  eng::scene::Describe<RankedUserItem>("RankedUserItem")
      .Field("txtIndex", &R::txtIndex)
      .Field("txtUserName", &R::txtUserName)
      .Field("txtRank", &R::txtRank)
      .Field("txtUserpoint", &R::txtUserpoint)
      .Field("txtNumberCar", &R::txtNumberCar)
      .Field("imgAvatar", &R::imgAvatar)
      .Field("imgIndex", &R::imgIndex)
      .Field("bg", &R::bg)
      .Setter<std::vector<std::string>>("spriteIndexs", SetSprites<&R::spriteIndexs, R>);
  using W = RankRewardItem;
  eng::scene::Describe<RankRewardItem>("RankRewardItem")
      .Field("panelFree", &W::panelFree)
      .Field("panelTeam", &W::panelTeam)
      .Field("panelCoin", &W::panelCoin)
      .Field("panelGem", &W::panelGem)
      .Field("panelCombo", &W::panelCombo)
      .Field("panelCoin2", &W::panelCoin2)
      .Field("panelGem2", &W::panelGem2)
      .Field("panelCombo2", &W::panelCombo2)
      .Field("txtCoin", &W::txtCoin)
      .Field("txtGem", &W::txtGem)
      .Field("txtCombo", &W::txtCombo)
      .Field("txtCoin2", &W::txtCoin2)
      .Field("txtGem2", &W::txtGem2)
      .Field("txtCombo2", &W::txtCombo2)
      .Field("txtIndex", &W::txtIndex)
      .Field("imgIndex", &W::imgIndex)
      .Field("imgBg", &W::imgBg)
      .Field("left", &W::left)
      .Field("right", &W::right)
      .Setter<std::vector<std::string>>("spriteIndexs", SetSprites<&W::spriteIndexs, W>)
      .Setter<std::string>("spLeftActive", SetSprite<&W::spLeftActive, W>)
      .Setter<std::string>("spRightActive", SetSprite<&W::spRightActive, W>)
      .Setter<std::string>("spUnactive", SetSprite<&W::spUnactive, W>);
  eng::scene::Describe<GameRankItem>("GameRankItem")
      .Field("listEffects", &GameRankItem::listEffects)
      .Field("levelType", &GameRankItem::levelType);
  eng::scene::Describe<UserGameRankItem>("UserGameRankItem")
      .Field("txtCoins", &UserGameRankItem::txtCoins)
      .Field("txtCombo", &UserGameRankItem::txtCombo);
  using U = UserRank;
  eng::scene::Describe<UserRank>("UserRank")
      .Field("levelName", &U::levelName)
      .Field("levelDescription", &U::levelDescription)
      .Field("txtNumberStar", &U::txtNumberStar)
      .Field("tfUserStars", &U::tfUserStars)
      .Field("panelLevelStar", &U::panelLevelStar)
      .Field("listObjectGameRanks", &U::listObjectGameRanks)
      .Field("listLevelsItemsParent", &U::listLevelsItemsParent)
      .Field("listItemsOfLevel", &U::listItemsOfLevel)
      .Field("buttonNextLevel", &U::buttonNextLevel)
      .Field("buttonPreLevel", &U::buttonPreLevel)
      .Field("scrollRect", &U::scrollRect)
      .Method("ButtonNextLevel", &U::ButtonNextLevel)
      .Method("ButtonPreLevel", &U::ButtonPreLevel);
}

}  // namespace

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
  eng::scene::Describe<Mail>("Mail").Field("popupSystemError", &Mail::popupSystemError);
  RegisterRankComponents();
}
