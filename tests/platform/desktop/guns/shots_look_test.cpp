// What a player sees of a shot, read back from a hidden window on a dark
// night: the muzzle flash lights the gun and what is round it, a tracer
// runs from the muzzle towards the crosshair, the beam burns from the
// emitter towards it, and a round that lands on a zombie marks the
// crosshair.
#include <algorithm>

#include "GunStage.h"
#include "combat/GunViewModel.h"
#include "combat/HitMarker.h"
#include "content/MenuBuilder.h"
#include "content/combat/ZombieTemplate.h"
#include "content/levels/LevelHud.h"
#include "platform/desktop/PngWriter.h"
#include "platform/input/TouchInput.h"
#include "platform/physics/Physics.h"
#include "platform/physics/BoxCollider.h"
#include "platform/shooter/PlayerBody.h"

namespace rw {
namespace {

class ShotsLookTest : public GunStage {
 protected:
  // The row's gun, built as the level builds it, in the view model's hands.
  GunViewModel& arm(const char* name) {
    darken();
    world_.find("Wall")->addComponent<BoxCollider>().setSize({30, 4, 0.4f});
    world_.find("Floor")->addComponent<BoxCollider>().setSize({40, 0.1f, 40});
    const content::GunRow& gun = row(name);
    const content::GunMount mount{world_, &eye_->transform(), eye_, &eye_->transform(), kDefaultQueryMask};
    gun_ = &gun.build(mount, gun);
    GunViewModel& view = hold(gun, gun_);
    probe_->advance(60);  // raised and steady
    return view;
  }
  void press(bool held) { TouchInput::of(world_).setButton("Fire1", held); }
  static float luma(const RgbaImage& image, Vec2 at) {
    const int x = std::clamp(int(at.x), 0, image.width - 1), y = std::clamp(int(at.y), 0, image.height - 1);
    const std::uint8_t* p = image.pixels.data() + (std::size_t(y) * std::size_t(image.width) + std::size_t(x)) * 4;
    return (0.2126f * p[0] + 0.7152f * p[1] + 0.0722f * p[2]) / 255.0f;
  }
  // The share of points on the way from `from` to `to` (between the two
  // fractions of it) that `after` shows brighter than `before` by `by`.
  static float brightenedAlong(const RgbaImage& before, const RgbaImage& after, Vec2 from, Vec2 to, float a, float b,
                               float by) {
    int lit = 0, n = 0;
    for (float t = a; t <= b; t += 0.01f, ++n) {
      const Vec2 p = from + (to - from) * t;
      float best = 0;  // the brightest pixel across the line's width
      for (int d = -2; d <= 2; ++d) best = std::max(best, luma(after, p + Vec2(0, float(d))) - luma(before, p + Vec2(0, float(d))));
      lit += best > by;
    }
    return n ? float(lit) / float(n) : 0;
  }
  // Each pixel at its brightest over `frames` frames.
  RgbaImage brightest(int frames) {
    RgbaImage most = probe_->capture();
    for (int i = 1; i < frames; ++i) {
      const RgbaImage next = probe_->capture();
      for (std::size_t k = 0; k < most.pixels.size(); ++k) most.pixels[k] = std::max(most.pixels[k], next.pixels[k]);
    }
    return most;
  }
  Rect around(Vec2 p, float half) const { return {(p.x - half) / 640, (p.y - half) / 360, 2 * half / 640, 2 * half / 360}; }

  SceneObject* gun_ = nullptr;
};

TEST_F(ShotsLookTest, TheFrameAfterAShotIsBrighterAtTheMuzzle) {
  GunViewModel& view = arm("MP5");
  const Vec2 muzzle = onScreen(view.muzzle->position());
  const RgbaImage before = probe_->capture();
  press(true);
  const RgbaImage after = probe_->capture();
  press(false);
  PngWriter::write(after, "/tmp/rotwave-shot-flash.png");
  const float was = measureRegion(before, around(muzzle, 40)).luminance;
  const float now = measureRegion(after, around(muzzle, 40)).luminance;
  EXPECT_GT(now, was + 0.05f) << "the flash lights the muzzle and the gun: " << was << " -> " << now;
}

TEST_F(ShotsLookTest, ATracerRunsFromTheMuzzleTowardsTheCrosshair) {
  GunViewModel& view = arm("AK47");
  const Vec2 muzzle = onScreen(view.muzzle->position()), middle{320, 180};
  const RgbaImage before = probe_->capture();
  press(true);
  const RgbaImage swept = brightest(4);
  press(false);
  PngWriter::write(swept, "/tmp/rotwave-shot-tracer.png");
  EXPECT_GT(brightenedAlong(before, swept, muzzle, middle, 0.25f, 0.8f, 0.08f), 0.6f);
}

TEST_F(ShotsLookTest, TheBeamBurnsFromTheEmitterTowardsTheCrosshair) {
  GunViewModel& view = arm("BeamGun");
  const RgbaImage before = probe_->capture();
  press(true);
  probe_->advance(4);
  const Vec2 emitter = onScreen(view.muzzle->position()), middle{320, 180};
  const RgbaImage burning = probe_->capture();
  press(false);
  PngWriter::write(burning, "/tmp/rotwave-shot-beam.png");
  EXPECT_GT(brightenedAlong(before, burning, emitter, middle, 0.15f, 0.85f, 0.1f), 0.8f);
  probe_->advance(2);
  EXPECT_LT(brightenedAlong(before, probe_->capture(), emitter, middle, 0.3f, 0.85f, 0.1f), 0.2f)
      << "and is gone when the trigger is let go";
}

TEST_F(ShotsLookTest, ARoundThatLandsOnAZombieMarksTheCrosshair) {
  arm("MP5");
  SceneObject& body = world_.createObject("Player");
  content::MenuBuilder ui(world_);
  Transform* canvas = &world_.createObject("Canvas").transform();
  content::buildPlayerHud(ui, canvas, body.addComponent<PlayerBody>());
  world_.find("Crosshair")->setActive(false);  // only the marker, please
  // A zombie standing square in the sights, far enough to hit its chest.
  content::zombieTemplate({}).instantiate(world_, {0, 0, 6}, math::euler(0, 180, 0));
  eye_->transform().setEulerAngles({4, 0, 0});
  Physics::syncTransforms(world_);
  probe_->advance(2);
  auto whitish = [](const std::uint8_t* p) { return p[0] > 170 && p[1] > 170 && p[2] > 150; };
  const RgbaImage before = probe_->capture();
  press(true);
  probe_->advance(1);
  press(false);
  const RgbaImage marked = probe_->capture();
  PngWriter::write(marked, "/tmp/rotwave-shot-marker.png");
  HitMarker* marker = world_.findFirst<HitMarker>();
  ASSERT_TRUE(marker);
  EXPECT_EQ(marker->shown(), HitMarker::Kind::Hit);
  const Rect middle{0.47f, 0.45f, 0.06f, 0.1f};
  EXPECT_LT(regionShare(before, middle, whitish), 0.02f);
  EXPECT_GT(regionShare(marked, middle, whitish), 0.05f) << "light ticks round the crosshair";
  probe_->advance(30);
  EXPECT_LT(regionShare(probe_->capture(), middle, whitish), 0.02f) << "and gone a moment later";
}

}  // namespace
}  // namespace rw
