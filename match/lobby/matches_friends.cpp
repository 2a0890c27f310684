// The team lobby's invite panel: the friends that may be invited, one row
// each, and the invitations sent from them.
#include <algorithm>

#include "data/json_reader.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/text/date_format.hpp"
#include "match/launcher_menu.hpp"
#include "match/lobby/friend_match_item.hpp"
#include "match/lobby/matches.hpp"
#include "net/messages/cs_match.hpp"
#include "net/netwowk_data.hpp"

using RovarkGenericInfor::UserTeamInfor;

namespace {

// "Jan 5, 2024 3:07:09 PM"; the zero date when the text does not match.
rec::DateTime LastOnline(jr::Json value) {
  std::string text = jr::IsNull(value) ? std::string() : jr::Dump(value);
  // The dumped value still carries its JSON quotes, which the exact date format would not match.
  text.erase(std::remove(text.begin(), text.end(), '"'), text.end());
  const auto parsed = eng::text::ParseDateTimeExact(text, "MMM d, yyyy h:m:s tt");
  if (!parsed) return rec::DateTime{};
  return rec::DateTime{std::chrono::milliseconds{parsed->ToUnixMilliseconds()}};
}

}  // namespace

// The rows vanish at once and come back when a reply reaches `DecodeTeamFriendsList`.
void Matches::ButtonRefreshClicked() {
  screen::Clear(itemsFriendsListParent.get());
  OSNet::CSTeamFriendList{*NetwowkData::uid, roomID}.Send();
}

void Matches::DecodeTeamFriendsList(const std::string& jsonText) {
  const jr::Tree tree = jr::Parse(std::string_view(jsonText));
  // The old list is cleared only after a reply has parsed and holds entries, so a broken or empty
  // one cannot wipe it. `hasFriendsList` is set here too, and until then `BindFriendsList` shows
  // no rows.
  if (tree && jr::Count(*tree) > 0) {
    listFriends.clear();
    hasFriendsList = true;
    int undated = 0;
    for (jr::Json entry : jr::Elements(*tree)) {
      UserTeamInfor friendEntry;
      friendEntry.uid = jr::Str(entry, "uid");
      friendEntry.name = jr::Str(entry, "name");
      friendEntry.rank = jr::Int(entry, "rank");
      friendEntry.canInvite = jr::Flag(entry, "canInvite");
      friendEntry.state = static_cast<std::uint8_t>(jr::Int(entry, "state"));
      friendEntry.userStatus = static_cast<std::uint8_t>(jr::Int(entry, "userStatus"));
      friendEntry.avatarURL = jr::Str(entry, "avatarUrl");
      friendEntry.lastOnline = LastOnline(jr::Get(entry, "lastOnline"));
      // The zero date doubles as the mark of a failed parse. Such friends stay in the list and are
      // only counted for the log.
      if (friendEntry.lastOnline == rec::DateTime{}) ++undated;
      listFriends.push_back(std::move(friendEntry));
    }
    if (undated > 0) eng::Log::Info("friend list: " + std::to_string(undated) + " dates that do not parse");
  }
  // An empty reply shows the previous list again.
  BindFriendsList(listFriends);
}

// Rows are made in list order, and `InviteFinished` relies on that: it uses a friend's list index
// as the child index. Sorting or filtering here alone would mark the wrong row.
void Matches::BindFriendsList(const std::vector<UserTeamInfor>& list) {
  eng::GameObject* parent = itemsFriendsListParent.get();
  screen::Clear(parent);
  if (!parent || !hasFriendsList) return;
  if (!itemFriendPrefab) {
    eng::Log::Warning("friend list: no row template");
    return;
  }
  const std::size_t shown = std::min(list.size(), screen::kMaxListItems);
  for (std::size_t i = 0; i < shown; ++i) {
    eng::GameObject* row = world().Instantiate(itemFriendPrefab, &parent->transform());
    if (!row) continue;
    // Rows 0, 2, 4 and so on lose their background, which stripes the list.
    if (i % 2 == 0)
      if (auto* background = row->GetComponent<eng::ui::Image>()) background->SetEnabled(false);
    if (auto* item = row->GetComponent<FriendMatchItem>()) item->InitItemsInfor(list[i]);
  }
}

// Finds the invited friend's place in `listFriends` and marks the row at the same place. An
// unknown id changes nothing.
void Matches::InviteFinished(const std::string& uId) {
  if (!hasFriendsList) return;
  auto it = std::find_if(listFriends.begin(), listFriends.end(),
                         [&](const UserTeamInfor& f) { return rec::TextString(f.uid) == uId; });
  eng::GameObject* parent = itemsFriendsListParent.get();
  if (it == listFriends.end() || !parent) return;
  const int k = static_cast<int>(it - listFriends.begin());
  // The list can be longer than the rows shown, because `BindFriendsList` stops at
  // `kMaxListItems`; a friend beyond that has no row to mark.
  if (k >= parent->transform().childCount()) return;
  if (auto* item = parent->transform().GetChild(k)->gameObject().GetComponent<FriendMatchItem>())
    item->InviteSuccessed();
}

void Matches::ShowFriendsList(bool isShow) {
  if (LauncherMenu* menu = LauncherMenu::Current()) menu->ClickButton();
  screen::Show(panelFriend, isShow);
}
