// The mode choice, the team lobby and the received invitations on the
// shipped menu, one client: what each screen shows, read by path, and what
// it sent, read whole from a silent stand-in server. Server replies are
// handed to their handlers.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/localization_manager.hpp"
#include "common/prefs_keys.hpp"
#include "common/tool_date_time.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/game_object.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/text/date_format.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "match/auto_bonus_car_select.hpp"
#include "match/choose_play_mode.hpp"
#include "match/friend_match_item.hpp"
#include "match/invited_rooms_list.hpp"
#include "match/launcher.hpp"
#include "match/lobby_language.hpp"
#include "match/matches.hpp"
#include "menu/setting_profile.hpp"
#include "menu/ui_control.hpp"
#include "net/net_manager.hpp"
#include "net/netwowk_data.hpp"
#include "tests/menu/shipped_menu.hpp"
#include "tests/support/screens.hpp"
#include "tests/support/sent_requests.hpp"

namespace team_lobby_test {

namespace {

using cbtest::InMenuCanvas;
using Json = nlohmann::ordered_json;
using RovarkGenericInfor::CarUserDetail;

constexpr const char* kUid = "u-lobby";
const std::string kLobby = InMenuCanvas("Matches");
const std::string kMode = InMenuCanvas("ChoosePlayMode");
const std::string kInvited = InMenuCanvas("PanelInvitedRooms");

// Slots count from 0: Slot(1, "PanelReady") is the ready mark of the second row drawn.
std::string Slot(int k, const std::string& part) {
  return kLobby + "/PanelListPlayers/Slot" + std::to_string(k) + "/" + part;
}

// The default durability of 100 stands for a car fit to play; the tests pass 0 for a broken car
// and 1 for a worn one.
CarUserDetail Car(int id, int star, int durability = 100) {
  CarUserDetail car;
  car.car_id = id;
  car.star = star;
  car.durability = durability;
  return car;
}

// One entry of the status message. A status of 1 means ready. The car list is taken as any JSON
// value, so a test can also hand in a string that is no list of ids.
Json Member(const std::string& uid, bool owner, int status, Json cars = Json::array()) {
  return {{"uid", uid},       {"userName", "name-" + uid}, {"avatarUrl", ""},
          {"isOwner", owner}, {"status", status},          {"carList", std::move(cars)}};
}

struct TeamLobbyTest : cbtest::ShippedMenu {
  std::unique_ptr<cbtest::SentRequests> sent;
  NetwowkData* net = nullptr;

  void SetUp() override {
    // Preferences can outlast a test. The lobby stores its car choice there, and a leftover such
    // as "3,7" would replace the choice by stars that other tests expect.
    eng::PlayerPrefs::DeleteAll();
    eng::PlayerPrefs::SetInt(PrefsKeys::userlanguageindex, 1);
    *NetwowkData::uid = kUid;
    *NetwowkData::userName = "Own";
    sent = std::make_unique<cbtest::SentRequests>();
    eng::GameObject* connection = world.CreateObject("NetwowkData");
    connection->SetActive(false);  // the test's link is already up
    net = connection->AddComponent<NetwowkData>();
    NetwowkData::instance_ = net;
    // Covers the cars the tests put into the store, whose ids all lie between 1 and 12.
    net->listCarIDUsing = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    world.app().contentPath = CB_CONTENT_DIR;
    world.CreateObject("LocalizationManager")->AddComponent<LocalizationManager>();
    OpenMenu();
    // English carries the id 2, the number the repair test passes to GetLocalizedValue.
    SettingProfile::_settingProfile->listSupportedLanguages = {{1, "Tiếng Việt", "vi"}, {2, "English", "en"}};
  }
  void TearDown() override {
    sent.reset();
    ShippedMenu::TearDown();
  }
  MenuDataStore& Store() { return *MenuData::_menuData; }
  // Hands a server message straight to its handler and then runs the menu for 0.1 s so that the
  // screens can follow. A payload without a status counts as accepted (1); a refusal has to pass
  // status 0 itself.
  void Reply(const std::string& event, Json payload) {
    if (!payload.contains("status")) payload["status"] = 1;
    OSNet::NetManager::Instance().HandleEvent(event, payload);
    Run(0.1);
  }
  Matches& Lobby() { return *Matches::instance.get(); }
  // A failed ASSERT in a helper leaves only the helper, not the test that called it. Lobby()
  // dereferences the instance checked here, so it may be used only after a successful Enter.
  void Enter(bool owner, int room = 123) {
    ui->ShowMainLobbyPanel(owner, room);
    Run(0.1);
    ASSERT_TRUE(Matches::instance.get());
  }
  // The player list travels as a string holding JSON, hence the dump inside the payload. The room
  // is fixed to 123, the default of Enter.
  void Status(const Json& members) { Reply("team_roomstatus", {{"roomID", 123}, {"players", members.dump()}}); }
  eng::ui::Button* ButtonAt(const std::string& path) {
    eng::GameObject* object = cbtest::At(world, path);
    return object ? object->GetComponent<eng::ui::Button>() : nullptr;
  }
  // A path that leads to no object or to no button reads as not usable too.
  bool Usable(const std::string& path) {
    eng::ui::Button* button = ButtonAt(path);
    return button && button->IsInteractable();
  }
  void Press(const std::string& path) {
    eng::ui::Button* button = ButtonAt(path);
    ASSERT_TRUE(button) << path;
    button->Press();
    Run(0.05);
  }
  // The car tiles shown, row by row, as their car ids (0 for a hidden slot).
  std::vector<std::vector<int>> CarRows() {
    std::vector<std::vector<int>> rows;
    eng::Transform& list = cbtest::At(world, kLobby + "/ItemsCarsList")->transform();
    for (int r = 0; r < list.childCount(); ++r) {
      std::vector<int> row;
      eng::Transform& tiles = *list.GetChild(r);
      for (int j = 0; j < tiles.childCount(); ++j) {
        eng::GameObject& tile = tiles.GetChild(j)->gameObject();
        // A hidden tile adds nothing, so the length of a row is the number of tiles shown, and a
        // row with all its tiles hidden comes back empty.
        if (tile.activeSelf()) row.push_back(tile.GetComponent<CarID>()->carID);
      }
      rows.push_back(row);
    }
    return rows;
  }
  // Taps the tile of car `id` as a player does: selects it, then clicks it.
  void ClickCar(int id) {
    eng::Transform& list = cbtest::At(world, kLobby + "/ItemsCarsList")->transform();
    for (int r = 0; r < list.childCount(); ++r)
      for (int j = 0; j < list.GetChild(r)->childCount(); ++j) {
        eng::GameObject& tile = list.GetChild(r)->GetChild(j)->gameObject();
        // Hidden tiles are passed over, as in CarRows.
        if (!tile.activeSelf() || tile.GetComponent<CarID>()->carID != id) continue;
        world.service<eng::ui::EventSystem>().SetSelectedGameObject(&tile);
        tile.GetComponent<eng::ui::Button>()->Press();
        Run(0.05);
        // The search ends with the click, since a click can re-sort the tiles and the loop
        // positions would then point at other cars.
        return;
      }
    ADD_FAILURE() << "no tile of car " << id;
  }
  std::string Counter() { return cbtest::TextAt(world, kLobby + "/TxtSelectCar"); }
};

// ---- the member rows and the owner's battle button ----

TEST_F(TeamLobbyTest, TheOwnerIsDrawnFirstAndTheEmptySlotsStayEmpty) {
  Store().listUserCarsDetails = {Car(3, 2), Car(12, 1)};
  Enter(false);
  EXPECT_EQ(cbtest::TextAt(world, kLobby + "/TxtRoomId"), "123");
  EXPECT_FALSE(cbtest::ActiveAt(world, kLobby + "/BtnLockIn")) << "a member has no lock-in";
  // An ordered_json object compares its keys in order as well, so this and the other request
  // checks also fix the order of the fields. Of() lists the matching requests since the test
  // began, which makes an equal list a proof that nothing more was sent.
  EXPECT_EQ(sent->Of("team_friendlist"), (std::vector<Json>{{{"uid", kUid}, {"roomId", 123}}}));
  // Sent as b, own, a and drawn as a, b, own: the owner moves to the front and the others keep the
  // order of the message.
  Status(Json::array({Member("b", false, 1, {4, 9}), Member(kUid, false, 0), Member("a", true, 0, {2})}));
  EXPECT_EQ(cbtest::TextAt(world, Slot(0, "TxtName")), "name-a");
  EXPECT_TRUE(cbtest::ActiveAt(world, Slot(0, "ImgMaster")));
  EXPECT_EQ(cbtest::TextAt(world, Slot(1, "TxtName")), "name-b");
  EXPECT_TRUE(cbtest::ActiveAt(world, Slot(1, "PanelReady")));
  EXPECT_EQ(cbtest::TextAt(world, Slot(2, "TxtName")), "Own");
  EXPECT_TRUE(cbtest::ActiveAt(world, Slot(2, "EffectOwn")));
  EXPECT_FALSE(cbtest::ActiveAt(world, Slot(1, "PanelButton/BtnKick"))) << "only the owner kicks";
  // The own entry without cars shows the local choice: car 12 in the first small slot.
  EXPECT_EQ(Lobby().listUsersStatus[2].carsList, Lobby().listCarsSelected);
  EXPECT_TRUE(cbtest::ActiveAt(world, Slot(2, "PanelCars/PanelListCar/Car0")));
  for (int k = 3; k < 6; ++k) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(cbtest::ActiveAt(world, Slot(k, "PanelBGEmpty")));
    EXPECT_TRUE(cbtest::ActiveAt(world, Slot(k, "BtnMoreFriend")));
    EXPECT_FALSE(cbtest::ActiveAt(world, Slot(k, "PanelAvt")));
  }
  // None of these may wipe the three rows: an empty list is ignored just like blank text, a
  // literal null or JSON that breaks off.
  for (const char* ignored : {"null", "  null ", "", "   ", "[]", "{"}) {
    Reply("team_roomstatus", {{"roomID", 123}, {"players", ignored}});
    EXPECT_EQ(Lobby().listUsersStatus.size(), 3u) << ignored;
  }
  // A member's car list that is no list of ids leaves the rows as they were.
  Status(Json::array({Member("a", true, 0, "[x]")}));
  EXPECT_EQ(Lobby().listUsersStatus.size(), 3u);
}

// Two conditions must hold together: the owner's own lock-in and the readiness of the other
// members. This test brings the lock-in first and the last ready member second; the next one turns
// the order round.
TEST_F(TeamLobbyTest, TheOwnersSearchWaitsForHisLockInAndEveryMemberReady) {
  Store().listUserCarsDetails = {Car(3, 2)};
  Enter(true);
  const std::string battle = kLobby + "/BtnBattle";
  EXPECT_TRUE(cbtest::ActiveAt(world, battle + "/TxtGo"));
  EXPECT_TRUE(cbtest::ActiveAt(world, Slot(0, "ImgMaster"))) << "the owner's own row at once";
  Status(Json::array({Member(kUid, true, 0), Member("b", false, 1)}));
  // The owner's own status is still 0 here, so it does not count towards all-ready.
  EXPECT_TRUE(Lobby().isAllReady);
  EXPECT_FALSE(Usable(battle)) << "not locked in yet";
  EXPECT_TRUE(cbtest::ActiveAt(world, Slot(1, "PanelButton/BtnKick")));
  // C joins, not ready: the earlier all-ready no longer counts.
  Status(Json::array({Member(kUid, true, 0), Member("b", false, 1), Member("c", false, 0)}));
  EXPECT_FALSE(Usable(battle));
  Press(kLobby + "/BtnLockIn");
  // The only car owned was chosen on entering, so the lock-in sends it without a click. The list
  // goes out as the text "[3]", not as a JSON array.
  EXPECT_EQ(sent->Of("team_selectcar"), (std::vector<Json>{{{"uid", kUid}, {"roomId", 123}, {"carList", "[3]"}}}));
  Reply("team_selectcar", Json::object());
  EXPECT_FALSE(cbtest::ActiveAt(world, kLobby + "/BtnLockIn"));
  EXPECT_FALSE(Usable(battle)) << "c is not ready";
  Status(Json::array({Member(kUid, true, 0, {3}), Member("b", false, 1), Member("c", false, 1)}));
  EXPECT_TRUE(Usable(battle));
  Press(battle);
  EXPECT_EQ(sent->Of("team_findbattle"), (std::vector<Json>{{{"uid", kUid}, {"roomId", 123}}}));
  // The button locks with the press itself, before any reply; the waiting text appears only once
  // the server has accepted.
  EXPECT_FALSE(Usable(battle));
  Reply("team_findbattle", Json::object());
  EXPECT_TRUE(cbtest::ActiveAt(world, battle + "/TxtWaiting"));
  EXPECT_FALSE(eng::ui::CanvasGroup::AllowsInteraction(*cbtest::At(world, kLobby))) << "the lobby takes no input";
}

// Every member is ready before the owner locks in: the status leaves the
// button as it was, and the lock-in's acceptance alone makes it usable.
TEST_F(TeamLobbyTest, TheOwnersLockInAfterEveryMemberIsReadyOpensTheSearch) {
  Store().listUserCarsDetails = {Car(3, 2)};
  Enter(true);
  const std::string battle = kLobby + "/BtnBattle";
  Status(Json::array({Member(kUid, true, 0), Member("b", false, 1), Member("c", false, 1)}));
  EXPECT_TRUE(Lobby().isAllReady);
  EXPECT_FALSE(Usable(battle)) << "not locked in yet";
  Press(kLobby + "/BtnLockIn");
  Reply("team_selectcar", Json::object());
  EXPECT_TRUE(Usable(battle)) << "no further status is needed";
  Press(battle);
  EXPECT_EQ(sent->Of("team_findbattle"), (std::vector<Json>{{{"uid", kUid}, {"roomId", 123}}}));
}

// ---- the car choice ----

TEST_F(TeamLobbyTest, TheFiveBestCarsAreChosenFirstAndASixthClickIsIgnored) {
  // By stars: cars 2 and 6 have five, 4 has four, 1 and 5 have three. That fills the five places
  // and leaves out 7 with two stars and 3 with one.
  Store().listUserCarsDetails = {Car(1, 3), Car(2, 5), Car(3, 1), Car(4, 4), Car(5, 3), Car(6, 5), Car(7, 2)};
  Enter(false);
  EXPECT_EQ(Counter(), "(<color=#0076FFFF>5</color>/5)");
  std::vector<int> chosen = Lobby().listCarsSelected;
  // Sorted on a copy because the test is about which cars are chosen, not about the order the
  // lobby keeps them in.
  std::sort(chosen.begin(), chosen.end());
  EXPECT_EQ(chosen, (std::vector<int>{1, 2, 4, 5, 6}));
  EXPECT_TRUE(Usable(kLobby + "/BtnBattle")) << "a member with cars may be ready";
  ClickCar(7);
  EXPECT_EQ(Lobby().listCarsSelected.size(), 5u);
  // A click on a chosen car takes it out again. The earlier click on 7 was ignored, so these five
  // clicks empty the choice.
  for (int id : {1, 2, 4, 5, 6}) ClickCar(id);
  EXPECT_TRUE(Lobby().listCarsSelected.empty());
  // With nothing chosen the text is empty, not "[]".
  EXPECT_EQ(net->strCarsSletected, "");
  EXPECT_FALSE(Usable(kLobby + "/BtnBattle"));
  EXPECT_NEAR(cbtest::At(world, kLobby + "/BtnBattle")->GetComponent<eng::ui::Image>()->color.a, 80 / 255.0f, 0.01);
  ClickCar(3);
  ClickCar(7);
  // The text follows the order of the clicks, 3 and then 7, while the tiles below are sorted by
  // stars and put 7 (two stars) before 3 (one star).
  EXPECT_EQ(net->strCarsSletected, "[3,7]");
  EXPECT_EQ(Counter(), "(<color=#0076FFFF>2</color>/5)");
  EXPECT_EQ(CarRows().front(), (std::vector<int>{7, 3, 2, 6})) << "the chosen first, then by stars";
  Press(kLobby + "/BtnBattle");
  EXPECT_EQ(sent->Of("team_ready"), (std::vector<Json>{{{"uid", kUid}, {"roomId", 123}, {"carList", "[3,7]"}}}));
  // The remembered choice is stored without the brackets used in the request, the same form the
  // next test writes by hand.
  EXPECT_EQ(eng::PlayerPrefs::GetString(Matches::kOldCarsKey, ""), "3,7");
}

// Each remembered entry stands for one case: 3 and 12 are owned and free, "x" is no number, 5 sits
// in a repair slot and 40 is not owned.
TEST_F(TeamLobbyTest, TheRememberedChoiceDropsACarInARepairSlot) {
  Store().listUserCarsDetails = {Car(3, 2), Car(12, 4), Car(5, 3), Car(6, 1, 0),
                                 Car(7, 1), Car(8, 1),  Car(9, 1), Car(10, 1)};
  RovarkGenericInfor::GarageSlot slot;
  slot.carId = 5;
  Store().garageSlots = std::vector<RovarkGenericInfor::GarageSlot>{slot};
  eng::PlayerPrefs::SetString(Matches::kOldCarsKey, "3,x,5,12,40");
  Enter(false);
  EXPECT_EQ(Lobby().listCarsSelected, (std::vector<int>{12, 3})) << "the selected in row order";
  EXPECT_EQ(Lobby().listOldCar, (std::vector<int>{3, 12, 40})) << "car 5 dropped, 40 not owned stays";
  // The counter matches the three remembered ids, car 40 among them, although only two tiles are
  // selected.
  EXPECT_EQ(Counter(), "(<color=#0076FFFF>3</color>/5)");
  // Condition comes before stars: car 5 has three stars and still stands behind 7 to 10 with one
  // star each, because it is under repair. Those four have equal stars and keep the order of the
  // store.
  const auto rows = CarRows();
  ASSERT_EQ(rows.size(), 3u) << "eight cars: two full rows and an empty one";
  EXPECT_EQ(rows[0], (std::vector<int>{12, 3, 7, 8}));
  EXPECT_EQ(rows[1], (std::vector<int>{9, 10, 5, 6})) << "then the repairing car, then the broken one";
  EXPECT_TRUE(rows[2].empty());
}

// ---- leaving ----

TEST_F(TeamLobbyTest, AKickedOutMemberAndALeavingOwnerGoHome) {
  Store().listUserCarsDetails = {Car(3, 2)};
  Enter(true);
  Status(Json::array({Member(kUid, true, 0), Member("b", false, 0)}));
  Press(Slot(1, "PanelButton/BtnKick"));
  EXPECT_EQ(sent->Of("team_kickuser"), (std::vector<Json>{{{"uid", kUid}, {"roomId", 123}, {"kickedUid", "b"}}}));
  // The kick button disappears on the press, without waiting for a reply.
  EXPECT_FALSE(cbtest::ActiveAt(world, Slot(1, "PanelButton/BtnKick")));
  Press(kLobby + "/BtnLeave");
  // An owner who leaves closes the whole room with team_destroyroom; team_leaveroom is the request
  // of a member.
  EXPECT_EQ(sent->Of("team_destroyroom"), (std::vector<Json>{{{"uid", kUid}, {"roomId", 123}}}));
  EXPECT_EQ(ShowingScreens(), std::vector<std::string>{"TapMainMenu"});
  EXPECT_EQ(Stored(), "0");

  Enter(false, 124);
  // The message names the room just entered, 124, and the own uid, here under the key "uId" where
  // the requests write "uid".
  Reply("team_kickedout", {{"roomId", 124}, {"uId", kUid}});
  EXPECT_EQ(ShowingScreens(), std::vector<std::string>{"TapMainMenu"});
  ui->ButtonBackClicked();
  Run(0.1);
  EXPECT_EQ(ShowingScreens(), std::vector<std::string>{"TapMainMenu"}) << "back does not reopen a left room";
  EXPECT_TRUE(sent->Of("team_leaveroom").empty()) << "a kicked-out member sends nothing";
}

// ClearRoom picks its request by the launcher's state. During a joined battle it sends only
// team_disbattle and keeps the room, which is why the second call can still leave room 77. After
// that the room is forgotten and a third call sends nothing.
TEST_F(TeamLobbyTest, TheWatchdogLeavesTheRoomOrGivesUpTheBattle) {
  auto* launcher = world.CreateObject("Launcher")->AddComponent<Launcher>();
  Enter(false, 77);
  launcher->isJoinedBattle = true;
  Lobby().ClearRoom();
  EXPECT_EQ(sent->Of("team_disbattle"), (std::vector<Json>{{{"uid", kUid}}}));
  EXPECT_TRUE(sent->Of("team_leaveroom").empty());
  launcher->isJoinedBattle = false;
  Lobby().ClearRoom();
  EXPECT_EQ(sent->Of("team_leaveroom"), (std::vector<Json>{{{"uid", kUid}, {"roomId", 77}}}));
  Lobby().ClearRoom();  // no room any more
  EXPECT_EQ(sent->Of("team_leaveroom").size(), 1u);
}

// ---- the friends to invite ----

TEST_F(TeamLobbyTest, FriendRowsShowTheirStateAndOneInvitationIsSent) {
  Enter(true);
  const auto ago = [](int hours) {
    // The extra ten minutes keep the age away from a full hour: 30 h 10 min still reads as "30
    // hours" however long the test takes. LocalNow is used because the rows compare with local
    // time.
    return eng::text::FormatDateTime(ToolDateTime::LocalNow().AddHours(-hours).AddMinutes(-10), "MMM d, yyyy h:m:s tt");
  };
  // One case per friend: f1 can be invited, f2 and f3 are offline for 30 and 5 hours, f4 has a
  // date that does not parse, and f5 is in a fight. f5 also has canInvite set, which shows that
  // the fight alone hides its button.
  Json friends = Json::array({
      {{"uid", "f1"},
       {"name", "One"},
       {"rank", 2},
       {"canInvite", true},
       {"state", 1},
       {"userStatus", 0},
       {"avatarUrl", ""},
       {"lastOnline", ago(0)}},
      {{"uid", "f2"},
       {"name", "Two"},
       {"rank", 99},
       {"canInvite", false},
       {"state", 0},
       {"userStatus", 0},
       {"avatarUrl", ""},
       {"lastOnline", ago(30)}},
      {{"uid", "f3"},
       {"name", "Three"},
       {"rank", 1},
       {"canInvite", false},
       {"state", 0},
       {"userStatus", 0},
       {"avatarUrl", ""},
       {"lastOnline", ago(5)}},
      {{"uid", "f4"},
       {"name", "Four"},
       {"rank", 1},
       {"canInvite", false},
       {"state", 0},
       {"userStatus", 0},
       {"avatarUrl", ""},
       {"lastOnline", "yesterday"}},
      {{"uid", "f5"},
       {"name", "Five"},
       {"rank", 1},
       {"canInvite", true},
       {"state", 1},
       {"userStatus", 4},
       {"avatarUrl", ""},
       {"lastOnline", ago(0)}},
  });
  Reply("team_friendlist", {{"friendList", friends.dump()}});
  Press(kLobby + "/BtnInvite");
  const std::string list = kLobby + "/PanelFriend/ItemsFriendsList";
  ASSERT_TRUE(cbtest::ActiveAt(world, list));
  eng::Transform& rows = cbtest::At(world, list)->transform();
  ASSERT_EQ(rows.childCount(), 5) << "an undated row no longer stops the list";
  const auto row = [&](int k) { return rows.GetChild(k)->gameObject().GetComponent<FriendMatchItem>(); };
  // The image on the row marks a friend who is offline: it is off for f1 (state 1) and on for f2
  // (state 0).
  EXPECT_FALSE(rows.GetChild(0)->gameObject().GetComponent<eng::ui::Image>()->enabled());
  EXPECT_TRUE(rows.GetChild(1)->gameObject().GetComponent<eng::ui::Image>()->enabled());
  EXPECT_EQ(row(1)->txtStatus->text(), "30 hours");
  // Hours below ten are padded to two digits.
  EXPECT_EQ(row(2)->txtStatus->text(), "05 hours");
  EXPECT_EQ(row(3)->txtStatus->text(), "") << "a date that does not parse";
  EXPECT_TRUE(row(4)->txtFighting->gameObject().activeSelf());
  EXPECT_FALSE(row(4)->buttonInvite->gameObject().activeSelf());
  ASSERT_TRUE(row(0)->buttonInvite->IsInteractable());
  // The second call goes straight to the handler, past the button, so the single request shows
  // that the row itself refuses a repeated invitation.
  row(0)->buttonInvite->Press();
  row(0)->ButtonInviteClicked();
  EXPECT_EQ(sent->Of("inviteplay"), (std::vector<Json>{{{"uid", kUid}, {"friendUid", "f1"}, {"roomId", 123}}}));
  EXPECT_EQ(row(0)->txtStatus->text(), "Invited");
  // An empty reply shows the same friends again.
  Reply("team_friendlist", {{"friendList", "[]"}});
  EXPECT_EQ(cbtest::ChildCountAt(world, list), 5);
}

// ---- the mode choice ----

TEST_F(TeamLobbyTest, JoinByNumberSendsOnlyWholeNumbersAboveZero) {
  ui->ButtonCreateMatch();
  Run(0.1);
  ASSERT_TRUE(cbtest::ActiveAt(world, kMode));
  auto& events = world.service<eng::ui::EventSystem>();
  const std::string join = kMode + "/BtnJoin";
  events.TypeText(kMode + "/RoomIdInput", "abc");
  Press(join);
  EXPECT_TRUE(Usable(join)) << "letters: nothing happens";
  events.TypeText(kMode + "/RoomIdInput", "0");
  Press(join);
  EXPECT_FALSE(Usable(join)) << "0: the button rests";
  // The rest lasts no more than about two seconds: 0.05 s passed inside Press and 2.1 s pass here.
  Run(2.1);
  EXPECT_TRUE(Usable(join));
  events.TypeText(kMode + "/RoomIdInput", " 123 ");
  Press(join);
  // The list holds this one request, so neither "abc" nor "0" reached the server. The spaces
  // around 123 are dropped before the number is read.
  EXPECT_EQ(sent->Of("room_region"), (std::vector<Json>{{{"uid", kUid}, {"roomType", 2}, {"roomId", 123}}}));
  EXPECT_FALSE(eng::ui::CanvasGroup::AllowsInteraction(*cbtest::At(world, kMode)));
  Reply("room_region", {{"status", 0}, {"region", ""}});
  EXPECT_TRUE(eng::ui::CanvasGroup::AllowsInteraction(*cbtest::At(world, kMode))) << "a refusal unlocks";
}

// Car 3 fails both checks at once: it lies in a slot, and its durability of 1 is below the limit
// of 50. The repair notice must win, and the durability notice appears only when the slot is
// emptied.
TEST_F(TeamLobbyTest, AFreeFightRefusesACarInARepairSlotFirst) {
  Store().listUserCarsDetails = {Car(3, 2, 1)};
  RovarkGenericInfor::GarageSlot slot;
  slot.carId = 3;
  Store().garageSlots = std::vector<RovarkGenericInfor::GarageSlot>{slot};
  Store().garageInfo = std::make_shared<RovarkGenericInfor::GarageInfo>();
  Store().garageInfo->numberMustFix = 50;
  ui->ButtonCreateMatch();
  Run(0.1);
  // Returns the notice shown, or an empty string if none came up. The close button is pressed in
  // both cases, so the path lookup has to find it on a hidden tab as well.
  const auto message = [&] {
    Press(kMode + "/BtnFreeFight");
    const std::string shown = cbtest::ActiveAt(world, kMode + "/TabDuraProblem")
                                  ? cbtest::TextAt(world, kMode + "/TabDuraProblem/TxtMessage")
                                  : std::string();
    Press(kMode + "/TabDuraProblem/BtnClose");
    return shown;
  };
  const LocalizationManager& texts = *LocalizationManager::instance;
  EXPECT_EQ(message(), texts.GetLocalizedValue(2, "notify_car_repairing")) << "in a slot and worn out";
  Store().garageSlots->clear();
  EXPECT_EQ(message(), texts.GetLocalizedValue(2, "notify_durability_out"));
  eng::PlayerPrefs::SetString(PrefsKeys::activeCar, "-1");
  EXPECT_EQ(message(), "") << "no such car: nothing";
}

TEST_F(TeamLobbyTest, TheRankShowsStarsOrPoints) {
  const auto rank = [](int min, int max) {
    RovarkGenericInfor::GameRank r;
    r.minPoint = min;
    r.maxPoint = max;
    return r;
  };
  // Ranks count from 1, so rank 1 reads the first entry (10 to 34) and rank 4 the last.
  Store().listGameRanks =
      std::vector<RovarkGenericInfor::GameRank>{rank(10, 34), rank(0, 3), rank(100, 1000), rank(-5, -5)};
  // Rank 1 covers 25 points, five levels of five stars counted down from 5. Points 10 to 14 are
  // level 5 and 15 to 19 level 4, so 17 is the third star of level 4. The range 0 to 3 has three
  // stars and no level number, 100 to 1000 shows a counter instead of stars, and -5 to -5 shows no
  // star at all. The -1 is not compared, because a row with a counter skips the star check.
  const struct {
    int rank, points;
    int slots, filled;
    std::string suffix, counter;
  } rows[] = {
      {1, 17, 5, 3, " 4", ""},
      {2, 2, 3, 2, " ", ""},
      {3, 40, -1, 0, "", "(40/1000)"},  // the name alone
      {4, -5, 0, 0, " ", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.rank);
    Store().userRank = std::make_shared<RovarkGenericInfor::UserRankInfo>();
    Store().userRank->rankUser = row.rank;
    Store().userRank->pointUser = row.points;
    ui->ButtonCreateMatch();
    Run(0.1);
    // The name is dereferenced in the next line, so a rank without one has to stop the test here.
    ASSERT_TRUE(LobbyRankName(row.rank));
    EXPECT_EQ(cbtest::TextAt(world, kMode + "/PanelRank/TxtLevelName"), *LobbyRankName(row.rank) + row.suffix);
    EXPECT_TRUE(cbtest::ActiveAt(world, kMode + "/PanelRank/Medals/Rank" + std::to_string(row.rank)));
    if (!row.counter.empty()) {
      EXPECT_EQ(cbtest::TextAt(world, kMode + "/PanelRank/PanelStar/TxtNumberStar"), row.counter);
      EXPECT_FALSE(cbtest::ActiveAt(world, kMode + "/PanelRank/Stars"));
    } else {
      int slots = 0, filled = 0;
      for (int j = 0; j < 5; ++j) {
        const std::string star = kMode + "/PanelRank/Stars/Star" + std::to_string(j);
        slots += cbtest::ActiveAt(world, star);
        // A fill counts only under a star that is itself shown, since its own active flag says
        // nothing about a hidden parent.
        filled += cbtest::ActiveAt(world, star) && cbtest::ActiveAt(world, star + "/Fill");
      }
      EXPECT_EQ(slots, row.slots);
      EXPECT_EQ(filled, row.filled);
    }
    // The screen is closed after each case so that the next opening draws the new rank.
    ui->ButtonCacelFromCreateMatch();
    Run(0.1);
  }
}

// ---- the received invitations ----

TEST_F(TeamLobbyTest, OneRowPerRoomAcceptHandsItToTheLauncherDenyClosesTheList) {
  auto* launcher = world.CreateObject("Launcher")->AddComponent<Launcher>();
  // The inviteList field holds a single invitation, an object written as a string, so each call
  // delivers one.
  const auto invite = [&](int room, const char* from) {
    Reply("invitelist",
          {{"inviteList",
            Json{{"uId", "x"}, {"roomId", room}, {"userName", from}, {"region", "eu"}, {"avatarUrl", ""}}.dump()}});
  };
  invite(12, "Ann");
  // A second invitation to room 12 adds no row, and the first sender, Ann, stays on it.
  invite(12, "Ben");
  invite(13, "Cid");
  invite(14, "Dan");
  ASSERT_TRUE(cbtest::ActiveAt(world, kInvited));
  InvitedRoomsList& list = *InvitedRoomsList::instance;
  ASSERT_EQ(list.listInvitedRooms.size(), 3u);
  EXPECT_EQ(list.listInvitedRooms[0].uId, 0) << "a uId that is no number";
  eng::Transform& rows = cbtest::At(world, kInvited + "/ItemsList")->transform();
  ASSERT_EQ(rows.childCount(), 3);
  EXPECT_EQ(rows.GetChild(0)->gameObject().GetComponent<InvitedItem>()->userName->text(), "Ann");
  // The second row is room 13. Accepting removes that row alone and leaves rooms 12 and 14.
  rows.GetChild(1)->Find("BtnAccept")->gameObject().GetComponent<eng::ui::Button>()->Press();
  Run(0.05);
  EXPECT_EQ(list.roomID, 13);
  EXPECT_EQ(launcher->roomIDTeamMode, 13);
  EXPECT_TRUE(launcher->isInvited);
  EXPECT_EQ(rows.childCount(), 2);
  EXPECT_FALSE(eng::ui::CanvasGroup::AllowsInteraction(list.gameObject())) << "inert while the join runs";
  // The join succeeds: the lobby of the accepted room opens, as a member.
  Reply("team_joinroom", Json::object());
  ASSERT_TRUE(Matches::instance.get());
  EXPECT_EQ(Lobby().roomID, 13);
  EXPECT_FALSE(Lobby().isMaster);
  EXPECT_FALSE(cbtest::ActiveAt(world, kInvited));

  invite(20, "Eve");
  ASSERT_TRUE(cbtest::ActiveAt(world, kInvited));
  // Rooms 12 and 14 are still there and 20 joins them. The rows reference taken before the list
  // closed remains good, as closing only hides the panel.
  ASSERT_EQ(rows.childCount(), 3) << "the rows not answered stay";
  // Denying one invitation drops all three, not just the row pressed.
  rows.GetChild(0)->Find("BtnDeny")->gameObject().GetComponent<eng::ui::Button>()->Press();
  Run(0.05);
  EXPECT_FALSE(cbtest::ActiveAt(world, kInvited));
  EXPECT_TRUE(list.listInvitedRooms.empty());
  EXPECT_EQ(rows.childCount(), 0);
}

}  // namespace

}  // namespace team_lobby_test
