/*
 * Draws the friends tab from listFriend, a copy of the store's two friend lists, so a sort changes
 * the copy and a reload brings back store order. Server replies change the store first, then the
 * copy and the rows. Each change to the waiting requests ends in ShowRequestsLeft, which passes
 * one count to the counter, the marker and the store's notice.
 */
#include "social/friends/friends.hpp"

#include <algorithm>

#include "common/screen_widgets.hpp"
#include "data/json_reader.hpp"
#include "data/menu/menu_data.hpp"
#include "data/menu/menu_keys.hpp"
#include "net/messages/sc_social.hpp"
#include "social/friends/friend_menu_item.hpp"
#include "social/friends/new_friend_request.hpp"
#include "social/friends/search_friends.hpp"
#include "social/rank_menu.hpp"

namespace R = RovarkGenericInfor;

namespace {

// Null while no menu store exists; callers test for that and treat it as having no friends and no
// requests.
MenuDataStore* FriendStore() { return MenuData::_menuData ? &*MenuData::_menuData : nullptr; }

int WaitingRequestCount() {
  const MenuDataStore* store = FriendStore();
  return store && store->listRequestedAddFriends ? static_cast<int>(store->listRequestedAddFriends->size()) : 0;
}

void SetArrowScale(const eng::Ref<eng::GameObject>& arrow, float y) {
  if (eng::GameObject* a = arrow.get()) a->transform().SetLocalScale({1, y, 1});
}

void SetTabSprite(const eng::Ref<eng::ui::Image>& image, const eng::ui::Sprite& sprite) {
  if (eng::ui::Image* i = image.get()) i->SetSprite(sprite);
}

// The search tab's request list, when the tab is registered (and shown, if asked).
void RebindSearchRequests(bool onlyShown) {
  SearchFriends* search = SearchFriends::_searchFriends.get();
  if (!search || (onlyShown && !search->gameObject().activeInHierarchy())) return;
  search->BindRequestedAddFriendList();
}

// Removes the first waiting request from `uid`; false when there is none.
bool RemoveWaitingRequest(const std::string& uid) {
  MenuDataStore* store = FriendStore();
  if (!store || !store->listRequestedAddFriends) return false;
  auto& requests = *store->listRequestedAddFriends;
  const auto found = std::find_if(requests.begin(), requests.end(),
                                  [&](const R::UserInfor& request) { return rec::TextView(request.uid) == uid; });
  if (found == requests.end()) return false;
  requests.erase(found);
  return true;
}

}  // namespace

// On the first enable the screen is not registered yet, so just the friends tab is set up and
// Start draws the marker. Later enables redraw the marker too, since requests may have come or
// gone while the screen was hidden.
void Friends::OnEnable() {
  if (_friends.get() == this) {
    Rebuild();
    ShowRequestedAddFriendStatus(WaitingRequestCount() > 0);
  }
  showFriend();
}

void Friends::Start() {
  ShowRequestedAddFriendStatus(false);
  Rebuild();
  if (WaitingRequestCount() > 0) ShowRequestedAddFriendStatus(true);
  _friends = this;
  // A refused accept still rechecks the requests against the list.
  OSNet::Reactions<OSNet::SCAcceptFriend>::Subscribe(
      *this,
      [](Friends& self, OSNet::SCAcceptFriend& m) {
        if (m.status == 0) return self.CheckRequestedFriendInListFriend();
        // A hidden screen returns before the flag is set, which leaves the friend to the store's
        // later step. With the flag set, that step passes it over; otherwise the friend would be
        // listed twice.
        if (m.status != 1 || m.type != 1 || !self.gameObject().activeInHierarchy()) return;
        self.AcceptFriendFinish(rec::TextString(m.friend_));
        tookAcceptedFriend = true;
      },
      kAcceptScreen);
}

// Returns copies, and a list that is not set counts as empty. With 2 online and 3 offline friends
// the offline ones take indexes 2 to 4.
std::vector<R::UserInfor> Friends::getListFriend() const {
  std::vector<R::UserInfor> list;
  if (const MenuDataStore* store = FriendStore()) {
    if (store->listFriendsOnline) list = *store->listFriendsOnline;
    if (store->listFriendsOffline)
      list.insert(list.end(), store->listFriendsOffline->begin(), store->listFriendsOffline->end());
  }
  return list;
}

void Friends::BindFriendsList() {
  listFriend = getListFriend();
  Rebuild();
}

void Friends::ShowRequestedAddFriendStatus(bool isShow) { screen::Show(imgHadRequestedStatus, isShow); }

void Friends::showFriend() {
  screen::Show(friendPanel, true);
  screen::Show(addFriendPanel, false);
  SetTabSprite(friendButton, activeSp);
  SetTabSprite(addFriendButton, deactiveSp);
  // Must run before Rebuild: it refills listFriend, and Rebuild draws whatever that list holds.
  setupTabFriendEnabled();
  Rebuild();
}

void Friends::showAddFriend() {
  screen::Show(friendPanel, false);
  screen::Show(addFriendPanel, true);
  SetTabSprite(friendButton, deactiveSp);
  SetTabSprite(addFriendButton, activeSp);
}

void Friends::setupTabFriendEnabled() {
  // The flags start as true although nothing has been sorted. Sort flips a flag before using it,
  // so the first press on a column sorts descending and turns its arrow to -1.
  nameAscendant = soloAscendant = teamAscendant = rankAscendant = true;
  for (const auto* arrow : {&nameArrow, &soloArrow, &teamArrow, &rankArrow}) SetArrowScale(*arrow, 1);
  listFriend = getListFriend();
}

void Friends::DestroyAllChildren() { screen::Clear(itemListParent.get()); }

void Friends::instantiateListFriend() {
  eng::GameObject* parent = itemListParent.get();
  if (!parent || !friendItem) return;
  for (std::size_t i = 0; i < listFriend.size() && i < screen::kMaxListItems; ++i) {
    const R::UserInfor& user = listFriend[i];
    eng::GameObject* row = world().Instantiate(friendItem, &parent->transform());
    if (!row) return;
    row->transform().SetLocalScale({1, 1, 1});
    eng::Vector3 at = row->transform().localPosition();
    row->transform().SetLocalPosition({at.x, at.y, 0});
    const int number = static_cast<int>(i) + 1;
    if (auto* item = row->GetComponent<FriendMenuItem>())
      item->InitItemsInfor(rec::TextString(user.name), user.rank, user.score, user.combo, user.num,
                           rec::TextString(user.avatarURL), number, user.state == 1);
    // Striping: number counts from 1, so the second, fourth and later even rows lose their
    // background and odd rows keep it.
    if (number % 2 == 0)
      if (auto* background = row->GetComponent<eng::ui::Image>()) background->SetEnabled(false);
  }
}

// The old rows have to go first, because instantiateListFriend only appends to the container.
void Friends::Rebuild() {
  DestroyAllChildren();
  instantiateListFriend();
}

void Friends::ButtonPress() {
  if (RankMenu* menu = RankMenu::Current()) menu->ClickButton();
}

// Takes the column's flag by reference, so each column remembers its own direction between
// presses. The other columns' arrows and flags stay as they are.
void Friends::Sort(FriendSortKey key, bool& ascendant, const eng::Ref<eng::GameObject>& arrow) {
  ButtonPress();
  ascendant = !ascendant;
  DestroyAllChildren();
  SortFriends(listFriend, key, ascendant);
  SetArrowScale(arrow, ascendant ? 1.0f : -1.0f);
  instantiateListFriend();
}

void Friends::ShowRequestsLeft(int left) {
  if (NewFriendRequest* counter = NewFriendRequest::instance.get()) counter->updateRequest(left);
  ShowRequestedAddFriendStatus(left > 0);
  if (MenuDataStore* store = FriendStore()) store->ShowAddFriendRequestedNotify(left > 0, left);
}

void Friends::RemoveFriendRequestedUser(const std::string& userID) {
  // Without a matching request the counts are unchanged, so nothing is redrawn.
  if (!RemoveWaitingRequest(userID)) return;
  ShowRequestsLeft(WaitingRequestCount());
  RebindSearchRequests(false);
}

// Adds the friend described by the reply to the store, redraws the list, then drops that user's
// waiting request. Text that is empty, unparsable or not an object with members changes nothing.
void Friends::AcceptFriendFinish(const std::string& jsonString) {
  if (jsonString.empty()) return;
  const jr::Tree root = jr::Parse(std::string_view(jsonString));
  if (!root || !jr::IsObject(*root) || jr::Count(*root) == 0) return;
  R::UserInfor user = jr::Read<R::UserInfor>(*root, menu_keys::kAcceptedFriend);
  user.rank = 0;
  user.score = 0;
  // Copied out now because the record is moved into the store below, while the uid is still needed
  // to find the request.
  const std::string uid(rec::TextView(user.uid));
  if (MenuDataStore* store = FriendStore()) {
    auto& target = user.state != 0 ? store->listFriendsOnline : store->listFriendsOffline;
    // The store may not have this list yet; it is created so that the friend has somewhere to go.
    if (!target) target.emplace();
    target->push_back(std::move(user));
  }
  listFriend = getListFriend();
  Rebuild();
  if (RemoveWaitingRequest(uid)) ShowRequestsLeft(WaitingRequestCount());
  RebindSearchRequests(false);
}

// Drops the requests of users who are already in listFriend. The counts are refreshed once up
// front, so they are right even when nothing matches.
void Friends::CheckRequestedFriendInListFriend() {
  MenuDataStore* store = FriendStore();
  if (!store || !store->listRequestedAddFriends) return;
  ShowRequestsLeft(WaitingRequestCount());
  auto& requests = *store->listRequestedAddFriends;
  if (listFriend.empty() || requests.empty()) return;
  for (const R::UserInfor& friendUser : listFriend) {
    // Walks backwards so that erasing does not shift entries still to be visited. With requests A,
    // B, A and friend A it erases index 2, then index 0, and leaves B.
    for (std::size_t i = requests.size(); i-- > 0;) {
      if (requests[i].uid != friendUser.uid) continue;
      requests.erase(requests.begin() + static_cast<std::ptrdiff_t>(i));
      ShowRequestsLeft(static_cast<int>(requests.size()));
      // A hidden search tab needs no rebinding here, as it lists the requests afresh when it is
      // enabled.
      RebindSearchRequests(true);
    }
  }
}
