// The OpenAL device, heard through a loopback device that renders the mix
// into memory: what a player would hear from the speakers.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/OpenAlBackend.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace rw {
namespace {

constexpr int kRate = 48000;
constexpr double kFrame = 1.0 / 60;

// Two seconds of steady noise: loud enough to measure, the same everywhere.
AudioClip noiseClip(const std::string& name, AudioChannel channel = AudioChannel::Effects) {
  auto clip = std::make_shared<AudioClipData>();
  clip->name = name;
  clip->sampleRate = kRate;
  clip->length = 2;
  clip->channel = channel;
  Random random(7);
  std::vector<std::int16_t> samples(kRate * 2);
  for (auto& s : samples) s = static_cast<std::int16_t>(random.range(-8000, 8000));
  clip->variations.push_back(std::move(samples));
  return clip;
}

struct Level {
  double left = 0, right = 0;
  double both() const { return std::sqrt((left * left + right * right) / 2); }
};

struct Speakers : ::testing::Test {
  World world;
  AudioSystem& audio = AudioSystem::of(world);
  OpenAlBackend device;
  void SetUp() override {
    if (!device.openLoopback(kRate)) GTEST_SKIP() << "this OpenAL has no loopback device";
    world.createObject("Camera").addComponent<AudioListener>();
    audio.setBackend(&device);
  }
  void TearDown() override { audio.setBackend(nullptr); }

  AudioSource& play(const std::string& name, Vec3 at, bool spatial = true) {
    SceneObject& o = world.createObject(name);
    o.transform().setPosition(at);
    auto& s = o.addComponent<AudioSource>();
    s.spatial = spatial;
    s.clip = noiseClip(name);
    s.loop = true;
    s.play();
    return s;
  }
  // A frame of the game, then a tenth of a second of what the speakers play
  // (after the device's short fade-in), as RMS per channel.
  Level listen() {
    world.step(kFrame);
    std::vector<float> out(std::size_t(kRate / 10) * 2);
    device.render(out.data(), kRate / 50);  // settle
    device.render(out.data(), kRate / 10);
    Level l;
    for (std::size_t i = 0; i < out.size(); i += 2) {
      l.left += double(out[i]) * out[i];
      l.right += double(out[i + 1]) * out[i + 1];
    }
    l.left = std::sqrt(l.left / (out.size() / 2));
    l.right = std::sqrt(l.right / (out.size() / 2));
    return l;
  }
};

TEST_F(Speakers, AShotToThePlayersLeftIsLouderOnTheLeft) {
  play("Shot", {-4, 0, 0});
  const Level l = listen();
  EXPECT_GT(l.left, 0.01);
  EXPECT_GT(l.left, 2 * l.right);
  // Turned round, the same shot is on the right.
  world.find("Camera")->transform().setRotation(math::euler(0, 180, 0));
  const Level turned = listen();
  EXPECT_GT(turned.right, 2 * turned.left);
}

TEST_F(Speakers, AFarZombieIsQuieterThanANearOne) {
  AudioSource& zombie = play("Groan", {0, 0, 3});
  const double near = listen().both();
  zombie.transform().setPosition({0, 0, 40});
  const double far = listen().both();
  EXPECT_GT(near, 0.01);
  EXPECT_LT(far, near / 5);
  EXPECT_GT(far, 0);
}

TEST_F(Speakers, ThePauseSilencesAndTheSoundComesBack) {
  play("Wind", {0, 0, 0}, false);
  EXPECT_GT(listen().both(), 0.01);
  audio.setListenerPaused(true);
  EXPECT_LT(listen().both(), 1e-4);
  audio.setListenerPaused(false);
  EXPECT_GT(listen().both(), 0.01);
}

TEST_F(Speakers, TheVolumeChannelsScaleWhatTheSpeakersPlay) {
  AudioSource& song = play("Song", {0, 0, 0}, false);
  song.clip = noiseClip("Song", AudioChannel::Music);
  song.play();
  const double full = listen().both();
  audio.setMasterVolume(0.5f);
  EXPECT_NEAR(listen().both() / full, 0.5, 0.05);
  audio.setChannelVolume(AudioChannel::Music, 0.5f);
  EXPECT_NEAR(listen().both() / full, 0.25, 0.03);
  audio.setChannelVolume(AudioChannel::Effects, 0);  // another channel changes nothing
  EXPECT_NEAR(listen().both() / full, 0.25, 0.03);
  audio.setMuted(true);
  EXPECT_LT(listen().both(), 1e-4);
}

// Without a sound device the game plays on silently: one line, in the log
// and on the terminal, and nothing of the drivers' own complaints. ALSA asked for
// a card that is not there is the chattiest way to have no device.
TEST(OpenAlDevice, WithoutADeviceItSaysSoInOneLineAndTheDriversKeepQuiet) {
  setenv("ALSOFT_DRIVERS", "alsa", 1);
  setenv("ALSA_CARD", "NoSuchCard", 1);
  char path[] = "/tmp/rotwave-stderr-XXXXXX";
  const int capture = mkstemp(path);
  ASSERT_GE(capture, 0);
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  dup2(capture, STDERR_FILENO);
  Log::setEcho(false);
  bool opened = false;
  int lines = 0;
  {
    LogCapture log;
    OpenAlBackend device;
    opened = device.open();
    lines = static_cast<int>(log.lines().size());
    World world;
    AudioSystem::of(world).setBackend(&device);  // every call is a no-op
    auto& s = world.createObject("Gun").addComponent<AudioSource>();
    s.clip = noiseClip("Shot");
    s.play();
    world.step(kFrame);
    AudioSystem::of(world).setBackend(nullptr);
  }
  Log::setEcho(true);
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  close(capture);
  unsetenv("ALSOFT_DRIVERS");
  unsetenv("ALSA_CARD");
  std::ifstream in(path);
  std::stringstream written;
  written << in.rdbuf();
  std::remove(path);
  if (opened) GTEST_SKIP() << "a sound device opened all the same";
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(written.str(), "rotwave: No sound device: the game plays silently\n");
}

}  // namespace
}  // namespace rw
