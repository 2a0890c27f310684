// The friend lists: friends split by online state, received requests, sent
// requests, and the request badge.
#include <algorithm>

#include "data/menu/menu_data.hpp"
#include "data/menu/menu_keys.hpp"
#include "data/menu/store_screens.hpp"

namespace R = RovarkGenericInfor;

namespace {

// A list that was never set holds nobody, and a user without a uid matches no one, not even an
// empty `uid`.
bool HasUid(const rec::List<R::UserInfor>& list, std::string_view uid) {
  return list && std::any_of(list->begin(), list->end(),
                             [&](const R::UserInfor& user) { return user.uid && *user.uid == uid; });
}

}  // namespace

// Both lists are replaced whatever the text holds: an absent or malformed one leaves them empty
// rather than keeping the old friends. Any state other than 0 counts as online.
void MenuDataStore::DecodeFriendsList(const Text& jsonString) {
  std::vector<R::UserInfor> online, offline;
  if (auto root = jr::Parse(jsonString)) {
    for (const auto& element : jr::Elements(*root)) {
      auto user = jr::Read<R::UserInfor>(element, menu_keys::kFriend);
      (user.state != 0 ? online : offline).push_back(std::move(user));
    }
  }
  listFriendsOnline = std::move(online);
  listFriendsOffline = std::move(offline);
  StoreScreens::Get().FriendsBindList();
}

void MenuDataStore::DecodeRequestedAddFriendList(const Text& jsonString) {
  ShowAddFriendRequestedNotify(false, 0);
  // Emptied before the text is looked at, so an empty reply clears the old requests. It also makes
  // sure that the list holds a value, which the dereferences below rely on.
  listRequestedAddFriends.emplace();
  if (jr::IsEmpty(jsonString)) return;
  if (auto root = jr::Parse(jsonString)) {
    *listRequestedAddFriends = menu_keys::ReadList<R::UserInfor>(*root, menu_keys::kFriendRequest);
  }
  const int count = static_cast<int>(listRequestedAddFriends->size());
  if (count > 0) {
    ShowAddFriendRequestedNotify(true, count);
    StoreScreens::Get().FriendsShowRequestedAddFriendStatus(true);
    return;
  }
  ShowAddFriendRequestedNotify(false, 0);
}

// Unlike the two lists above, this one survives an empty, malformed or non-array text; only an
// array replaces it, and [] clears it.
void MenuDataStore::DecodeInvitedFriendsList(const Text& friendInvitedList) {
  if (jr::IsEmpty(friendInvitedList)) return;
  auto root = jr::Parse(friendInvitedList);
  if (!root || !jr::IsArray(*root)) return;
  // A second reply (a re-login, a reconnect) replaces the list instead of adding a copy.
  std::vector<std::string> invited;
  for (const auto& element : jr::Elements(*root)) invited.emplace_back(rec::TextView(jr::Str(element)));
  listInvitedFriends = std::move(invited);
}

void MenuDataStore::AcceptFriendFinish(const Text& jsonString) {
  auto root = jr::Parse(jsonString);
  // An empty object is ignored too, as it would otherwise add a friend with no uid and state 0 to
  // the offline list.
  if (!root || !jr::IsObject(*root) || jr::Count(*root) == 0) return;
  auto user = jr::Read<R::UserInfor>(*root, menu_keys::kAcceptedFriend);
  auto& target = user.state != 0 ? listFriendsOnline : listFriendsOffline;
  if (!target) target.emplace();
  // Copied before the move below, which may leave user.uid without its text; the search through
  // the requests still needs it.
  const std::string uid(rec::TextView(user.uid));
  target->push_back(std::move(user));

  if (!listRequestedAddFriends) return;
  auto& requests = *listRequestedAddFriends;
  auto match = std::find_if(requests.begin(), requests.end(),
                            [&](const R::UserInfor& request) { return request.uid && *request.uid == uid; });
  // A friend who was not among the received requests is still added above, but the badge then
  // stays as it was.
  if (match == requests.end()) return;
  requests.erase(match);
  const int count = static_cast<int>(requests.size());
  StoreScreens::Get().NewFriendRequestUpdate(count);
  // With two requests waiting, accepting one shows the badge with 1, and accepting the other hides
  // it with 0.
  ShowAddFriendRequestedNotify(count > 0, count);
}

// Takes the uid out of the sent requests (listInvitedFriends); the received ones are not touched.
void MenuDataStore::DecodeDenyFriendRequest(const Text& friendJson) {
  auto root = jr::Parse(friendJson);
  if (!root || !jr::IsObject(*root) || jr::Count(*root) == 0) return;
  RemoveInvitedFriends(rec::TextView(jr::Str(*root, "uId")));
}

bool MenuDataStore::CheckFriend(std::string_view uid) const {
  return HasUid(listFriendsOnline, uid) || HasUid(listFriendsOffline, uid);
}

bool MenuDataStore::CheckWaiting2AcceptFriend(std::string_view uid) const {
  return HasUid(listRequestedAddFriends, uid);
}

bool MenuDataStore::CheckInvitedFriend(std::string_view uid) const {
  return std::find(listInvitedFriends.begin(), listInvitedFriends.end(), uid) != listInvitedFriends.end();
}

// Covers all three relations: already a friend, a request received from this uid, or a request
// sent to it.
bool MenuDataStore::CheckFriendOrRequestedFriend(std::string_view uid) const {
  return CheckFriend(uid) || CheckWaiting2AcceptFriend(uid) || CheckInvitedFriend(uid);
}

// Adding a uid already present does nothing. This matters because RemoveInvitedFriends() erases
// only the first match.
void MenuDataStore::AddInvitedFriends(std::string_view uid) {
  if (!CheckInvitedFriend(uid)) listInvitedFriends.emplace_back(uid);
}

void MenuDataStore::RemoveInvitedFriends(std::string_view uid) {
  auto found = std::find(listInvitedFriends.begin(), listInvitedFriends.end(), uid);
  if (found != listInvitedFriends.end()) listInvitedFriends.erase(found);
}

// The store keeps the same state it passes to the screens; the number is stored as text even when
// the badge is hidden, then usually "0".
void MenuDataStore::ShowAddFriendRequestedNotify(bool isShow, int value) {
  imgHadRequestedStatus = isShow;
  txtMumberRequest = std::to_string(value);
  StoreScreens::Get().MenuFriendRequestNotify(isShow, value);
}
