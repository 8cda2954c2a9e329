// The game's generated sounds: the same seed gives the same samples in any
// order and on any number of threads, every variation differs, every clip
// is a real sound, every scene finds the sounds it plays, and nothing is
// made that is not played.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "content/BuildTable.h"
#include "content/levels/LevelTable.h"
#include "content/sound/SoundLibrary.h"
#include "level/GameManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneManager.h"
#include "support/TestWorld.h"

namespace rw::test {
namespace {

using content::sound::SoundLibrary;

float peak(const std::vector<std::int16_t>& v) {
  int p = 0;
  for (std::int16_t s : v) p = std::max(p, std::abs(static_cast<int>(s)));
  return static_cast<float>(p) / 32767.0f;
}

// The root-mean-square frequency of the first `seconds`, in Hz: where a
// sound's energy sits (from the energy of its slope against its own).
float brightness(const AudioClipData& clip, float seconds) {
  const auto& v = clip.samples(0);
  const std::size_t n = std::min(v.size(), static_cast<std::size_t>(seconds * static_cast<float>(clip.sampleRate)));
  double energy = 0, slope = 0;
  for (std::size_t i = 1; i < n; ++i) {
    energy += double(v[i]) * v[i];
    slope += double(v[i] - v[i - 1]) * (v[i] - v[i - 1]);
  }
  return static_cast<float>(clip.sampleRate / (2 * 3.14159265) * std::sqrt(slope / std::max(energy, 1.0)));
}

// Variations are made on first use, from any thread: whatever the order
// and the number of threads, the same seed gives the same samples.
TEST(SoundLibrary, TheSameSeedGivesTheSameSamplesWhateverOrderTheyAreMadeIn) {
  const SoundLibrary threaded = SoundLibrary::generate(SoundLibrary::kSeed, 3);
  const SoundLibrary backwards(SoundLibrary::kSeed);
  for (auto c = backwards.clips().rbegin(); c != backwards.clips().rend(); ++c)
    for (int v = (*c)->variationCount() - 1; v >= 0; --v) (*c)->samples(v);
  const SoundLibrary other(SoundLibrary::kSeed + 1);
  ASSERT_EQ(threaded.clips().size(), 66u);
  ASSERT_EQ(backwards.clips().size(), threaded.clips().size());
  for (std::size_t i = 0; i < threaded.clips().size(); ++i) {
    const AudioClipData& a = *threaded.clips()[i];
    const AudioClipData& b = *backwards.clips()[i];
    ASSERT_EQ(a.name, b.name);
    for (int v = 0; v < a.variationCount(); ++v) EXPECT_EQ(a.samples(v), b.samples(v)) << a.name << " " << v;
    if (a.variationCount() > 1 && a.samples(0) == other.clips()[i]->samples(0)) ADD_FAILURE() << a.name << " ignores the seed";
  }
}

// Each voice that asks for a sound gets the one take, made once, however
// many ask at the same moment.
TEST(SoundLibrary, ThreadsAskingForTheSameTakeAtOnceGetItMadeOnce) {
  const SoundLibrary library(SoundLibrary::kSeed);
  const AudioClip groan = library.find("ZombieGroan");
  std::vector<const std::vector<std::int16_t>*> seen(4, nullptr);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < seen.size(); ++t) threads.emplace_back([&, t] { seen[t] = &groan->samples(2); });
  for (std::thread& t : threads) t.join();
  for (const auto* s : seen) EXPECT_EQ(s, seen[0]);
  EXPECT_EQ(library.bytes(), seen[0]->size() * sizeof(std::int16_t));
}

// A take whose length is declared is timed by it before it is made, and
// keeps to it once made; a maker that disagrees is counted as a mistake.
TEST(SoundLibrary, ADeclaredLengthTimesATakeBeforeItIsMadeAndHolds) {
  int made = 0;
  auto clip = std::make_shared<AudioClipData>();
  clip->sampleRate = 100;
  auto lazy = std::make_shared<const LazySamples>(
      2, [&made](int variation) { return (++made, std::vector<std::int16_t>(variation ? 80 : 50, 1)); },
      std::vector<std::size_t>{50, 100});
  clip->lazy = lazy;
  EXPECT_FLOAT_EQ(clip->variationLength(1), 1.0f);
  EXPECT_EQ(made, 0);
  EXPECT_EQ(clip->samples(1).size(), 100u) << "padded to what the game timed";
  EXPECT_EQ(lazy->mismatches(), 1);
  EXPECT_EQ(clip->samples(0).size(), 50u);
  clip->samples(0);
  EXPECT_EQ(made, 2) << "each take is made once";
  EXPECT_EQ(lazy->mismatches(), 1);
}

TEST(SoundLibrary, EveryClipIsARealSoundAndItsVariationsDiffer) {
  const SoundLibrary library(SoundLibrary::kSeed);
  // The loops are timed before they are made: music and beds start at once.
  std::vector<float> declared;
  for (const AudioClip& clip : library.clips()) declared.push_back(clip->lazy->made(0) ? -1 : clip->variationLength(0));
  library.makeAll();
  for (std::size_t i = 0; i < library.clips().size(); ++i) {
    const AudioClip& clip = library.clips()[i];
    SCOPED_TRACE(clip->name);
    EXPECT_EQ(clip->lazy->mismatches(), 0) << "its declared loop length is wrong";
    EXPECT_FLOAT_EQ(declared[i], clip->variationLength(0));
    ASSERT_TRUE(clip->hasSamples());
    EXPECT_GT(clip->longest(), 0.05f);
    EXPECT_LT(clip->longest(), 20.0f);
    for (int v = 0; v < clip->variationCount(); ++v) {
      const float p = peak(clip->samples(v));
      EXPECT_GT(p, 0.1f) << "variation " << v << " is all but silent";
      EXPECT_LE(p, 1.0f);
    }
    for (int v = 1; v < clip->variationCount(); ++v)
      EXPECT_NE(clip->samples(0), clip->samples(v)) << "variation " << v;
    const bool bed = clip->name.find("Music") != std::string::npos || clip->name.rfind("Ambience", 0) == 0;
    EXPECT_EQ(clip->channels, bed ? 2 : 1) << "beds are stereo, the world's sounds are placed";
    EXPECT_EQ(clip->channel, clip->name.find("Music") != std::string::npos ? AudioChannel::Music : AudioChannel::Effects);
  }
}

// A crude look at the spectra: a shot starts as a bright crack, a groan and
// an explosion are dark.
TEST(SoundLibrary, ShotsCrackAndGroansAndBlastsRumble) {
  const SoundLibrary lib(SoundLibrary::kSeed);
  const float shot = brightness(*lib.find("AK47Shot"), 0.01f);
  EXPECT_GT(shot, 2 * brightness(*lib.find("ZombieGroan"), 0.5f));
  EXPECT_GT(shot, 2 * brightness(*lib.find("Explosion"), 0.5f));
  EXPECT_GT(brightness(*lib.find("MetalHit"), 0.05f), 3 * brightness(*lib.find("FleshHit"), 0.05f));
}

// Every scene of the build table, built: none asks for a sound the library
// lacks, and every level's bed is one the library has.
TEST(SoundLibrary, EveryScenePlaysOnlySoundsTheLibraryHas) {
  for (const content::LevelRow& row : content::missionLevels()) EXPECT_NE(SoundLibrary::get().find(row.ambience), nullptr);
  EXPECT_NE(SoundLibrary::get().find(content::survivalArena().ambience), nullptr);
  for (const char* mode : {"MissionMode", "SurvivalMode"}) {
    TestWorld tw;
    tw.store().setString("Mode", mode);
    tw.store().setInt("level", 1);
    content::registerBuildTable(tw.world().scenes());
    for (const auto& entry : tw.world().scenes().entries()) {
      ASSERT_TRUE(tw.world().scenes().loadNow(entry.name));
      tw.frames(2);
    }
    EXPECT_EQ(tw.log().count("There is no sound"), 0);
    for (const std::string& line : tw.log().lines()) EXPECT_EQ(line.find("There is no sound"), std::string::npos) << line;
  }
}

bool startMissionLevel(TestWorld& tw, int level) {
  tw.store().setString("Mode", "MissionMode");
  tw.store().setInt("level", level);
  content::registerBuildTable(tw.world().scenes());
  return tw.world().scenes().loadNow("GameScene");
}

// In a level, the fight music and the level's own bed play from its start.
TEST(SoundLibrary, ALevelStartsWithItsMusicAndItsBed) {
  TestWorld tw;
  ASSERT_TRUE(startMissionLevel(tw, 3));
  tw.frames(2);
  const RecordingAudioBackend& heard = tw.audio().recorder();
  EXPECT_NE(heard.loudest("LevelMusic"), nullptr);
  EXPECT_NE(heard.loudest(content::missionLevel(3).ambience), nullptr);
  EXPECT_EQ(heard.loudest(content::missionLevel(4).ambience == content::missionLevel(3).ambience ? "none"
                                                                                                   : content::missionLevel(4).ambience),
            nullptr);
}

// A level that has started has made only what it played: the music and the
// bed are timed without being made (the recorder never reads samples), and
// the menu's music, never heard, is not made at all.
TEST(SoundLibrary, ALevelMakesOnlyWhatItPlays) {
  TestWorld tw;
  ASSERT_TRUE(startMissionLevel(tw, 3));
  tw.run(3);
  const SoundLibrary& library = SoundLibrary::get();
  for (const char* name : {"MenuMusic", "LevelMusic", "RailShot"}) EXPECT_FALSE(library.find(name)->lazy->made(0)) << name;
  EXPECT_LT(library.bytes(), 512u * 1024u);
}

// The game's helper thread makes what a scene asks for before it plays it.
TEST(SoundLibrary, TheHelperThreadMakesWhatScenesAskForAhead) {
  SoundLibrary::prepareInBackground();
  const AudioClip hit = content::sound::clip("MetalHit");
  const SoundLibrary& library = SoundLibrary::get();
  const auto allMade = [&] {
    for (std::string_view name : SoundLibrary::firstHeard())
      if (!library.find(name)->lazy->made(0)) return false;
    for (int v = 0; v < hit->variationCount(); ++v)
      if (!hit->lazy->made(v)) return false;
    return true;
  };
  for (int wait = 0; wait < 1000 && !allMade(); ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(allMade());
  EXPECT_FALSE(library.find("RailShot")->lazy->made(0)) << "nobody asked for it";
}

}  // namespace
}  // namespace rw::test
