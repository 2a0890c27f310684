#pragma once
// One row of the friends screen: a friend, a search result or an incoming
// friend request. A search row ends with three state children, shown one at
// a time and counted from its last child: the last offers adding the user,
// the second-last tells that a request is on its way, the third-last that
// the user is already a friend.
#include <string>

#include "engine/core/world.hpp"
#include "engine/ui/event_data.hpp"
#include "engine/ui/event_handlers.hpp"
#include "engine/ui/graphic.hpp"

class FriendMenuItem : public eng::Component {
 public:
  eng::Ref<eng::ui::Text> txtName, txtCombo, txtScore, txtOrder, txtRank;
  eng::Ref<eng::ui::Image> imgOnline, imgOffline, imgAvatar, imgRank;  // imgRank may be absent
  std::string uid;                                                     // the user of a search or request row

  void InitItemsInfor(const std::string& userName, int rank, int userScore, int userCombo, int userNum,
                      const std::string& avatarURL, int oder, bool isOnline);
  void InitSearchItemsInfor(const std::string& uid, const std::string& userName, int rank, int userScore, int userCombo,
                            int userExp, int userNum, int isFriend, const std::string& avatarURL, bool isOnline,
                            int order);
  void InitRequestedItemsInfor(const std::string& uid, const std::string& userName, const std::string& avatarURL,
                               int combo, int rank);
  // The add control of a search row.
  void SendAddFriendRequest();
  // The server confirmed the request: the row shows it on its way.
  void UpdateRequestSentState();
  // The accept (true) and deny (false) buttons of a request row.
  void AcceptRequest(bool isAccept);
  void Accept() { AcceptRequest(true); }
  void Deny() { AcceptRequest(false); }

  // The rank level a row shows: its own, or 1 when that is 0 or less or has
  // no medal picture.
  static int ShownRank(int rank);

 private:
  void ShowRank(int rank);
  void ShowOnline(bool isOnline);
  void ShowAvatar(const std::string& avatarURL);
  // Shows the state child `fromLast` (1 the last) and hides the other two.
  void ShowState(int fromLast);
};

// Sends a friend request from the signed-in user to the user whose id the
// second child of its object shows; then shows the fourth child of its
// object's grandparent and hides its object's parent.
class AddFrButton : public eng::Component, public eng::ui::IPointerDownHandler {
 public:
  void OnPointerDown(eng::ui::PointerEventData& eventData) override;
};
