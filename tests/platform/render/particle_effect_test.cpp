// Particles are simulated on the CPU in game time: emitted on play, by rate
// and in bursts, they fly, fall and slow, change over their life and die;
// the same effect played the same way scatters them the same way.
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/render/Flashes.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/RenderScene.h"

namespace rw {
namespace {

// Adds the effect while its object is active, so it has already started playing with its default
// settings when the reference comes back. The tests set their own values after that first puff,
// and either count it, clear it or stop the effect first.
ParticleEffect& effect(World& world) {
  SceneObject& o = world.createObject("Sparks");
  o.transform().setPosition({0, 1, 0});
  auto& fx = o.addComponent<ParticleEffect>();
  return fx;
}

// A life of 10 seconds outlasts the whole test, so no particle dies and every count below is
// purely what was emitted.
TEST(ParticleEffect, EmitsOnPlayByRateAndInBurstsAndStopsAfterItsDuration) {
  World world;
  auto& fx = effect(world);  // plays on awake
  fx.emitOnPlay = 5;
  fx.rate = 20;
  fx.lifeMin = fx.lifeMax = 10;
  fx.duration = 1;
  fx.bursts = {{0.5f, 30}};
  fx.play();
  EXPECT_EQ(fx.particles().size(), 5u + 6u) << "the first play (on awake) left its own puff";
  // Empties the list without stopping the effect: the rate and the burst still run their course in
  // the steps that follow.
  fx.clear();
  for (int i = 0; i < 30; ++i) world.step(1.0 / 60);  // half a second
  // Half a second at 20 a second gives 10, and the burst set for 0.5 s adds 30. The tolerance of
  // one allows for rounding at a frame's edge but is far too small to hide a missing burst.
  EXPECT_NEAR(double(fx.particles().size()), 10 + 30, 1);
  // These steps bring the time to 70/60, about 1.17 s, past the duration of 1. Emission by rate
  // has to end at 20 rather than follow the clock to 23.
  for (int i = 0; i < 40; ++i) world.step(1.0 / 60);
  EXPECT_FALSE(fx.isPlaying());
  const std::size_t after = fx.particles().size();
  EXPECT_NEAR(double(after), 20 + 30, 1);
  for (int i = 0; i < 30; ++i) world.step(1.0 / 60);
  EXPECT_EQ(fx.particles().size(), after) << "no more once it has stopped";
  // Stopping by hand also removes the particles still alive, unlike running out of duration, which
  // leaves them flying.
  fx.stop();
  EXPECT_TRUE(fx.particles().empty());
}

TEST(ParticleEffect, ParticlesFlyFallSlowAndDieAndAPausedGameHoldsThem) {
  World world;
  auto& fx = effect(world);
  // Gets rid of the puff from playing on awake, so that the single particle emitted below is the
  // only one. Emitting by hand works on a stopped effect.
  fx.stop();
  fx.direction = {0, 0, 1};
  fx.spread = 0;
  fx.speedMin = fx.speedMax = 10;
  fx.gravity = 1;
  fx.drag = 0;
  fx.lifeMin = fx.lifeMax = 0.5f;
  fx.emit(1);
  // Moves the particle on directly, without a world step: 10 units a second for 0.25 s is 2.5
  // along z, and half of its 0.5 s life is used up.
  fx.simulate(0.25f);
  ASSERT_EQ(fx.particles().size(), 1u);
  const Particle& p = fx.particles()[0];
  EXPECT_NEAR(p.position.z, 2.5f, 1e-3f);
  EXPECT_LT(p.position.y, 1.0f) << "gravity pulls it down";
  EXPECT_NEAR(fx.colorAt(p).a, 0.5f, 1e-3f) << "half its life: half faded";
  world.time().setTimeScale(0);
  // A full second of steps is four times the life the particle has left, so it survives only if
  // its age follows scaled time.
  for (int i = 0; i < 60; ++i) world.step(1.0 / 60);
  EXPECT_EQ(fx.particles().size(), 1u);
  world.time().setTimeScale(1);
  // 20 steps are 0.33 s, more than the remaining 0.25 s.
  for (int i = 0; i < 20; ++i) world.step(1.0 / 60);
  EXPECT_TRUE(fx.particles().empty());
}

TEST(ParticleEffect, TheSameEffectPlayedTheSameWayScattersTheSameParticles) {
  // Each run has a World of its own, so nothing carries over from one to the other, and the
  // positions must match exactly, without a tolerance.
  auto run = [] {
    World world;
    auto& fx = effect(world);
    fx.spread = 60;
    fx.rate = 50;
    for (int i = 0; i < 20; ++i) world.step(1.0 / 60);
    std::vector<Vec3> positions;
    for (const Particle& p : fx.particles()) positions.push_back(p.position);
    return positions;
  };
  const auto a = run(), b = run();
  // Two empty lists would be equal too and prove nothing.
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(a, b);
  // The game's own random source is left alone.
  World world;
  // Draws from a copy, which tells the next number without using it up. If emitting took even one
  // number from the world's source, the comparison below would see a later one.
  const std::uint64_t before = Random(world.random()).next();
  effect(world).emit(50);
  EXPECT_EQ(world.random().next(), before);
}

TEST(Flashes, ALightFlashFadesOutAndATracerRunsItsCourseInGameTime) {
  World world;
  flashLight(world, {1, 2, 3}, Color::white(), 4, 6, 0.2f);
  fireTracer(world, {0, 0, 0}, {0, 0, 30}, Color::yellow(), 0.05f, 0.1f);
  RenderScene& scene = RenderScene::of(world);
  const double start = world.time().time();
  ASSERT_EQ(scene.flashes(start).size(), 1u);
  EXPECT_FLOAT_EQ(scene.flashes(start)[0].left(start), 1);
  // The flash lasts 0.2 s, so after 0.1 s half is left. The tracer lasts 0.1 s and is halfway at
  // 0.05 s.
  EXPECT_NEAR(scene.flashes(start)[0].left(start + 0.1), 0.5f, 1e-4f);
  EXPECT_NEAR(scene.tracers(start)[0].progress(start + 0.05), 0.5f, 1e-4f);
  for (int i = 0; i < 9; ++i) world.step(1.0 / 60);  // 0.15 s
  EXPECT_EQ(scene.flashes(world.time().time()).size(), 1u);
  EXPECT_TRUE(scene.tracers(world.time().time()).empty());
  // Now 0.25 s in, past the flash's 0.2 s.
  for (int i = 0; i < 6; ++i) world.step(1.0 / 60);
  EXPECT_TRUE(scene.flashes(world.time().time()).empty());

  // With nobody drawing (headless), what is over still goes as new ones come.
  for (int shot = 0; shot < 100; ++shot) {
    flashLight(world, {0, 0, 0}, Color::white(), 2, 4, 0.05f);
    fireTracer(world, {0, 0, 0}, {0, 0, 9}, Color::white(), 0.02f, 0.05f);
    world.step(0.1);
  }
  // Each step of 0.1 s outlasts both effects, so every shot finds the previous pair over and drops
  // it. The last pair is over as well, but nothing came after it to clear it away, which leaves 2
  // instead of 200.
  EXPECT_EQ(scene.momentsHeld(), 2u);
}

}  // namespace
}  // namespace rw
