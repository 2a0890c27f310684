/*
 * Fills a row for a friend, a search result or a friend request, and sends the add and accept
 * messages. The three Init methods share the small Show helpers, and ranks pass through ShownRank
 * before a name or medal is chosen. The search and request fills store the uid that the send
 * methods use, so one of them must come first; InitItemsInfor does not set it. AddFrButton works
 * apart from the rows and reads its addressee from a child's text.
 */
#include "social/friends/friend_menu_item.hpp"

#include "common/menu_sprites.hpp"
#include "common/screen_widgets.hpp"
#include "engine/text/letter_case.hpp"
#include "net/messages/cs_social.hpp"
#include "net/netwowk_data.hpp"
#include "social/friends/friends.hpp"
#include "social/friends/search_friends.hpp"
#include "social/rank_language.hpp"
#include "social/rank_menu.hpp"

namespace {

void ShowImageObject(const eng::Ref<eng::ui::Image>& image, bool shown) {
  if (eng::ui::Image* i = image.get()) i->gameObject().SetActive(shown);
}

void RowClick() {
  if (RankMenu* menu = RankMenu::Current()) menu->ClickButton();
}

}  // namespace

int FriendMenuItem::ShownRank(int rank) {
  const MenuSprites* sprites = MenuSprites::Current();
  const std::size_t medals = sprites ? sprites->Tables().listRankMedalSprites.size() : 0;
  // With 8 medals, ranks 1 to 8 stay as they are, while 0, -2 and 9 become 1. Without sprites the
  // count is 0 and every rank becomes 1.
  return rank <= 0 || std::size_t(rank) > medals ? 1 : rank;
}

void FriendMenuItem::ShowRank(int rank) {
  // When the language or the rank's name is missing, the text stays as it was.
  if (const auto language = RankLanguageId())
    if (auto name = RankName(*language, rank)) screen::ShowText(txtRank, std::move(*name));
}

void FriendMenuItem::ShowOnline(bool isOnline) {
  ShowImageObject(imgOffline, !isOnline);
  ShowImageObject(imgOnline, isOnline);
}

void FriendMenuItem::ShowAvatar(const std::string& avatarURL) {
  if (RankMenu* menu = RankMenu::Current()) menu->SetAvatarImg(avatarURL, imgAvatar);
}

void FriendMenuItem::InitItemsInfor(const std::string& userName, int rank, int userScore, int userCombo, int,
                                    const std::string& avatarURL, int oder, bool isOnline) {
  screen::ShowText(txtName, eng::text::ToUpper(userName));
  screen::ShowText(txtCombo, std::to_string(userCombo));
  screen::ShowText(txtScore, std::to_string(userScore));
  screen::ShowText(txtOrder, std::to_string(oder));
  const int level = ShownRank(rank);
  if (eng::ui::Image* medal = imgRank.get())
    if (const MenuSprites* sprites = MenuSprites::Current()) {
      const auto& medals = sprites->Tables().listRankMedalSprites;
      // Level 1 can come back even from an empty table, so the size is checked before indexing.
      // Ranks start at 1 and the table at 0: level 3 takes entry 2.
      if (std::size_t(level) <= medals.size()) medal->SetSprite(medals[std::size_t(level - 1)]);
    }
  ShowRank(level);
  ShowAvatar(avatarURL);
  ShowOnline(isOnline);
}

void FriendMenuItem::InitSearchItemsInfor(const std::string& userUid, const std::string& userName, int rank, int,
                                          int userCombo, int, int, int isFriend, const std::string& avatarURL,
                                          bool isOnline, int order) {
  uid = userUid;
  screen::ShowText(txtName, eng::text::ToUpper(userName));
  screen::ShowText(txtCombo, std::to_string(userCombo));
  ShowRank(ShownRank(rank));
  // The number is a position counted from the row's last child: 1 for a friend gives the third
  // from last, 2 the second from last, and other values the last.
  ShowState(isFriend == 1 ? 3 : isFriend == 2 ? 2 : 1);
  ShowOnline(isOnline);
  ShowAvatar(avatarURL);
  screen::ShowText(txtOrder, std::to_string(order));
}

void FriendMenuItem::InitRequestedItemsInfor(const std::string& userUid, const std::string& userName,
                                             const std::string& avatarURL, int combo, int rank) {
  uid = userUid;
  screen::ShowText(txtName, userName);
  ShowAvatar(avatarURL);
  screen::ShowText(txtCombo, std::to_string(combo));
  ShowRank(ShownRank(rank));
}

void FriendMenuItem::ShowState(int fromLast) {
  // A row with fewer than three state children shows what it has.
  eng::Transform& row = gameObject().transform();
  const int count = row.childCount();
  // Counting from the end leaves earlier children alone. With five children, ShowState(2) shows
  // index 3 and hides 4 and 2.
  for (int back = 1; back <= 3 && back <= count; ++back)
    row.GetChild(count - back)->gameObject().SetActive(back == fromLast);
}

void FriendMenuItem::SendAddFriendRequest() {
  RowClick();
  if (SearchFriends* search = SearchFriends::_searchFriends.get()) search->listRequestsObjs.emplace_back(&gameObject());
  OSNet::CSAddFriend{*NetwowkData::uid, uid}.Send();
}

void FriendMenuItem::UpdateRequestSentState() { ShowState(2); }

void FriendMenuItem::AcceptRequest(bool isAccept) {
  RowClick();
  // The message carries 1 for accepting and 2 for refusing.
  OSNet::CSAcceptFriend{*NetwowkData::uid, uid, isAccept ? 1 : 2}.Send();
  // The request leaves the lists at once, before the server answers.
  if (Friends* friends = Friends::_friends.get()) friends->RemoveFriendRequestedUser(uid);
  world().Destroy(&gameObject());
}

void AddFrButton::OnPointerDown(eng::ui::PointerEventData&) {
  // The sender is the signed-in user, never a label's text; the second
  // child's text names the addressee.
  eng::Transform& own = gameObject().transform();
  std::string addressee;
  if (own.childCount() > 1)
    if (const auto* text = own.GetChild(1)->gameObject().GetComponent<eng::ui::Text>()) addressee = text->text();
  OSNet::CSAddFriend{*NetwowkData::uid, addressee}.Send();
  eng::Transform* parent = own.parent();
  eng::Transform* grandparent = parent ? parent->parent() : nullptr;
  // The grandparent's fourth child is shown before the button's own parent is hidden.
  if (grandparent && grandparent->childCount() > 3) grandparent->GetChild(3)->gameObject().SetActive(true);
  if (parent) parent->gameObject().SetActive(false);
}
