// Animating a horde: 50, 200 and 500 template zombies (each its own look)
// in a headless World, at mixed speeds from standing to running, a quarter
// of them swinging and some flinching, as a fight has them. Per frame:
//  - BM_AnimationPlay: the animation system playing every zombie: clips
//    sampled and blended, the model pose, the bone matrices the renderer
//    draws, and the eleven parts (hit zones and ragdoll parts) placed on
//    their bones;
//  - BM_AnimationSampleOnly: the same without placing the parts;
//  - BM_PhysicsStep: one fixed physics step after a frame of animation has
//    moved the hit zones ("moving"), and with the zones still ("still");
//    the difference is what moving the hit zones costs the physics.
#include <benchmark/benchmark.h>

#include <vector>

#include "content/combat/ZombieTemplate.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"

namespace {

using namespace rw;

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kSpeeds[] = {0.0f, 1.2f, 2.2f, 3.4f, 4.6f};

struct Horde {
  World world{3};
  std::vector<Animator*> animators;
  int frame = 0;

  explicit Horde(int zombies) {
    Log::setEcho(false);
    SceneObject& floor = world.createObject("Floor");
    floor.transform().setPosition({0, -0.5f, 0});
    floor.addComponent<BoxCollider>().setSize({200, 1, 200});
    const SpawnTemplate zombie = content::zombieTemplate();
    for (int i = 0; i < zombies; ++i) {
      const Vec3 at(static_cast<float>(i % 25) * 1.5f - 18, 0, static_cast<float>(i / 25) * 1.5f - 15);
      SceneObject& z = zombie.instantiate(world, at, math::euler(0, static_cast<float>(i * 37 % 360), 0));
      Animator* a = z.getComponent<Animator>();
      a->setFloat("Speed", kSpeeds[i % 5]);
      animators.push_back(a);
    }
    for (int i = 0; i < 30; ++i) world.step(kFrame);
  }

  // What the game sets on the animators in a frame of a fight.
  void setParameters() {
    ++frame;
    for (std::size_t i = 0; i < animators.size(); ++i) {
      if (i % 4 == 0 && (frame + static_cast<int>(i)) % 90 == 0) animators[i]->setTrigger("Attack");
      if (i % 7 == 0 && (frame + static_cast<int>(i)) % 45 == 0) animators[i]->setTrigger("Hit");
    }
  }
  void play() {
    setParameters();
    AnimationSystem::of(world).playAll(kFrame);
  }
};

void BM_AnimationPlay(benchmark::State& state) {
  Horde horde(static_cast<int>(state.range(0)));
  for (auto _ : state) horde.play();
  state.counters["zombies"] = static_cast<double>(horde.animators.size());
}
BENCHMARK(BM_AnimationPlay)->Arg(50)->Arg(200)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_AnimationSampleOnly(benchmark::State& state) {
  Horde horde(static_cast<int>(state.range(0)));
  for (Animator* a : horde.animators) a->links.clear();
  for (auto _ : state) horde.play();
}
BENCHMARK(BM_AnimationSampleOnly)->Arg(50)->Arg(200)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_PhysicsStep(benchmark::State& state) {
  Horde horde(static_cast<int>(state.range(0)));
  const bool moving = state.range(1) != 0;
  Physics& physics = Physics::of(horde.world);
  for (auto _ : state) {
    if (moving) {
      state.PauseTiming();
      horde.play();
      state.ResumeTiming();
    }
    physics.fixedStep(horde.world, 0.02f);
  }
}
BENCHMARK(BM_PhysicsStep)
    ->ArgNames({"zombies", "moving"})
    ->ArgsProduct({{50, 200, 500}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
