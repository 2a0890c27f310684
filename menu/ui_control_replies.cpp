#include "menu/ui_control_replies.hpp"

#include <memory>
#include <optional>

#include "data/menu/menu_data.hpp"
#include "match/lobby/joined_team_room.hpp"
#include "menu/ui_control.hpp"
#include "net/messages/sc_match.hpp"
#include "net/messages/sc_profile.hpp"
#include "net/messages/sc_shop.hpp"
#include "net/messages/sc_social.hpp"
#include "net/messages/sc_startup.hpp"
#include "net/netwowk_data.hpp"
#include "net/reactions.hpp"
#include "shop/garage_reply.hpp"

namespace {

// The shell's updates that other steps of their replies come before or after
// (requests sent again, the user id, events, the screens' updates), by order key.
void SubscribeShellOrderedReplies(UIcontrol& shell) {
  using namespace OSNet;
  constexpr int kShell = reaction_order::kShell;
  const auto wallet = [](UIcontrol& ui, const std::shared_ptr<GameData>& gameData) {
    ui.UpdateUserData(ui.UserName(), gameData);
  };
  // A refused opening gives the bars back; an opened chest's reveal returns home.
  Reactions<SCEndOpenBox>::Subscribe(
      shell,
      [wallet](UIcontrol& ui, SCEndOpenBox& m) {
        if (m.status != 1) return ui.EnableMenu();
        ui.iShowBonus = 0;
        wallet(ui, m.gameData);
      },
      kShell);
  Reactions<SCPurchase>::Subscribe(
      shell,
      [wallet](UIcontrol& ui, SCPurchase& m) {
        if (m.status == 1)
          wallet(ui, m.gameData);
        else
          ui.ShowLoadingDataPanel(false);
      },
      kShell);
  Reactions<SCTaskReward>::Subscribe(
      shell,
      [wallet](UIcontrol& ui, SCTaskReward& m) {
        if (m.status == 1) wallet(ui, m.gameData);
      },
      kShell);
  Reactions<SCRefreshTask>::Subscribe(
      shell,
      [wallet](UIcontrol& ui, SCRefreshTask& m) {
        if (m.status == 1) wallet(ui, m.gameData);
      },
      kShell);
  // The menu opens before the new user id is set, its top bar after.
  Reactions<SCRegister>::Subscribe(
      shell,
      [](UIcontrol& ui, SCRegister& m) {
        if (m.status == 1) ui.ActiveMainMenu();
      },
      kShell);
  Reactions<SCRegister>::Subscribe(
      shell,
      [](UIcontrol& ui, SCRegister& m) {
        if (m.status == 1)
          ui.ShowTopBar(rec::TextString(m.name), m.gameData ? m.gameData->coin : 0, m.gameData ? m.gameData->gem : 0);
      },
      reaction_order::kAfterShell);
  // The lobby of the room the invitation list or the mode choice offered.
  Reactions<SCTeamJoinRoom>::Subscribe(
      shell,
      [](UIcontrol& ui, SCTeamJoinRoom& m) {
        if (m.status == 1)
          if (const std::optional<int> room = *JoinedTeamRoom::room) ui.ShowMainLobbyPanel(false, *room);
      },
      kShell);
}

}  // namespace

void SubscribeShellReplies(UIcontrol& shell) {
  using namespace OSNet;
  Reactions<SCCarProfile>::Subscribe(shell, [](UIcontrol& ui, SCCarProfile& m) {
    if (m.status == 1) return;
    // The copy kept from an earlier run; without a usable one the menu
    // cannot fill, which the connection-error panel says.
    if (!ui.LoadingGenericCarsProfiles(NetwowkData::CarProfilePath()))
      if (NetwowkData* net = NetwowkData::instance_.get()) net->ShowPopupConnectError();
  });
  // No readable car list: the rack shows the first car of the catalogue.
  Reactions<SCGarage>::Subscribe(shell, [](UIcontrol& ui, SCGarage& m) {
    if (m.status != 1 || ReadableGarageList(m) || !MenuData::_menuData) return;
    const auto& catalogue = MenuData::_menuData->listGenericCarsDescriptions;
    if (!catalogue.empty()) ui.ShowPlayerObject(catalogue.front().car_id);
  });
  Reactions<SCGameData>::Subscribe(shell, [](UIcontrol& ui, SCGameData& m) {
    if (m.status == 1) ui.UpdateUserData(*NetwowkData::userName, m.gameData);
  });
  Reactions<SCTrophiesNoti>::Subscribe(shell, [](UIcontrol& ui, SCTrophiesNoti& m) {
    if (m.status == 1) ui.SetupClaimable4TrophyNoti(m.canRewardTrophies);
  });
  Reactions<SCTeamCreateRoom>::Subscribe(shell, [](UIcontrol& ui, SCTeamCreateRoom& m) {
    if (m.status == 1) ui.ShowMainLobbyPanel(true, m.roomId);
  });
  Reactions<SCTeamRoomStatus>::Subscribe(shell, [](UIcontrol& ui, SCTeamRoomStatus& m) {
    if (m.status == 1) ui.UpdateTeamModeRoom(rec::TextString(m.players));
  });
  Reactions<SCInviteList>::Subscribe(shell, [](UIcontrol& ui, SCInviteList& m) {
    if (m.status == 1) ui.ShowInvitedRooms(rec::TextString(m.inviteList));
  });
  // The login stays in progress: the maintenance panel covers the menu.
  Reactions<SCLogin2>::Subscribe(shell, [](UIcontrol& ui, SCLogin2& m) {
    if (m.status == 1 && m.maintenance) ui.ServerMaintaince();
  });
  Reactions<SCLogin2Confirm>::Subscribe(shell, [](UIcontrol& ui, SCLogin2Confirm& m) {
    if (m.status == 1) ui.ShowConfirmPanel();
  });
  Reactions<SCPong>::Subscribe(shell, [](UIcontrol& ui, SCPong& m) {
    if (m.status == 1) ui.ShowReconnectedStatus();
  });
  SubscribeShellOrderedReplies(shell);
}
