// Three whole clients on the team lobby road, pressing the screens' buttons
// as players do: A creates room 123 from the mode choice, B joins it by its
// typed number, A and B invite C, who accepts on the received list; they
// choose cars, get ready and A starts the battle search. No battle comes
// (the stand-in is told to answer the search alone), so each client's start
// watchdog leaves the room and the menu reloads on its home screen.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/event_system.hpp"
#include "match/lobby/friend_match_item.hpp"
#include "match/lobby/invited_rooms_list.hpp"
#include "match/lobby/matches.hpp"
#include "net/netwowk_data.hpp"
#include "tests/e2e/match_road_helpers.hpp"
#include "tests/support/match_kit.hpp"
#include "tests/support/screens.hpp"

namespace team_lobby_road_test {

namespace {

using cbtest::kRoadSeconds;
using cbtest::MatchKit;
using Json = nlohmann::ordered_json;

const std::string kMenu = "CanvasMenu/CanvasMainMenu";
const std::string kLobby = kMenu + "/Matches";
const std::string kMode = kMenu + "/ChoosePlayMode";

struct Road {
  explicit Road(std::vector<cbtest::MatchClientSetup> clients) : kit(std::move(clients)) {}
  MatchKit kit;

  bool Active(int i, const std::string& path) {
    return kit.Get<bool>(i, [&](eng::World& w) { return cbtest::ActiveAt(w, path); });
  }
  std::string Text(int i, const std::string& path) {
    return kit.Get<std::string>(i, [&](eng::World& w) { return cbtest::TextAt(w, path); });
  }
  bool Usable(int i, const std::string& path) {
    return kit.Get<bool>(i, [&](eng::World& w) {
      eng::GameObject* object = w.Find(path);
      auto* button = object ? object->GetComponent<eng::ui::Button>() : nullptr;
      return button && button->IsInteractable();
    });
  }
  // A tap at the centre of the object, as a player's finger.
  void Tap(int i, const std::string& path) {
    const std::string refused = kit.Get<std::string>(i, [&](eng::World& w) {
      const eng::ui::PressOutcome outcome = w.service<eng::ui::EventSystem>().PressByPath(path);
      return outcome ? std::string() : "refused (" + std::to_string(int(outcome.result)) + ", " + outcome.hitPath + ")";
    });
    EXPECT_EQ(refused, "") << "client " << i << ": " << path;
    kit.Step();
  }
  ::testing::AssertionResult Until(const std::function<bool()>& done, const char* what) {
    if (kit.RunUntil(done, kRoadSeconds)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what;
  }
  std::string Name(int i) {
    return kit.Get<std::string>(i, [](eng::World&) { return *NetwowkData::userName; });
  }
  std::vector<std::string> Members(int i) {
    std::vector<std::string> names;
    for (int k = 0; k < 6; ++k) {
      const std::string slot = kLobby + "/PanelListPlayers/Slot" + std::to_string(k);
      names.push_back(Active(i, slot + "/PanelAvt") ? Text(i, slot + "/TxtName") : std::string("-"));
    }
    return names;
  }
  // Client i's invite button on the row of `friendUid`, pressed once or twice.
  bool Invite(int i, const std::string& friendUid, int presses) {
    return kit.Get<bool>(i, [&](eng::World& w) {
      eng::GameObject* list = w.Find(kLobby + "/PanelFriend/ItemsFriendsList");
      for (int k = 0; list && k < list->transform().childCount(); ++k) {
        auto* row = list->transform().GetChild(k)->gameObject().GetComponent<FriendMatchItem>();
        if (!row || rec::TextString(row->userTeamInfor.uid) != friendUid) continue;
        for (int n = 0; n < presses; ++n) row->buttonInvite->Press();
        return true;
      }
      return false;
    });
  }
};

TEST(TeamLobbyRoad, ThreeClientsMeetInOneLobbyAndGoBackHome) {
  Road road({{"lobby-road-a", 1}, {"lobby-road-b", 2}, {"lobby-road-c", 3}});
  MatchKit& kit = road.kit;
  ASSERT_TRUE(kit.SignInAll());
  kit.server().Post("scenario", {{"call", "nextTeamRoom"}, {"id", 123}});
  kit.server().Reply("team_findbattle", "team_findbattle", {{"status", 1}});  // no battle follows

  // A: the mode choice, then a new team room.
  road.Tap(0, kMenu + "/PanelButtonDown/BtnPlay");
  ASSERT_TRUE(road.Until([&] { return road.Active(0, kMode); }, "A's mode choice"));
  road.Tap(0, kMode + "/BtnTeamMatch");
  ASSERT_TRUE(road.Until([&] { return road.Text(0, kLobby + "/TxtRoomId") == "123"; }, "A's lobby of room 123"));
  EXPECT_TRUE(road.Active(0, kLobby + "/BtnLockIn")) << "the owner locks in";

  // B: the typed number, through the room's region.
  road.Tap(1, kMenu + "/PanelButtonDown/BtnPlay");
  ASSERT_TRUE(road.Until([&] { return road.Active(1, kMode); }, "B's mode choice"));
  kit.On(1, [](eng::World& w) { w.service<eng::ui::EventSystem>().TypeText(kMode + "/RoomIdInput", " 123 "); });
  road.Tap(1, kMode + "/BtnJoin");
  ASSERT_TRUE(road.Until([&] { return road.Text(1, kLobby + "/TxtRoomId") == "123"; }, "B's lobby"));
  EXPECT_EQ(kit.SentBy(1, "room_region"), (std::vector<Json>{{{"uid", kit.Uid(1)}, {"roomType", 2}, {"roomId", 123}}}));
  EXPECT_EQ(kit.SentBy(0, "team_createroom"), (std::vector<Json>{{{"uid", kit.Uid(0)}, {"region", "eu"}}}));
  EXPECT_EQ(kit.SentBy(1, "team_joinroom"),
            (std::vector<Json>{{{"uid", kit.Uid(1)}, {"roomId", 123}, {"region", "eu"}}}));
  EXPECT_FALSE(road.Active(1, kLobby + "/BtnLockIn"));

  // A and B both invite C: C's list holds one row for the room.
  for (int i : {0, 1}) {
    road.Tap(i, kLobby + "/BtnInvite");
    ASSERT_TRUE(road.Until([&] { return road.Invite(i, kit.Uid(2), 2); }, "C among the friends"));
    ASSERT_TRUE(road.Until([&] { return kit.SentBy(i, "inviteplay").size() == 1; }, "the invitation"));
    EXPECT_EQ(kit.SentBy(i, "inviteplay"),
              (std::vector<Json>{{{"uid", kit.Uid(i)}, {"friendUid", kit.Uid(2)}, {"roomId", 123}}}));
    road.Tap(i, kLobby + "/PanelFriend/BtnClose");
  }
  const auto invitations = [&] {
    return kit.Get<int>(2, [](eng::World&) {
      const InvitedRoomsList* list = InvitedRoomsList::instance.get();
      return list && list->itemsListParent ? list->itemsListParent->transform().childCount() : -1;
    });
  };
  ASSERT_TRUE(
      road.Until([&] { return road.Active(2, kMenu + "/PanelInvitedRooms") && invitations() == 1; }, "C's invitation"));
  kit.RunFor(1);
  EXPECT_EQ(invitations(), 1) << "one row per room";

  // B is ready before C arrives.
  ASSERT_TRUE(road.Usable(1, kLobby + "/BtnBattle")) << "the best cars are chosen at once";
  road.Tap(1, kLobby + "/BtnBattle");
  ASSERT_TRUE(road.Until([&] { return road.Active(1, kLobby + "/BtnBattle/TxtWaiting"); }, "B's ready"));

  // C accepts: the launcher's invitation road opens C's lobby as a member.
  road.Tap(2, kMenu + "/PanelInvitedRooms/ItemsList/InvitedRoomItem/BtnAccept");
  ASSERT_TRUE(road.Until([&] { return road.Text(2, kLobby + "/TxtRoomId") == "123"; }, "C's lobby"));
  EXPECT_FALSE(road.Active(2, kLobby + "/BtnLockIn"));

  const std::vector<std::string> members{road.Name(0), road.Name(1), road.Name(2), "-", "-", "-"};
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(road.Until([&] { return road.Members(i) == members; }, "the same members")) << "client " << i;

  // The owner's search waits for his lock-in and for C.
  EXPECT_FALSE(road.Usable(0, kLobby + "/BtnBattle"));
  road.Tap(0, kLobby + "/BtnLockIn");
  ASSERT_TRUE(road.Until([&] { return !road.Active(0, kLobby + "/BtnLockIn"); }, "A's lock-in accepted"));
  kit.RunFor(0.5);
  EXPECT_FALSE(road.Usable(0, kLobby + "/BtnBattle")) << "C is not ready";
  road.Tap(2, kLobby + "/BtnBattle");
  ASSERT_TRUE(road.Until([&] { return road.Usable(0, kLobby + "/BtnBattle"); }, "everyone ready"));
  road.Tap(0, kLobby + "/BtnBattle");
  ASSERT_TRUE(road.Until([&] { return road.Active(0, kLobby + "/BtnBattle/TxtWaiting"); }, "the search"));
  EXPECT_EQ(kit.SentBy(0, "team_findbattle"), (std::vector<Json>{{{"uid", kit.Uid(0)}, {"roomId", 123}}}));

  // No battle: every watchdog leaves the room, and each menu reloads at home.
  ASSERT_TRUE(road.Until(
      [&] {
        return kit.SentBy(0, "team_destroyroom").size() == 1 && kit.SentBy(1, "team_leaveroom").size() == 1 &&
               kit.SentBy(2, "team_leaveroom").size() == 1;
      },
      "the rooms left"));
  EXPECT_EQ(kit.SentBy(2, "team_leaveroom"), (std::vector<Json>{{{"uid", kit.Uid(2)}, {"roomId", 123}}}));
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(road.Until([&] { return kit.InFilledMenu(i) && road.Active(i, kMenu + "/TapMainMenu"); }, "home"))
        << "client " << i;
}

// The owner kicks a member, who goes home; the owner's leaving closes the room.
TEST(TeamLobbyRoad, AKickedMemberGoesHomeAndTheOwnerLeaves) {
  Road road({{"lobby-kick-a", 1}, {"lobby-kick-b", 2}});
  MatchKit& kit = road.kit;
  ASSERT_TRUE(kit.SignInAll());
  kit.server().Post("scenario", {{"call", "nextTeamRoom"}, {"id", 456}});
  road.Tap(0, kMenu + "/PanelButtonDown/BtnPlay");
  ASSERT_TRUE(road.Until([&] { return road.Active(0, kMode); }, "A's mode choice"));
  road.Tap(0, kMode + "/BtnTeamMatch");
  ASSERT_TRUE(road.Until([&] { return road.Text(0, kLobby + "/TxtRoomId") == "456"; }, "A's lobby"));
  road.Tap(1, kMenu + "/PanelButtonDown/BtnPlay");
  ASSERT_TRUE(road.Until([&] { return road.Active(1, kMode); }, "B's mode choice"));
  kit.On(1, [](eng::World& w) { w.service<eng::ui::EventSystem>().TypeText(kMode + "/RoomIdInput", "456"); });
  road.Tap(1, kMode + "/BtnJoin");
  ASSERT_TRUE(road.Until([&] { return road.Text(1, kLobby + "/TxtRoomId") == "456"; }, "B's lobby"));

  const std::string kick = kLobby + "/PanelListPlayers/Slot1/PanelButton/BtnKick";
  ASSERT_TRUE(road.Until([&] { return road.Active(0, kick); }, "the kick button on B's row"));
  road.Tap(0, kick);
  ASSERT_TRUE(road.Until([&] { return road.Active(1, kMenu + "/TapMainMenu"); }, "B at home"));
  EXPECT_EQ(kit.SentBy(0, "team_kickuser"),
            (std::vector<Json>{{{"uid", kit.Uid(0)}, {"roomId", 456}, {"kickedUid", kit.Uid(1)}}}));
  EXPECT_TRUE(road.Until([&] { return road.Members(0)[1] == "-"; }, "B's slot empties"));
  road.Tap(0, kLobby + "/BtnLeave");
  ASSERT_TRUE(road.Until([&] { return road.Active(0, kMenu + "/TapMainMenu"); }, "A at home"));
  EXPECT_EQ(kit.SentBy(0, "team_destroyroom"), (std::vector<Json>{{{"uid", kit.Uid(0)}, {"roomId", 456}}}));
  EXPECT_TRUE(kit.SentBy(1, "team_leaveroom").empty());
}

}  // namespace

}  // namespace team_lobby_road_test
