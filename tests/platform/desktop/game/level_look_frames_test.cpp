// The levels' first frames, read back from a hidden window: two places at
// two hours are two palettes, and night is darker than day but not black.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "app/GameSession.h"
#include "platform/core/World.h"
#include "platform/desktop/FrameProbe.h"
#include "platform/store/ProgressStore.h"

namespace rw {
namespace {

// What the player sees above the walls (buildings, sky) and of the ground
// ahead, clear of the HUD's buttons and the gun.
constexpr Rect kSkyline{0.2f, 0.12f, 0.6f, 0.3f};
constexpr Rect kGround{0.15f, 0.6f, 0.4f, 0.15f};

struct Frame {
  RegionLook skyline, ground;
};

// Plays `level` of `mode` in a hidden window from a fresh store and hands
// the probe to `look` once the level is loaded.
template <class Look>
void playLevel(const char* mode, int level, Look&& look) {
  const std::string store =
      (std::filesystem::temp_directory_path() / ("rotwave-look-" + std::to_string(::getpid()) + "-" + std::to_string(level) + ".db")).string();
  std::filesystem::remove(store);
  {
    Options options;
    options.storePath = store;
    options.offline = true;
    GameSession game(options);
    std::string error;
    auto probe = FrameProbe::open(game.world(), error, 480, 270);
    if (!probe) return;
    game.store().setString("Mode", mode);
    game.store().setInt("level", level);
    game.store().setString("NextLevel1", "Click");  // the tutorial's hints read
    game.store().setString("NextLevel2", "Click");
    EXPECT_TRUE(game.loadStartScene("GameScene"));
    look(*probe);
  }
  for (const char* suffix : {"", ".services.db", ".analytics.db", "-journal", "-wal", "-shm"}) {
    std::error_code ec;
    std::filesystem::remove(store + suffix, ec);
  }
}

Frame firstFrame(const char* mode, int level) {
  Frame frame;
  playLevel(mode, level, [&](FrameProbe& probe) {
    const RgbaImage image = probe.capture(3);
    PngWriter::write(image, "/tmp/rotwave-level-" + std::to_string(level) + ".png");
    frame = {measureRegion(image, kSkyline), measureRegion(image, kGround)};
  });
  return frame;
}

// How far apart two colours' hues lie, brightness aside (chromaticity).
float paletteDistance(const Vec3& a, const Vec3& b) {
  const auto chroma = [](const Vec3& c) { return c / std::max(c.x + c.y + c.z, 1e-4f); };
  return glm::length(chroma(a) - chroma(b));
}

class LevelLookFramesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World world;
    std::string error;
    if (!FrameProbe::open(world, error, 64, 64)) GTEST_SKIP() << "no display to open a window on: " << error;
  }
};

// Level 2 is a dirt yard at noon; level 7 a street of brick and asphalt
// under cloud in the afternoon.
TEST_F(LevelLookFramesTest, TwoPlacesOfTheTableAreTwoPalettes) {
  const Frame yard = firstFrame("MissionMode", 2);
  const Frame street = firstFrame("MissionMode", 7);
  // The yard's ground is warm brown earth, the street's a grey road.
  EXPECT_GT(yard.ground.mean.x, yard.ground.mean.z * 1.3f);
  EXPECT_LT(std::abs(street.ground.mean.x - street.ground.mean.z), 0.06f);
  EXPECT_GT(paletteDistance(yard.ground.mean, street.ground.mean), 0.05f);
  EXPECT_GT(glm::length(yard.skyline.mean - street.skyline.mean) + glm::length(yard.ground.mean - street.ground.mean), 0.12f);
}

// Level 20 is a yard at one in the morning: darker than the yard at noon
// all over, yet its ground can still be made out.
TEST_F(LevelLookFramesTest, NightIsDarkerThanDayButNotBlack) {
  const Frame noon = firstFrame("MissionMode", 2);
  const Frame night = firstFrame("MissionMode", 20);
  EXPECT_LT(night.skyline.luminance, noon.skyline.luminance * 0.5f);
  EXPECT_LT(night.ground.luminance, noon.ground.luminance * 0.7f);
  EXPECT_GT(night.ground.luminance, 0.04f);
}

// The held gun and the hands round it, bottom right.
constexpr Rect kHeldGun{0.6f, 0.68f, 0.38f, 0.3f};

// The player starts a level with the gun in hand: its very first frame
// shows the gun and hands as a second later, not a dark shape rising.
TEST_F(LevelLookFramesTest, TheFirstFrameShowsTheGunInHand) {
  RegionLook first, later;
  playLevel("MissionMode", 1, [&](FrameProbe& probe) {
    first = measureRegion(probe.capture(2), kHeldGun);  // the gallery's first frame
    later = measureRegion(probe.capture(60), kHeldGun);
  });
  EXPECT_GT(later.luminance, 0.05f) << "the gun and hands are lit";
  EXPECT_NEAR(first.luminance, later.luminance, 0.04f);
  EXPECT_LT(glm::length(first.mean - later.mean), 0.06f);
}

}  // namespace
}  // namespace rw
