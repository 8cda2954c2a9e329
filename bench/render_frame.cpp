// The renderer's own CPU time per frame and its draw calls, in a hidden
// 1280x720 window (under Xvfb without a display): crowds of animated
// stand-in bodies (fifteen rigid parts on fifteen bones) in a plain scene,
// the game's own zombies (a deck of looks, about twenty parts each) walking
// in place, and a yard with a full look (textures, sun and two spot lights
// with shadows, fog, sky) with 200 stand-ins.
//
// Counters: renderer_ms is the renderer's own CPU time in a frame (the
// thread's CPU time in GlRenderer::draw: waiting for the driver does not
// count, a software driver's vertex work on this thread does); prepare_ms
// the part of it before any GL call (gathering, culling, batching, instance
// data); submit_ms the renderer's CPU time less the time inside the mesh
// draw calls and the switches of render target with their clears, which
// with a software driver is the driver shading vertices and finishing the
// shadow maps
// (a GPU's work, next to nothing on a GPU): the renderer's own submission,
// what the speed goals count; renderer_wall_ms the wall time present took (with a software
// driver, mostly the driver shading pixels on its own threads); draws the
// draw calls of meshes, lines and particles. The benchmark's own time is the
// whole frame: game step, drawing, the driver finishing the picture.
#include <benchmark/benchmark.h>

#include <cmath>

#include "app/GalleryStages.h"
#include "content/BuildTable.h"
#include "content/combat/ZombieTemplate.h"
#include "content/levels/LevelTable.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/desktop/FrameProbe.h"
#include "platform/desktop/GlRenderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/ProgressStore.h"

namespace {

struct Figures {
  double renderer = 0, prepare = 0, wall = 0, submit = 0, draws = 0, instances = 0;
  int frames = 0;
  void add(const rw::RenderStats& s) {
    renderer += s.cpuMilliseconds;
    prepare += s.prepareMilliseconds;
    wall += s.wallMilliseconds;
    submit += s.submitMilliseconds();
    draws += s.drawCalls;
    instances += s.instances;
    ++frames;
  }
  void report(benchmark::State& state) const {
    const double n = frames ? double(frames) : 1;
    state.counters["renderer_ms"] = renderer / n;
    state.counters["prepare_ms"] = prepare / n;
    state.counters["renderer_wall_ms"] = wall / n;
    state.counters["submit_ms"] = submit / n;
    state.counters["draws"] = draws / n;
    state.counters["instances"] = instances / n;
  }
};

void runFrames(benchmark::State& state, rw::World& world, bool shadows = true) {
  std::string error;
  auto probe = rw::FrameProbe::open(world, error);
  if (!probe) {
    state.SkipWithError(("no display: " + error).c_str());
    return;
  }
  probe->session().renderer().setShadows(shadows);
  probe->advance(5);  // uploads and first-use work out of the way
  Figures figures;
  for (auto _ : state) {
    probe->advance(1);
    figures.add(probe->session().renderer().stats());
  }
  figures.report(state);
}

void BM_AnimatedCrowd(benchmark::State& state) {
  rw::Log::setEcho(false);
  rw::World world;
  const int n = int(state.range(0));
  rw::placeStandIns(world, n, {0, 0, 6}, 1.1f);
  // Far enough back that the whole crowd is on screen.
  const float depth = 6 + std::sqrt(float(n)) * 1.1f;
  rw::placeCamera(world, {0, 2 + depth * 0.35f, -depth * 0.45f}, {0, 0.8f, 6 + depth * 0.45f}, 60);
  runFrames(state, world);
}

void BM_ZombieCrowd(benchmark::State& state) {
  rw::Log::setEcho(false);
  rw::World world;
  const int n = int(state.range(0));
  const rw::SpawnTemplate zombie = rw::content::zombieTemplate();
  const int perRow = int(std::ceil(std::sqrt(float(n))));
  for (int i = 0; i < n; ++i) {
    const rw::Vec3 at((float(i % perRow) - float(perRow - 1) * 0.5f) * 1.1f, 0, 6 + float(i / perRow) * 1.1f);
    rw::SceneObject& z = zombie.instantiate(world, at, rw::math::euler(0, 180, 0));
    z.getComponent<rw::Animator>()->setFloat("Speed", 0.6f + 0.3f * float(i % 8));
  }
  const float depth = 6 + std::sqrt(float(n)) * 1.1f;
  rw::placeCamera(world, {0, 2 + depth * 0.35f, -depth * 0.45f}, {0, 0.8f, 6 + depth * 0.45f}, 60);
  runFrames(state, world);
}

void BM_FullLookYard(benchmark::State& state) {
  rw::Log::setEcho(false);
  rw::World world;
  rw::YardOptions options;
  options.time = rw::YardOptions::Time::Dusk;
  rw::buildYard(world, options);
  rw::placeStandIns(world, int(state.range(0)), {0, 0, 5}, 1.1f);
  rw::placeCamera(world, {0, 6, -10}, {0, 0.8f, 10}, 60);
  runFrames(state, world);
}

// A Mission level with its full look (its sky, materials, facades, props,
// lamps and fires; shadows from the sun and two lamps), seen from the
// player's start, and 200 of the game's zombies in front of him.
void BM_LevelWithFullLook(benchmark::State& state) {
  rw::Log::setEcho(false);
  auto store = rw::ProgressStore::inMemory();
  store->setString("Mode", "MissionMode");
  store->setInt("level", int(state.range(0)));
  rw::World world;
  world.provide<rw::ProgressStore>(*store);
  rw::content::registerBuildTable(world.scenes());
  world.scenes().loadNow("GameScene");
  world.step(1.0 / 60.0);  // the level wakes and dresses
  const rw::SpawnTemplate zombie = rw::content::zombieTemplate();
  for (int i = 0; i < 200; ++i) {
    const rw::Vec3 at(-14.0f + 1.4f * float(i % 20), 0, -12.0f + 2.2f * float(i / 20));
    rw::SceneObject& z = zombie.instantiate(world, at, rw::math::euler(0, 180, 0));
    z.getComponent<rw::Animator>()->setFloat("Speed", 0.6f + 0.3f * float(i % 8));
  }
  const bool shadows = state.range(1) != 0;
  state.SetLabel(std::string(rw::content::placeName(rw::content::missionLevel(int(state.range(0))).look.place)) +
                 (shadows ? "" : ", shadows off"));
  runFrames(state, world, shadows);
}

}  // namespace

BENCHMARK(BM_AnimatedCrowd)->Arg(50)->Arg(200)->Arg(500)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_ZombieCrowd)->Arg(50)->Arg(200)->Arg(500)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_FullLookYard)->Arg(200)->Unit(benchmark::kMillisecond)->MinTime(2);
// A street by day, a warehouse under its trusses, a street at night.
BENCHMARK(BM_LevelWithFullLook)
    ->Args({1, 1})->Args({3, 1})->Args({18, 1})->Args({18, 0})
    ->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK_MAIN();
