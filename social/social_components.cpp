/*
 * Tells the scene system which members of the social components it can reach by name. A
 * description pairs strings with member pointers: fields are bound directly, sprites go through
 * setters that build them from names, and methods are listed so they can be called by name.
 * RegisterSocialComponents is the sole entry point and runs one helper each for friends, mail and
 * ranks. The compiler checks the member pointers but not the strings, so a mistyped string still
 * builds.
 */
#include "social/social_components.hpp"

#include "engine/scene/describe.hpp"
#include "social/achievement.hpp"
#include "social/friend_menu_item.hpp"
#include "social/friends.hpp"
#include "social/mail.hpp"
#include "social/mail_items.hpp"
#include "social/new_friend_request.hpp"
#include "social/rank.hpp"
#include "social/rank_items.hpp"
#include "social/search_friends.hpp"
#include "social/user_rank.hpp"

namespace {

// Turns a list of sprite names into the sprites of one member. The member is a template argument,
// so each use is a plain function without captured state that can be passed straight to `Setter`.
// List order matters where code picks sprites by index, as the rank rows do.
template <auto Member, class C>
void SetSprites(C& c, std::vector<std::string> names) {
  c.*Member = eng::ui::SpritesNamed(std::move(names));
}
// The counterpart for a single sprite. It fills in the name and leaves the sprite's second part at
// its default value.
template <auto Member, class C>
void SetSprite(C& c, std::string name) {
  c.*Member = eng::ui::Sprite{std::move(name), {}};
}

// Covers the leaderboard, its header, its two kinds of row and the ladder with its medals and
// lines. The short aliases are local to the function and only keep the member pointers readable;
// the strings carry the names that the scene side sees.
void RegisterRankComponents() {
  using H = RankHeader;
  // Has fields but no methods, so nothing on the header can be called by name. A text added to the
  // class also needs a line here before the scene can supply it.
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
  // The team and free-fight sides are described in parallel, with global, local, friend and
  // last-season parts. A change to one side usually has its twin on the other. One method is bound
  // under a different name: "ButtonFreeBack" calls `ButtonFreeBackClicked`. Renaming the string to
  // match the C++ method would break a scene that uses the shorter name.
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
  // `rank` is left out on purpose of its role: InitItemInfor computes it on each fill, so a scene
  // value would be overwritten. The names for `spriteIndexs` must come in the order of places 1,
  // 2, 3, because the row takes the sprite at position minus one.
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
  // Panels and texts without a suffix belong to the free-fight column, those ending in 2 to the
  // team column; swapping a pair would show gifts in the wrong column. `spUnactive` serves both
  // toggles. Start copies the three toggle sprites into its listeners, so values set after Start
  // no longer change what the toggles show.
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
  // `listEffects` is a list of object references, so it is bound as a field and needs no sprite
  // setter. UserRank finds this component on the objects in its `listObjectGameRanks` and switches
  // the effects from there.
  eng::scene::Describe<GameRankItem>("GameRankItem")
      .Field("listEffects", &GameRankItem::listEffects)
      .Field("levelType", &GameRankItem::levelType);
  // Must sit directly on the children of the ladder's `listItemsOfLevel`: UserRank looks for it on
  // those objects and passes over a child that lacks it.
  eng::scene::Describe<UserGameRankItem>("UserGameRankItem")
      .Field("txtCoins", &UserGameRankItem::txtCoins)
      .Field("txtCombo", &UserGameRankItem::txtCombo);
  using U = UserRank;
  // Describes the references that the scene supplies and leaves out the running state, such as
  // `levelIndex` and `percentPerRank`, which InitRankUser works out. The entries of
  // `listObjectGameRanks` must follow level order, as entry 0 is taken for level 1. The children
  // of `tfUserStars` are the star slots, each with its star as first child. The scroll handler is
  // not listed because the ladder subscribes it in code.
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

// Covers the friend list, its items, the search and the request notices. Each class has its own
// description, even where two of them hold similar members, so a shared change has to be made in
// each.
void RegisterFriendComponents() {
  using F = Friends;
  // The two sprites arrive as names through SetSprite, while the arrows and buttons are plain
  // references. The lowercase `showFriend` and `showAddFriend` are spelled as in the class;
  // changing the case of a string changes the name that a scene has to use.
  eng::scene::Describe<Friends>("Friends")
      .Field("imgHadRequestedStatus", &F::imgHadRequestedStatus)
      .Field("friendItem", &F::friendItem)
      .Field("itemListParent", &F::itemListParent)
      .Field("friendPanel", &F::friendPanel)
      .Field("addFriendPanel", &F::addFriendPanel)
      .Field("friendButton", &F::friendButton)
      .Field("addFriendButton", &F::addFriendButton)
      .Setter<std::string>("activeSp", SetSprite<&F::activeSp, F>)
      .Setter<std::string>("deactiveSp", SetSprite<&F::deactiveSp, F>)
      .Field("nameArrow", &F::nameArrow)
      .Field("soloArrow", &F::soloArrow)
      .Field("teamArrow", &F::teamArrow)
      .Field("rankArrow", &F::rankArrow)
      .Method("showFriend", &F::showFriend)
      .Method("showAddFriend", &F::showAddFriend)
      .Method("SortByName", &F::SortByName)
      .Method("SortBySolo", &F::SortBySolo)
      .Method("SortByTeam", &F::SortByTeam)
      .Method("SortByRank", &F::SortByRank);
  using I = FriendMenuItem;
  // One description serves both sending a request and answering one, since SendAddFriendRequest,
  // Accept and Deny are all listed on the same item class. Friends and SearchFriends have item
  // references of their own, described separately.
  eng::scene::Describe<FriendMenuItem>("FriendMenuItem")
      .Field("txtName", &I::txtName)
      .Field("txtCombo", &I::txtCombo)
      .Field("txtScore", &I::txtScore)
      .Field("txtOrder", &I::txtOrder)
      .Field("txtRank", &I::txtRank)
      .Field("imgOnline", &I::imgOnline)
      .Field("imgOffline", &I::imgOffline)
      .Field("imgAvatar", &I::imgAvatar)
      .Field("imgRank", &I::imgRank)
      .Method("SendAddFriendRequest", &I::SendAddFriendRequest)
      .Method("Accept", &I::Accept)
      .Method("Deny", &I::Deny);
  // Described with no fields or methods: the scene can name the component, but has nothing to set
  // or call on it through this description.
  eng::scene::Describe<AddFrButton>("AddFrButton");
  using S = SearchFriends;
  // Keeps separate references for search items and request items, with one list parent described
  // for both. The search and the clearing of its text can be called by name.
  eng::scene::Describe<SearchFriends>("SearchFriends")
      .Field("searchItem", &S::searchItem)
      .Field("requestItem", &S::requestItem)
      .Field("itemListParent", &S::itemListParent)
      .Field("nameInput", &S::nameInput)
      .Field("btnSearch", &S::btnSearch)
      .Method("ButtonSearchClicked", &S::ButtonSearchClicked)
      .Method("ClearSearchText", &S::ClearSearchText);
  // Holds a notice image and a text, like MenuRequestNotice below, but under different names:
  // "txtRequest" here and "txtNumber" there. Values for one do not fit the other.
  eng::scene::Describe<NewFriendRequest>("NewFriendRequest")
      .Field("imgRequestNotice", &NewFriendRequest::imgRequestNotice)
      .Field("txtRequest", &NewFriendRequest::txtRequest);
  // Its image is "imgNotice", without the "Request" part that the component above has in its field
  // name.
  eng::scene::Describe<MenuRequestNotice>("MenuRequestNotice")
      .Field("imgNotice", &MenuRequestNotice::imgNotice)
      .Field("txtNumber", &MenuRequestNotice::txtNumber);
}

// Covers the mail screen, its list items, its reward items and the new-mail notice.
void RegisterMailComponents() {
  using M = Mail;
  // System mail and player mail have separate panels, lists and texts, mostly told apart by "Sys"
  // or "System" against "Mail" or "Player". The delete methods come in pairs: one named plainly
  // and one with "Sure", bound to different members, so a button wired to the wrong one of a pair
  // skips or repeats a step. `spriteNav` and `spriteClaimAll` are sprite lists and go through
  // SetSprites; the order of their names is the order of the stored list.
  eng::scene::Describe<Mail>("Mail")
      .Field("anim", &M::anim)
      .Field("btnSystem", &M::btnSystem)
      .Field("btnMail", &M::btnMail)
      .Setter<std::vector<std::string>>("spriteNav", SetSprites<&M::spriteNav, M>)
      .Field("panelSystem", &M::panelSystem)
      .Field("panelMail", &M::panelMail)
      .Field("panelSysContent", &M::panelSysContent)
      .Field("panelMailContent", &M::panelMailContent)
      .Field("panelGiftNoMail", &M::panelGiftNoMail)
      .Field("panelNoGiftNoMail", &M::panelNoGiftNoMail)
      .Field("listSystem", &M::listSystem)
      .Field("listPlayer", &M::listPlayer)
      .Field("rectSys", &M::rectSys)
      .Field("rectPlayer", &M::rectPlayer)
      .Field("mailItemPrefab", &M::mailItemPrefab)
      .Field("rewardItemPrefab", &M::rewardItemPrefab)
      .Field("txtSysTitle", &M::txtSysTitle)
      .Field("txtSysDes", &M::txtSysDes)
      .Field("txtSysName", &M::txtSysName)
      .Field("imgDone", &M::imgDone)
      .Field("panelSysReward1", &M::panelSysReward1)
      .Field("panelSysReward2", &M::panelSysReward2)
      .Field("panelMid", &M::panelMid)
      .Field("btnGiftClaim", &M::btnGiftClaim)
      .Field("btnGiftDelete", &M::btnGiftDelete)
      .Field("txtMailTitle", &M::txtMailTitle)
      .Field("txtMailDes", &M::txtMailDes)
      .Field("txtMailName", &M::txtMailName)
      .Field("btnNoGiftDelete", &M::btnNoGiftDelete)
      .Field("btnClaimAll", &M::btnClaimAll)
      .Setter<std::vector<std::string>>("spriteClaimAll", SetSprites<&M::spriteClaimAll, M>)
      .Field("imgMailNotice", &M::imgMailNotice)
      .Field("txtMailNew", &M::txtMailNew)
      .Field("imgGiftNotice", &M::imgGiftNotice)
      .Field("txtGiftNew", &M::txtGiftNew)
      .Field("imgNoGiftNotice", &M::imgNoGiftNotice)
      .Field("txtNoGiftNew", &M::txtNoGiftNew)
      .Field("panelPopup", &M::panelPopup)
      .Field("txtTitle", &M::txtTitle)
      .Field("txtDes", &M::txtDes)
      .Field("btnPopDeleteAll", &M::btnPopDeleteAll)
      .Field("btnPopGiftDelete", &M::btnPopGiftDelete)
      .Field("btnPopNoGiftDelete", &M::btnPopNoGiftDelete)
      .Method("ShowMail", &M::ShowMail)
      .Method("ButtonSystem", &M::ButtonSystem)
      .Method("ButtonMail", &M::ButtonMail)
      .Method("ButtonClose", &M::ButtonClose)
      .Method("ButtonClaim", &M::ButtonClaim)
      .Method("ClaimAll", &M::ClaimAll)
      .Method("DeleteAll", &M::DeleteAll)
      .Method("ButtonGiftDelete", &M::ButtonGiftDelete)
      .Method("ButtonDeletePlayer", &M::ButtonDeletePlayer)
      .Method("ButtonSureDeleteAll", &M::ButtonSureDeleteAll)
      .Method("ButtonSureGiftDelete", &M::ButtonSureGiftDelete)
      .Method("ButtonSureNoGiftDelete", &M::ButtonSureNoGiftDelete)
      .Method("ClosePopupMail", &M::ClosePopupMail)
      .Method("ClosePanelOpenCard", &M::ClosePanelOpenCard);
  using T = MailItem;
  // The prefix "img" does not tell the type here: `imgPress` and `imgNormal` are sprites set by
  // name, whereas `imgBG` and the open and opened images are bound as fields. A new member has to
  // be described by its C++ type, not by its prefix.
  eng::scene::Describe<MailItem>("MailItem")
      .Field("imgSysOpen", &T::imgSysOpen)
      .Field("imgSysOpened", &T::imgSysOpened)
      .Field("imgMailOpen", &T::imgMailOpen)
      .Field("imgMailOpened", &T::imgMailOpened)
      .Field("txtName", &T::txtName)
      .Field("txtDateTime", &T::txtDateTime)
      .Field("imgBG", &T::imgBG)
      .Setter<std::string>("imgPress", SetSprite<&T::imgPress, T>)
      .Setter<std::string>("imgNormal", SetSprite<&T::imgNormal, T>)
      .Method("ButtonPress", &T::ButtonPress);
  using G = MailRewardItem;
  // Coins and gems take a list of sprites each, the card a single one, hence the two kinds of
  // setter. The spelling "imgBoder" is the same in the string and the member; correcting the
  // string alone would change the name that a scene must use.
  eng::scene::Describe<MailRewardItem>("MailRewardItem")
      .Field("imgBg", &G::imgBg)
      .Field("imgBoder", &G::imgBoder)
      .Field("txtNumber", &G::txtNumber)
      .Field("panelEffect", &G::panelEffect)
      .Setter<std::vector<std::string>>("listCoins", SetSprites<&G::listCoins, G>)
      .Setter<std::vector<std::string>>("listGems", SetSprites<&G::listGems, G>)
      .Setter<std::string>("cardSp", SetSprite<&G::cardSp, G>);
  // Shares the names "imgMailNotice" and "txtMailNew" with Mail, but they are members of another
  // class. Setting them on one component does not set them on the other.
  eng::scene::Describe<NewMail>("NewMail")
      .Field("imgMailNotice", &NewMail::imgMailNotice)
      .Field("txtMailNew", &NewMail::txtMailNew);
}

}  // namespace

// The helpers are local to this file, so a new social component has to be described in one of them
// or here to be registered along with the rest.
void RegisterSocialComponents() {
  // Described in place, as it belongs to none of the three groups below. The popups are bound as
  // fields, and ShowTrophies is the one method that can be called by name.
  eng::scene::Describe<Achievement>("Achievement")
      .Field("listDaily", &Achievement::listDaily)
      .Field("listAchievements", &Achievement::listAchievements)
      .Field("txtGemsRefresh", &Achievement::txtGemsRefresh)
      .Field("txtGemsFinishNow", &Achievement::txtGemsFinishNow)
      .Field("popupReward", &Achievement::popupReward)
      .Field("popupTrophyReward", &Achievement::popupTrophyReward)
      .Field("popupPurchaseError", &Achievement::popupPurchaseError)
      .Method("ShowTrophies", &Achievement::ShowTrophies);
  // The three helpers take no arguments and return nothing, so none of them hands a result to the
  // next. Leaving one out would drop the descriptions of its whole group.
  RegisterFriendComponents();
  RegisterMailComponents();
  RegisterRankComponents();
}
