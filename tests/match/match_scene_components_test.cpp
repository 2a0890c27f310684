// The small match scene components on their own world: the team car choice
// and the result rows' wait for their data, the Tab toggle of the
// score board, the loading screen's picture pick per mode, the flag's cages
// handed over only in a team battle, the score list rebuilt only when its
// store changes; the in-game settings; the victory panel writing every
// multi-kill count; and the controls the shipped match scenes wire to them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scenes/game_scenes.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "match/hud/game_play_loading_manager.hpp"
#include "match/hud/match_scene_components.hpp"
#include "match/hud/notice_manager.hpp"
#include "match/hud/ui_in_game.hpp"
#include "match/hud/ui_play_game_manager.hpp"
#include "match/manager/game_manager.hpp"
#include "match/manager/launcher.hpp"
#include "match/team/choose_car_team_mode.hpp"
#include "match/team/flag.hpp"
#include "match/team/fr_item_team.hpp"
#include "match/team/player_data.hpp"
#include "net/netwowk_data.hpp"

namespace match_scene_components_test {

namespace {

// Builds match components by hand on a world of their own, wires their public fields as a scene
// would, and steps frames until the effect can be read back from sprites, texts and active flags.
// Fields are set before the frame that first uses them. Components wanted only for their data sit
// on inactive holders or are disabled, and where another component looks them up their static
// instance is set by hand. One test loads the shipped scenes instead and presses the buttons found
// there.
struct SceneParts : ::testing::Test {
  eng::World world{[] {
    eng::WorldConfig config;
    config.contentFolder = CB_CONTENT_DIR;
    return config;
  }()};
  void Frame() { world.Step(1.0f / 60.0f); }
  // Steps whole frames until the summed sixtieths reach the wanted time, so Run(3) means 180
  // frames. The sum is rounded at each addition and can end a hair under its target; without the
  // 1e-9 allowance such a run would take one frame more.
  void Run(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60.0) Frame();
  }
  // The mode is a static of Launcher and outlives the world, so a value left set would carry over
  // into the next test of the same process. gtest calls this after a failed ASSERT too.
  void TearDown() override { Launcher::modeGame = ModeType::NONE; }
};

TEST_F(SceneParts, TabTogglesTheBoardOncePerPress) {
  eng::GameObject* board = world.CreateObject("Board");
  // The manager sits on an object of its own, so hiding the board does not switch off the
  // component that has to show it again. The board begins active, which makes the first press a
  // hide and the second a show.
  world.CreateObject("Window")->AddComponent<WindowManager>()->scoreBoard = board;
  auto& input = eng::Input::Of(world);
  Frame();
  input.PressKey(eng::KeyCode::Tab);
  Frame();
  EXPECT_FALSE(board->activeSelf());
  Frame();
  Frame();
  EXPECT_FALSE(board->activeSelf()) << "holding the key toggles once";
  // The key is let go for one whole frame, so that the next PressKey counts as a new press and not
  // as the old one still held.
  input.ReleaseKey(eng::KeyCode::Tab);
  Frame();
  input.PressKey(eng::KeyCode::Tab);
  Frame();
  EXPECT_TRUE(board->activeSelf());
}

TEST_F(SceneParts, TheLoadingPicturePerMode) {
  struct Case {
    ModeType mode;
    std::vector<std::string> io, team;
    std::string shown;
    int index;
  };
  // Each filled list holds one picture named after it, so the sprite's name tells which list was
  // read. Free-for-all takes index 0, the only one there is; a team picture shows while indexImage
  // reads -1. Demo and tutorial keep the scene's own picture, and so does a team match whose list
  // is empty.
  const Case cases[] = {{ModeType::TEAM, {"io"}, {"team"}, "team", -1},
                        {ModeType::IO, {"io"}, {"team"}, "io", 0},
                        {ModeType::DEMO, {"io"}, {"team"}, "scene", -1},
                        {ModeType::TUTORIAL, {"io"}, {"team"}, "scene", -1},
                        {ModeType::TEAM, {"io"}, {}, "scene", -1}};
  for (const Case& c : cases) {
    // The loader chooses during the Frame below, since its lists are filled only after
    // AddComponent. Mode, lists and background must all be set before that step.
    Launcher::modeGame = c.mode;
    eng::GameObject* root = world.CreateObject("Loading");
    auto* background = root->AddComponent<eng::ui::Image>();
    background->SetSprite({"scene", {}});
    auto* loader = root->AddComponent<GamePlayLoadingManager>();
    loader->listIOSprites = eng::ui::SpritesNamed(c.io);
    loader->listTeamSprites = eng::ui::SpritesNamed(c.team);
    loader->LoadingBG = background;
    Frame();
    EXPECT_EQ(background->sprite().name, c.shown) << static_cast<int>(c.mode);
    EXPECT_EQ(loader->indexImage, c.index);
    EXPECT_EQ(GamePlayLoadingManager::Instance.get(), loader);
  }
  // Nothing in the loop destroys the loaders of earlier rounds, so five have been created by now;
  // a count of one shows that the newcomers removed their predecessors.
  Frame();
  EXPECT_EQ(world.FindObjectsOfType<GamePlayLoadingManager>().size(), 1u) << "a new loader replaces the old one";
}

TEST_F(SceneParts, TheFlagGetsTheMapsCagesOnlyInATeamBattle) {
  auto* manager = world.CreateObject("GameManager")->AddComponent<GameManager>();
  // A disabled manager can still be asked for its modeGame but runs no match of its own. The mode
  // under test is this field, not the launcher's static.
  manager->SetEnabled(false);
  for (ModeType mode : {ModeType::IO, ModeType::TEAM}) {
    manager->modeGame = mode;
    // The flag and map of the free-for-all round stay in the world during the team round, so the
    // check goes through this round's pointer. The cages are set before the frame that hands them
    // over.
    Flag* flag = world.CreateObject("Flag")->AddComponent<Flag>();
    auto* map = world.CreateObject("Map")->AddComponent<InstanceParticleMap>();
    map->renCage1 = world.CreateObject("Cage1")->AddComponent<eng::MeshRenderer>();
    map->renCage2 = world.CreateObject("Cage2")->AddComponent<eng::MeshRenderer>();
    map->renCage3 = world.CreateObject("Cage3")->AddComponent<eng::MeshRenderer>();
    Frame();
    EXPECT_EQ(flag->renCages.size(), mode == ModeType::TEAM ? 3u : 0u) << static_cast<int>(mode);
  }
}

TEST_F(SceneParts, TheScoreListRebuildsOnlyWhenItsStoreChangesOrderedByKills) {
  // The template makes a row with four named text cells. The checks below read the cells by these
  // same names, so the strings must stay in step.
  world.registry().AddTemplate("Row", [](eng::World& w) {
    eng::GameObject* row = w.CreateObject("Row");
    for (const char* cell : {"Username", "Kills", "Deaths", "Assists"})
      w.CreateObject(cell, &row->transform())->AddComponent<eng::ui::Text>();
    return row;
  });
  // The count belongs to the log as a whole, not to this world, so the check compares with a value
  // taken beforehand instead of with zero.
  int errors = eng::Log::ErrorCount();
  auto* orphan = world.CreateObject("Orphan")->AddComponent<PlayerScoreList>();
  Frame();
  EXPECT_GT(eng::Log::ErrorCount(), errors) << "no store is reported";
  // The orphan goes before a store exists; otherwise a second list would be at work on the same
  // store for the rest of the test.
  world.Destroy(&orphan->gameObject());

  auto* store = world.CreateObject("Store")->AddComponent<ScoreManager>();
  // This score is set before the list's first frame, which takes the store's state as its starting
  // point. With no change after that, no row is built, and ann appears only when a later change
  // causes a rebuild.
  store->SetScore("ann", "kills", 1);
  auto* list = world.CreateObject("List")->AddComponent<PlayerScoreList>();
  list->playerScoreEntryPrefab = eng::Template{"Row"};
  Frame();
  EXPECT_EQ(list->transform().childCount(), 0) << "nothing moved since its first frame";
  // Three changes before one frame give one list of two rows. The 4 kills of bob go above the 1 of
  // ann. Her assists had no value, so ChangeScore counts from 0 to 3, and her deaths, never set,
  // are printed as 0.
  store->SetScore("bob", "kills", 4);
  store->SetScore("bob", "deaths", 2);
  store->ChangeScore("ann", "assists", 3);
  Frame();
  ASSERT_EQ(list->transform().childCount(), 2);
  auto cell = [&](int row, const char* name) {
    return list->transform().GetChild(row)->Find(name)->gameObject().GetComponent<eng::ui::Text>()->text();
  };
  EXPECT_EQ(cell(0, "Username"), "bob");
  EXPECT_EQ(cell(0, "Deaths"), "2");
  EXPECT_EQ(cell(1, "Username"), "ann");
  EXPECT_EQ(cell(1, "Assists"), "3");
  EXPECT_EQ(cell(1, "Deaths"), "0");
  Frame();
  EXPECT_EQ(list->transform().childCount(), 2) << "rebuilt from scratch, not added to";
}

TEST_F(SceneParts, SettingsShadowsAndAReplayShowsZeroMultiKills) {
  eng::GameObject* root = world.CreateObject("Settings");
  // The root is inactive while the fields are wired, so the component starts on SetActive(true)
  // with panel, shadows and label in place. That start closes the settings panel, which was
  // created active.
  root->SetActive(false);
  auto* settings = root->AddComponent<UIInGame>();
  settings->panelSettingInGame = world.CreateObject("Panel");
  settings->shawdowObj = world.CreateObject("Shadows");
  settings->txtBtnShadow = world.CreateObject("Label")->AddComponent<eng::ui::Text>();
  root->SetActive(true);
  EXPECT_FALSE(settings->panelSettingInGame->activeSelf());
  settings->BtnShadow();
  EXPECT_EQ(settings->txtBtnShadow->text(), "Shadow Off");
  EXPECT_FALSE(settings->shawdowObj->activeSelf());
  settings->BtnShadow();
  EXPECT_EQ(settings->txtBtnShadow->text(), "Shadow On");
  // Opens the panel, so that ShowVictory below has something to close.
  settings->BtnSettingInGame();

  auto* hud = world.CreateObject("Hud")->AddComponent<UIPlayGameManager>();
  hud->txtDoubleKill = world.CreateObject("Double")->AddComponent<eng::ui::Text>();
  hud->txtTimeSurvive = world.CreateObject("Time")->AddComponent<eng::ui::Text>();
  UIPlayGameManager::VictoryFigures run;
  run.doubleKill = 1;
  // 3725 s is 1 h 2 min 5 s. The text holds the minutes within the hour and the seconds, so the
  // hour drops out and 02:05 remains.
  run.timeSurvive = 3725;
  hud->ShowVictory(run);
  EXPECT_FALSE(settings->panelSettingInGame->activeSelf()) << "the victory panel closes the settings";
  EXPECT_EQ(hud->txtDoubleKill->text(), "1");
  EXPECT_EQ(hud->txtTimeSurvive->text(), "02:05");
  hud->ShowVictory({});
  EXPECT_EQ(hud->txtDoubleKill->text(), "0") << "the replay's own count, not the last run's";
  EXPECT_EQ(hud->txtTimeSurvive->text(), "02:05") << "no survival time leaves the text";
}

// The shipped match scenes wire the notices' banners and the settings.
TEST_F(SceneParts, BothMatchScenesCarryTheNoticesAndTheirSettings) {
  EXPECT_EQ(RegisterGameScenes(CB_CONTENT_DIR), std::vector<std::string>{});
  for (const char* scene : {"GamePlayIO", "GamePlayTeamMatch"}) {
    // The static instances are fetched anew after each load, because those of the round before
    // belong to the scene that has been replaced.
    world.LoadScene(scene);
    Frame();
    // The argument true takes in managers on inactive objects as well. They are disabled before a
    // second frame runs, since a manager without a room would leave for the menu.
    for (GameManager* manager : world.FindObjectsOfType<GameManager>(true)) manager->SetEnabled(false);
    const NoticeManager* notices = NoticeManager::instance.get();
    ASSERT_TRUE(notices) << scene;
    EXPECT_EQ(notices->listImgKill.size(), 5u) << scene;
    EXPECT_TRUE(notices->panelTop && notices->panelDown && notices->txtKillDes && notices->animDown) << scene;
    EXPECT_FALSE(notices->panelTop->activeSelf()) << scene;
    UIInGame* settings = UIInGame::_uiInGame.get();
    ASSERT_TRUE(settings) << scene;
    // Pressing the buttons runs the handlers that the scene wired; calling UIInGame directly would
    // pass even with the wiring broken. The settings button comes first because the shadow button
    // lies inside the panel it opens. Shadows begin switched on, so one press gives "Shadow Off".
    ASSERT_TRUE(world.Find("CanvasPlay/InGameSettings/BtnSettingInGame")->GetComponent<eng::ui::Button>()->Press());
    EXPECT_TRUE(settings->panelSettingInGame->activeSelf()) << scene;
    ASSERT_TRUE(
        world.Find("CanvasPlay/InGameSettings/PanelSettingInGame/BtnShadow")->GetComponent<eng::ui::Button>()->Press());
    EXPECT_EQ(settings->txtBtnShadow->text(), "Shadow Off") << scene;
  }
}

}  // namespace

namespace {

// A result row: the best car large, every other car of the list small in
// order (the best one's repeats left out), the unused slots hidden; ids
// outside the pictures and a star list shorter than the car list are safe.
TEST_F(SceneParts, AResultRowShowsTheBestCarLargeAndTheOthersSmall) {
  auto* hud = world.CreateObject("Hud")->AddComponent<UIPlayGameManager>();
  // The number in each picture's name is the car id counted from 1, so an offset error shows at
  // once: car 3 must give card3, the entry at index 2.
  hud->listCardCar = eng::ui::SpritesNamed({"card1", "card2", "card3", "card4", "card5", "card6", "card7", "card8"});
  hud->listItemCar = eng::ui::SpritesNamed({"item1", "item2", "item3", "item4", "item5", "item6", "item7", "item8"});
  eng::GameObject* rowObject = world.CreateObject("Row");
  auto* row = rowObject->AddComponent<FrItemTeam>();
  row->imgItem = rowObject->AddComponent<eng::ui::Image>();
  row->panelCar = world.CreateObject("Cars", &rowObject->transform());
  std::vector<CardCarItem*> cards;
  for (int i = 0; i < 4; ++i) {
    eng::GameObject* card = world.CreateObject("Card", &row->panelCar->transform());
    // The slots start hidden, so one that is active afterwards was switched on by the row.
    card->SetActive(false);
    cards.push_back(card->AddComponent<CardCarItem>());
    cards.back()->imgItem = card->AddComponent<eng::ui::Image>();
  }
  // Best car 3 takes card3. From the list 3, 5, 3, 8, 40 both 3s are skipped, 5 fills slot 0, 8
  // fills slot 1, and 40 lies beyond the eight pictures. Car 8 stands at index 3 of the list, past
  // the end of the two-entry star list.
  row->InitInfor(false, "u", 3, {3, 5, 3, 8, 40}, {1, 2}, 1, 2, 3, 0, 0, true);
  EXPECT_EQ(row->imgItem->sprite().name, "card3");
  EXPECT_EQ(cards[0]->imgItem->sprite().name, "item5");
  EXPECT_EQ(cards[1]->imgItem->sprite().name, "item8");
  EXPECT_TRUE(cards[0]->gameObject().activeSelf() && cards[1]->gameObject().activeSelf());
  EXPECT_FALSE(cards[2]->gameObject().activeSelf() || cards[3]->gameObject().activeSelf())
      << "car 40 has no picture and takes no slot";
}

// The team car choice: the selection [5,2] draws two of four cards and
// destroys the others; a respawn at 7 s of the first choice spawns once (the
// countdown then only closes the panel); a choice after a death shows the
// cards after 2 s, offers the button after the 1-s fade and spawns the card
// under the marker when the countdown runs out; one card spawned three times
// has been counted 0, 1 and 2 times before each spawn.
TEST_F(SceneParts, TheTeamCarChoiceDrawsTheSelectionAndSpawnsOncePerChoice) {
  eng::Log::SetEnabled(false);
  world.CreateObject("MenuData")->AddComponent<MenuData>();
  auto* hud = world.CreateObject("Hud")->AddComponent<UIPlayGameManager>();
  hud->listItemCar = eng::ui::SpritesNamed({"item1", "item2", "item3", "item4", "item5"});
  eng::GameObject* netHolder = world.CreateObject("Net");
  // The inactive holder keeps the component from starting; only its data is wanted, so the static
  // instance is set by hand. The GameManager below is treated the same way.
  netHolder->SetActive(false);
  NetwowkData* net = netHolder->AddComponent<NetwowkData>();
  net->strCarsSletected = "[5,2]";
  NetwowkData::instance_ = net;
  eng::GameObject* managerHolder = world.CreateObject("GameManager");
  managerHolder->SetActive(false);
  GameManager::Instance = managerHolder->AddComponent<GameManager>();

  eng::GameObject* panel = world.CreateObject("ChooseCar");
  // The panel stays inactive until cards, marker, button and texts are in place, because
  // activating it lets the component start and use them.
  panel->SetActive(false);
  auto* choice = panel->AddComponent<ChooseCarTeamMode>();
  eng::GameObject* list = world.CreateObject("List", &panel->transform());
  list->AddComponent<eng::ui::CanvasGroup>();
  eng::GameObject* cards = world.CreateObject("Cards", &list->transform());
  choice->tfListParent = cards;
  std::vector<CardCarItem*> items;
  for (int i = 0; i < 4; ++i) {
    eng::GameObject* card = world.CreateObject("Card" + std::to_string(i), &cards->transform());
    items.push_back(card->AddComponent<CardCarItem>());
    items.back()->imgItem = card->AddComponent<eng::ui::Image>();
  }
  // The marker's parent is the choice: the card that holds it is the one spawned. It begins under
  // card 0 and moves to card 1 for the second choice.
  eng::GameObject* marker = world.CreateObject("Marker", &cards->transform().GetChild(0)->gameObject().transform());
  choice->tfCarSeleted = marker;
  choice->ButtonRespawn = world.CreateObject("Respawn", &panel->transform())->AddComponent<eng::ui::Button>();
  choice->panelLoading = world.CreateObject("Loading", &panel->transform());
  choice->tfCountDownText = world.CreateObject("Count", &panel->transform())->AddComponent<eng::ui::Text>();
  panel->SetActive(true);
  Frame();
  Frame();
  // Card 0 shows car 5 and card 1 car 2, in the order of the selection. Cards 2 and 3 are gone, so
  // items[2] and items[3] must not be used from here on. The spawn counters keep four entries all
  // the same.
  EXPECT_EQ(cards->transform().childCount(), 2);
  EXPECT_EQ(items[0]->imgItem->sprite().name, "item5");
  EXPECT_EQ(items[1]->imgItem->sprite().name, "item2");
  EXPECT_EQ(choice->arrayRespawnNumbers, (std::vector<std::int32_t>{0, 0, 0, 0}));

  choice->StartingCoundownSpawnPlayer();
  EXPECT_TRUE(choice->ButtonRespawn->interactable());
  // Three seconds into the ten-second countdown the button spawns card 0 and its counter goes to
  // 1. Eight seconds more make 11 s, past the end, where a countdown that ignored the click would
  // spawn again and leave 2.
  Run(3);
  choice->RespawnNowClicked();
  EXPECT_EQ(choice->arrayRespawnNumbers[0], 1);
  Run(8);
  EXPECT_FALSE(panel->activeSelf()) << "the countdown closes the panel";
  EXPECT_EQ(choice->arrayRespawnNumbers, (std::vector<std::int32_t>{1, 0, 0, 0})) << "without a second spawn";

  // Passing false keeps the marker's local placement, so it sits on card 1 as it sat on card 0.
  marker->transform().SetParent(&items[1]->gameObject().transform(), false);
  panel->SetActive(true);
  choice->StartingCoundownSpawnPlayer();
  // 1.9 s falls just short of the 2-s wait, so cards and button are still held back. 1.2 s more
  // make 3.1 s, past the wait and the 1-s fade. Another 10.2 s make 13.3 s, beyond a ten-second
  // countdown even when it is counted from the end of the fade.
  Run(1.9);
  EXPECT_FALSE(list->activeSelf());
  EXPECT_FALSE(choice->ButtonRespawn->interactable());
  Run(1.2);
  EXPECT_TRUE(list->activeSelf());
  EXPECT_TRUE(choice->ButtonRespawn->interactable());
  Run(10.2);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(choice->arrayRespawnNumbers[1], 1) << "the countdown spawns the marked card";
  // Card 1 already has one spawn from the countdown. Each round waits 3.2 s, until the button is
  // on again, and spawns by click, which brings the counter to 3.
  for (int again = 0; again < 2; ++again) {
    panel->SetActive(true);
    choice->StartingCoundownSpawnPlayer();
    Run(3.2);
    choice->RespawnNowClicked();
    EXPECT_FALSE(panel->activeSelf());
  }
  EXPECT_EQ(choice->arrayRespawnNumbers, (std::vector<std::int32_t>{1, 3, 0, 0}));
  // The log switch is global and must be turned back on for later tests. The checks above are all
  // EXPECTs, so a failure still reaches this line; an ASSERT would return before it.
  eng::Log::SetEnabled(true);
}

// Result rows waiting for their member's data: the row whose data arrives at
// 2 s is drawn then; the row whose data never comes shows no data after
// eleven half-second waits (about 5.5 s), and not before.
TEST_F(SceneParts, AResultRowFillsWhenItsDataArrivesOrShowsNoDataAfterFiveAndAHalfSeconds) {
  eng::GameObject* dataHolder = world.CreateObject("PlayerData");
  dataHolder->SetActive(false);  // only its lists are read
  PlayerData* data = dataHolder->AddComponent<PlayerData>();
  PlayerData::instance = data;
  struct Row {
    FrItemTeam* item;
    eng::GameObject *loading, *noData;
  };
  const auto makeRow = [&](const char* name) {
    eng::GameObject* object = world.CreateObject(name);
    auto* item = object->AddComponent<FrItemTeam>();
    item->panelLoading = world.CreateObject("Loading", &object->transform());
    item->panelNoData = world.CreateObject("NoData", &object->transform());
    // Only this panel starts hidden. The data panel is left active, so finding it inactive after
    // WaitData is the row's own doing.
    item->panelNoData->SetActive(false);
    item->panelHaveData = world.CreateObject("HaveData", &object->transform());
    item->txtKill = world.CreateObject("Kill", &object->transform())->AddComponent<eng::ui::Text>();
    return Row{item, item->panelLoading.get(), item->panelNoData.get()};
  };
  const Row late = makeRow("Late"), never = makeRow("Never");
  late.item->WaitData(0, "u-late", true);
  never.item->WaitData(1, "u-never", true);
  EXPECT_TRUE(late.loading->activeSelf());
  EXPECT_FALSE(late.item->panelHaveData->activeSelf());
  Run(2);
  // The row is drawn from two lists, matched by user id, so the late member gets an entry in both
  // within the same frame. The row looks every half second, and the 0.6 s that follow are sure to
  // contain one look.
  PlayerDT stats;
  stats.userId = "u-late";
  stats.kill = 4;
  data->listPlayerDT.push_back(stats);
  PlayerDataEndGame end;
  end.userID = "u-late";
  end.carIDMax = 3;
  data->listPlayerEndGame.push_back(end);
  Run(0.6);
  EXPECT_EQ(late.item->txtKill->text(), "4");
  EXPECT_EQ(late.item->userID, "u-late");
  // The two checks stand on either side of the limit, eleven waits of 0.5 s or 5.5 s: 2 + 0.6 +
  // 2.7 makes 5.3 s, still loading, and 0.4 s more makes 5.7 s, given up.
  Run(2.7);  // 5.3 s
  EXPECT_FALSE(never.noData->activeSelf());
  EXPECT_TRUE(never.loading->activeSelf());
  Run(0.4);  // 5.7 s
  EXPECT_TRUE(never.noData->activeSelf());
  EXPECT_FALSE(never.loading->activeSelf());
  EXPECT_FALSE(late.noData->activeSelf()) << "a drawn row stays drawn";
}

}  // namespace

}  // namespace match_scene_components_test
