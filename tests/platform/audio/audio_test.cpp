#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"

namespace rw {
namespace {

TEST(Audio, ClipsEndAndTheListenerPauseHoldsThem) {
  World world;
  auto& src = world.createObject("speaker").addComponent<AudioSource>();
  src.clip = makeClip("Music", 1.0f);
  src.play();
  EXPECT_TRUE(src.isPlaying());
  AudioSystem& audio = AudioSystem::of(world);
  audio.setListenerPaused(true);
  for (int i = 0; i < 120; ++i) world.step(1.0 / 60);
  EXPECT_TRUE(src.isPlaying());  // paused, not advanced
  audio.setListenerPaused(false);
  for (int i = 0; i < 61; ++i) world.step(1.0 / 60);
  EXPECT_FALSE(src.isPlaying());
  src.playOneShot(makeClip("Shot", 0.2f));
  src.loop = true;
  src.play();
  for (int i = 0; i < 200; ++i) world.step(1.0 / 60);
  EXPECT_TRUE(src.isPlaying());
  src.stop();
  EXPECT_FALSE(src.isPlaying());
  EXPECT_EQ(audio.timesPlayed("Music"), 2);
  EXPECT_EQ(audio.timesPlayed("Shot"), 1);
}

TEST(Audio, AnInactiveSourcePlaysNothing) {
  World world;
  auto& src = world.createObject("speaker").addComponent<AudioSource>();
  src.clip = makeClip("Music");
  src.sceneObject().setActive(false);
  src.play();
  EXPECT_FALSE(src.isPlaying());
  EXPECT_EQ(AudioSystem::of(world).timesPlayed("Music"), 0);
}

}  // namespace
}  // namespace rw
