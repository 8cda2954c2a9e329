// Closest-ray queries in a level of 1,000 static boxes and 200 zombie
// capsules: the physics world against testing every collider directly.
// Set-up checks that both find the same hit for every ray of the run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <optional>
#include <random>
#include <vector>

#include <glm/geometric.hpp>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ShapeGeometry.h"

namespace {

using namespace rw;

constexpr int kBoxes = 1000;
constexpr int kZombies = 200;
constexpr int kRays = 4096;
constexpr float kLevelHalf = 100.0f;
constexpr float kRange = 9999.0f;  // the guns' default range

// Each shape goes into the physics world and, with the same pose and owner, into `placed`, which
// the brute force reads. A shape added to only one of them would show up as a disagreement.
struct Level {
  struct Placed {
    ColliderShape shape;
    Pose pose;
    std::uint64_t owner;
  };
  struct Ray {
    glm::vec3 origin;
    glm::vec3 direction;
  };

  explicit Level(PhysicsWorld::Broadphase broadphase) : world(PhysicsWorld::Settings{{0, -9.81f, 0}, broadphase}) {
    std::mt19937 random(1234);
    std::uniform_real_distribution<float> across(-kLevelHalf, kLevelHalf);
    std::uniform_real_distribution<float> size(0.25f, 3.0f);
    std::uniform_real_distribution<float> turn(0.0f, 6.2831853f);
    for (int i = 0; i < kBoxes; ++i) {
      // Boxes own ids 1 to 1000 and zombies 10000 to 10199, so an owner names exactly one shape
      // when hits are compared. The sizes are half extents: a box is 0.5 to 6 units along each
      // side.
      Placed box{BoxShape{{size(random), size(random), size(random)}}, {}, static_cast<std::uint64_t>(1 + i)};
      box.pose.position = {across(random), std::get<BoxShape>(box.shape).halfExtents.y, across(random)};
      // Turned about the vertical axis only, so the base stays flat on y = 0.
      box.pose.rotation = glm::angleAxis(turn(random), glm::vec3(0, 1, 0));
      ColliderDesc desc;
      desc.shape = box.shape;
      desc.owner = box.owner;
      // A box has no body, so its pose is given on the collider. The zombies below take theirs
      // from the body they are attached to.
      desc.ownerPose = box.pose;
      world.addCollider(desc);
      placed.push_back(box);
    }
    for (int i = 0; i < kZombies; ++i) {
      Placed zombie{CapsuleShape{0.4f, 1.8f}, {}, static_cast<std::uint64_t>(10000 + i)};
      zombie.pose.position = {across(random), 0.9f, across(random)};
      BodyDesc body;
      // Nothing steps this world, so the capsules stay at the poses recorded in `placed`.
      body.type = BodyType::Kinematic;
      body.owner = zombie.owner;
      body.pose = zombie.pose;
      ColliderDesc desc;
      desc.shape = zombie.shape;
      desc.owner = zombie.owner;
      desc.layer = 13;
      desc.body = world.createBody(body);
      world.addCollider(desc);
      placed.push_back(zombie);
    }
    std::uniform_real_distribution<float> height(0.3f, 2.5f);
    std::uniform_real_distribution<float> pitch(-0.15f, 0.15f);
    for (int i = 0; i < kRays; ++i) {
      // The horizontal part has length 1 and the vertical part is at most 0.15, so a ray climbs or
      // dips by no more than about 8.5 degrees and mostly runs through the level, as a shot does.
      const float heading = turn(random);
      rays.push_back(Ray{{across(random), height(random), across(random)},
                         glm::normalize(glm::vec3(std::cos(heading), pitch(random), std::sin(heading)))});
    }
  }

  // Every collider, one by one, with the world's tie rule.
  std::optional<RaycastHit> bruteForce(const Ray& ray) const {
    std::optional<RaycastHit> best;
    for (const Placed& p : placed) {
      // For a unit quaternion the conjugate is the inverse. Rotation and translation keep lengths,
      // so the local hit distance is also the world distance. A box at (10, 1, 0) turned 90
      // degrees about y sees an origin at (10, 1, 5) as (-5, 0, 0), still 5 away.
      const glm::quat toLocal = glm::conjugate(p.pose.rotation);
      const auto hit = ShapeGeometry::ray(p.shape, toLocal * (ray.origin - p.pose.position), toLocal * ray.direction,
                                          kRange);
      if (!hit) continue;
      // At exactly equal distance the smaller owner wins, whatever the order in `placed`: owners
      // 12 and 7 both hit at 4.0 give 7.
      if (!best || hit->distance < best->distance || (hit->distance == best->distance && p.owner < best->owner)) {
        // Only distance and owner are filled in, so these are the only fields disagreements() may
        // compare.
        best = RaycastHit{};
        best->distance = hit->distance;
        best->owner = p.owner;
      }
    }
    return best;
  }

  // Number of rays on which the world and the brute force disagree.
  int disagreements() const {
    int bad = 0;
    for (const Ray& ray : rays) {
      const auto fromWorld = world.raycast(ray.origin, ray.direction, kRange);
      const auto direct = bruteForce(ray);
      // A hit against a miss counts at once. Past this test both hit or both missed, so checking
      // fromWorld alone is enough. The owner must match exactly, while the distance may differ by
      // 0.001 for rounding.
      if (fromWorld.has_value() != direct.has_value()) {
        ++bad;
      } else if (fromWorld && (fromWorld->owner != direct->owner ||
                               std::abs(fromWorld->distance - direct->distance) > 1e-3f)) {
        ++bad;
      }
    }
    return bad;
  }

  PhysicsWorld world;
  std::vector<Placed> placed;
  std::vector<Ray> rays;
};

void runWorldRays(benchmark::State& state, PhysicsWorld::Broadphase broadphase) {
  Level level(broadphase);
  // Checked before the timed loop, so a broadphase that misses hits reports an error instead of a
  // fast time. It costs 4096 rays times 1200 shapes, about 4.9 million shape tests, each time the
  // library calls the benchmark.
  if (const int bad = level.disagreements()) {
    state.SkipWithError(("world and brute force disagree on " + std::to_string(bad) + " rays").c_str());
    return;
  }
  std::size_t i = 0;
  int hits = 0;
  for (auto _ : state) {
    // Wraps round after the last ray, so long runs repeat the same 4096 rays.
    const Level::Ray& ray = level.rays[i++ % level.rays.size()];
    const auto hit = level.world.raycast(ray.origin, ray.direction, kRange);
    hits += hit.has_value();
    benchmark::DoNotOptimize(hit);
  }
  state.counters["hit_share"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}

void BM_RaycastWorldDynamicTree(benchmark::State& state) { runWorldRays(state, PhysicsWorld::Broadphase::DynamicTree); }
void BM_RaycastWorldSweepAndPrune(benchmark::State& state) {
  runWorldRays(state, PhysicsWorld::Broadphase::SweepAndPrune);
}

// The broadphase chosen here does not affect the time, since bruteForce() reads only `placed`.
void BM_RaycastBruteForce(benchmark::State& state) {
  Level level(PhysicsWorld::Broadphase::DynamicTree);
  std::size_t i = 0;
  for (auto _ : state) {
    const auto hit = level.bruteForce(level.rays[i++ % level.rays.size()]);
    benchmark::DoNotOptimize(hit);
  }
}

// Times the query for all hits along the ray. The set-up check covers only the closest-hit query,
// so these results are not compared with anything.
void BM_RaycastAllWorld(benchmark::State& state) {
  Level level(PhysicsWorld::Broadphase::DynamicTree);
  std::size_t i = 0;
  for (auto _ : state) {
    const Level::Ray& ray = level.rays[i++ % level.rays.size()];
    auto hits = level.world.raycastAll(ray.origin, ray.direction, kRange);
    benchmark::DoNotOptimize(hits);
  }
}

BENCHMARK(BM_RaycastWorldDynamicTree)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RaycastWorldSweepAndPrune)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RaycastBruteForce)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RaycastAllWorld)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
