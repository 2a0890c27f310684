#pragma once
// The friends screen (menu screen 5): the friends tab lists the player's
// friends, online ones first, sortable by name, solo score, team score and
// rank level; the add-friend tab holds the friend search and the incoming
// requests (search_friends.hpp). A marker tells that requests are waiting.
// The screen registers itself at its first start and stays registered while
// hidden, so replies keep its lists and rows up to date.
#include <string>
#include <vector>

#include "data/records/progression_records.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"
#include "net/reactions.hpp"
#include "social/friends/friend_sort.hpp"

class Friends : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<Friends>> _friends;

  // An accepted friend goes to the screen while it shows, else to the store:
  // on each "acceptfriend" reply the flag is cleared, the screen takes the
  // friend if it can, then the store's step keeps one the screen did not take.
  static constexpr int kAcceptClear = OSNet::reaction_order::kFirst;
  static constexpr int kAcceptScreen = kAcceptClear + 1;
  static constexpr int kAcceptStore = kAcceptClear + 2;
  static inline eng::PerWorld<bool> tookAcceptedFriend{false};

  // The list on display: the online friends, then the offline ones, maybe re-sorted.
  std::vector<RovarkGenericInfor::UserInfor> listFriend;
  bool nameAscendant = true, soloAscendant = true, teamAscendant = true, rankAscendant = true;

  // Scene-supplied.
  eng::Ref<eng::GameObject> imgHadRequestedStatus;
  eng::Template friendItem;
  eng::Ref<eng::GameObject> itemListParent, friendPanel, addFriendPanel;
  eng::Ref<eng::ui::Image> friendButton, addFriendButton;
  eng::ui::Sprite activeSp, deactiveSp;
  eng::Ref<eng::GameObject> nameArrow, soloArrow, teamArrow, rankArrow;  // up at scale 1, down at -1

  void OnEnable() override;
  void Start() override;

  void BindFriendsList();
  void ShowRequestedAddFriendStatus(bool isShow);
  void AcceptFriendFinish(const std::string& jsonString);
  void CheckRequestedFriendInListFriend();
  void RemoveFriendRequestedUser(const std::string& userID);

  void showFriend();
  void showAddFriend();
  void SortByName() { Sort(FriendSortKey::Name, nameAscendant, nameArrow); }
  void SortBySolo() { Sort(FriendSortKey::Solo, soloAscendant, soloArrow); }
  void SortByTeam() { Sort(FriendSortKey::Team, teamAscendant, teamArrow); }
  void SortByRank() { Sort(FriendSortKey::Rank, rankAscendant, rankArrow); }

  std::vector<RovarkGenericInfor::UserInfor> getListFriend() const;
  void setupTabFriendEnabled();
  void instantiateListFriend();
  void DestroyAllChildren();
  void ButtonPress();

 private:
  void Sort(FriendSortKey key, bool& ascendant, const eng::Ref<eng::GameObject>& arrow);
  void Rebuild();
  // The request counter, the marker and the menu's request badge after a
  // request left the store with `left` requests waiting.
  void ShowRequestsLeft(int left);
};
