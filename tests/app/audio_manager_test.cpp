/*
 * Checks how the sound managers store and spread volumes, take sound objects from a pool and place
 * them at a car, and how the menu sounds and the random clip picker behave. The fixture tests use
 * small templates made in code, while the described test builds the shipped manager from its scene
 * description. The tests drive time by stepping a world, because the manager and the pool need
 * frames to start. Log output is a global switch, so a test that turns it off turns it on again at
 * its end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "app/audio_manager.hpp"
#include "app/menu_sound_manager.hpp"
#include "app/random_sound.hpp"
#include "app/scenes/game_scenes.hpp"
#include "app/sound_components.hpp"
#include "common/prefs_keys.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/scene/description.hpp"
#include "match/object_pooler.hpp"
#include "shop/auto_bonus_control.hpp"

namespace audio_manager_test {

namespace {

// Differs from the default of 1 and from the volumes the tests set, so reading it back shows that
// nothing has written to the source.
constexpr float kTemplateVolume = 0.6f;
// The click sound is left out on purpose of this list; the pooled play test relies on a sound
// without a template.
const char* const kTags[] = {"MusicBg1", "Fire_Weapon1", "Fire_Engine", "Car_hit", "DoubleKill", "Car_explosion"};

// A sound template as the editor makes it: a source at 0.6 that plays when
// switched on, with the follow and mute parts.
void RegisterSoundTemplates() {
  for (const char* tag : kTags) {
    // Capturing the bare pointer is fine because the tags are string literals and outlive the
    // registration.
    eng::RegisterTemplate(std::string("sound_") + tag, [tag](eng::World& w) {
      auto* object = w.CreateObject(tag);
      auto* source = object->AddComponent<eng::AudioSource>(eng::MakeClip(tag, 1.0f), true, false);
      source->SetVolume(kTemplateVolume);
      object->AddComponent<SoundLoop>();
      object->AddComponent<SoundEngine>();
      return object;
    });
  }
}

// The pool and the manager are not made in SetUp, so a test can choose which comes first and set
// stored volumes before either exists. The members stay null until MakePool or MakeManager is
// called.
struct AudioManagerTest : ::testing::Test {
  eng::World world;
  ObjectPooler* pool = nullptr;
  AudioManager* sound = nullptr;
  eng::GameObject* car = nullptr;

  void SetUp() override {
    eng::Log::SetEnabled(false);
    RegisterSoundTemplates();
    car = world.CreateObject("Car");
    // A position away from the origin, so a sound placed at the car can be told from one left
    // where it was made.
    car->transform().SetPosition({5, 0, 2});
    // Child 0 of the car; the engine loop test hides it to silence the loop.
    world.CreateObject("Model", &car->transform());
  }
  void TearDown() override { eng::Log::SetEnabled(true); }

  // Each tag gets an entry that starts with one object. With `grow` on, a second play while the
  // first is still active gets a new object.
  void MakePool(bool grow = true) {
    pool = world.CreateObject("Pool")->AddComponent<ObjectPooler>();
    for (const char* tag : kTags)
      pool->itemsToPool.push_back({1, eng::Template{std::string("sound_") + tag}, tag, grow});
  }
  void MakeManager() { sound = world.CreateObject("Sound")->AddComponent<AudioManager>(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(0.02f);
  }
  // The object must exist and carry an audio source; neither is checked here.
  static float VolumeOf(eng::GameObject* object) { return object->GetComponent<eng::AudioSource>()->volume(); }
};

TEST_F(AudioManagerTest, FirstRunStoresDefaultsAndKeepsTemplateVolumes) {
  MakeManager();
  Frames(3);  // no pool yet: the start sequence waits
  // The defaults are written by the start sequence, so a missing key shows that it has not run.
  EXPECT_FALSE(eng::PlayerPrefs::HasKey(PrefsKeys::gamemusic));
  MakePool();
  Frames(2);
  EXPECT_FLOAT_EQ(eng::PlayerPrefs::GetFloat(PrefsKeys::gamemusic), 1);
  EXPECT_FLOAT_EQ(eng::PlayerPrefs::GetFloat(PrefsKeys::gamesound), 1);
  eng::GameObject* music = sound->crrbgMucsic1.get();
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->activeSelf());
  // The stored default of 1 is not copied to the music source, which would otherwise read 1 here.
  EXPECT_FLOAT_EQ(VolumeOf(music), kTemplateVolume);
}

TEST_F(AudioManagerTest, StoredVolumesReachChildrenAndQuarterTemplates) {
  // Stored before the manager exists, since its start sequence is what reads them.
  eng::PlayerPrefs::SetFloat(PrefsKeys::gamemusic, 0.5f);
  eng::PlayerPrefs::SetFloat(PrefsKeys::gamesound, 0.4f);
  MakePool();
  MakeManager();
  Frames(2);
  EXPECT_FLOAT_EQ(VolumeOf(sound->crrbgMucsic1.get()), 0.5f);
  // Engine and explosion templates take a quarter of the sound volume, 0.4 / 4 = 0.1, while the
  // weapon template below takes it in full.
  EXPECT_FLOAT_EQ(*sound->Fire_Engine.volume(), 0.1f);
  EXPECT_FLOAT_EQ(*sound->carExp.volume(), 0.1f);
  EXPECT_FLOAT_EQ(*sound->Fire_Weapon1.volume(), 0.4f);

  // The slider at 0.8: live effects 0.8, quarter templates 0.2; music untouched.
  sound->PlayFire_Weapon1Sound(car->transform());
  sound->PlayFireEngineSound(car->transform());
  eng::GameObject* loop = sound->crrFire_Engine.get();
  EXPECT_FLOAT_EQ(VolumeOf(loop), 0.1f);  // a new loop starts at a quarter
  sound->SetvolumeSound(0.8f);
  EXPECT_FLOAT_EQ(VolumeOf(sound->crrFire_Weapon1.get()), 0.8f);
  EXPECT_FLOAT_EQ(VolumeOf(loop), 0.8f);
  EXPECT_FLOAT_EQ(*sound->Fire_Engine.volume(), 0.2f);
  EXPECT_FLOAT_EQ(*sound->carExp.volume(), 0.2f);
  EXPECT_FLOAT_EQ(VolumeOf(sound->crrbgMucsic1.get()), 0.5f);
  EXPECT_FLOAT_EQ(eng::PlayerPrefs::GetFloat(PrefsKeys::gamesound), 0.8f);

  // The other direction: the music slider must leave the live weapon sound at 0.8.
  sound->SetvolumeMusic(0.3f);
  EXPECT_FLOAT_EQ(VolumeOf(sound->crrbgMucsic1.get()), 0.3f);
  EXPECT_FLOAT_EQ(VolumeOf(sound->crrFire_Weapon1.get()), 0.8f);
}

TEST_F(AudioManagerTest, PlaysTakePooledObjectsAtTheCar) {
  MakeManager();
  sound->PlayCar_HitSound(car->transform());  // no pool: nothing
  MakePool();
  sound->PlayCar_HitSound(car->transform());  // pool still starting: nothing
  // Read after both early calls, so neither of them may have left a current object.
  EXPECT_EQ(sound->crrCar_hit.get(), nullptr);
  Frames(2);

  sound->PlayFire_Weapon1Sound(car->transform());
  eng::GameObject* first = sound->crrFire_Weapon1.get();
  // No frame passes between the two plays, so the first object is still active when the second is
  // asked for.
  sound->PlayFire_Weapon1Sound(car->transform());
  eng::GameObject* second = sound->crrFire_Weapon1.get();
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, second);  // the first is still on: the pool grew
  // A played object is moved under the manager, while its position is still the car's.
  EXPECT_EQ(&second->transform().parent()->gameObject(), &sound->gameObject());
  EXPECT_EQ(second->transform().position(), (eng::Vector3{5, 0, 2}));
  EXPECT_TRUE(second->GetComponent<eng::AudioSource>()->isPlaying());
  EXPECT_FALSE(second->GetComponent<SoundLoop>()->owner);  // weapon 1 of fire does not follow

  sound->PlayClickSound();  // no template for it: nothing, no crash
  EXPECT_EQ(sound->crrclick.get(), nullptr);
}

TEST_F(AudioManagerTest, EngineLoopFollowsAndFallsSilentWhileDeadWithModelHidden) {
  bool dead = false;
  *SoundEngine::ownerDead = [&](const eng::GameObject&) { return std::optional<bool>(dead); };
  MakePool();
  MakeManager();
  Frames(2);
  sound->PlayFireEngineSound(car->transform());
  eng::GameObject* loop = sound->crrFire_Engine.get();
  auto* source = loop->GetComponent<eng::AudioSource>();
  car->transform().SetPosition({9, 0, 9});
  // Following happens in the frame step, so the new position can be seen only after one.
  Frames(1);
  EXPECT_EQ(loop->transform().position(), (eng::Vector3{9, 0, 9}));

  dead = true;
  Frames(1);
  EXPECT_FALSE(source->mute);  // model still shown: unmuted in the same frame
  // Being dead is not enough for silence: the mute needs the model hidden as well, as the check
  // before this shows.
  car->transform().GetChild(0)->gameObject().SetActive(false);
  Frames(1);
  EXPECT_TRUE(source->mute);
  dead = false;
  car->transform().GetChild(0)->gameObject().SetActive(true);
  Frames(1);
  EXPECT_FALSE(source->mute);

  // The loop has lost its owner and must neither fail nor jump; it keeps the last position it
  // followed.
  world.Destroy(car);
  Frames(2);
  EXPECT_EQ(loop->transform().position(), (eng::Vector3{9, 0, 9}));  // stays where it was
}

TEST_F(AudioManagerTest, KillAnnouncementBecomesItsTemplateReference) {
  MakePool();
  MakeManager();
  Frames(2);
  sound->DoubleKillSound(car->transform());
  eng::GameObject* played = pool->pooledObjects.back().get();
  sound->SetvolumeSound(0.7f);
  // The played object itself is now the reference, so live sound and template are one source. Both
  // read the full 0.7, not a quarter of it.
  EXPECT_EQ(sound->doubleKill.object.get(), played);
  EXPECT_FLOAT_EQ(VolumeOf(played), 0.7f);
  EXPECT_FLOAT_EQ(*sound->doubleKill.volume(), 0.7f);
}

TEST_F(AudioManagerTest, AFinishedSoundObjectIsTakenAgainAndBecomesCurrent) {
  MakePool();
  MakeManager();
  Frames(2);
  sound->PlayFire_Weapon1Sound(car->transform());
  eng::GameObject* first = sound->crrFire_Weapon1.get();
  ASSERT_NE(first, nullptr);
  sound->PlayFire_Weapon1Sound(car->transform());
  EXPECT_NE(sound->crrFire_Weapon1.get(), first);
  // Switching the object off is what hands it back to the pool; the play before this one had to
  // take another.
  first->SetActive(false);  // its sound ended: free again
  // Moved so that the reused object has to be placed again; its old position would fail the last
  // check.
  car->transform().SetPosition({1, 0, 1});
  sound->PlayFire_Weapon1Sound(car->transform());
  EXPECT_EQ(sound->crrFire_Weapon1.get(), first);
  EXPECT_TRUE(first->activeSelf());
  EXPECT_EQ(first->transform().position(), (eng::Vector3{1, 0, 1}));
}

// The shipped sound manager and its sound templates: a pool made from the
// manager's own template references hands out, under each template's tag,
// the object every play operation asks for.
TEST(DescribedAudioManagerTest, EverySoundPlaysFromTheShippedTemplates) {
  // This test has no fixture, so it turns the log off and on itself.
  eng::Log::SetEnabled(false);
  eng::World world;
  for (const auto& e : RegisterGameScenes(CB_CONTENT_DIR)) ADD_FAILURE() << e;
  // The random part keeps test runs at the same time from sharing a folder.
  const auto folder = std::filesystem::temp_directory_path() / ("cb_sound_" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(folder);
  const auto piece = std::filesystem::path(CB_CONTENT_DIR) / "scenes" / "match" / "sound_manager.json";
  // Writes a small description whose root includes the shipped sound manager. The stream is a
  // temporary, so the file is flushed and closed when the statement ends, before the folder is
  // read below.
  std::ofstream(folder / "match.json") << R"({"template": "TestSoundManager", "object": {"name": "Match",)"
                                       << R"( "children": [{"include": ")" << piece.string() << R"("}]}})";
  for (const auto& e : eng::scene::RegisterDescriptions(folder)) ADD_FAILURE() << e;
  // The folder can go once registration is done; the template is made afterwards by its registered
  // name.
  std::filesystem::remove_all(folder);

  ASSERT_NE(world.Instantiate(eng::Template{"TestSoundManager"}), nullptr);
  // Nothing hands the manager back from the instantiated tree; it is found through its own static
  // reference.
  AudioManager* sound = AudioManager::_sound.get();
  ASSERT_NE(sound, nullptr);
  auto* pool = world.CreateObject("Pool")->AddComponent<ObjectPooler>();
  for (std::size_t i = 0; i < kSoundCount; ++i) {
    const SoundTemplate& ref = sound->*AudioManager::FieldsOf(static_cast<SoundId>(i)).templateRef;
    ASSERT_TRUE(ref.prefab) << InfoOf(static_cast<SoundId>(i)).field;
    // The pool looks sounds up by tag, and the tag is known only from an instance. A probe is made
    // for it, read, and destroyed again.
    eng::GameObject* probe = world.Instantiate(ref.prefab);
    pool->itemsToPool.push_back({1, ref.prefab, probe->tag(), true});
    world.Destroy(probe);
  }
  eng::GameObject* car = world.CreateObject("Car");
  world.CreateObject("Model", &car->transform());
  // Two steps, as in the fixture tests, let the pool fill and the manager finish starting before
  // anything is played.
  world.Step(0.02f);
  world.Step(0.02f);
  ASSERT_NE(sound->crrbgMucsic1.get(), nullptr);

  // Plays numbers 0 to 4 of each car family, so the loop further down can expect a current object
  // for the sounds that keep one.
  for (int family = 0; family < static_cast<int>(kCarFamilyCount); ++family)
    for (int number = 0; number <= 4; ++number)
      sound->PlayCarSound(static_cast<CarFamily>(family), number, car->transform());
  sound->PlayCar_HitSound(car->transform());
  sound->PlayCarExpSound(car->transform());
  sound->PlayPanther_ExploseSound(car->transform());
  sound->MegaKillSound(car->transform());
  sound->PlayClickSound();
  for (std::size_t i = 0; i < kSoundCount; ++i) {
    const auto id = static_cast<SoundId>(i);
    const AudioManager::SoundFields& fields = AudioManager::FieldsOf(id);
    // Sounds that keep no current object have nothing to read here; the mega kill is checked after
    // the loop through its template reference.
    if (!fields.current) continue;
    eng::GameObject* played = (sound->*fields.current).get();
    // Stops the test here, since the lines below dereference the object.
    ASSERT_NE(played, nullptr) << InfoOf(id).field;
    EXPECT_EQ(&played->transform().parent()->gameObject(), &sound->gameObject());
    EXPECT_TRUE(played->activeSelf());
  }
  EXPECT_NE(sound->megaKill.object.get(), nullptr);
  // The cars read their engine loop back right after playing it; it follows them.
  eng::GameObject* loop = sound->crrRhino_engine.get();
  EXPECT_EQ(loop->GetComponent<SoundLoop>()->owner.get(), car);
  EXPECT_EQ(loop->GetComponent<SoundEngine>()->owner.get(), car);
  eng::Log::SetEnabled(true);
}

TEST(MenuSoundManagerTest, VolumesMuteAndClaimClick) {
  eng::World world;
  auto* object = world.CreateObject("MenuSound");
  auto* menu = object->AddComponent<MenuSoundManager>();
  // Makes a child object with a named clip of its own, so the volumes and the playing state of the
  // sources stay apart.
  auto source = [&](const char* name) {
    return world.CreateObject(name, &object->transform())
        ->AddComponent<eng::AudioSource>(eng::MakeClip(name, 1), false);
  };
  menu->musicMenu = source("music");
  menu->soundClick = source("click");
  menu->soundPlayClick = source("play");
  menu->soundClaimBonusClick = source("claim");
  menu->listBoxesOpenSounds = {source("box0")};
  menu->listMenuTabsSounds = {source("tab0")};
  menu->MusicMuteClicked(0);
  EXPECT_TRUE(menu->musicMenu->mute);
  // The argument works as a switch, not a volume: 0 mutes and 2 unmutes.
  menu->MusicMuteClicked(2);
  EXPECT_FALSE(menu->musicMenu->mute);
  menu->SetVolumeSound(0.3f);
  EXPECT_FLOAT_EQ(menu->soundClick->volume(), 0.3f);
  EXPECT_FLOAT_EQ(menu->listBoxesOpenSounds[0]->volume(), 0.3f);
  EXPECT_FLOAT_EQ(menu->listMenuTabsSounds[0]->volume(), 0.3f);
  // The claim click is outside the sound slider and keeps its full volume.
  EXPECT_FLOAT_EQ(menu->soundClaimBonusClick->volume(), 1.0f);
  menu->PlayBoxOpenSound(3);  // out of range: nothing
  menu->PlayBoxOpenSound(0);
  EXPECT_TRUE(menu->listBoxesOpenSounds[0]->isPlaying());
  EXPECT_EQ(MenuSoundManager::instance.get(), menu);
}

// The auto bonus's floating rewards play the claim click once per fly-out
// (none for an empty list); a destroyed manager drops out of the signal.
TEST(MenuSoundManagerTest, TheAutoBonusFlyOutPlaysTheClaimClickOnce) {
  eng::World world;
  eng::Log::SetEnabled(false);
  auto* object = world.CreateObject("MenuSound");
  auto* menu = object->AddComponent<MenuSoundManager>();
  menu->soundClaimBonusClick = world.CreateObject("claim", &object->transform())
                                   ->AddComponent<eng::AudioSource>(eng::MakeClip("claim", 1), false);
  auto* panel = world.CreateObject("AutoBonus")->AddComponent<AutoBonusControl>();
  int claims = 0;
  // A second listener beside the manager's own, to count how often the signal fires.
  AutoBonusControl::OnRewardClaim().Connect([&claims] { ++claims; });
  // The empty list comes first, while the claim click has not played yet; afterwards isPlaying
  // could not show that it stayed silent.
  panel->SpawnReward({});
  EXPECT_FALSE(menu->soundClaimBonusClick->isPlaying());
  EXPECT_EQ(claims, 0);
  // Two rewards in one fly-out still raise the signal once.
  panel->SpawnReward({{1, 120, 0, 0}, {3, 2, 4, 0}});
  EXPECT_TRUE(menu->soundClaimBonusClick->isPlaying());
  EXPECT_EQ(claims, 1);
  world.Destroy(object);
  // Gives the destruction a frame to finish before the signal is raised again.
  world.Step(0.02f);
  panel->SpawnReward({{1, 120, 0, 0}});
  EXPECT_EQ(claims, 2);
  // Only the test's own counter is left, which shows that the destroyed manager was disconnected
  // and not just skipped.
  EXPECT_EQ(AutoBonusControl::OnRewardClaim().size(), 1u);
  eng::Log::SetEnabled(true);
}

TEST(RandomSoundTest, PicksAnewOnEachSwitchOn) {
  eng::World world;
  auto* object = world.CreateObject("Random");
  auto* source = object->AddComponent<eng::AudioSource>(nullptr, false);
  auto* random = object->AddComponent<RandomSound>();
  auto only = eng::MakeClip("only", 1);
  // With a single clip the random pick has one outcome, so the test can name it.
  random->audioClips = {only};
  // Switching the object off also disables its source. Switching it on must pick a clip and enable
  // the source again, and the source began without a clip.
  object->SetActive(false);
  EXPECT_FALSE(source->enabled());
  object->SetActive(true);
  EXPECT_EQ(source->clip, only);
  EXPECT_TRUE(source->enabled());
}

}  // namespace

}  // namespace audio_manager_test
