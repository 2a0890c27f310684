/*
 * Fills one container from two sources, the store's waiting requests and the JSON of a search
 * reply, and clears it before each fill. Both make their rows through AddRow, then SizeListArea
 * fits the container to the row count. Rows whose add control was pressed wait in listRequestsObjs
 * until an add-friend reply names their user and UpdateSearchedList marks the row.
 */
#include "social/friends/search_friends.hpp"

#include <algorithm>

#include "common/manage_event_log.hpp"
#include "common/screen_widgets.hpp"
#include "common/string_trim.hpp"
#include "data/json_reader.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/rect_transform.hpp"
#include "net/messages/cs_social.hpp"
#include "net/messages/sc_social.hpp"
#include "net/netwowk_data.hpp"
#include "net/reactions.hpp"
#include "social/friends/add_friend_reply.hpp"
#include "social/friends/friend_menu_item.hpp"
#include "social/rank_menu.hpp"

void SearchFriends::Awake() {
  DestroyAllChildren();
  _searchFriends = this;
  using namespace OSNet;
  Reactions<SCSearch>::Subscribe(*this, [](SearchFriends& self, SCSearch& m) {
    // Any other status leaves the area empty, as ButtonSearchClicked cleared it when the search
    // was sent.
    if (m.status == 1) self.DecodeSearchedUsersList(rec::TextString(m.userList));
  });
  // The request is logged from the search tab, before the store keeps the
  // invited uid.
  Reactions<SCAddFriend>::Subscribe(*this, [](SearchFriends& self, SCAddFriend& m) {
    if (m.status != 1) return;
    self.UpdateSearchedList(AddedFriendUid(m));
    if (ManageEventLog* log = ManageEventLog::Instance()) log->SendAddFriend();
  });
}

void SearchFriends::OnEnable() {
  // ClearSearchText is about to remove the rows these entries refer to, so no later confirmation
  // could be shown on them.
  listRequestsObjs.clear();
  ClearSearchText();
  if (eng::ui::Button* button = btnSearch.get()) button->SetInteractable(true);
}

void SearchFriends::DestroyAllChildren() { screen::Clear(itemListParent.get()); }

void SearchFriends::ClearSearchText() {
  if (eng::ui::InputField* field = nameInput.get()) field->SetText("");
  DestroyAllChildren();
  const auto& requests = MenuData::_menuData->listRequestedAddFriends;
  if (requests && !requests->empty()) BindRequestedAddFriendList();
}

// Clears the old rows at once, so they do not stand under the new search while its reply is on the
// way. Without a name field an empty name is sent. The button is then switched off for a while,
// which spaces out the requests.
void SearchFriends::ButtonSearchClicked() {
  DestroyAllChildren();
  const eng::ui::InputField* field = nameInput.get();
  OSNet::CSSearch{*NetwowkData::uid, text::Trim(field ? field->text() : std::string())}.Send();
  if (RankMenu* menu = RankMenu::Current()) menu->DeactiveButtonForSeconds(btnSearch.get());
}

// Null when the container or template is missing or no row could be made; callers stop filling
// then. The row keeps its x and y but gets z 0 and scale 1.
eng::GameObject* SearchFriends::AddRow(const eng::Template& row) {
  eng::GameObject* parent = itemListParent.get();
  if (!parent || !row) return nullptr;
  eng::GameObject* made = world().Instantiate(row, &parent->transform());
  if (!made) return nullptr;
  made->transform().SetLocalScale({1, 1, 1});
  const eng::Vector3 at = made->transform().localPosition();
  made->transform().SetLocalPosition({at.x, at.y, 0});
  return made;
}

// The removed rows have already left the container (they are destroyed at
// the end of the frame), so the new ones are made at once.
void SearchFriends::BindRequestedAddFriendList() {
  DestroyAllChildren();
  if (const auto& requests = MenuData::_menuData->listRequestedAddFriends) {
    for (const auto& request : *requests) {
      eng::GameObject* row = AddRow(requestItem);
      if (!row) break;
      if (auto* item = row->GetComponent<FriendMenuItem>())
        item->InitRequestedItemsInfor(rec::TextString(request.uid), rec::TextString(request.name),
                                      rec::TextString(request.avatarURL), request.combo, request.rank);
    }
  }
  SizeListArea();
}

void SearchFriends::DecodeSearchedUsersList(const std::string& jsonString) {
  DestroyAllChildren();
  if (jsonString.empty()) return;
  const jr::Tree root = jr::Parse(std::string_view(jsonString));
  if (!root || jr::Count(*root) == 0) return;  // the area keeps its size
  int order = 0;
  for (const jr::Json& user : jr::Elements(*root)) {
    ++order;  // the own entry keeps its number
    const std::string uid = rec::TextString(jr::Str(user, "uId"));
    // The player is left out of the results. If the own entry is the second of three, the rows
    // show the numbers 1 and 3.
    if (uid == *NetwowkData::uid) continue;
    eng::GameObject* row = AddRow(searchItem);
    if (!row) break;
    if (auto* item = row->GetComponent<FriendMenuItem>())
      item->InitSearchItemsInfor(uid, rec::TextString(jr::Str(user, "name")), jr::Int(user, "rank"),
                                 jr::Int(user, "score"), jr::Int(user, "combo"), jr::Int(user, "exp"),
                                 jr::Int(user, "carNum"), jr::Int(user, "isFriend"),
                                 rec::TextString(jr::Str(user, "avatarUrl")), jr::Int(user, "online") == 1, order);
  }
  SizeListArea();
}

void SearchFriends::SizeListArea() {
  eng::GameObject* parent = itemListParent.get();
  if (!parent) return;
  auto* area = parent->GetComponent<eng::ui::RectTransform>();
  auto* layout = parent->GetComponent<eng::ui::VerticalLayoutGroup>();
  // Counted from the container, so this must run after the rows have been added.
  const int n = parent->transform().childCount();
  const int m = numberItemsMinRankedUsersListItems;
  const bool grows = n > m;
  if (area) {
    const eng::Vector2 min = area->offsetMin();
    const eng::Vector2 max = area->offsetMax();
    area->SetOffsetMax({max.x, 0});
    // The bottom edge moves down by one row height for each extra row, plus one more. With 9 rows,
    // room for 6 and height 40 it is 40 * (6 - 9 - 1) = -160; with 6 rows it returns to 0.
    area->SetOffsetMin({min.x, grows ? itemHeight * float(m - n - 1) : 0.0f});
  }
  if (layout) layout->childForceExpandHeight = grows;
}

// Marks the first pressed row of this user and forgets it. Entries whose row is gone are passed
// over, and an unknown uid changes nothing.
void SearchFriends::UpdateSearchedList(const std::string& friendUid) {
  for (auto it = listRequestsObjs.begin(); it != listRequestsObjs.end(); ++it) {
    eng::GameObject* row = it->get();
    auto* item = row ? row->GetComponent<FriendMenuItem>() : nullptr;
    if (!item || item->uid != friendUid) continue;
    item->UpdateRequestSentState();
    listRequestsObjs.erase(it);
    // The erase made the iterator invalid, so the loop must not go on.
    return;
  }
}
