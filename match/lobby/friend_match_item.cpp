/*
 * Draws one friend's record into a row and sends the invitation for that friend. InitItemsInfor
 * keeps a copy of the record, draws name, rank and avatar, then takes either the offline layout
 * with the hours since the last visit or an online layout picked by userStatus.
 * ButtonInviteClicked later reads the friend's uid from the kept record and the room number from
 * the lobby, so a row has to be filled before its button does anything. The small helpers skip
 * scene references that are not set.
 */
#include "match/lobby/friend_match_item.hpp"

#include <cmath>
#include <cstdlib>
#include <string>

#include "common/menu_sprites.hpp"
#include "common/screen_widgets.hpp"
#include "common/tool_date_time.hpp"
#include "engine/core/game_object.hpp"
#include "match/launcher_menu.hpp"
#include "match/lobby/lobby_language.hpp"
#include "match/lobby/matches.hpp"
#include "net/messages/cs_match.hpp"
#include "net/netwowk_data.hpp"

namespace {

void ShowText(const eng::Ref<eng::ui::Text>& text, bool shown) {
  if (eng::ui::Text* t = text.get()) t->gameObject().SetActive(shown);
}
void ShowStateImage(const eng::Ref<eng::ui::Image>& image, bool shown) {
  if (eng::ui::Image* i = image.get()) i->gameObject().SetActive(shown);
}
void ShowButton(const eng::Ref<eng::ui::Button>& button, bool shown) {
  if (eng::ui::Button* b = button.get()) b->gameObject().SetActive(shown);
}

}  // namespace

// 2.5 hours round to 3 and give "03 hours"; -1.5 rounds to -2 and gives "-02 hours"; 125 keeps its
// three digits. The sign is added after the padding, so it does not count as one of the two
// digits.
std::string HoursSinceText(const eng::text::DateTime& lastOnline, const eng::text::DateTime& now) {
  const double hours = (now - lastOnline).TotalHours();
  const long long rounded = std::llround(hours);  // halves away from zero
  std::string digits = std::to_string(std::llabs(rounded));
  if (digits.size() < 2) digits.insert(0, "0");
  return (rounded < 0 ? "-" : "") + digits + " hours";
}

void FriendMatchItem::InitItemsInfor(const RovarkGenericInfor::UserTeamInfor& friendEntry) {
  userTeamInfor = friendEntry;
  hasFriend = true;
  screen::ShowText(txtName, rec::TextString(friendEntry.name));
  int rankId = friendEntry.rank;
  const MenuSprites* sprites = MenuSprites::Current();
  const std::size_t medals = sprites ? sprites->Tables().listRankMedalSprites.size() : 0;
  // Ranks start at 1 and the medal list at index 0, so rank 3 draws index 2. A rank outside the
  // list becomes 1, for the name as well as the medal; with no medals loaded that happens to every
  // rank.
  if (rankId < 1 || static_cast<std::size_t>(rankId) > medals) rankId = 1;
  if (const auto name = LobbyRankName(rankId)) screen::ShowText(txtRank, *name);
  if (eng::ui::Image* rank = imgRank.get(); rank && medals > 0)
    rank->SetSprite(sprites->Tables().listRankMedalSprites[static_cast<std::size_t>(rankId - 1)]);
  if (LauncherMenu* menu = LauncherMenu::Current())
    menu->SetAvatarImg(rec::TextString(friendEntry.avatarURL), imgAvatar);
  if (friendEntry.state != 1) {
    ShowStateImage(imgOffline, true);
    ShowStateImage(imgOnline, false);
    ShowButton(buttonInvite, false);
    ShowText(txtStatus, true);
    ShowText(txtFighting, false);
    // A date that did not parse (kept as the zero date) shows no hours.
    const bool known = friendEntry.lastOnline != rec::DateTime{};
    const auto since = eng::text::DateTime::FromUnixMilliseconds(friendEntry.lastOnline.time_since_epoch().count());
    screen::ShowText(txtStatus, known ? HoursSinceText(since, ToolDateTime::LocalNow()) : std::string());
    return;
  }
  ShowStateImage(imgOffline, false);
  ShowStateImage(imgOnline, true);
  // Status 0 is the one that offers the invite button, and canInvite then decides whether it takes
  // presses. Status 4 shows the fighting label, and any other value counts as being in a room.
  switch (friendEntry.userStatus) {
    case 4:
      ShowButton(buttonInvite, false);
      ShowText(txtInRoom, false);
      ShowText(txtInvited, false);
      ShowText(txtStatus, false);
      ShowText(txtFighting, true);
      break;
    case 0:
      ShowButton(buttonInvite, true);
      if (eng::ui::Button* invite = buttonInvite.get()) invite->SetInteractable(friendEntry.canInvite);
      ShowText(txtStatus, false);
      ShowText(txtInRoom, false);
      ShowText(txtInvited, false);
      ShowText(txtFighting, false);
      break;
    default:
      ShowButton(buttonInvite, false);
      ShowText(txtStatus, false);
      ShowText(txtInvited, false);
      ShowText(txtInRoom, true);
      ShowText(txtFighting, false);
      break;
  }
}

void FriendMatchItem::ButtonInviteClicked() {
  // isInvited stays set after the first press, so another press sends nothing. The row changes
  // before any reply arrives, and without a lobby the request carries room -1.
  if (!hasFriend || isInvited) return;
  InviteSuccessed();
  isInvited = true;
  const Matches* lobby = Matches::instance.get();
  OSNet::CSInvitePlay{*NetwowkData::uid, rec::TextString(userTeamInfor.uid), lobby ? lobby->roomID : -1}.Send();
}

void FriendMatchItem::InviteSuccessed() {
  ShowButton(buttonInvite, false);
  ShowText(txtStatus, true);
  screen::ShowText(txtStatus, "Invited");
  ShowText(txtFighting, false);
}
