// One fixed physics step with 500 kinematic zombie capsules walking a
// crowded level (moved every step) and 50 dynamic bodies in their way, on a
// ground with 100 static walls and 10 trigger volumes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace {

using namespace rw;

constexpr int kZombies = 500;
constexpr int kDynamic = 50;
constexpr int kWalls = 100;
constexpr int kTriggers = 10;
// Both crowds advance by this much per iteration. The scene crowd relies on it being the world's
// fixed step, so that one frame runs one physics step.
constexpr float kStep = 0.02f;

// Drives PhysicsWorld directly, with no scene objects, so its time is that of the physics alone.
// runSceneCrowd() below borrows Walker to move its zombies the same way through the engine.
struct Crowd {
  explicit Crowd(PhysicsWorld::Broadphase broadphase) : world(PhysicsWorld::Settings{{0, -9.81f, 0}, broadphase}) {
    std::mt19937 random(99);
    std::uniform_real_distribution<float> across(-40.0f, 40.0f);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // Counts up so that each object has its own id: ground 1, walls 2 to 101, triggers 102 to 111,
    // zombies 112 to 611, dynamic bodies 612 to 661.
    std::uint64_t owner = 1;
    // Half extents: the slab is 1 thick and centred at -0.5, so its top is at y = 0. It reaches 60
    // out, beyond the walkers, who stay within 40.
    addStatic(owner++, {0, -0.5f, 0}, BoxShape{{60, 0.5f, 60}}, false);
    for (int i = 0; i < kWalls; ++i) {
      addStatic(owner++, {across(random), 1.5f, across(random)}, BoxShape{{0.5f + 3 * unit(random), 1.5f, 0.3f}}, false);
    }
    for (int i = 0; i < kTriggers; ++i) {
      addStatic(owner++, {across(random), 1.0f, across(random)}, BoxShape{{4, 1, 4}}, true);
    }
    // Zombies walk circles around a few gathering points, so they crowd.
    for (int i = 0; i < kZombies; ++i) {
      Walker walker;
      // The remainders by 5 and 3 pair up into 15 gathering points, each with 33 or 34 zombies.
      // Zombie 7 gives 2 and 1, which is the point (0, 0.9, 0).
      walker.centre = glm::vec3(static_cast<float>(i % 5) * 15.0f - 30.0f, 0.9f, static_cast<float>(i % 3) * 15.0f - 15.0f);
      walker.radius = 2.0f + 8.0f * unit(random);
      walker.phase = 6.2831853f * unit(random);
      // Radians per second: a walking pace of 1 to 2 units per second divided by the radius, so
      // the pace does not depend on the size of the circle. A pace of 1.5 on radius 4 gives 0.375.
      walker.speed = (1.0f + unit(random)) / walker.radius;
      BodyDesc body;
      body.type = BodyType::Kinematic;
      body.owner = owner;
      body.pose.position = walker.at(0.0f);
      ColliderDesc capsule;
      capsule.shape = CapsuleShape{0.4f, 1.8f};
      // The body above took the same id, so the increment must wait until the collider has it too.
      capsule.owner = owner++;
      capsule.layer = 13;
      capsule.body = world.createBody(body);
      world.addCollider(capsule);
      walker.body = capsule.body;
      walkers.push_back(walker);
    }
    for (int i = 0; i < kDynamic; ++i) {
      BodyDesc body;
      body.owner = owner;
      // Scattered up to 8 units round the same gathering points, so the walkers run into them, and
      // raised so that they drop during the warm-up.
      body.pose.position = {static_cast<float>(i % 5) * 15.0f - 30.0f + across(random) * 0.2f, 0.5f + unit(random),
                            static_cast<float>(i % 3) * 15.0f - 15.0f + across(random) * 0.2f};
      ColliderDesc shape;
      // Odd ones are boxes and even ones capsules, 25 of each. Both sides name ColliderShape
      // because the conditional needs one common type.
      shape.shape = i % 2 ? ColliderShape{BoxShape{{0.3f, 0.3f, 0.3f}}} : ColliderShape{CapsuleShape{0.15f, 0.8f}};
      shape.owner = owner++;
      shape.body = world.createBody(body);
      world.addCollider(shape);
    }
  }

  void addStatic(std::uint64_t owner, const glm::vec3& at, const ColliderShape& shape, bool trigger) {
    ColliderDesc desc;
    desc.shape = shape;
    desc.owner = owner;
    desc.isTrigger = trigger;
    desc.ownerPose.position = at;
    world.addCollider(desc);
  }

  // The targets are set for the end of the step and before it runs, so the bodies travel to them
  // during this step.
  void step() {
    time += kStep;
    for (const Walker& walker : walkers) {
      world.moveKinematic(walker.body, walker.at(time), glm::angleAxis(walker.phase + time, glm::vec3(0, 1, 0)));
    }
    world.step(kStep);
  }

  // The position is worked out afresh from the time, so no error builds up along the circle and
  // nothing a walker meets can push it off its path.
  struct Walker {
    BodyId body;
    glm::vec3 centre{0.0f};
    float radius = 1;
    float phase = 0;
    float speed = 1;
    glm::vec3 at(float t) const {
      const float angle = phase + speed * t;
      return centre + glm::vec3(std::cos(angle), 0.0f, std::sin(angle)) * radius;
    }
  };

  PhysicsWorld world;
  std::vector<Walker> walkers;
  float time = 0.0f;
};

void runStep(benchmark::State& state, PhysicsWorld::Broadphase broadphase) {
  Crowd crowd(broadphase);
  // 100 steps of 0.02 are two seconds of simulated time, kept out of the measurement.
  for (int i = 0; i < 100; ++i) crowd.step();  // let the crates land and the crowd mix
  std::size_t events = 0;
  for (auto _ : state) {
    crowd.step();
    events += crowd.world.contactEvents().size();
  }
  state.counters["events_per_step"] = static_cast<double>(events) / static_cast<double>(state.iterations());
}

void BM_StepDynamicTree(benchmark::State& state) { runStep(state, PhysicsWorld::Broadphase::DynamicTree); }
void BM_StepSweepAndPrune(benchmark::State& state) { runStep(state, PhysicsWorld::Broadphase::SweepAndPrune); }

// The same crowd as scene objects: zombies are moved through their
// transforms and the Physics service pushes, steps, pulls and calls hooks,
// on top of a level of 1,000 static boxes. One frame = one physics step.
// With swinging arms each zombie also carries two arm shapes on its body
// that swing every step, as animated limbs would.
void runSceneCrowd(benchmark::State& state, bool swingingArms) {
  World world;
  std::mt19937 random(7);
  std::uniform_real_distribution<float> across(-40.0f, 40.0f);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  // Returns a reference to the world's own object, so callers can add components to it in the same
  // statement.
  auto place = [&world](const char* name, const Vec3& at) -> SceneObject& {
    SceneObject& o = world.createObject(name);
    o.transform().setPosition(at);
    return o;
  };
  // setSize takes full sizes where BoxShape takes half extents, so this is the same slab as the
  // ground in Crowd.
  place("Ground", {0, -0.5f, 0}).addComponent<BoxCollider>().setSize({120, 1, 120});
  for (int i = 0; i < 1000; ++i) {
    place("Box", {across(random), 1.0f, across(random)}).addComponent<BoxCollider>().setSize({1, 2, 1});
  }
  for (int i = 0; i < kTriggers; ++i) {
    auto& zone = place("Zone", {across(random), 1.0f, across(random)}).addComponent<BoxCollider>();
    zone.setSize({8, 2, 8});
    zone.setTrigger(true);
  }
  // zombies[i] and walkers[i] belong together and must be filled in the same order. `arms` stays
  // empty without swinging arms.
  std::vector<Transform*> zombies, arms;
  std::vector<Crowd::Walker> walkers;
  for (int i = 0; i < kZombies; ++i) {
    Crowd::Walker walker;
    walker.centre = Vec3(static_cast<float>(i % 5) * 15.0f - 30.0f, 0.9f, static_cast<float>(i % 3) * 15.0f - 15.0f);
    walker.radius = 2.0f + 8.0f * unit(random);
    walker.phase = 6.2831853f * unit(random);
    walker.speed = (1.0f + unit(random)) / walker.radius;
    SceneObject& zombie = place("Zombie", walker.at(0.0f));
    zombie.setLayer(13);
    auto& capsule = zombie.addComponent<CapsuleCollider>();
    capsule.setRadius(0.4f);
    capsule.setHeight(1.8f);
    zombie.addComponent<Rigidbody>().setKinematic(true);
    zombies.push_back(&zombie.transform());
    for (const float side : {-0.42f, 0.42f}) {
      // The arms draw no random numbers, so with the same seed both variants get the same boxes,
      // zombies and crates and differ only in the arms.
      if (!swingingArms) break;
      // Made a child of the zombie, so it follows the walk and only its local rotation needs
      // setting each frame.
      SceneObject& arm = world.createObject("Arm", &zombie.transform());
      arm.setLayer(13);
      arm.transform().setLocalPosition({side, 0.4f, 0});
      auto& shape = arm.addComponent<CapsuleCollider>();
      shape.setRadius(0.07f);
      shape.setHeight(0.6f);
      arms.push_back(&arm.transform());
    }
    walkers.push_back(walker);
  }
  for (int i = 0; i < kDynamic; ++i) {
    // Crates 15 apart in index share a gathering point and differ only in height, so some may
    // start overlapped; the warm-up gives them time to part.
    SceneObject& crate = place("Crate", {static_cast<float>(i % 5) * 15.0f - 30.0f, 0.5f + unit(random),
                                         static_cast<float>(i % 3) * 15.0f - 15.0f});
    crate.addComponent<BoxCollider>().setSize(Vec3(0.6f));
    crate.addComponent<Rigidbody>();
  }
  float time = 0.0f;
  // Transforms are written before the world steps, so the physics step of the same frame sees the
  // new poses.
  auto frame = [&] {
    time += kStep;
    for (std::size_t i = 0; i < zombies.size(); ++i) {
      zombies[i]->setPositionAndRotation(walkers[i].at(time),
                                         glm::angleAxis(walkers[i].phase + time, Vec3(0, 1, 0)));
    }
    for (std::size_t i = 0; i < arms.size(); ++i) {
      // Swings 0.7 radians, about 40 degrees, each way, roughly once a second. The index shifts
      // the phase so that the arms do not move in unison.
      const float swing = std::sin(time * 6.0f + static_cast<float>(i)) * 0.7f;
      arms[i]->setLocalRotation(glm::angleAxis(swing, Vec3(1, 0, 0)));
    }
    world.step(kStep);
  };
  // Also lets the components start, so that cost stays out of the timed frames.
  for (int i = 0; i < 100; ++i) frame();
  std::size_t events = 0;
  for (auto _ : state) {
    frame();
    events += Physics::of(world).world3D().contactEvents().size();
  }
  // An average over the timed steps: 600 events in 200 steps would give 3. It shows how much
  // contact work lies behind the time.
  state.counters["events_per_step"] = static_cast<double>(events) / static_cast<double>(state.iterations());
}

void BM_StepSceneCrowd(benchmark::State& state) { runSceneCrowd(state, false); }
void BM_StepSceneCrowdSwingingArms(benchmark::State& state) { runSceneCrowd(state, true); }

BENCHMARK(BM_StepDynamicTree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepSceneCrowd)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepSceneCrowdSwingingArms)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepSweepAndPrune)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
