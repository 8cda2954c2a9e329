// The game's generated sounds: the same seed gives the same samples on any
// number of threads, every variation differs, every clip is a real sound,
// and every scene finds the sounds it plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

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
  const auto& v = clip.variations[0];
  const std::size_t n = std::min(v.size(), static_cast<std::size_t>(seconds * static_cast<float>(clip.sampleRate)));
  double energy = 0, slope = 0;
  for (std::size_t i = 1; i < n; ++i) {
    energy += double(v[i]) * v[i];
    slope += double(v[i] - v[i - 1]) * (v[i] - v[i - 1]);
  }
  return static_cast<float>(clip.sampleRate / (2 * 3.14159265) * std::sqrt(slope / std::max(energy, 1.0)));
}

TEST(SoundLibrary, TheSameSeedGivesTheSameSamplesOnAnyNumberOfThreads) {
  const SoundLibrary one = SoundLibrary::generate(SoundLibrary::kSeed, 1);
  const SoundLibrary& shared = SoundLibrary::get();
  const SoundLibrary other = SoundLibrary::generate(SoundLibrary::kSeed + 1, 3);
  ASSERT_EQ(one.clips().size(), shared.clips().size());
  for (std::size_t i = 0; i < one.clips().size(); ++i) {
    EXPECT_EQ(one.clips()[i]->name, shared.clips()[i]->name);
    EXPECT_EQ(one.clips()[i]->variations, shared.clips()[i]->variations) << one.clips()[i]->name;
    if (one.clips()[i]->variationCount() > 1 && one.clips()[i]->variations == other.clips()[i]->variations) ADD_FAILURE() << one.clips()[i]->name << " ignores the seed";
  }
}

TEST(SoundLibrary, EveryClipIsARealSoundAndItsVariationsDiffer) {
  for (const AudioClip& clip : SoundLibrary::get().clips()) {
    SCOPED_TRACE(clip->name);
    ASSERT_TRUE(clip->hasSamples());
    EXPECT_GT(clip->length, 0.05f);
    EXPECT_LT(clip->length, 20.0f);
    for (int v = 0; v < clip->variationCount(); ++v) {
      const float p = peak(clip->variations[static_cast<std::size_t>(v)]);
      EXPECT_GT(p, 0.1f) << "variation " << v << " is all but silent";
      EXPECT_LE(p, 1.0f);
    }
    for (int v = 1; v < clip->variationCount(); ++v)
      EXPECT_NE(clip->variations[0], clip->variations[static_cast<std::size_t>(v)]) << "variation " << v;
    const bool bed = clip->name.find("Music") != std::string::npos || clip->name.rfind("Ambience", 0) == 0;
    EXPECT_EQ(clip->channels, bed ? 2 : 1) << "beds are stereo, the world's sounds are placed";
    EXPECT_EQ(clip->channel, clip->name.find("Music") != std::string::npos ? AudioChannel::Music : AudioChannel::Effects);
  }
}

// A crude look at the spectra: a shot starts as a bright crack, a groan and
// an explosion are dark.
TEST(SoundLibrary, ShotsCrackAndGroansAndBlastsRumble) {
  const SoundLibrary& lib = SoundLibrary::get();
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

// In a level, the fight music and the level's own bed play from its start.
TEST(SoundLibrary, ALevelStartsWithItsMusicAndItsBed) {
  TestWorld tw;
  tw.store().setString("Mode", "MissionMode");
  tw.store().setInt("level", 3);
  content::registerBuildTable(tw.world().scenes());
  ASSERT_TRUE(tw.world().scenes().loadNow("GameScene"));
  tw.frames(2);
  const RecordingAudioBackend& heard = tw.audio().recorder();
  EXPECT_NE(heard.loudest("LevelMusic"), nullptr);
  EXPECT_NE(heard.loudest(content::missionLevel(3).ambience), nullptr);
  EXPECT_EQ(heard.loudest(content::missionLevel(4).ambience == content::missionLevel(3).ambience ? "none"
                                                                                                   : content::missionLevel(4).ambience),
            nullptr);
}

}  // namespace
}  // namespace rw::test
