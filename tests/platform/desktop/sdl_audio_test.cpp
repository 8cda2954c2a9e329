// The SDL sound backend: plays through a device when there is one, stays
// quiet and harmless when there is none.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/desktop/SdlAudio.h"

namespace rw {
namespace {

// Takes a source through play, one-shot, pause, resume and stop with the given backend. It checks
// nothing itself, so both tests can run it, with an open device or without one.
void playSome(World& world, SdlAudio& audio) {
  AudioSystem::of(world).setBackend(&audio);
  SceneObject& gun = world.createObject("Gun");
  auto& source = gun.addComponent<AudioSource>();
  source.clip = makeClip("PistolShot", 0.3f);
  source.play();
  source.playOneShot(makeClip("Reload", 0.5f));
  AudioSystem::of(world).setListenerPaused(true);
  AudioSystem::of(world).setListenerPaused(false);
  source.stop();
  world.step(1.0 / 60);
  // The caller owns the backend and destroys it before the world, so the world must let go of it
  // here.
  AudioSystem::of(world).setBackend(nullptr);
}

TEST(SdlAudio, ADeviceThatIsThereIsOpenedAndFedAndClosed) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  World world;
  SdlAudio audio;
  const bool opened = audio.open();
  // The variable belongs to the whole process, so it is cleared as soon as open() has used it.
  unsetenv("SDL_AUDIODRIVER");
  if (!opened) GTEST_SKIP() << "this SDL has no dummy audio driver";
  EXPECT_EQ(audio.deviceName(), "dummy");
  playSome(world, audio);
  audio.close();
  EXPECT_FALSE(audio.opened());
}

TEST(SdlAudio, WithoutADeviceItSaysSoOnceAndStaysSilent) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  World world;
  SdlAudio audio;
  // Capturing starts before open(), and the count below also covers playSome, so a line repeated
  // for each sound would fail.
  LogCapture log;
  EXPECT_FALSE(audio.open());
  unsetenv("SDL_AUDIODRIVER");
  playSome(world, audio);  // every call is a no-op
  int lines = 0;
  for (const std::string& l : log.lines()) lines += l.find("No sound") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace rw
