// The sound model: clocks, the listener pause, which sounds get the voices,
// how loud and from where the listener hears them, and a recorder whose
// memory stays bounded.
#include <gtest/gtest.h>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace rw {
namespace {

constexpr double kFrame = 1.0 / 60;

AudioSource& speaker(World& world, const std::string& name, Vec3 at = {0, 0, 0}, bool spatial = true) {
  SceneObject& o = world.createObject(name);
  o.transform().setPosition(at);
  AudioSource& s = o.addComponent<AudioSource>();
  s.spatial = spatial;
  return s;
}

// Ears at the origin looking along +Z (so +X is to the right).
struct Ears {
  World world;
  AudioSystem& audio = AudioSystem::of(world);
  RecordingAudioBackend& heard = audio.recorder();
  Ears() { world.createObject("Camera").addComponent<AudioListener>(); }
  const RecordingAudioBackend::Voice* voice(const std::string& clip) const { return heard.loudest(clip); }
};

TEST(Audio, ClipsEndAndTheListenerPauseHoldsThem) {
  World world;
  auto& src = world.createObject("speaker").addComponent<AudioSource>();
  src.clip = makeClip("Music", 1.0f);
  src.play();
  EXPECT_TRUE(src.isPlaying());
  AudioSystem& audio = AudioSystem::of(world);
  audio.setListenerPaused(true);
  for (int i = 0; i < 120; ++i) world.step(kFrame);
  EXPECT_TRUE(src.isPlaying());  // paused, not advanced
  audio.setListenerPaused(false);
  for (int i = 0; i < 62; ++i) world.step(kFrame);
  EXPECT_FALSE(src.isPlaying());
  src.playOneShot(makeClip("Shot", 0.2f));
  src.loop = true;
  src.play();
  for (int i = 0; i < 200; ++i) world.step(kFrame);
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

// A source that plays on awake starts whenever it is switched on, as a
// level's ambience does when its level is switched on.
TEST(Audio, PlayOnAwakeStartsAtEverySwitchOn) {
  World world;
  SceneObject& level = world.createObject("Level");
  level.setActive(false);
  SceneObject& bed = world.createObject("Ambience", &level.transform());
  auto& src = bed.addComponent<AudioSource>();
  src.clip = makeClip("Wind", 10);
  src.loop = true;
  src.playOnAwake = true;
  EXPECT_FALSE(src.isPlaying());
  level.setActive(true);
  EXPECT_TRUE(src.isPlaying());
  level.setActive(false);
  level.setActive(true);
  EXPECT_EQ(AudioSystem::of(world).timesPlayed("Wind"), 2);
}

// The device hears of a source that falls silent by being switched off or
// destroyed mid-clip at the next audio pass.
TEST(Audio, ASourceSwitchedOffOrDestroyedWhilePlayingLosesItsVoice) {
  Ears ears;
  auto& radio = speaker(ears.world, "radio");
  radio.clip = makeClip("Music", 10);
  radio.play();
  radio.playOneShot(makeClip("Jingle", 5));
  ears.world.step(kFrame);
  EXPECT_EQ(ears.heard.voices().size(), 2u);
  radio.setEnabled(false);
  ears.world.step(kFrame);
  EXPECT_TRUE(ears.heard.voices().empty());
  radio.setEnabled(true);
  radio.play();
  ears.world.step(kFrame);
  EXPECT_EQ(ears.heard.voices().size(), 1u);
  ears.world.destroy(radio.sceneObject());
  ears.world.step(kFrame);
  EXPECT_TRUE(ears.heard.voices().empty());
}

// Where a sound is, seen from the listener: distance and direction.
TEST(Audio, TheListenerHearsDistanceAndDirection) {
  Ears ears;
  const struct {
    const char* name;
    Vec3 at;
    float gain;  // after distance, within 1e-4
    int side;    // -1 left, 0 centre, 1 right
  } cases[] = {
      {"NearLeft", {-1, 0, 0}, 1.0f, -1},  // inside the full-volume radius (1.5)
      {"FarLeft", {-30, 0, 0}, 0.05f, -1},  // 1.5 / 30
      {"Right", {6, 0, 0}, 0.25f, 1},
      {"Ahead", {0, 0, 3}, 0.5f, 0},
      {"PastTheEdge", {0, 0, 200}, 0.025f, 0},  // clamped at 60
  };
  for (const auto& c : cases) {
    auto& s = speaker(ears.world, c.name, c.at);
    s.clip = makeClip(c.name, 5);
    s.play();
  }
  ears.world.step(kFrame);
  for (const auto& c : cases) {
    const auto* v = ears.voice(c.name);
    ASSERT_NE(v, nullptr) << c.name;
    EXPECT_NEAR(v->params.distanceGain, c.gain, 1e-4f) << c.name;
    if (c.side == 0)
      EXPECT_NEAR(v->params.pan, 0, 1e-4f) << c.name;
    else
      EXPECT_EQ(v->params.pan > 0 ? 1 : -1, c.side) << c.name;
  }
  // Turning the head turns the sides: facing -X, the left is ahead.
  ears.world.find("Camera")->transform().setRotation(math::euler(0, -90, 0));
  ears.world.step(kFrame);
  EXPECT_NEAR(ears.voice("FarLeft")->params.pan, 0, 1e-3f);
  EXPECT_GT(ears.voice("Ahead")->params.pan, 0.99f);
}

TEST(Audio, VolumeChannelsScaleWhatIsHeardAndMuteSilencesTheListener) {
  Ears ears;
  auto& music = speaker(ears.world, "Radio", {0, 0, 0}, false);
  auto song = std::make_shared<AudioClipData>(*makeClip("Song", 30));
  song->channel = AudioChannel::Music;
  music.clip = song;
  music.volume = 0.8f;
  music.play();
  auto& gun = speaker(ears.world, "Gun", {0, 0, 0}, false);
  gun.clip = makeClip("Bang", 30);
  gun.play();
  ears.audio.setMasterVolume(0.5f);
  ears.audio.setChannelVolume(AudioChannel::Music, 0.25f);
  ears.audio.setChannelVolume(AudioChannel::Effects, 2.0f);  // clamped to 1
  ears.world.step(kFrame);
  EXPECT_FLOAT_EQ(ears.voice("Song")->params.gain, 0.2f);
  EXPECT_FLOAT_EQ(ears.voice("Bang")->params.gain, 1.0f);
  EXPECT_FLOAT_EQ(ears.heard.listener().gain, 0.5f);
  ears.audio.setMuted(true);
  ears.world.step(kFrame);
  EXPECT_FLOAT_EQ(ears.heard.listener().gain, 0.0f);
  EXPECT_TRUE(music.isPlaying());  // muting stops no clock
  ears.audio.setMuted(false);
  // A channel at zero takes no voice at all; not a number reads full volume.
  ears.audio.setChannelVolume(AudioChannel::Music, 0);
  ears.audio.setMasterVolume(std::nanf(""));
  ears.world.step(kFrame);
  EXPECT_EQ(ears.voice("Song"), nullptr);
  EXPECT_FLOAT_EQ(ears.heard.listener().gain, 1.0f);
}

// The sound switch: the device pauses, nothing advances, and what is shot
// meanwhile is not heard later all at once.
TEST(Audio, TheListenerPauseSilencesAndDropsOneShotsMadeMeanwhile) {
  Ears ears;
  auto& ambience = speaker(ears.world, "Ambience", {0, 0, 0}, false);
  ambience.clip = makeClip("Wind", 30);
  ambience.play();
  ears.world.step(kFrame);
  const float before = ambience.time();
  ears.audio.setListenerPaused(true);
  EXPECT_TRUE(ears.heard.paused());
  auto& gun = speaker(ears.world, "Gun");
  for (int i = 0; i < 30; ++i) {
    gun.playOneShot(makeClip("Shot", 0.5f));
    ears.world.step(kFrame);
  }
  EXPECT_FLOAT_EQ(ambience.time(), before);
  EXPECT_EQ(gun.oneShotsSounding(), 0);
  EXPECT_EQ(ears.audio.timesPlayed("Shot"), 30);
  ears.audio.setListenerPaused(false);
  ears.world.step(kFrame);
  EXPECT_FALSE(ears.heard.paused());
  EXPECT_EQ(ears.voice("Shot"), nullptr);
  EXPECT_NE(ears.voice("Wind"), nullptr);
}

// More sounds than voices: importance times loudness decides, so a near
// gunshot takes a voice from a far groan, and the groans that lost theirs
// come back when the shot is over.
TEST(Audio, ANearGunshotBeatsAFarGroanForAVoice) {
  Ears ears;
  ears.heard.setVoiceLimit(4);
  std::vector<AudioSource*> zombies;
  for (int i = 0; i < 6; ++i) {
    auto& z = speaker(ears.world, "Zombie" + std::to_string(i), {0, 0, 20.0f + 5.0f * static_cast<float>(i)});
    z.priority = 160;
    z.clip = makeClip("Groan", 10);
    z.play();
    zombies.push_back(&z);
  }
  ears.world.step(kFrame);
  ASSERT_EQ(ears.heard.voices().size(), 4u);
  EXPECT_EQ(ears.audio.voicesInUse(), 4);
  EXPECT_EQ(ears.audio.soundsPlaying(), 6);
  // The nearest four are heard.
  for (const auto& [id, v] : ears.heard.voices()) EXPECT_GE(v.params.distanceGain, 1.5f / 35.0f - 1e-5f);
  auto& gun = speaker(ears.world, "Gun", {1, 0, 0});
  gun.priority = 32;
  gun.playOneShot(makeClip("Shot", 0.5f));
  ears.world.step(kFrame);
  EXPECT_NE(ears.voice("Shot"), nullptr);
  EXPECT_EQ(ears.heard.voices().size(), 4u);
  // The voice that the shot took came back once it ended, a little way in.
  for (int i = 0; i < 40; ++i) ears.world.step(kFrame);
  EXPECT_EQ(ears.voice("Shot"), nullptr);
  EXPECT_EQ(ears.heard.voices().size(), 4u);
  long resumed = 0;
  for (const auto& [id, v] : ears.heard.voices()) resumed += v.offset > 0.4f;
  EXPECT_EQ(resumed, 1);
}

TEST(Audio, VariationsNeverRepeatBackToBackAndPitchJitterStaysInItsBand) {
  Ears ears;
  auto clip = std::make_shared<AudioClipData>();
  clip->name = "Step";
  clip->sampleRate = 8000;
  clip->pitchJitter = 0.05f;
  clip->variations.assign(3, std::vector<std::int16_t>(800, 0));
  auto& feet = speaker(ears.world, "Feet");
  int last = -1;
  std::vector<int> seen(3, 0);
  for (int i = 0; i < 60; ++i) {
    feet.playOneShot(clip);
    ears.world.step(kFrame);
    const auto* v = ears.voice("Step");
    ASSERT_NE(v, nullptr);
    // the newest voice of the clip is the one just started
    const auto& newest = std::prev(ears.heard.voices().end())->second;
    EXPECT_NE(newest.variation, last);
    last = newest.variation;
    ++seen[static_cast<std::size_t>(last)];
    EXPECT_GE(newest.params.pitch, 0.95f - 1e-5f);
    EXPECT_LE(newest.params.pitch, 1.05f + 1e-5f);
  }
  for (int n : seen) EXPECT_GT(n, 5);
}

// Hours of play keep the recorder and the play log at a fixed size.
TEST(Audio, TheRecorderStaysBoundedHoweverLongTheRunPlays) {
  Ears ears;
  auto& gun = speaker(ears.world, "Gun");
  const AudioClip shot = makeClip("Shot", 0.1f);
  for (int frame = 0; frame < 20000; ++frame) {
    gun.playOneShot(shot);
    if (frame % 3 == 0) gun.playOneShot(makeClip("Echo" + std::to_string(frame % 7), 2));
    ears.world.step(kFrame);
  }
  EXPECT_EQ(ears.audio.timesPlayed("Shot"), 20000);
  EXPECT_EQ(ears.audio.recentPlays().size(), AudioSystem::kRecentPlays);
  EXPECT_LE(ears.heard.voices().size(), 32u);
  EXPECT_EQ(ears.audio.recentPlays().back().clip, "Shot");
  EXPECT_EQ(ears.audio.recentPlays().back().object, "Gun");
}

}  // namespace
}  // namespace rw
