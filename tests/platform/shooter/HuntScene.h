#pragma once
// A small open level for hunt scenarios: a floor, the player standing at the
// origin (body, mover and capsule on the player's layer) and zombies built
// from the framework's parts: a kinematic capsule body with its brain,
// senses, hunt and agent, and hit points the test can take away. Their
// attack only counts the times it is fired. The level's navigation is an
// open stub unless a test builds a navmesh.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/navigation/DetourNavigation.h"
#include "platform/navigation/LevelNavigation.h"
#include "platform/navigation/NavMeshBuilder.h"
#include "platform/navigation/StubNavigation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/shooter/DamageReceiver.h"
#include "platform/shooter/NavAgent.h"
#include "platform/shooter/PlayerBody.h"
#include "platform/shooter/PlayerMover.h"
#include "platform/shooter/ZombieBrain.h"
#include "platform/shooter/ZombieHunt.h"
#include "platform/shooter/ZombieSenses.h"

namespace rw::test {

inline constexpr int kWallLayer = 0;
inline constexpr int kPlayerLayer = 11;
inline constexpr int kZombieLayer = 13;
inline constexpr std::uint32_t kSight = layerBit(kWallLayer) | layerBit(kPlayerLayer) | layerBit(kZombieLayer);

class TestHitPoints final : public DamageReceiver {
 public:
  float hitPoints = 100;
  void ApplyDamage(float damage, Vec3, Vec3, Transform*, bool, bool, Rigidbody*, float) override { hitPoints -= damage; }
  float currentHitPoints() const override { return hitPoints; }
};

struct TestZombie {
  SceneObject* object = nullptr;
  ZombieBrain* brain = nullptr;
  ZombieSenses* senses = nullptr;
  ZombieHunt* hunt = nullptr;
  NavAgent* agent = nullptr;
  TestHitPoints* hitPoints = nullptr;
  Animator* animator = nullptr;
  std::shared_ptr<int> fired = std::make_shared<int>(0);

  Vec3 position() const { return object->transform().position(); }
};

inline float groundDistance(const Vec3& a, const Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

struct HuntScene {
  World world;
  SceneObject* playerObject = nullptr;
  PlayerBody* player = nullptr;
  PlayerMover* mover = nullptr;
  CapsuleCollider* playerCapsule = nullptr;

  explicit HuntScene(std::uint64_t seed = 1) : world(seed) {
    Log::setEcho(false);
    SceneObject& floor = world.createObject("Floor");
    floor.transform().setPosition({0, -0.5f, 0});
    floor.addComponent<BoxCollider>().setSize({200, 1, 200});

    playerObject = &world.createObject("Player");
    playerObject->setLayer(kPlayerLayer);
    playerCapsule = &playerObject->addComponent<CapsuleCollider>();
    playerCapsule->setRadius(0.4f);
    playerCapsule->setHeight(1.8f);
    playerCapsule->setCenter({0, 0.9f, 0});
    player = &playerObject->addComponent<PlayerBody>();
    player->hitPoints = player->maxHitPoints = 1e6f;
    mover = &playerObject->addComponent<PlayerMover>();
    mover->capsule = Ref<CapsuleCollider>(*playerCapsule);

    LevelNavigation::of(world).use(std::make_unique<StubNavigation>(Vec3(-100, 0, -100), Vec3(100, 10, 100)));
    frames(1);
  }

  // A zombie at `at` facing `yawDegrees` (180 faces the player from +z).
  TestZombie zombie(const Vec3& at, float yawDegrees = 180, bool hunting = false) {
    TestZombie z;
    World::BuildScope build(world);
    SceneObject& o = world.createObject("Zombie");
    o.setLayer(kZombieLayer);
    o.transform().setPosition(at);
    o.transform().setRotation(math::euler(0, yawDegrees, 0));
    auto& capsule = o.addComponent<CapsuleCollider>();
    capsule.setRadius(0.3f);
    capsule.setHeight(1.45f);
    capsule.setCenter({0, 0.725f, 0});
    o.addComponent<Rigidbody>().setKinematic(true);
    z.animator = &o.addComponent<Animator>();
    z.brain = &o.addComponent<ZombieBrain>();
    z.brain->searchMask = kSight;
    z.brain->attackDelay = 0.5f;
    z.brain->huntPlayer = hunting;
    std::shared_ptr<int> fired = z.fired;
    z.brain->fireAttack = [fired] { ++*fired; };
    z.agent = &o.addComponent<NavAgent>();
    z.senses = &o.addComponent<ZombieSenses>();
    z.hunt = &o.addComponent<ZombieHunt>();
    z.hitPoints = &o.addComponent<TestHitPoints>();
    z.object = &o;
    return z;
  }

  SceneObject& wall(const Vec3& at, const Vec3& size) {
    SceneObject& o = world.createObject("Wall");
    o.setLayer(kWallLayer);
    o.transform().setPosition(at);
    o.addComponent<BoxCollider>().setSize(size);
    Physics::syncTransforms(world);
    return o;
  }

  // Replaces the open stub with a navmesh built from `geometry`.
  void useNavmesh(const NavGeometry& geometry) {
    NavMeshBuildResult built = NavMeshBuilder::build(geometry);
    ASSERT_TRUE(built) << built.error;
    LevelNavigation::of(world).use(std::make_unique<DetourNavigation>(std::move(built.mesh)));
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) world.step(1.0 / 60.0);
  }
  void run(double seconds) { frames(static_cast<int>(std::lround(seconds * 60.0))); }
  // Steps until `done` holds or `seconds` have passed; true when it held.
  template <class Done>
  bool runUntil(double seconds, Done done) {
    for (long i = std::lround(seconds * 60.0); i > 0; --i) {
      if (done()) return true;
      world.step(1.0 / 60.0);
    }
    return done();
  }
};

}  // namespace rw::test
