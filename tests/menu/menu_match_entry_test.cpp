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
#include "match/invited_rooms_list.hpp"
#include "match/launcher.hpp"
#include "match/matches.hpp"
#include "match/tutorial_manager.hpp"
#include "menu/ui_control.hpp"
#include "net/netwowk_data.hpp"
#include "platform/kits/analytics.hpp"
#include "platform/room/room_client.hpp"
#include "tests/menu/shipped_menu.hpp"
#include "tests/support/screens.hpp"
#include "tests/support/sent_requests.hpp"

namespace {

using cbtest::InMenuCanvas;
using cbtest::kMenuCanvas;

struct MenuMatchEntryTest : cbtest::ShippedMenu {
  bool Active(std::string_view name) { return cbtest::ActiveAt(world, InMenuCanvas(name)); }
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
    bool tutorialManager;
    int finishTut;
    bool shown;
  } cases[] = {
      {"empty", "", false, 1, false},
      {"null", "null", false, 1, false},
      {"null between blanks", " \t null \n", false, 1, false},
      {"blanks", "   \t\n", false, 1, false},
      {"unfinished tutorial", R"([{"roomId":5}])", true, 0, false},
      {"finished tutorial", R"([{"roomId":6}])", true, 1, true},
      {"no tutorial manager", R"([{"roomId":7}])", false, 0, true},
  };
  auto* tutorial = world.CreateObject("TutorialManager")->AddComponent<TutorialManager>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TutorialManager::Instance = c.tutorialManager ? tutorial : nullptr;
    eng::PlayerPrefs::SetInt("FinishTut", c.finishTut);
    cbtest::At(world, InMenuCanvas("PanelInvitedRooms"))->SetActive(false);
    cbtest::At(world, "CanvasMenu/CarModels")->SetActive(true);
    if (InvitedRoomsList* list = InvitedRoomsList::instance.get()) list->inviteList.clear();
    ui->ShowInvitedRooms(c.list);
    Run(0.1);
    EXPECT_EQ(Active("PanelInvitedRooms"), c.shown);
    EXPECT_TRUE(Active("TapMainMenu")) << "the other screens stay as they are";
    EXPECT_EQ(cbtest::ActiveAt(world, "CanvasMenu/CarModels"), !c.shown);
    InvitedRoomsList* list = InvitedRoomsList::instance.get();
    EXPECT_EQ(list ? list->inviteList : std::string(), c.shown ? c.list : std::string());
  }
}

TEST_F(MenuMatchEntryTest, RoomStatusesBeforeTheLobbyExistsReachItInArrivalOrder) {
  for (const char* players : {R"([{"uid":"a"}])", R"([{"uid":"a"},{"uid":"b"}])", R"([{"uid":"b"}])"})
    ui->UpdateTeamModeRoom(players);
  Run(0.2);
  EXPECT_EQ(Matches::instance.get(), nullptr);
  ui->ShowMainLobbyPanel(true, 31);
  Run(0.1);
  Matches* lobby = Matches::instance.get();
  ASSERT_TRUE(lobby);
  EXPECT_EQ(lobby->roomStatus, R"([{"uid":"b"}])");  // the last one to arrive
  EXPECT_EQ(lobby->roomID, 31);
  EXPECT_TRUE(lobby->isMaster);
  ui->UpdateTeamModeRoom(R"([{"uid":"c"}])");
  Run(0.1);
  EXPECT_EQ(lobby->roomStatus, R"([{"uid":"c"}])");
}

TEST_F(MenuMatchEntryTest, TheLobbyLocksTheShopAndMailAndTheProfileReturnsToTheSameRoom) {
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
  ui->ButtonShowShop(1);
  ui->ButtonShowMail();
  EXPECT_EQ(ShowingScreens(), std::vector<std::string>{"Matches"});

  ui->ButtonShowFormProfile();
  EXPECT_EQ(ShowingScreens(), std::vector<std::string>{"TapProfile"});
  EXPECT_EQ(eng::PlayerPrefs::GetInt(Matches::kRoomIdKey, 0), 58);
  EXPECT_EQ(eng::PlayerPrefs::GetInt(Matches::kIsMasterKey, 9), 0);
  Matches* lobby = Matches::instance.get();
  ASSERT_TRUE(lobby);
  lobby->SetText_PlayButton_Master(true, 99);  // the lobby's own state is lost while covered
  ui->ButtonBackClicked();
  Run(0.1);
  EXPECT_EQ(ShowingScreens(), std::vector<std::string>{"Matches"});
  EXPECT_EQ(lobby->roomID, 58);
  EXPECT_FALSE(lobby->isMaster);
  EXPECT_TRUE(Active("TopBar/BtnCoin"));
  EXPECT_TRUE(Active("TopBar/BtnGem"));
  EXPECT_EQ(Stored(), "7");
}

struct MenuMatchEntryRequestsTest : MenuMatchEntryTest {
  cbtest::SentRequests sent;
};

TEST_F(MenuMatchEntryRequestsTest, CreateMatchAsksForTheRankLadderOnlyWhileTheStoreHasNone) {
  *NetwowkData::uid = "u-7";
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
  ui->ButtonCreateMatch();
  const nlohmann::ordered_json request{{"uid", "u-7"}};
  EXPECT_EQ(sent.Of("rank_game"), (std::vector<nlohmann::ordered_json>{request, request}));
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
  net->listCarIDUsing = {3, 5};

  const struct Case {
    const char* what;
    bool withNetwork;
    int car;
  } refused[] = {{"a car the server did not list", true, 9}, {"no connection manager", false, 5}};
  for (const Case& c : refused) {
    SCOPED_TRACE(c.what);
    NetwowkData::instance_ = c.withNetwork ? net : nullptr;
    analytics.ClearJournal();
    ui->SellectPlayers(c.car, 7);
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
  ASSERT_EQ(analytics.journal().size(), 1u);
  EXPECT_EQ(analytics.journal()[0].name, "start_playing");
  EXPECT_EQ(analytics.journal()[0].parameters,
            (std::vector<P>{P("mode", "free_fight"), P("car_id", 5), P("car_star", 7)}));
  ui->ButtonBackClicked();
  EXPECT_EQ(ShowingScreens(), std::vector<std::string>{"TapMainMenu"}) << "back is ignored while the match loads";
}

TEST_F(MenuMatchEntryTest, CancellingTheModeChoiceReturnsToTheStoredScreen) {
  RegisterChestSourcesLink();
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

}  // namespace
