// What a heavy firefight's effects cost the renderer, in a hidden 1280x720
// window (under Xvfb without a display): the dusk yard with 200 animated
// stand-ins, as bench_render_frame draws it, once quiet and once with the
// player's MP5 held on full auto into the yard (muzzle flashes with their
// light, spent cases, tracers, dust and bullet holes where the rounds land)
// and a grenade's blast among the crowd every half second (fireball, smoke,
// debris, sparks, flash, scorch).
//
// Counters as bench_render_frame's (renderer_ms, submit_ms, draws, ...),
// with billboards (particles drawn) and lights (the sun and the local lights
// that lit the frame).
#include <benchmark/benchmark.h>

#include "app/GalleryStages.h"
#include "combat/GunViewModel.h"
#include "content/combat/CombatEffects.h"
#include "content/combat/SurfaceImpacts.h"
#include "content/guns/GunCatalogue.h"
#include "content/guns/HeldGuns.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/desktop/FrameProbe.h"
#include "platform/desktop/GlRenderer.h"
#include "platform/input/TouchInput.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"

namespace {

using namespace rw;

// A blast somewhere in the crowd every `period` seconds of game time.
class Blasts final : public Component {
 public:
  float period = 0.5f;
  void update() override {
    left_ -= world().time().deltaTime();
    if (left_ > 0) return;
    left_ += period;
    const float x = float((count_ * 7) % 9) - 4, z = 5 + float((count_ * 5) % 7);
    ++count_;
    content::explosionEffectTemplate().instantiate(world(), {x, 0.3f, z}, math::identity());
  }

 private:
  float left_ = 0.2f;
  int count_ = 0;
};

void yard(World& world) {
  YardOptions options;
  options.time = YardOptions::Time::Dusk;
  buildYard(world, options);
  placeStandIns(world, 200, {0, 0, 5}, 1.1f);
  // What the rounds land on: the ground and a backstop behind the crowd.
  SceneObject& ground = world.createObject("Ground");
  ground.transform().setPosition({0, -0.5f, 0});
  ground.addComponent<BoxCollider>().setSize({60, 1, 60});
  SceneObject& backstop = world.createObject("Backstop");
  backstop.transform().setPosition({0, 2, 18});
  backstop.addComponent<BoxCollider>().setSize({40, 6, 1});
}

void run(benchmark::State& state, World& world) {
  std::string error;
  auto probe = FrameProbe::open(world, error);
  if (!probe) {
    state.SkipWithError(("no display: " + error).c_str());
    return;
  }
  probe->advance(30);  // uploads, and the fight under way
  double renderer = 0, submit = 0, draws = 0, billboards = 0, lights = 0;
  int frames = 0;
  for (auto _ : state) {
    probe->advance(1);
    const RenderStats& s = probe->session().renderer().stats();
    renderer += s.cpuMilliseconds;
    submit += s.submitMilliseconds();
    draws += s.drawCalls;
    billboards += s.billboards;
    lights += s.lights;
    ++frames;
  }
  const double n = frames ? double(frames) : 1;
  state.counters["renderer_ms"] = renderer / n;
  state.counters["submit_ms"] = submit / n;
  state.counters["draws"] = draws / n;
  state.counters["billboards"] = billboards / n;
  state.counters["lights"] = lights / n;
}

void BM_QuietYard(benchmark::State& state) {
  Log::setEcho(false);
  World world;
  yard(world);
  placeCamera(world, {0, 1.7f, -6}, {0, 1.2f, 10}, 60);
  run(state, world);
}

void BM_Firefight(benchmark::State& state) {
  Log::setEcho(false);
  World world;
  yard(world);
  placeCamera(world, {0, 1.7f, -6}, {0, 1.2f, 10}, 60);
  content::buildCombatPools(world);
  content::buildShotImpacts(world);
  Transform& eye = world.findWithTag("MainCamera")->transform();
  const content::GunRow* mp5 = nullptr;
  for (const content::GunRow& r : content::gunCatalogue())
    if (std::string(r.name) == "MP5") mp5 = &r;
  const content::GunMount mount{world, &eye, &eye.sceneObject(), &eye, kDefaultQueryMask};
  SceneObject& gun = mp5->build(mount, *mp5);
  content::buildViewModel({world, eye}, {{&gun, mp5}});
  world.createObject("Blasts").addComponent<Blasts>();
  TouchInput::of(world).setButton("Fire1", true);
  run(state, world);
}

}  // namespace

BENCHMARK(BM_QuietYard)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_Firefight)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK_MAIN();
