// The shipped match scenes: they register and load with no warning, the
// free-for-all arena holds two full maps and the team arena two equal spawn
// sets, every hide layer has its area, walls and rocks are solid, and the
// navigation mesh built at load leads from spawn point to spawn point around
// the obstacles (but never from one map to the other); the match's sounds
// come from each scene's pool and go back to it when their time is up.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/audio_manager.hpp"
#include "app/scenes/game_scenes.hpp"
#include "app/sound_table.hpp"
#include "car/player_controller.hpp"
#include "combat/player_attacked_manager.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/nav/navigation.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/graphic.hpp"
#include "match/arena/objects_manager.hpp"
#include "match/arena/random_map.hpp"
#include "match/arena/spawn_event_map.hpp"
#include "match/hud/text_effect.hpp"
#include "match/hud/ui_play_game_manager.hpp"
#include "match/manager/game_manager.hpp"
#include "match/manager/launcher.hpp"
#include "match/manager/restore_player.hpp"
#include "match/pool/object_pooler.hpp"
#include "match/tutorial/tutorial.hpp"

namespace match_scenes_test {

namespace {

// Loads the shipped scenes into a new world for each test and questions the result by object path
// and component type. Registration runs while the fixture is built; Load then brings a scene in,
// runs one frame, gathers warnings and errors, and disables the match managers so that the arena
// stays put. The lookup helpers report what is missing as a failure and hand back null, leaving it
// to the caller to stop. Some tests go on stepping frames to try the tutorial targets, the pooled
// labels and the pooled sounds.
struct MatchScenesTest : ::testing::Test {
  eng::World world{[] {
    eng::WorldConfig config;
    config.contentFolder = CB_CONTENT_DIR;
    return config;
  }()};
  // The world's own registrations: a new world starts with none.
  std::vector<std::string> errors = RegisterGameScenes(CB_CONTENT_DIR);
  // Load appends here and nothing clears it, so in a test that loads both scenes the second check
  // covers the first load too.
  std::vector<std::string> complaints;

  void Load(const char* scene) {
    // The sink goes in before LoadScene, so that messages from the loading itself and from the
    // first frame are both caught.
    eng::Log::SetSink([this](eng::LogLevel level, std::string_view line) {
      if (level != eng::LogLevel::Info) complaints.emplace_back(line);
    });
    world.LoadScene(scene);
    world.Step(1.0f / 60.0f);
    // The arena alone: a match manager with no room behind it would go back to the menu.
    for (GameManager* manager : world.FindObjectsOfType<GameManager>(true)) manager->SetEnabled(false);
    // The sink holds this fixture's address while the log lives on, so it is taken out before the
    // checks: a failing ASSERT returns at once and would skip a later reset.
    eng::Log::SetSink({});
    // A failure here leaves only Load; the calling test goes on, so it still needs null checks of
    // its own.
    ASSERT_EQ(world.activeSceneName(), scene);
    EXPECT_EQ(complaints, std::vector<std::string>{});
  }
  eng::GameObject* At(const std::string& path) {
    eng::GameObject* o = world.Find(path);
    if (!o) ADD_FAILURE() << "no object at " << path;
    return o;
  }
  template <class T>
  T* Part(const std::string& path) {
    eng::GameObject* o = At(path);
    T* part = o ? o->GetComponent<T>() : nullptr;
    // A missing object was already reported by At, so this message is kept for an object that is
    // there without the component.
    if (o && !part) ADD_FAILURE() << "no such component at " << path;
    return part;
  }
  // Counts the references that point to an object. The size of the list alone would also count
  // slots left empty.
  static int Alive(const std::vector<eng::Ref<eng::GameObject>>& points) {
    int n = 0;
    for (const auto& p : points) n += p ? 1 : 0;
    return n;
  }
  // Every hide layer carries at least one trigger area tagged as a hiding area.
  void ExpectEveryHideLayer() {
    // The layers are numbered Hiden1 to Hiden6 while the tag is plain Hiden, and an area needs
    // both to count. An unknown layer name gives a negative number; the ASSERT then leaves the
    // helper, so the layers after it are not looked at.
    for (int i = 1; i <= 6; ++i) {
      const std::string name = "Hiden" + std::to_string(i);
      const int layer = world.layers().NameToLayer(name);
      ASSERT_GE(layer, 0) << name;
      int areas = 0;
      for (const auto* c : world.FindObjectsOfType<eng::Collider>())
        areas += c->isTrigger() && c->gameObject().layer() == layer && c->gameObject().CompareTag("Hiden");
      EXPECT_GE(areas, 1) << name;
    }
  }
  // Counts what is not a trigger over the whole scene, so the result is a total and not a figure
  // per map.
  int SolidColliders() {
    int n = 0;
    for (const auto* c : world.FindObjectsOfType<eng::Collider>()) n += !c->isTrigger();
    return n;
  }
  eng::NavPath PathBetween(const std::string& from, const std::string& to) {
    const eng::GameObject* a = At(from);
    const eng::GameObject* b = At(to);
    // A missing end gives an empty path, but At has failed the test by then. The check that wants
    // no complete path therefore cannot pass quietly because a spawn point was renamed.
    if (!a || !b) return {};
    return world.service<eng::Navigation>().CalculatePath(a->transform().position(), b->transform().position());
  }
  // The direct distance from the first corner to the last. An empty path counts as 0, since
  // front() and back() on an empty vector are undefined.
  static float Straight(const eng::NavPath& path) {
    return path.corners.empty() ? 0 : (path.corners.back() - path.corners.front()).magnitude();
  }
};

TEST_F(MatchScenesTest, TheShippedDescriptionsRegister) { EXPECT_EQ(errors, std::vector<std::string>{}); }

TEST_F(MatchScenesTest, TheFreeForAllArenaHoldsTwoFullMapsAndServesTheTutorial) {
  Load("GamePlayIO");
  const RandomMap* maps = Part<RandomMap>("RandomMap");
  const GameManager* manager = Part<GameManager>("GameManager");
  const RestorePlayer* registry = Part<RestorePlayer>("RestorePlayer");
  const UIPlayGameManager* hud = Part<UIPlayGameManager>("CanvasPlay/UIPlayGameManager");
  const ObjectsManager* switches = Part<ObjectsManager>("ObjectsManager");
  // The lines below dereference these pointers, so the test ends here if one of them is null.
  ASSERT_TRUE(maps && manager && registry && hud && switches);
  // The comparison is by identity: the fields must refer to the very objects found under these
  // paths, not just to something.
  EXPECT_EQ(maps->mapIO1.get(), At("Map1"));
  EXPECT_EQ(maps->mapIO2.get(), At("Map2"));
  EXPECT_GE(Alive(maps->spawnPontMap1), 2);
  EXPECT_GE(Alive(maps->spawnPontMap2), 2);
  EXPECT_EQ(maps->spawnItemArena1.get(), At("ItemArena1"));
  for (const char* arena : {"ItemArena1", "ItemArena2"}) {
    const SpawnEventMap* items = Part<SpawnEventMap>(arena);
    ASSERT_NE(items, nullptr);
    int points = 0;
    for (const auto& p : items->listSpawnItems) points += p ? 1 : 0;
    EXPECT_GE(points, 2) << arena;
    EXPECT_EQ(items->listPrefabItems.size(), 5u) << arena;
  }
  // The maps lie as far apart as the scene camera moves between them.
  EXPECT_NEAR(maps->positionCam1.x - maps->positionCam2.x,
              maps->mapIO1->transform().position().x - maps->mapIO2->transform().position().x, 1);
  EXPECT_TRUE(manager->spawnPoints.empty()) << "the chosen map hands its points over";
  EXPECT_GE(Alive(registry->hideAreaAround), 6);
  EXPECT_EQ(eng::Camera::main(), Part<eng::Camera>("SceneCamera"));
  EXPECT_NE(Part<eng::Camera>("MiniMap_Cam"), nullptr);
  EXPECT_NE(world.Find("AudioManager"), nullptr);
  EXPECT_NE(hud->txtNotify.get(), nullptr);
  ASSERT_NE(switches->TargetTutSets.get(), nullptr);
  EXPECT_EQ(switches->TargetTutSets->transform().children().size(), 5u) << "start, targets 1 to 3, enemy point";
  ExpectEveryHideLayer();
  // Ten per map are one ground, four walls and at least five rocks.
  EXPECT_GE(SolidColliders(), 2 * 10) << "ground, four walls and rocks on each map";
}

TEST_F(MatchScenesTest, InATutorialMatchTheTargetsComeUpAndStopThePlayersCar) {
  // The mode must stand before Load, because the scene reads it as it comes up: after the first
  // frame the tutorial panel is there and the score panel is not.
  Launcher::modeGame = ModeType::TUTORIAL;
  Load("GamePlayIO");
  EXPECT_NE(world.Find("CanvasPlay/PanelTutorial"), nullptr) << "the tutorial has begun";
  EXPECT_EQ(world.Find("CanvasPlay/PanelScore"), nullptr);
  // Null means that the target is not up yet, not that the scene lacks it: the same path is found
  // at the end of this test.
  EXPECT_EQ(world.Find("TargetTutSets/ArrivalTarget2"), nullptr) << "one target at a time";
  const eng::GameObject* target = At("TargetTutSets/ArrivalTarget1");
  ASSERT_TRUE(target && Tutorial::instance);
  eng::GameObject* car = world.CreateObject("Player");
  // A kinematic body still takes part in trigger contacts but is not moved by gravity or pushes,
  // so the car stays where SetPosition puts it.
  car->AddComponent<eng::Rigidbody>()->SetKinematic(true);
  car->AddComponent<eng::BoxCollider>(eng::Vector3{1, 1, 2});
  car->AddComponent<PlayerAttackedManager>();
  auto* control = car->AddComponent<PlayerController>();
  // The speed must differ from 0 here, or the later check for 0 would hold without the target
  // having done anything.
  control->speed = 10;
  // One step lets the new components start before the car is set on the target. Two steps follow
  // the move, so that the contact can be found and acted on.
  world.Step(0.02f);
  car->transform().SetPosition(target->transform().position());
  world.Step(0.02f);
  world.Step(0.02f);
  EXPECT_EQ(control->speed, 0);
  EXPECT_EQ(Tutorial::instance->control.get(), control);
  EXPECT_NE(world.Find("TargetTutSets/ArrivalTarget2"), nullptr) << "the next target comes up";
}

TEST_F(MatchScenesTest, TheArenaMeshLeadsAroundTheRocksWithinAMapOnly) {
  Load("GamePlayIO");
  for (const char* map : {"SpawnMap1", "SpawnMap2"}) {
    SCOPED_TRACE(map);
    const eng::NavPath across = PathBetween(std::string(map) + "/Point1", std::string(map) + "/Point2");
    ASSERT_EQ(across.status, eng::NavPathStatus::Complete);
    // A straight path is exactly as long as the distance between its ends, so half a unit more is
    // a real detour and not rounding. Completeness is asserted first, because the length of a path
    // that stops short proves nothing.
    EXPECT_GT(across.length(), Straight(across) + 0.5f) << "the rocks on the diagonal are driven around";
  }
  // It is enough that no route joins the maps; which of the other statuses comes back is left
  // open.
  EXPECT_NE(PathBetween("SpawnMap1/Point1", "SpawnMap2/Point1").status, eng::NavPathStatus::Complete);
}

TEST_F(MatchScenesTest, TheTeamArenaHasEqualSpawnSetsItsZonesAndAPathBetweenTheBases) {
  *Launcher::modeGame = ModeType::TEAM;  // the team scene keeps its own spawn points
  Load("GamePlayTeamMatch");
  const GameManager* manager = Part<GameManager>("GameManager");
  const RestorePlayer* registry = Part<RestorePlayer>("RestorePlayer");
  ASSERT_TRUE(manager && registry);
  EXPECT_GE(Alive(manager->spawnPoints), 2);
  // Both comparisons are needed. Equal numbers of live points could hide lists of different
  // length, and equal lengths could hide empty slots on one side.
  EXPECT_EQ(Alive(manager->spawnPoints), Alive(manager->spawnPoints1));
  EXPECT_EQ(manager->spawnPoints.size(), manager->spawnPoints1.size());
  for (const char* zone : {"TeamArena/FlagZone", "TeamArena/HealZoneA", "TeamArena/HealZoneB"}) {
    const eng::Collider* area = Part<eng::Collider>(zone);
    EXPECT_TRUE(area && area->isTrigger()) << zone;
  }
  EXPECT_EQ(registry->leftHideAreaTeamA.size(), registry->leftHideAreaTeamB.size());
  EXPECT_EQ(registry->rightHideAreaTeamA.size(), registry->rightHideAreaTeamB.size());
  // Three points in each side's hide area and one near each flag; bots
  // drive to them and arrive only within 0.45 units of them, so they lie
  // on the ground the cars stand on.
  EXPECT_EQ(registry->GetLeftHideArea(0).size(), 3u);
  EXPECT_EQ(registry->GetHideArearInside(1).size(), 8u);
  // Gathers the points around the arena and the inside points of both teams for one height check.
  // Eight inside points for each team make 16, and at least two more have to come from around.
  std::vector<eng::Vector3> points = registry->GetHideAreaAround();
  for (int team : {0, 1}) {
    const auto inside = registry->GetHideArearInside(team);
    points.insert(points.end(), inside.begin(), inside.end());
  }
  EXPECT_GE(points.size(), 16u + 2u);
  // For a car at height 0, a point 0.4 up leaves about 0.2 units of horizontal room within the
  // arrival distance of 0.45; from 0.45 up there would be none, and a bot would never arrive.
  for (const eng::Vector3& point : points) EXPECT_LT(std::abs(point.y), 0.4f) << point.x << " " << point.z;
  ExpectEveryHideLayer();
  EXPECT_GE(SolidColliders(), 10);
  const eng::NavPath bases = PathBetween("SpawnTeamA/Point1", "SpawnTeamB/Point3");
  EXPECT_EQ(bases.status, eng::NavPathStatus::Complete);
  EXPECT_GE(bases.corners.size(), 2u);
}

}  // namespace

namespace {

// Both match scenes: the stun notice floats under the HUD's effect panel and
// goes with the car part it belongs to; the replay's respawn label counts down
// from 5 and goes back to the pool once it is over.
TEST_F(MatchScenesTest, TheFloatingTextAndTheRespawnLabelComeFromEachScenesPool) {
  for (const char* scene : {"GamePlayIO", "GamePlayTeamMatch"}) {
    SCOPED_TRACE(scene);
    Load(scene);
    // The HUD and the pool belong to the loaded scene, so both are fetched again in each round.
    UIPlayGameManager* hud = Part<UIPlayGameManager>("CanvasPlay/UIPlayGameManager");
    ObjectPooler* pool = ObjectPooler::sharedInstance.get();
    ASSERT_TRUE(hud && pool);
    world.Step(1.0f / 60.0f);  // the pool starts with the scene's first whole frame
    eng::GameObject* body = world.CreateObject("Body");
    hud->ShowTextEffect("effect_stun", 3, body);
    eng::GameObject* panel = At("CanvasPlay/UIPlayGameManager/PanelShowEffect");
    ASSERT_NE(panel, nullptr);
    // With exactly one child under the panel, GetChild(0) is sure to be the notice just shown.
    ASSERT_EQ(panel->transform().childCount(), 1u);
    eng::GameObject& floating = panel->transform().GetChild(0)->gameObject();
    EXPECT_TRUE(floating.activeSelf());
    const auto* text = floating.GetComponent<eng::ui::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(text->text().empty());
    // One frame passes with the body active, so the notice is seen to outlast an ordinary frame;
    // the frame after the body goes off must then hide it.
    world.Step(1.0f / 60.0f);
    body->SetActive(false);
    world.Step(1.0f / 60.0f);
    EXPECT_FALSE(floating.activeSelf()) << "its car part is gone";

    eng::GameObject* label = pool->GetPooledObject("LableRespawn", nullptr);
    ASSERT_NE(label, nullptr);
    // Switching the label on is left to the caller and begins the countdown. Sixty frames take 1 s
    // off the 5, so it reads 4; 300 more make 6 s in all, a second past the end, and the label has
    // switched itself off.
    label->SetActive(true);
    for (int i = 0; i < 60; ++i) world.Step(1.0f / 60.0f);
    const auto* countdown = label->GetComponent<LableRespawn>();
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->txtRespawn->text(), "4");
    EXPECT_TRUE(countdown->imgReSpawn1->activeSelf());
    for (int i = 0; i < 5 * 60; ++i) world.Step(1.0f / 60.0f);
    EXPECT_FALSE(label->activeSelf()) << "back in the pool";
    // These are only asked for, not shown: null would mean that the scene's pool cannot supply the
    // tag.
    for (const char* tag : {"HealthShow", "Healer_Effect", "Death_car_Effect"})
      EXPECT_NE(pool->GetPooledObject(tag, nullptr), nullptr) << tag;
  }
}

TEST_F(MatchScenesTest, EverySoundComesFromEachScenesPoolAndAOneShotGoesBackOnItsTimer) {
  for (const char* scene : {"GamePlayIO", "GamePlayTeamMatch"}) {
    SCOPED_TRACE(scene);
    Load(scene);
    AudioManager* sound = Part<AudioManager>("AudioManager");
    ASSERT_NE(sound, nullptr);
    for (int i = 0; i < 3; ++i) world.Step(1.0f / 60.0f);  // the pool starts, then the start sequence
    ASSERT_TRUE(sound->crrbgMucsic1) << "the music is the pool's";
    EXPECT_TRUE(sound->crrbgMucsic1->activeSelf());

    eng::GameObject* car = world.CreateObject("Car");
    car->transform().SetPosition({4, 0, -2});
    const auto children = [&] { return sound->transform().childCount(); };
    for (std::size_t i = 0; i < kSoundCount; ++i) {
      const auto id = static_cast<SoundId>(i);
      const int before = children();
      // No frame is stepped inside this loop, so nothing returns to the pool between two plays and
      // each must add one child. The newcomer is appended at the end, so its index equals the
      // count taken before the play.
      sound->Play(id, &car->transform());
      ASSERT_EQ(children(), before + 1) << InfoOf(id).tag << ": a pooled object under the manager";
      eng::GameObject& played = sound->transform().GetChild(before)->gameObject();
      EXPECT_TRUE(played.activeSelf() && played.CompareTag(InfoOf(id).tag)) << InfoOf(id).tag;
    }
    // These fields name the object last played for a sound and change with later plays, so the
    // pointers are kept now for comparison once time has passed.
    eng::GameObject* shot = sound->crrFire_Weapon1.get();
    eng::GameObject* engine = sound->crrFire_Engine.get();
    ASSERT_TRUE(shot && engine);
    EXPECT_EQ(shot->transform().position(), car->transform().position());

    // About 186 frames, a little over 3 s, let the timers of the one-shots run out. The loop after
    // it looks at every child of the manager, the music included.
    for (int i = 0; i < static_cast<int>(3.1f * 60); ++i) world.Step(1.0f / 60.0f);
    for (int i = 0; i < sound->transform().childCount(); ++i) {
      eng::GameObject& object = sound->transform().GetChild(i)->gameObject();
      const bool loops = object.GetComponent<eng::AudioSource>()->loop;
      EXPECT_EQ(object.activeSelf(), loops) << object.tag() << ": a loop plays on, a one-shot is back in the pool";
    }
    // Returned objects stay under the manager while inactive, so this count includes the free
    // ones. Playing the shot again must wake its old object and leave the count as it is, while
    // the engine loop is still active and a new play needs a different object.
    const int pooled = children();
    sound->PlayFire_Weapon1Sound(car->transform());
    EXPECT_EQ(sound->crrFire_Weapon1.get(), shot) << "the returned object is taken again";
    EXPECT_TRUE(shot->activeSelf());
    EXPECT_EQ(children(), pooled);
    sound->PlayFireEngineSound(car->transform());
    EXPECT_NE(sound->crrFire_Engine.get(), engine) << "a loop still playing is not handed out again";
  }
}

}  // namespace

}  // namespace match_scenes_test
