// The menu's way into a match on the shipped menu: the mode choice and its
// cancel road, the free fight handed to the launcher, the team lobby with its
// room-status updates and its return from the profile, and the received
// invitations.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/chest_sources_link.hpp"
#include "app/download_asset.hpp"
#include "common/prefs_keys.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "match/choose_play_mode.hpp"
#include "match/invited_rooms_list.hpp"
#include "match/launcher.hpp"
#include "match/matches.hpp"
#include "match/tutorial_manager.hpp"
#include "menu/launcher_menu_link.hpp"
#include "menu/ui_control.hpp"
#include "net/netwowk_data.hpp"
#include "platform/kits/analytics.hpp"
#include "platform/room/room_client.hpp"
#include "shop/car_infor.hpp"
#include "tests/menu/shipped_menu.hpp"
#include "tests/support/screens.hpp"
#include "tests/support/sent_requests.hpp"

namespace menu_match_entry_test {

namespace {

using cbtest::InMenuCanvas;
using cbtest::kMenuCanvas;

// Walks the roads from the full menu into a match and checks which screens show, what is stored
// for the way back and what the launcher receives. The mode choice leads to a free fight, which
// sets the launcher's car and mode and raises the loading panel, or to a team room, which ends in
// the lobby. Room updates and invitations come in as JSON text and are read back from the lists of
// the lobby and the invitation panel, both found through static pointers. Two further fixtures add
// a recorder of sent requests, and a launcher with a connection manager that lists cars 3 and 5.
// Where a launcher is used, the room client gets a null transport, so no room service takes part.
struct MenuMatchEntryTest : cbtest::ShippedMenu {
  bool Active(std::string_view name) { return cbtest::ActiveAt(world, InMenuCanvas(name)); }
  // Presses the button component directly, without asking whether something covers it. Its
  // assertions end this helper but not the calling test.
  void Press(std::string_view button) {
    eng::GameObject* object = cbtest::At(world, InMenuCanvas(button));
    ASSERT_TRUE(object);
    ASSERT_TRUE(object->GetComponent<eng::ui::Button>()->Press()) << button;
  }
};

TEST_F(MenuMatchEntryTest, NullOrBlankInvitationsAndThoseDuringTheTutorialShowNothing) {
  const struct Case {
    const char* what;
    std::string list;
    // Says whether the static pointer is bound. FinishTut counts only while it is: the last case
    // has FinishTut 0 and still shows its invitation, because there is no manager.
    bool tutorialManager;
    int finishTut;
    bool shown;
  } cases[] = {
      {"empty", "", false, 1, false},
      {"null", "null", false, 1, false},
      {"null between blanks", " \t null \n", false, 1, false},
      {"blanks", "   \t\n", false, 1, false},
      {"unfinished tutorial", R"({"roomId":5})", true, 0, false},
      {"finished tutorial", R"({"roomId":6})", true, 1, true},
      {"no tutorial manager", R"({"roomId":7})", false, 0, true},
  };
  auto* tutorial = world.CreateObject("TutorialManager")->AddComponent<TutorialManager>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TutorialManager::Instance = c.tutorialManager ? tutorial : nullptr;
    eng::PlayerPrefs::SetInt("FinishTut", c.finishTut);
    // The panel and the car models are put back in each round, since a case that shows the panel
    // leaves both changed.
    cbtest::At(world, InMenuCanvas("PanelInvitedRooms"))->SetActive(false);
    cbtest::At(world, "CanvasMenu/CarModels")->SetActive(true);
    // The pointer may still be null in the early rounds. The list is emptied so that room 6 from
    // one round is not counted with room 7 in the next.
    if (InvitedRoomsList* list = InvitedRoomsList::instance.get()) list->listInvitedRooms.clear();
    ui->ShowInvitedRooms(c.list);
    Run(0.1);
    EXPECT_EQ(Active("PanelInvitedRooms"), c.shown);
    EXPECT_TRUE(Active("TapMainMenu")) << "the other screens stay as they are";
    // The car models are hidden exactly when the panel is shown.
    EXPECT_EQ(cbtest::ActiveAt(world, "CanvasMenu/CarModels"), !c.shown);
    // Read again after the call, because opening the panel can be what binds the pointer.
    InvitedRoomsList* list = InvitedRoomsList::instance.get();
    std::vector<int> rooms;
    if (list)
      for (const auto& room : list->listInvitedRooms) rooms.push_back(room.roomId);
    // A shown case must leave exactly its own room in the list, and a refused one must leave
    // nothing, not even an entry behind a hidden panel.
    EXPECT_EQ(rooms, c.shown ? std::vector<int>{c.list == R"({"roomId":6})" ? 6 : 7} : std::vector<int>{});
  }
}

TEST_F(MenuMatchEntryTest, RoomStatusesBeforeTheLobbyExistsReachItInArrivalOrder) {
  // The lists run a, then a and b, then b. Each replaces the one before: merging them would keep
  // a, and delivering them in reverse would end on a.
  for (const char* players : {R"([{"uid":"a"}])", R"([{"uid":"a"},{"uid":"b"}])", R"([{"uid":"b"}])"})
    ui->UpdateTeamModeRoom(players);
  Run(0.2);
  // Updates and passing time do not create the lobby; it has to be opened. Until then the updates
  // have to be held somewhere else.
  EXPECT_EQ(Matches::instance.get(), nullptr);
  // The arguments are the master flag and the room id, as the lobby's fields confirm below.
  ui->ShowMainLobbyPanel(true, 31);
  Run(0.1);
  Matches* lobby = Matches::instance.get();
  ASSERT_TRUE(lobby);
  const auto members = [&] {
    std::vector<std::string> uids;
    for (const auto& member : lobby->listUsersStatus) uids.push_back(rec::TextString(member.uid));
    return uids;
  };
  EXPECT_EQ(members(), std::vector<std::string>{"b"});  // the last one to arrive
  EXPECT_EQ(lobby->roomID, 31);
  EXPECT_TRUE(lobby->isMaster);
  // With the lobby in place an update goes through the same call and again replaces the whole
  // list.
  ui->UpdateTeamModeRoom(R"([{"uid":"c"}])");
  Run(0.1);
  EXPECT_EQ(members(), std::vector<std::string>{"c"});
}

TEST_F(MenuMatchEntryTest, TheLobbyLocksTheShopAndMailAndTheProfileReturnsToTheSameRoom) {
  // Another screen is opened first, so the lobby has something to replace and a stored value to
  // overwrite.
  ui->ButtonShowFriendList();
  ui->ShowMainLobbyPanel(false, 58);
  Run(0.1);
  EXPECT_EQ(ShowingScreens(), std::vector<std::string>{"Matches"});
  EXPECT_EQ(Stored(), "7");
  EXPECT_FALSE(Active("TopBar/BtnCoin"));
  EXPECT_FALSE(Active("TopBar/BtnGem"));
  EXPECT_FALSE(Active("PanelButtonDown"));
  EXPECT_TRUE(Active("TopBar"));
  EXPECT_TRUE(Top("isTab"));
  EXPECT_FALSE(Top("isHome"));
  // Both calls have to be ignored in the lobby, which stays the one screen showing.
  ui->ButtonShowShop(1);
  ui->ButtonShowMail();
  EXPECT_EQ(ShowingScreens(), std::vector<std::string>{"Matches"});

  // The profile is allowed, unlike the shop and the mail. Opening it writes the room id and the
  // master flag to the preferences for the way back.
  ui->ButtonShowFormProfile();
  EXPECT_EQ(ShowingScreens(), std::vector<std::string>{"TapProfile"});
  EXPECT_EQ(eng::PlayerPrefs::GetInt(Matches::kRoomIdKey, 0), 58);
  // The fallback 9 tells a stored 0, meaning not the master, from a key that was never written.
  EXPECT_EQ(eng::PlayerPrefs::GetInt(Matches::kIsMasterKey, 9), 0);
  Matches* lobby = Matches::instance.get();
  ASSERT_TRUE(lobby);
  // Room 99 and the master role are deliberately wrong. Finding 58 and false after the return
  // shows that the lobby was refilled from the preferences.
  lobby->SetText_PlayButton_Master(true, 99);  // the lobby's own state is lost while covered
  ui->ButtonBackClicked();
  Run(0.1);
  EXPECT_EQ(ShowingScreens(), std::vector<std::string>{"Matches"});
  EXPECT_EQ(lobby->roomID, 58);
  EXPECT_FALSE(lobby->isMaster);
  // The wallet buttons hidden when the lobby opened are visible after this return.
  EXPECT_TRUE(Active("TopBar/BtnCoin"));
  EXPECT_TRUE(Active("TopBar/BtnGem"));
  EXPECT_EQ(Stored(), "7");
}

// As a member, the recorder is in place before SetUp runs, so requests sent while the menu comes
// up are captured too.
struct MenuMatchEntryRequestsTest : MenuMatchEntryTest {
  cbtest::SentRequests sent;
};

TEST_F(MenuMatchEntryRequestsTest, CreateMatchAsksForTheRankLadderOnlyWhileTheStoreHasNone) {
  *NetwowkData::uid = "u-7";
  // Starting from the rank screen gives the mode choice a title to replace and a back target, "2",
  // that it must not overwrite.
  ui->ButtonShowRank();
  ui->ButtonCreateMatch();
  EXPECT_EQ(ShowingScreens(), std::vector<std::string>{"ChoosePlayMode"});
  EXPECT_TRUE(Active("TopBar/Titles/PlayTitle"));
  EXPECT_FALSE(Active("TopBar/Titles/RankTitle"));
  EXPECT_FALSE(Active("TopBar/BtnCoin"));
  EXPECT_FALSE(Active("TopBar/BtnGem"));
  EXPECT_FALSE(Active("PanelButtonDown"));
  EXPECT_TRUE(Top("isTab"));
  EXPECT_FALSE(Top("isHome"));
  EXPECT_FALSE(Top("isInfor"));
  EXPECT_EQ(Stored(), "2") << "the mode choice keeps the back target";
  // The store is still empty, as no answer has arrived, so the second call has to ask again.
  ui->ButtonCreateMatch();
  const nlohmann::ordered_json request{{"uid", "u-7"}};
  // Compares the full list, so a rank_game request sent by the menu's start or by the rank screen
  // would fail here as well.
  EXPECT_EQ(sent.Of("rank_game"), (std::vector<nlohmann::ordered_json>{request, request}));
  // An empty ladder is enough to stop the requests: what counts is that a list was received, not
  // that it has entries.
  MenuData::_menuData->listGameRanks = std::vector<RovarkGenericInfor::GameRank>{};
  ui->ButtonCreateMatch();
  EXPECT_EQ(sent.Of("rank_game").size(), 2u) << "the store holds the ladder now";
}

TEST_F(MenuMatchEntryTest, AFreeFightStartsOnlyWithAPlayableCar) {
  auto& analytics = world.service<plat::kits::AnalyticsKit>();
  world.service<plat::room::RoomClient>().settings().transport = [] { return nullptr; };
  auto* launcher = world.CreateObject("Launcher")->AddComponent<Launcher>();
  eng::GameObject* netObject = world.CreateObject("NetwowkData");
  netObject->SetActive(false);  // its start would open a connection
  auto* net = netObject->AddComponent<NetwowkData>();
  // The cars that count as playable. Car 9 below is missing from it.
  net->listCarIDUsing = {3, 5};

  // Car 5 in the second case is a listed one, so the missing manager alone has to cause the
  // refusal.
  const struct Case {
    const char* what;
    bool withNetwork;
    int car;
  } refused[] = {{"a car the server did not list", true, 9}, {"no connection manager", false, 5}};
  for (const Case& c : refused) {
    SCOPED_TRACE(c.what);
    NetwowkData::instance_ = c.withNetwork ? net : nullptr;
    // Emptied in each round so that the journal check covers this call alone.
    analytics.ClearJournal();
    ui->SellectPlayers(c.car, 7);
    // A refusal must leave no trace: car and mode keep their initial values, nothing is loading
    // and no analytics event is sent.
    EXPECT_EQ(*Launcher::carID, 0);
    EXPECT_EQ(*Launcher::modeGame, ModeType::NONE);
    EXPECT_FALSE(cbtest::ActiveAt(world, "CanvasMenu/PanelLoading"));
    EXPECT_FALSE(launcher->isConnecting);
    EXPECT_TRUE(analytics.journal().empty());
    EXPECT_EQ(ShowingScreens(), std::vector<std::string>{"TapMainMenu"});
  }

  NetwowkData::instance_ = net;
  ui->SellectPlayers(5, 7);
  EXPECT_EQ(*Launcher::carID, 5);
  EXPECT_EQ(*Launcher::modeGame, ModeType::IO);
  EXPECT_TRUE(cbtest::ActiveAt(world, "CanvasMenu/PanelLoading"));
  EXPECT_TRUE(launcher->isConnecting) << "the launcher is joining the free fight";
  using P = plat::kits::AnalyticsParameter;
  // The journal was last emptied before the final refused call, which added nothing, so the one
  // entry belongs to this start.
  ASSERT_EQ(analytics.journal().size(), 1u);
  EXPECT_EQ(analytics.journal()[0].name, "start_playing");
  EXPECT_EQ(analytics.journal()[0].parameters,
            (std::vector<P>{P("mode", "free_fight"), P("car_id", 5), P("car_star", 7)}));
  ui->ButtonBackClicked();
  EXPECT_EQ(ShowingScreens(), std::vector<std::string>{"TapMainMenu"}) << "back is ignored while the match loads";
}

TEST_F(MenuMatchEntryTest, CancellingTheModeChoiceReturnsToTheStoredScreen) {
  RegisterChestSourcesLink();
  // Each case opens a screen, goes to the mode choice and cancels. The screen to return to
  // therefore differs from round to round and cannot be a fixed one.
  const struct Case {
    const char* what;
    void (*open)(UIcontrol&);
    const char* screen;
  } cases[] = {
      {"home", [](UIcontrol& u) { u.ButtonShowHome(); }, "TapMainMenu"},
      {"friends", [](UIcontrol& u) { u.ButtonShowFriendList(); }, "Friends"},
      {"tasks", [](UIcontrol& u) { u.ButtonShowAchievement(); }, "Tasks"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.open(*ui);
    Run(0.05);
    Press("PanelButtonDown/BtnPlay");
    EXPECT_EQ(ShowingScreens(), std::vector<std::string>{"ChoosePlayMode"});
    // The flag must be false while the mode choice is open and true after the cancel. Checking
    // both in each round catches a flag that is stuck at either value.
    EXPECT_FALSE(*DownLoadAsset::oneCallFunction);
    Press("ChoosePlayMode/BtnCancel");
    Run(0.05);
    EXPECT_TRUE(*DownLoadAsset::oneCallFunction);
    EXPECT_EQ(ShowingScreens(), std::vector<std::string>{c.screen});
    EXPECT_TRUE(cbtest::ActiveAt(world, kMenuCanvas));
    EXPECT_TRUE(Active("PanelButtonDown"));
    EXPECT_TRUE(Active("TopBar")) << "the back button and the wallet stay reachable";
  }
}

// The launcher of the menu scene and a connection manager that lists the
// playable cars, with no room service behind them.
struct MenuMatchStartTest : MenuMatchEntryTest {
  Launcher* launcher = nullptr;
  NetwowkData* net = nullptr;
  void SetUp() override {
    // The base setup comes first, because it provides the menu that everything here is added to.
    MenuMatchEntryTest::SetUp();
    RegisterLauncherMenuLink();
    // Set before the launcher exists, so that no connection attempt can pick up another transport.
    world.service<plat::room::RoomClient>().settings().transport = [] { return nullptr; };
    launcher = world.CreateObject("Launcher")->AddComponent<Launcher>();
    eng::GameObject* netObject = world.CreateObject("NetwowkData");
    netObject->SetActive(false);  // its start would open a connection
    net = netObject->AddComponent<NetwowkData>();
    net->listCarIDUsing = {3, 5};
    // Bound by hand, since the object stays inactive. TearDown clears the pointer before the base
    // fixture is taken down.
    NetwowkData::instance_ = net;
  }
  void TearDown() override {
    NetwowkData::instance_ = nullptr;
    MenuMatchEntryTest::TearDown();
  }
  // A tap on the object, as the player gives it.
  void Tap(std::string_view button) {
    // Unlike Press, this goes through the event system, so a button that is covered or locked does
    // not count as pressed. The failure text names what took the tap instead.
    const eng::ui::PressOutcome outcome = world.service<eng::ui::EventSystem>().PressByPath(InMenuCanvas(button));
    EXPECT_EQ(outcome.result, eng::ui::PressResult::Pressed) << button << " taken by " << outcome.hitPath;
  }
  static RovarkGenericInfor::CarUserDetail Car(int id, int star, int durability) {
    RovarkGenericInfor::CarUserDetail car;
    car.car_id = id;
    car.star = star;
    car.durability = durability;
    return car;
  }
};

TEST_F(MenuMatchStartTest, FreeFightButtonStartsTheActiveCarUnlessItIsInRepairOrWornOut) {
  auto& store = *MenuData::_menuData;
  // The stored active car is a position in this list, not a car id. Two entries share id 5 on
  // purpose: position 1 has durability 80 and position 2 has 10, so a lookup by id could judge the
  // wrong one.
  store.listUserCarsDetails = {Car(3, 2, 10), Car(5, 7, 80), Car(5, 1, 10)};
  auto garage = std::make_shared<RovarkGenericInfor::GarageInfo>();
  // Cars below this durability are refused: 10 is under 20, which covers positions 0 and 2.
  garage->numberMustFix = 20;
  RovarkGenericInfor::GarageSlot repairing;
  // Car 3 sits at position 0 and is also worn, so the first case shows that the repair message
  // wins over the durability one.
  repairing.carId = 3;
  const struct Case {
    const char* what;
    // Kept as text, as in the preferences. With three cars the valid positions are 0 to 2, so "3"
    // and "-1" fall outside. If "x" were read as 0 it would pick the car in repair and raise a
    // popup, which the case rules out.
    const char* activeCar;
    bool withGarage;
    const char* popup;  // nullptr: no popup
  } refused[] = {
      {"in a repair slot and worn out: the slot is named", "0", true, "notify_car_repairing"},
      {"worn below the garage's limit", "2", true, "notify_durability_out"},
      {"past the list", "3", true, nullptr},
      {"negative", "-1", true, nullptr},
      {"not a number", "x", false, nullptr},
  };
  Tap("PanelButtonDown/BtnPlay");
  ASSERT_EQ(ShowingScreens(), std::vector<std::string>{"ChoosePlayMode"});
  for (const Case& c : refused) {
    SCOPED_TRACE(c.what);
    eng::PlayerPrefs::SetString(PrefsKeys::activeCar, c.activeCar);
    // Info and slots are stored separately. The last case has no info but still has the repair
    // slot.
    store.garageInfo = c.withGarage ? garage : nullptr;
    store.garageSlots = std::vector<RovarkGenericInfor::GarageSlot>{repairing};
    Tap("ChoosePlayMode/BtnFreeFight");
    EXPECT_EQ(*Launcher::modeGame, ModeType::NONE);
    EXPECT_FALSE(cbtest::ActiveAt(world, "CanvasMenu/PanelLoading"));
    // The popup and TabNotifyPlayGame have to appear together, and closing the popup has to hide
    // both.
    EXPECT_EQ(Active("ChoosePlayMode/TabDuraProblem"), c.popup != nullptr);
    EXPECT_EQ(Active("ChoosePlayMode/TabNotifyPlayGame"), c.popup != nullptr);
    if (c.popup) {
      EXPECT_EQ(cbtest::TextAt(world, InMenuCanvas("ChoosePlayMode/TabDuraProblem/TxtMessage")), c.popup);
      // The popup is closed through its own button, so that the next round's tap can reach the
      // free fight button again.
      Tap("ChoosePlayMode/TabDuraProblem/BtnClose");
      EXPECT_FALSE(Active("ChoosePlayMode/TabDuraProblem"));
      EXPECT_FALSE(Active("ChoosePlayMode/TabNotifyPlayGame"));
    }
  }

  // Garage data not received: no car in repair and no limit.
  store.garageSlots.reset();
  store.garageInfo = nullptr;
  // The same position 2 that was refused for wear under the limit of 20. Without garage data it
  // has to start, with car id 5.
  eng::PlayerPrefs::SetString(PrefsKeys::activeCar, "2");
  Tap("ChoosePlayMode/BtnFreeFight");
  EXPECT_EQ(*Launcher::carID, 5);
  EXPECT_EQ(*Launcher::modeGame, ModeType::IO);
  EXPECT_TRUE(cbtest::ActiveAt(world, "CanvasMenu/PanelLoading"));
  EXPECT_TRUE(launcher->isConnecting);
}

TEST_F(MenuMatchStartTest, TeamMatchButtonAsksForARoomAndLocksTheScreenUntilARefusal) {
  Tap("PanelButtonDown/BtnPlay");
  ChoosePlayMode* mode = ChoosePlayMode::instance.get();
  // The pointer is read after the tap that opens the screen.
  ASSERT_TRUE(mode);
  auto* group = mode->GetComponent<eng::ui::CanvasGroup>();
  ASSERT_TRUE(group);
  Tap("ChoosePlayMode/BtnTeamMatch");
  EXPECT_TRUE(mode->isCreateRoom);
  EXPECT_TRUE(launcher->isConnecting) << "the launcher connects for the create-room request";
  EXPECT_FALSE(group->interactable);
  // The locked screen still catches taps, so they do not fall through to the menu behind it.
  EXPECT_TRUE(group->blocksRaycasts);
  EXPECT_EQ(world.service<eng::ui::EventSystem>().PressByPath(InMenuCanvas("ChoosePlayMode/BtnFreeFight")).result,
            eng::ui::PressResult::NotInteractable);
  // Called directly, because no room service is there to send the refusal.
  mode->OnAccessRoomFailed();
  EXPECT_TRUE(group->interactable) << "a refusal unlocks the screen";
  // The refusal unlocks the screen but leaves the create-room flag set; opening the screen again,
  // below, is what clears it.
  EXPECT_TRUE(mode->isCreateRoom);
  // Shown again, the screen starts over.
  Tap("ChoosePlayMode/BtnCancel");
  Run(0.05);
  Tap("PanelButtonDown/BtnPlay");
  EXPECT_FALSE(mode->isCreateRoom);
  EXPECT_TRUE(group->interactable);
}

TEST_F(MenuMatchStartTest, TheCarDetailsDemoButtonStartsADemoWithAPlayableCar) {
  // The unplayable car goes first, since it starts nothing and the menu stays usable. Car 3 ends
  // with the loading panel up, so it has to be last.
  for (const int car : {9, 3}) {
    SCOPED_TRACE(car);
    // The list holds a single car, so the card and the details can show no other one.
    MenuData::_menuData->listUserCarsDetails = {Car(car, 1, 100)};
    ui->ButtonShowHome();  // the home car card shows the active car
    EXPECT_EQ(world.service<eng::ui::EventSystem>()
                  .PressByPath("CanvasMenu/CanvasMainMenu/TapMainMenu/PanelShortCarInfo")
                  .result,
              eng::ui::PressResult::Pressed);
    Run(0.2);
    ASSERT_EQ(ShowingScreens(), std::vector<std::string>{"TapCarInfor"});
    if (car == 9) {
      // The panel offers the demo only for a car the server listed as playable.
      EXPECT_EQ(world.service<eng::ui::EventSystem>().PressByPath(InMenuCanvas("TapCarInfor/BtnTrial")).result,
                eng::ui::PressResult::NotInteractable);
      EXPECT_EQ(*Launcher::modeGame, ModeType::NONE) << "a car the server did not list";
      EXPECT_FALSE(cbtest::ActiveAt(world, "CanvasMenu/PanelLoading"));
      Tap("TapCarInfor/BtnExit");
      Run(0.1);
      EXPECT_EQ(ShowingScreens(), std::vector<std::string>{"Collection"}) << "the details go back to the car list";
      // Back to the home screen, where the next round finds the car card to tap.
      ui->ButtonShowHome();
      Run(0.1);
    } else {
      Tap("TapCarInfor/BtnTrial");
      EXPECT_EQ(*Launcher::carID, 3);
      // The same button now sets the demo mode, with the car taken from the details panel.
      EXPECT_EQ(*Launcher::modeGame, ModeType::DEMO);
      EXPECT_TRUE(cbtest::ActiveAt(world, "CanvasMenu/PanelLoading"));
      EXPECT_TRUE(launcher->isConnecting);
    }
  }
}

}  // namespace

}  // namespace menu_match_entry_test
