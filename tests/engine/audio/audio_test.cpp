#include <gtest/gtest.h>

#include "engine/audio/audio_service.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"

namespace audio_test {

using namespace eng;

namespace {

struct AudioTest : ::testing::Test {
  World world;
  AudioService& audio = AudioService::Of(world);
  void Steps(int n, float dt = 0.25f) {
    for (int i = 0; i < n; ++i) world.Step(dt);
  }
};

}  // namespace

TEST_F(AudioTest, OneShotsPlayOnTopAndAreLogged) {
  auto* src = world.CreateObject("sync")->AddComponent<AudioSource>(MakeClip("music", 10), false, true);
  src->Play();
  src->SetVolume(0.5f);
  src->PlayOneShot(MakeClip("click", 0.5f), 0.5f);
  src->PlayOneShot(MakeClip("click", 0.5f));
  EXPECT_EQ(src->oneShotsPlaying(), 2);
  Steps(2);
  EXPECT_EQ(src->oneShotsPlaying(), 0);
  EXPECT_TRUE(src->isPlaying());  // the main clip is not disturbed
  ASSERT_EQ(audio.log().size(), 3u);
  EXPECT_EQ(audio.log()[1].kind, AudioLogEntry::Kind::OneShot);
  EXPECT_FLOAT_EQ(audio.log()[1].volume, 0.25f);
  EXPECT_EQ(audio.CountPlayed("click"), 2);
  src->PlayOneShot(nullptr);  // refused with a warning
  EXPECT_EQ(audio.log().size(), 3u);
}

TEST_F(AudioTest, LoopWrapsAndAPlainClipEndsPitchScalesTime) {
  auto* loop = world.CreateObject("engine")->AddComponent<AudioSource>(MakeClip("idle", 1), false, true);
  auto* once = world.CreateObject("shot")->AddComponent<AudioSource>(MakeClip("bang", 1), false, false);
  loop->SetPitch(1.5f);
  loop->Play();
  once->Play();
  Steps(3);                                  // 0.75 s real time
  EXPECT_NEAR(loop->time(), 0.125f, 1e-5f);  // 1.125 s of clip at pitch 1.5, wrapped
  EXPECT_TRUE(once->isPlaying());
  Steps(1);
  EXPECT_FALSE(once->isPlaying());
  EXPECT_TRUE(loop->isPlaying());
  world.clock().timeScale = 0;  // sound runs on real time
  Steps(1);
  EXPECT_NEAR(loop->time(), 0.5f + 0.375f, 1e-5f);
}

TEST_F(AudioTest, MutedSourcesPlaySilentlyAndTheListenerScalesEverything) {
  auto* src = world.CreateObject("loop")->AddComponent<AudioSource>(MakeClip("engine", 2), false, true);
  src->mute = true;
  src->Play();
  EXPECT_TRUE(src->isPlaying());
  EXPECT_EQ(src->audibleVolume(), 0);
  EXPECT_TRUE(audio.log().back().muted);
  EXPECT_EQ(audio.log().back().audible, 0);
  src->mute = false;
  audio.SetListenerVolume(0.4f);
  src->SetVolume(0.5f);
  EXPECT_FLOAT_EQ(src->audibleVolume(), 0.2f);
  AudioListener::SetVolume(world, 7);  // clamped
  EXPECT_EQ(AudioListener::volume(world), 1);
}

TEST_F(AudioTest, PooledSoundPlaysEachTimeItIsSwitchedOn) {
  GameObject* pooled = world.CreateObject("sound_fire");
  pooled->SetActive(false);
  auto* src = pooled->AddComponent<AudioSource>(MakeClip("fire", 3));  // plays on enable
  EXPECT_TRUE(audio.log().empty());
  pooled->SetActive(true);
  EXPECT_TRUE(src->isPlaying());
  Steps(1);
  pooled->SetActive(false);
  EXPECT_FALSE(src->isPlaying());
  src->Play();  // a disabled source cannot play
  EXPECT_FALSE(src->isPlaying());
  pooled->SetActive(true);
  EXPECT_EQ(audio.CountPlayed("fire"), 2);
  EXPECT_EQ(src->time(), 0);
}

}  // namespace audio_test
