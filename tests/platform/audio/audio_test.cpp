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

// The device hears of a source that falls silent by being switched off or
// destroyed mid-clip, once; one that was not playing says nothing.
TEST(Audio, ASourceSwitchedOffOrDestroyedWhilePlayingStopsItsVoice) {
  struct CountingBackend final : AudioBackend {
    int stops = 0;
    void started(const AudioSource&, const AudioClipData&, bool) override {}
    void stopped(const AudioSource&) override { ++stops; }
    void pauseChanged(bool) override {}
  } device;
  World world;
  AudioSystem::of(world).setBackend(&device);
  auto& radio = world.createObject("radio").addComponent<AudioSource>();
  radio.clip = makeClip("Music", 10);
  radio.play();
  radio.setEnabled(false);
  EXPECT_EQ(device.stops, 1);
  EXPECT_FALSE(radio.isPlaying());
  radio.setEnabled(true);
  radio.play();
  world.destroy(radio.sceneObject());
  world.step(0.02);
  EXPECT_EQ(device.stops, 2);
  auto& quiet = world.createObject("quiet").addComponent<AudioSource>();
  world.destroy(quiet.sceneObject());
  world.step(0.02);
  EXPECT_EQ(device.stops, 2);
  AudioSystem::of(world).setBackend(nullptr);
}

}  // namespace
}  // namespace rw
