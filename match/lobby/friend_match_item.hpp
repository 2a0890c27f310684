#pragma once
// One friend row of the team lobby's invite panel: name, rank, avatar, the
// online state and, for a friend online and free, the invite button.
#include "data/records/progression_records.hpp"
#include <string>

#include "engine/core/world.hpp"
#include "engine/text/date_time.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"

class FriendMatchItem : public eng::Component {
 public:
  // Scene-supplied.
  eng::Ref<eng::ui::Text> txtName, txtStatus, txtRank, txtFighting, txtInRoom, txtInvited;
  eng::Ref<eng::ui::Image> imgOnline, imgOffline, imgAvatar, imgRank;
  eng::Ref<eng::ui::Button> buttonInvite;
  RovarkGenericInfor::UserTeamInfor userTeamInfor;
  bool hasFriend = false;
  bool isInvited = false;

  void InitItemsInfor(const RovarkGenericInfor::UserTeamInfor& friendEntry);
  // Marks the row invited at once and sends one invitation.
  void ButtonInviteClicked();
  void InviteSuccessed();
};

// "{0:00} hours" of the hours since `lastOnline` (rounded, halves away from
// zero; a date in the future gives a negative count).
std::string HoursSinceText(const eng::text::DateTime& lastOnline, const eng::text::DateTime& now);
