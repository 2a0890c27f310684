// The tutorial's step machine and guide screens on a small scene: the
// resume table of the menu and of the match, the forward-only step, the
// queries, the guide's stages, the one end of the enemy and its victory
// panel, the reward reply and the skips, with what the client sent read
// whole where it arrives.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "car/own_car_controls_link.hpp"
#include "car/weapons/skill_player_in_game.hpp"
#include "common/localization_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/ui/graphic.hpp"
#include "match/bot_parts.hpp"
#include "match/tutorial.hpp"
#include "match/tutorial_manager.hpp"
#include "match/ui_play_game_manager.hpp"
#include "net/net_manager.hpp"
#include "net/netwowk_data.hpp"
#include "tests/support/sent_requests.hpp"

namespace tutorial_steps_test {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kEnemy = "TutorialStepsEnemy";

struct TutorialScene {
  eng::World world;
  // What the client sent, at a stand-in that answers nothing (none: the
  // fixture talks to a server of its own).
  std::unique_ptr<cbtest::SentRequests> sent;
  TutorialManager* machine = nullptr;
  Tutorial* screens = nullptr;
  UIPlayGameManager* hud = nullptr;
  std::vector<eng::GameObject*> targets;

  explicit TutorialScene(bool recordOnly = true) {
    if (recordOnly) sent = std::make_unique<cbtest::SentRequests>();
    RegisterOwnCarControls();
    eng::RegisterTemplate(kEnemy, [](eng::World& w) {
      eng::GameObject* bot = w.CreateObject("Enemy");
      bot->AddComponent<ProfileBotController>();
      return bot;
    });
    *NetwowkData::uid = "user-7";
    // Every text reads as its own key, so a test sees which hint shows.
    eng::GameObject* texts = world.CreateObject("LocalizationManager");
    texts->SetActive(false);
    auto* lm = texts->AddComponent<LocalizationManager>();
    LocalizationData language;
    language.id = 2;
    for (const char* key : TutorialName::kAll) language.listItems.emplace_back(key, key);
    lm->listLocalizedTextTut = {language};
    lm->isTutReady = true;
    LocalizationManager::instance = lm;
  }

  eng::GameObject* Part(const std::string& name, eng::GameObject* parent = nullptr, bool active = false) {
    eng::GameObject* o = world.CreateObject(name, parent ? &parent->transform() : nullptr);
    o->SetActive(active);
    return o;
  }
  eng::ui::Text* TextOf(const std::string& name, eng::GameObject* parent) {
    return Part(name, parent, true)->AddComponent<eng::ui::Text>();
  }

  // The scene of one tutorial machine, started at stored `step`.
  void Build(TutorialStatus status, int step, bool finished = false) {
    eng::PlayerPrefs::SetInt("Step", step);
    eng::PlayerPrefs::SetInt("FinishTut", finished ? 1 : 0);
    eng::GameObject* panel = Part("SkillPanel", nullptr, true);
    auto* skills = panel->AddComponent<SkillPlayerInGame>();
    skills->btnMove = Part("Move", panel, true);
    skills->btnSkill0 = Part("Skill0", panel, true);
    skills->btnSkill1 = Part("Skill1", panel, true);
    skills->btnSkill2 = Part("Skill2", panel, true);
    skills->btnSkill3 = Part("Skill3", panel, true);
    eng::GameObject* hudObject = Part("HUD", nullptr, true);
    hud = hudObject->AddComponent<UIPlayGameManager>();
    hud->panelVictory = Part("PanelVictory", hudObject);
    hud->panelVictory->AddComponent<eng::ui::CanvasGroup>();

    eng::GameObject* overlay = Part("Overlay");
    eng::GameObject* guide = Part("Guide");
    screens = guide->AddComponent<Tutorial>();
    screens->panelBackground = Part("Mask", overlay, true);
    screens->panelBackground->AddComponent<eng::ui::Image>()->color = {0, 0, 0, 0};
    screens->panelRight = Part("Right", overlay);
    screens->panelLeft = Part("Left", overlay);
    screens->btnSkip = Part("Skip", overlay);
    screens->txtContentRight = TextOf("TxtRight", overlay);
    screens->txtContentLeft = TextOf("TxtLeft", overlay);
    screens->txtContentLongLeft = TextOf("TxtLongLeft", overlay);
    screens->txtContentShortRight = TextOf("TxtShortRight", overlay);
    screens->txtContentLongRight = TextOf("TxtLongRight", overlay);
    screens->txtContentAutoGet = TextOf("TxtAutoGet", overlay);
    for (auto* pointer : {&screens->controlJoystick, &screens->controlSkill1, &screens->controlSkill2,
                          &screens->controlSkill3, &screens->btnMainMenu, &screens->controlMainMenu})
      *pointer = Part("Pointer", overlay);
    eng::GameObject* autoButton = Part("AutoButton", nullptr, true);
    screens->canvasAuto = autoButton->AddComponent<eng::ui::Canvas>();

    eng::GameObject* holder = Part("TutorialManager");
    machine = holder->AddComponent<TutorialManager>();
    machine->status = status;
    machine->panelTutorial = overlay;
    machine->botTutPrefab = eng::Template{kEnemy};
    machine->posSpawnPlayerTut.emplace_back(Part("Start"));
    for (int i = 1; i <= 3; ++i) {
      targets.push_back(Part("Target" + std::to_string(i)));
      machine->posSpawnPlayerTut.emplace_back(targets.back());
    }
    machine->posSpawnBotTut = Part("EnemyPoint", nullptr, true);
    guide->SetActive(true);
    holder->SetActive(true);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(0.1f);
  }
  // The move stick and the four skill controls, shown (1) or not (0).
  std::string Controls() {
    std::string out;
    for (const char* name :
         {"SkillPanel/Move", "SkillPanel/Skill0", "SkillPanel/Skill1", "SkillPanel/Skill2", "SkillPanel/Skill3"})
      out += world.Find(name) ? '1' : '0';
    return out;
  }
  std::string Targets() {
    std::string out;
    for (auto* t : targets) out += t->activeSelf() ? '1' : '0';
    return out;
  }
  static int Stored() { return eng::PlayerPrefs::GetInt("Step", -1); }
  std::vector<int> EnemyHitPoints() {
    std::vector<int> out;
    for (auto* bot : world.FindObjectsOfType<ProfileBotController>()) out.push_back(bot->profileBot.leveItem.HP);
    return out;
  }
  bool MaskShown() const { return screens->panelBackground->GetComponent<eng::ui::Image>()->color.a > 0; }
  static Json EndBattle() { return {{"uid", "user-7"}, {"killNumber", 1}}; }
};

struct TutorialSteps : TutorialScene, ::testing::Test {};

// The menu at each stored step (the tutorial unfinished).
struct MenuCase {
  int stored;
  int after;         // the stored step afterwards
  bool overlay;      // the tutorial overlay shows
  const char* hint;  // the first-open or auto-battle hint, "" for none
  bool finished;     // "FinishTut" is 1 afterwards
};
struct MenuResume : TutorialScene, ::testing::TestWithParam<MenuCase> {};

TEST_P(MenuResume, ShowsWhatTheStoredStepAsks) {
  const MenuCase& c = GetParam();
  Build(TutorialStatus::UI, c.stored);
  machine->BeginTutorial();
  Frames(2);
  EXPECT_EQ(Stored(), c.after);
  EXPECT_EQ(machine->panelTutorial->activeSelf(), c.overlay);
  const std::string hint = c.stored <= 0 ? screens->txtContentLongLeft->text() : screens->txtContentShortRight->text();
  EXPECT_EQ(hint, c.hint);
  EXPECT_EQ(eng::PlayerPrefs::GetInt("FinishTut", 0) == 1, c.finished);
  // Ending the tutorial asks for the daily login once; nothing else is sent
  // (car 11 is not playable here, so no match starts).
  std::vector<std::string> names;
  for (const auto& e : sent->All()) names.push_back(e.event);
  EXPECT_EQ(names, c.finished ? std::vector<std::string>{"dailylogin_get"} : std::vector<std::string>{});
  if (c.finished) {
    EXPECT_EQ(sent->Of("dailylogin_get"), (std::vector<Json>{{{"uid", "user-7"}}}));
  }
}

INSTANTIATE_TEST_SUITE_P(Steps, MenuResume,
                         ::testing::Values(MenuCase{0, 0, true, "open_game", false}, MenuCase{2, 2, true, "", false},
                                           MenuCase{5, 5, true, "", false}, MenuCase{7, 7, true, "", false},
                                           MenuCase{10, 12, true, "auto_battle", false},
                                           MenuCase{13, 13, true, "auto_battle", false},
                                           MenuCase{14, 16, false, "", true}, MenuCase{15, 16, false, "", true},
                                           MenuCase{16, 16, false, "", false}));

// The tutorial match at each stored step.
struct MatchCase {
  int stored;
  int after;               // the stored step once the guide is up
  std::string targets;     // targets 1 to 3 shown
  std::vector<int> enemy;  // the enemies' hit points
  std::string controls;    // move stick, skills 0 to 3
  const char* rightHint;
  const char* leftHint;
};
struct MatchResume : TutorialScene, ::testing::TestWithParam<MatchCase> {};

TEST_P(MatchResume, SpawnsAndGuidesFromTheStoredStep) {
  const MatchCase& c = GetParam();
  Build(TutorialStatus::INGUIDE, c.stored);
  machine->BeginTutorial();
  Frames(12);  // the NPC hint comes 1 s after its stage
  EXPECT_EQ(Stored(), c.after);
  EXPECT_EQ(Targets(), c.targets);
  EXPECT_EQ(EnemyHitPoints(), c.enemy);
  EXPECT_EQ(Controls(), c.controls);
  EXPECT_EQ(screens->txtContentRight->text(), c.rightHint);
  EXPECT_EQ(screens->txtContentLeft->text(), c.leftHint);
  EXPECT_TRUE(sent->All().empty());
}

INSTANTIATE_TEST_SUITE_P(Steps, MatchResume,
                         ::testing::Values(MatchCase{0, 1, "100", {}, "10000", "move_targe1", ""},
                                           MatchCase{2, 2, "100", {}, "10000", "move_targe1", ""},
                                           MatchCase{5, 5, "000", {7000}, "01000", "", "auto_target"},
                                           MatchCase{7, 7, "000", {3500}, "01111", "", "demo_npc"},
                                           MatchCase{10, 10, "000", {}, "11111", "", ""},
                                           MatchCase{13, 13, "000", {}, "11111", "", ""},
                                           MatchCase{14, 14, "000", {}, "11111", "", ""},
                                           MatchCase{15, 15, "000", {}, "11111", "", ""},
                                           MatchCase{16, 16, "000", {}, "11111", "", ""}));

TEST_F(TutorialSteps, StepsOnlyGoForwardAndAnEqualStepIsNotWrittenAgain) {
  Build(TutorialStatus::UI, 16);
  machine->BeginTutorial();
  machine->SetCurrentStep(TutorialStep::SHOWBOX);
  EXPECT_EQ(Stored(), 17);
  eng::PlayerPrefs::SetInt("Step", 3);  // a changed store shows any write
  machine->SetCurrentStep(TutorialStep::SHOWBOX);
  machine->SetCurrentStep(TutorialStep::AUTOBATTLE);
  EXPECT_EQ(Stored(), 3);
  EXPECT_EQ(machine->GetCurrentStep(), TutorialStep::SHOWBOX);
}

TEST_F(TutorialSteps, TheQueriesReadTheStoredStep) {
  Build(TutorialStatus::UI, 16);
  std::string initInfor, garage, box;
  for (int step = 0; step <= 22; ++step) {
    eng::PlayerPrefs::SetInt("Step", step);
    initInfor += machine->IsShowInitInfor() ? '1' : '0';
    garage += machine->CheckShowGarage() ? '1' : '0';
    box += machine->CheckShowBox() ? '1' : '0';
  }
  EXPECT_EQ(initInfor, "11111111110000000000000");
  EXPECT_EQ(garage, "00000000000000000011110");
  EXPECT_EQ(box, "11111111111111111100000");
  eng::PlayerPrefs::SetInt("FinishTut", 1);
  eng::PlayerPrefs::SetInt("Step", 3);
  EXPECT_FALSE(machine->IsShowInitInfor());
  EXPECT_TRUE(machine->CheckFinishTut());
}

// The guide from the third target on: each stage's first shot brings the
// next hint 1 s later, a second shot restarts nothing, and the next press
// after the NPC hint frees every control.
TEST_F(TutorialSteps, TheAttackStagesComeOneAtATimeAndOnce) {
  Build(TutorialStatus::INGUIDE, 3);
  machine->BeginTutorial();
  Frames(1);
  screens->ArrivalTarget(1, nullptr);
  screens->ArrivalTarget(2, nullptr);
  EXPECT_EQ(Targets(), "001");
  screens->ArrivalTarget(3, nullptr);
  EXPECT_EQ(Stored(), 4);
  EXPECT_EQ(Targets(), "000");
  EXPECT_EQ(EnemyHitPoints(), std::vector<int>{7000});
  EXPECT_EQ(Controls(), "01000");
  EXPECT_EQ(screens->txtContentLeft->text(), "auto_target");
  EXPECT_TRUE(MaskShown());

  screens->gameObject().SendMessage("PressAutoTarget");
  EXPECT_FALSE(MaskShown());
  screens->ShowSKill2();
  Frames(9);
  EXPECT_EQ(Controls(), "01000") << "the skill-1 hint comes 1 s later";
  Frames(2);
  EXPECT_EQ(Stored(), 5);
  EXPECT_EQ(Controls(), "00100");
  EXPECT_EQ(screens->txtContentLeft->text(), "skill2");
  screens->ShowSKill2();  // a second basic shot restarts nothing
  screens->gameObject().SendMessage("PressAutoTarget");
  Frames(12);
  EXPECT_EQ(Controls(), "00100");
  EXPECT_TRUE(MaskShown()) << "an attack request in the skill-1 stage changes nothing";

  screens->gameObject().SendMessage("PressSkill2");
  screens->ShowSkill3();
  Frames(11);
  EXPECT_EQ(Stored(), 6);
  EXPECT_EQ(Controls(), "00001");
  EXPECT_EQ(screens->txtContentLeft->text(), "skill3");
  screens->gameObject().SendMessage("PressSkill3");
  screens->ShowOnlyNPC();
  screens->ShowOnlyNPC();
  Frames(11);
  EXPECT_EQ(Stored(), 7);
  EXPECT_EQ(Controls(), "01111");
  EXPECT_EQ(screens->txtContentLeft->text(), "demo_npc");
  EXPECT_TRUE(screens->onlyNPC());
  screens->gameObject().SendMessage("PressSkill2");
  EXPECT_EQ(Stored(), 8);
  EXPECT_EQ(Controls(), "11111");
  EXPECT_FALSE(screens->onlyNPC());
  EXPECT_TRUE(sent->All().empty());
}

// The enemy's end: one message, however many hits follow its death; the
// victory panel 0.5 s later with the reply's chest and coins, locked for 5 s.
TEST_F(TutorialSteps, TheEnemysEndSendsOnceAndShowsTheVictory) {
  Build(TutorialStatus::INGUIDE, 8);
  machine->BeginTutorial();
  screens->CountDamage(4000);
  screens->CountDamage(3000);
  screens->FinishedEnemy(false);
  screens->FinishedEnemy(false);
  screens->DecodeBox(R"({"type":3})", 150);
  EXPECT_EQ(Stored(), 9);
  Frames(4);
  EXPECT_FALSE(hud->panelVictory->activeSelf());
  Frames(2);
  ASSERT_TRUE(hud->panelVictory->activeSelf());
  EXPECT_EQ(Stored(), 10);
  EXPECT_EQ(hud->victory.kill, "1");
  EXPECT_EQ(hud->victory.damageDeal, 7000);
  EXPECT_EQ(hud->victory.typeBox, 3);
  EXPECT_EQ(hud->victory.gifCoin, 150);
  EXPECT_EQ(hud->victory.respawnGem, 10);
  EXPECT_EQ(Controls(), "00000");
  const auto* group = hud->panelVictory->GetComponent<eng::ui::CanvasGroup>();
  EXPECT_FALSE(group->interactable);
  screens->FinishedEnemy(false);
  Frames(48);
  EXPECT_FALSE(group->interactable);
  Frames(3);
  EXPECT_TRUE(group->interactable);
  EXPECT_EQ(screens->txtContentRight->text(), "demo_main");
  EXPECT_TRUE(screens->controlMainMenu->activeSelf());
  EXPECT_EQ(sent->Of("io_endbattle_demo"), std::vector<Json>{EndBattle()});
}

TEST_F(TutorialSteps, ARewardReplyThatDoesNotReadKeepsWhatWasStored) {
  Build(TutorialStatus::INGUIDE, 16);
  struct Case {
    const char* box;
    std::int64_t coins;
    int typeBox;
    std::int64_t coin;
  } cases[] = {
      {R"({"type":2})", 40, 2, 40},
      {R"({"type":4})", 0, 4, 40},  // coins 0 keep the coins
      {"", 30, 4, 30},
      {"not json", -5, 4, 30},  // a text that does not parse
      {R"({"type":"5"})", 0, 4, 30},
      {R"({"kind":1})", 0, 4, 30},  // no integer "type"
      {R"([1,2])", 0, 4, 30},
  };
  for (const Case& c : cases) {
    screens->DecodeBox(c.box, c.coins);
    EXPECT_EQ(screens->typeBox, c.typeBox) << c.box;
    EXPECT_EQ(screens->coin, c.coin) << c.box;
  }
}

// The match skip by the current step.
struct SkipCase {
  int stored;
  int after;
  std::string controls;
  int damage;  // on the victory panel; -1: no panel
};
struct MatchSkip : TutorialScene, ::testing::TestWithParam<SkipCase> {};

TEST_P(MatchSkip, MovesOnByTheStep) {
  const SkipCase& c = GetParam();
  Build(TutorialStatus::INGUIDE, c.stored);
  machine->BeginTutorial();
  Frames(12);
  screens->CountDamage(120);
  screens->ButtonSkipIG();
  Frames(6);
  EXPECT_EQ(Stored(), c.after);
  EXPECT_EQ(Controls(), c.controls);
  EXPECT_EQ(hud->panelVictory->activeSelf() ? hud->victory.damageDeal : -1, c.damage);
  EXPECT_EQ(sent->Of("io_endbattle_demo").size(), c.damage >= 0 ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Steps, MatchSkip,
                         ::testing::Values(SkipCase{1, 4, "01000", -1}, SkipCase{3, 4, "01000", -1},
                                           SkipCase{5, 10, "00000", 7000}, SkipCase{7, 10, "00000", 7000}));

TEST_F(TutorialSteps, TheSkipBeforeTheTargetsPutsTheCarAtTheEnemyWithOnlyTheBasicAttack) {
  Build(TutorialStatus::INGUIDE, 0);
  machine->BeginTutorial();
  Frames(2);
  screens->ButtonSkipIG();
  EXPECT_EQ(Targets(), "000");
  EXPECT_EQ(EnemyHitPoints(), std::vector<int>{7000});
  EXPECT_EQ(screens->txtContentLeft->text(), "auto_target");
  EXPECT_FALSE(screens->controlJoystick->activeSelf());
  EXPECT_TRUE(screens->controlSkill1->activeSelf());
}

// Skip-all: before the enemy's end the end-of-battle message goes once (not
// again when the enemy dies after it); in the menu before the auto-bonus
// tour the chest list is asked first and the raised canvases stay, at the
// tour nothing extra is sent and they are lowered.
TEST_F(TutorialSteps, SkipAllInTheMatchSendsTheEndOnceAndFinishes) {
  Build(TutorialStatus::INGUIDE, 5);
  machine->BeginTutorial();
  screens->ButtonPressSkipAll();
  screens->FinishedEnemy(false);
  EXPECT_EQ(eng::PlayerPrefs::GetInt("FinishTut", 0), 1);
  EXPECT_EQ(Stored(), 16);
  std::vector<std::string> names;
  for (const auto& e : sent->All()) names.push_back(e.event);
  EXPECT_EQ(names, (std::vector<std::string>{"io_endbattle_demo", "dailylogin_get"}));
  EXPECT_EQ(sent->Of("io_endbattle_demo"), std::vector<Json>{EndBattle()});
}

struct MenuSkipAll : TutorialScene, ::testing::TestWithParam<int> {};

TEST_P(MenuSkipAll, AsksTheChestsOnlyBeforeTheTour) {
  const int step = GetParam();
  Build(TutorialStatus::UI, step);
  machine->BeginTutorial();
  Frames(2);
  screens->canvasAuto->overrideSorting = true;
  screens->ButtonPressSkipAll();
  Frames(1);
  EXPECT_EQ(Stored(), 16);
  EXPECT_FALSE(machine->panelTutorial->activeSelf());
  EXPECT_EQ(screens->canvasAuto->overrideSorting, step < 12) << "the skip at the tour lowers its canvases";
  std::vector<std::string> names;
  for (const auto& e : sent->All()) names.push_back(e.event);
  // Before the enemy's end the end-of-battle message goes first.
  const auto expected = step < 12 ? std::vector<std::string>{"io_endbattle_demo", "boxlist", "dailylogin_get"}
                                  : std::vector<std::string>{"dailylogin_get"};
  EXPECT_EQ(names, expected);
  if (step < 12) {
    EXPECT_EQ(sent->Of("boxlist"), (std::vector<Json>{{{"uid", "user-7"}}}));
  }
}

INSTANTIATE_TEST_SUITE_P(Steps, MenuSkipAll, ::testing::Values(0, 12));

// The auto-bonus tour's hints, in the order the panel calls them.
TEST_F(TutorialSteps, TheAutoBonusTourWalksItsHintsToTheEnd) {
  Build(TutorialStatus::UI, 11);
  machine->BeginTutorial();
  Frames(1);
  EXPECT_EQ(Stored(), 12);
  EXPECT_TRUE(screens->canvasAuto->overrideSorting) << "the auto-bonus button is raised";
  machine->ShowPopuAutoBattle();
  Frames(1);
  EXPECT_EQ(screens->txtContentLongRight->text(), "auto_car");
  EXPECT_FALSE(screens->canvasAuto->overrideSorting);
  machine->ShowAutoSave();
  Frames(1);
  EXPECT_EQ(Stored(), 13);
  EXPECT_EQ(screens->txtContentAutoGet->text(), "auto_save");
  machine->ShowAutoGet();
  Frames(1);
  EXPECT_EQ(Stored(), 14);
  EXPECT_EQ(screens->txtContentAutoGet->text(), "auto_reward");
  machine->ShowAutoClose();
  Frames(1);
  EXPECT_EQ(Stored(), 15);
  EXPECT_EQ(screens->txtContentLongRight->text(), "auto_close");
  machine->SetAutoClose();
  EXPECT_EQ(Stored(), 16);
  EXPECT_EQ(eng::PlayerPrefs::GetInt("FinishTut", 0), 1);
  EXPECT_FALSE(machine->panelTutorial->activeSelf());
  std::vector<std::string> names;
  for (const auto& e : sent->All()) names.push_back(e.event);
  EXPECT_EQ(names, std::vector<std::string>{"dailylogin_get"});
}

TEST_F(TutorialSteps, TheMenuBoxScreensLeaveStep20) {
  Build(TutorialStatus::UI, 16);
  screens->UnlockTime();
  EXPECT_EQ(Stored(), 20);
}

// The end-of-battle reply on the stand-in server: accepted (its chest and
// coins on the panel), refused or never answered (0 and 0).
struct ReplyCase {
  const char* name;
  int status;  // -1: no reply at all
  int typeBox;
  int gifCoin;
};
struct EndBattleReply : TutorialScene, ::testing::TestWithParam<ReplyCase> {
  EndBattleReply() : TutorialScene(false) { OSNet::NetManager::Instance().Start(server.Url()); }
  ~EndBattleReply() override { OSNet::NetManager::Destroy(); }
  cbtest::StandInServer server{cbtest::StrictOptions()};
};

TEST_P(EndBattleReply, TheVictoryShowsWhatTheReplyGave) {
  const ReplyCase& c = GetParam();
  if (c.status == 0) server.Reply("io_endbattle_demo", "io_endbattle_demo", {{"status", 0}, {"box", ""}, {"coin", 0}});
  if (c.status < 0) server.Replies("io_endbattle_demo", Json::array());
  Build(TutorialStatus::INGUIDE, 8);
  machine->BeginTutorial();
  screens->FinishedEnemy(false);
  // The reply (if any) has arrived before the panel shows 0.5 s later.
  for (int i = 0; i < 200 && server.Received().empty(); ++i) {
    OSNet::NetManager::Instance().DispatchEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  for (int i = 0; i < 40; ++i) {
    OSNet::NetManager::Instance().DispatchEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  Frames(6);
  ASSERT_TRUE(hud->panelVictory->activeSelf());
  EXPECT_EQ(hud->victory.typeBox, c.typeBox);
  EXPECT_EQ(hud->victory.gifCoin, c.gifCoin);
  std::vector<Json> ends;
  for (const auto& e : server.Received())
    if (e.event == "io_endbattle_demo") ends.push_back(e.data);
  EXPECT_EQ(ends, std::vector<Json>{EndBattle()});
}

INSTANTIATE_TEST_SUITE_P(Replies, EndBattleReply,
                         ::testing::Values(ReplyCase{"accepted", 1, 1, 100}, ReplyCase{"refused", 0, 0, 0},
                                           ReplyCase{"unanswered", -1, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace tutorial_steps_test
