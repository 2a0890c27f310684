/*
 * Moves cars in and out of trigger boxes and checks which layer each car ends up on and whether
 * the two cameras draw it. A car inside an area on layer HidenN is put on ChildHidenN, and the
 * cameras show that layer only while the local player's side has a car there. Moves set the
 * position directly and are followed by steps, because the change of layer comes with the world's
 * step. Taking a car out of the match is the exception and acts at once.
 */
#include <gtest/gtest.h>

#include "car/driving/car_layers.hpp"
#include "car_fixture.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "match/bot_parts.hpp"
#include "match/match_constants.hpp"
#include "match/restore_player.hpp"

namespace hiding_areas_test {

using eng::Vector3;

namespace {

// An arena with hiding area 3 at x = 20 and area 5 at x = -20; the local
// player is on team 0 and has two cameras.
struct HidingTest : cbtest::CarWorld {
  eng::Camera* miniMapCamera = nullptr;

  // The team and both cameras are in place before a test adds its first car, whose first frame
  // already changes what the cameras see.
  void SetUp() override {
    SetLocalTeam(0);
    mainCamera = AddCamera("Main Camera", true);
    miniMapCamera = AddCamera("MiniMap Camera", false);
    AddArea("Hide3", "Hiden3", 20);
    AddArea("Hide5", "Hiden5", -20);
  }
  void AddArea(const char* name, const char* layer, float x) {
    eng::GameObject* area = w.CreateObject(name);
    area->SetTag("Hiden");
    area->SetLayer(w.layers().NameToLayer(layer));
    area->transform().SetPosition({x, 0, 0});
    // A trigger reports the overlap without pushing the car out, so a car can be placed right at
    // the area's centre.
    area->AddComponent<eng::BoxCollider>(Vector3{6, 4, 6})->SetTrigger(true);
  }
  int Layer(const char* name) { return w.layers().NameToLayer(name); }
  static void MoveTo(PlayerController* car, float x) { car->transform().SetPosition({x, 0, 0}); }
  // This and NoCameraSees are not opposites: if just one camera shows the layer, both are false,
  // so a change that reaches a single camera fails either check.
  bool BothCamerasSee(int layer) const { return mainCamera->SeesLayer(layer) && miniMapCamera->SeesLayer(layer); }
  bool NoCameraSees(int layer) const { return !mainCamera->SeesLayer(layer) && !miniMapCamera->SeesLayer(layer); }
};

TEST_F(HidingTest, AnAreaIsDrawnWhileTheOwnCarOrATeamMateIsInIt) {
  PlayerController* own = AddCar("Own", 0);
  PlayerController* mate = AddCar("Mate", 0, true);
  PlayerController* enemy = AddCar("Enemy", 1, true);
  for (auto* car : {own, mate, enemy}) MoveTo(car, 0);
  Steps(2);
  const int hidden3 = Layer("ChildHiden3");
  // ConvertTagToLayer uses 0 for "no hidden layer", so a real one has to be above it.
  ASSERT_GT(hidden3, 0);
  EXPECT_TRUE(NoCameraSees(hidden3)) << "the own car's first frame hides every hidden layer";

  MoveTo(enemy, 20);
  Steps(2);
  EXPECT_EQ(enemy->gameObject().layer(), hidden3);
  EXPECT_TRUE(NoCameraSees(hidden3)) << "an enemy alone in an area is not drawn";

  MoveTo(own, 20);
  MoveTo(mate, 20);
  Steps(2);
  EXPECT_TRUE(BothCamerasSee(hidden3));
  EXPECT_TRUE(mainCamera->Sees(enemy->gameObject())) << "the enemy shows once the own car is there";

  MoveTo(own, 0);
  Steps(2);
  EXPECT_EQ(own->gameObject().layer(), Layer("Player"));
  EXPECT_TRUE(BothCamerasSee(hidden3)) << "the team-mate still in the area keeps it drawn";

  // The enemy has stayed at x = 20 since it entered, so when the last car of team 0 leaves, it
  // drops out of sight without moving.
  MoveTo(mate, 0);
  Steps(2);
  EXPECT_TRUE(NoCameraSees(hidden3));
  EXPECT_FALSE(mainCamera->Sees(enemy->gameObject()));
}

TEST_F(HidingTest, LeavingAnAreaADrawnTeamBotStillOnItKeepsItDrawn) {
  PlayerController* own = AddCar("Own", 0);
  Steps(2);
  const int hidden3 = Layer("ChildHiden3");
  // The bot is never moved into area 3 and has no collider: its layer and its team are what keep
  // the area drawn.
  eng::GameObject* bot = w.CreateObject("Bot");
  bot->SetTag("Player");
  bot->SetLayer(hidden3);  // the bots hide themselves
  auto* botProfile = bot->AddComponent<ProfileBotController>();
  botProfile->isReady = true;
  botProfile->Bot.teamID = 0;
  MoveTo(own, 20);
  Steps(2);
  MoveTo(own, 0);
  Steps(2);
  EXPECT_EQ(own->gameObject().layer(), Layer("Player"));
  EXPECT_TRUE(BothCamerasSee(hidden3));
  botProfile->Bot.teamID = 1;  // an enemy bot there instead
  // The own car goes in and out once more, so that its leaving is judged against the bot's new
  // team.
  MoveTo(own, 20);
  Steps(2);
  MoveTo(own, 0);
  Steps(2);
  EXPECT_TRUE(NoCameraSees(hidden3));
}

TEST_F(HidingTest, ATeamMateLeavingTheMatchFromAnAreaTakesItsLayerAlong) {
  PlayerController* own = AddCar("Own", 0);
  PlayerController* mate = AddCar("Mate", 0, true);
  MoveTo(own, 0);
  MoveTo(mate, -20);
  Steps(2);
  const int hidden5 = Layer("ChildHiden5");
  ASSERT_TRUE(BothCamerasSee(hidden5));
  // No step follows: the layer must be given up within the deactivation itself, as an inactive car
  // gets no further frames in which to do it.
  mate->gameObject().SetActive(false);
  EXPECT_TRUE(NoCameraSees(hidden5));
  EXPECT_EQ(mate->gameObject().layer(), Layer("Player"));
}

TEST_F(HidingTest, TheCarsPartsTakeTheHiddenLayerAndTheBodyIsTintedThenBothAreRestored) {
  PlayerController* own = AddCar("Own", 0);
  eng::GameObject& car = own->gameObject();
  auto part = [&](const char* name, const char* tag = nullptr) {
    eng::GameObject* p = w.CreateObject(name, &car.transform());
    if (tag) p->SetTag(tag);
    p->SetActive(false);  // inactive parts change too
    return p;
  };
  // The parts differ in tag, name or layer, since these decide what happens to each. Gun, mark and
  // wheel are given no layer here, yet come back on three different ones: the tagged gun on
  // Player, the mark on the layer of its own name, the wheel on Default. The line sits on UI and
  // must stay there throughout.
  eng::GameObject* gun = part("Gun", "Player");
  eng::GameObject* mark = part("tagetMiniMap");
  eng::GameObject* line = part("Line2 (1)");
  eng::GameObject* wheel = part("Wheel");
  line->SetLayer(Layer("UI"));
  eng::GameObject* body = w.CreateObject("Body", &car.transform());
  eng::GameObject* skin = w.CreateObject("Skin", &body->transform());
  skin->AddComponent<eng::SkinnedMeshRenderer>()->SetMaterials({eng::MakeMaterial("CarBody")});
  // `bodyMesh` points at the parent while the renderer sits on its child, so the tint has to reach
  // down the hierarchy.
  own->bodyMesh = body;
  Steps(2);
  auto tint = [&] { return skin->GetComponent<eng::SkinnedMeshRenderer>()->material().GetColor("_Diffusecolor"); };

  MoveTo(own, 20);
  Steps(2);
  const int hidden3 = Layer("ChildHiden3");
  for (auto* p : {gun, mark, wheel}) EXPECT_EQ(p->layer(), hidden3) << p->name();
  EXPECT_EQ(line->layer(), Layer("UI"));
  EXPECT_EQ(tint(), TextureColor::colortTextureOnHiden);

  MoveTo(own, 0);
  Steps(2);
  EXPECT_EQ(gun->layer(), Layer("Player"));
  EXPECT_EQ(mark->layer(), Layer("tagetMiniMap"));
  EXPECT_EQ(wheel->layer(), Layer("Default"));
  EXPECT_EQ(line->layer(), Layer("UI"));
  EXPECT_EQ(tint(), TextureColor::colorTextureNormal);
}

TEST_F(HidingTest, TheArenaHearsOfAHiddenCarOnceHoweverLongItStays) {
  eng::GameObject* arena = w.CreateObject("RestorePlayer");
  RestorePlayer* registry = arena->AddComponent<RestorePlayer>();
  eng::GameObject* bot = w.CreateObject("Bot");
  auto* botProfile = bot->AddComponent<ProfileBotController>();
  // The bot is how the notice is observed: the arena passes a hidden car's layer on to the
  // `listLayers` of its registered bots.
  registry->AddTeamA(bot);
  PlayerController* own = AddCar("Own", 0);
  Steps(2);
  MoveTo(own, 20);
  // Thirty frames inside must leave exactly one entry; a notice on each frame would pile up
  // duplicates.
  Steps(30);
  EXPECT_EQ(botProfile->listLayers, (std::vector<int>{Layer("ChildHiden3")}));
  MoveTo(own, 0);
  Steps(2);
  EXPECT_TRUE(botProfile->listLayers.empty());
}

TEST(ConvertTagToLayer, MapsEachHidingAreaToItsHiddenLayer) {
  eng::World w;
  // The names must be defined first, as this test has a bare world and looks up its layers by
  // name.
  DefineCarLayers(w.layers());
  for (int n = 1; n <= kHidingAreas; ++n) {
    const int area = w.layers().NameToLayer("Hiden" + std::to_string(n));
    EXPECT_EQ(PlayerController::ConvertTagToLayer(area), w.layers().NameToLayer(ChildHidenName(n))) << n;
  }
  // ChildHiden2 is in the list because a hidden layer is not itself an area: converting twice
  // gives 0, not the same layer again.
  for (const char* other : {"Default", "Player", "ChildHiden2", "UI"})
    EXPECT_EQ(PlayerController::ConvertTagToLayer(w.layers().NameToLayer(other)), 0) << other;
  // Indexes just outside 0 to 31, at either end, give 0 as well.
  EXPECT_EQ(PlayerController::ConvertTagToLayer(-1), 0);
  EXPECT_EQ(PlayerController::ConvertTagToLayer(31 + 1), 0);
}

}  // namespace

}  // namespace hiding_areas_test
