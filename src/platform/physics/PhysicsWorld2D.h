#pragma once
// The small 2D physics the menus' two 2D components need, on Box2D:
// bodies, box and circle colliders, sensor (trigger) colliders with owner
// ids, a step, and the step's trigger events in a stable order.
//
// Box2D makes contacts only where a dynamic body takes part, so a sensor
// reports dynamic bodies (and a dynamic sensor reports anything). Removing
// a collider or body ends its contacts without an exit event.
#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/physics/PhysicsTypes.h"

class b2World;
class b2Body;
class b2Fixture;

namespace rw {

struct Body2DId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
  explicit operator bool() const { return generation != 0; }
  friend bool operator==(const Body2DId&, const Body2DId&) = default;
  friend auto operator<=>(const Body2DId&, const Body2DId&) = default;
};

struct Collider2DId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
  explicit operator bool() const { return generation != 0; }
  friend bool operator==(const Collider2DId&, const Collider2DId&) = default;
  friend auto operator<=>(const Collider2DId&, const Collider2DId&) = default;
};

struct BoxShape2D {
  glm::vec2 halfExtents{0.5f};
};
struct CircleShape2D {
  float radius = 0.5f;
};
using ColliderShape2D = std::variant<BoxShape2D, CircleShape2D>;

struct Body2DDesc {
  BodyType type = BodyType::Dynamic;
  glm::vec2 position{0.0f};
  float angleDegrees = 0.0f;
  std::uint64_t owner = 0;
  float gravityScale = 1.0f;
};

struct Collider2DDesc {
  ColliderShape2D shape = BoxShape2D{};
  Body2DId body;
  glm::vec2 offset{0.0f};
  std::uint64_t owner = 0;
  bool isTrigger = false;
  float density = 1.0f;
  float friction = 0.4f;
  float bounciness = 0.0f;
};

enum class Trigger2DEventType { Enter, Exit };

// Side A is the collider whose (owner, id) sorts first.
struct Trigger2DEvent {
  Trigger2DEventType type = Trigger2DEventType::Enter;
  Collider2DId colliderA;
  Collider2DId colliderB;
  std::uint64_t ownerA = 0;
  std::uint64_t ownerB = 0;
};

class PhysicsWorld2D {
 public:
  explicit PhysicsWorld2D(const glm::vec2& gravity = glm::vec2(0.0f, -9.81f));
  ~PhysicsWorld2D();
  PhysicsWorld2D(const PhysicsWorld2D&) = delete;
  PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

  Body2DId createBody(const Body2DDesc& desc);
  void destroyBody(Body2DId body);  // its colliders go with it
  bool isValid(Body2DId body) const;
  glm::vec2 position(Body2DId body) const;
  float angleDegrees(Body2DId body) const;
  void setTransform(Body2DId body, const glm::vec2& position, float angleDegrees);
  glm::vec2 velocity(Body2DId body) const;
  void setVelocity(Body2DId body, const glm::vec2& velocity);

  // Invalid id when the body does not exist.
  Collider2DId addCollider(const Collider2DDesc& desc);
  void removeCollider(Collider2DId collider);
  bool isValid(Collider2DId collider) const;
  std::uint64_t colliderOwner(Collider2DId collider) const;

  void step(float dt);
  const std::vector<Trigger2DEvent>& triggerEvents() const { return events_; }

 private:
  class Listener;
  struct BodySlot {
    std::uint32_t generation = 0;
    b2Body* body = nullptr;
    std::vector<Collider2DId> colliders;
  };
  struct ColliderSlot {
    std::uint32_t generation = 0;
    b2Fixture* fixture = nullptr;
    std::uint64_t owner = 0;
    Body2DId body;
  };

  b2Body* bodyOf(Body2DId id) const;
  Collider2DId colliderOf(const b2Fixture* fixture) const;
  void record(Trigger2DEventType type, const b2Fixture* a, const b2Fixture* b);
  void freeCollider(Collider2DId id);

  std::unique_ptr<b2World> world_;
  std::unique_ptr<Listener> listener_;
  std::vector<BodySlot> bodies_;
  std::vector<ColliderSlot> colliders_;
  std::vector<std::uint32_t> freeBodies_;
  std::vector<std::uint32_t> freeColliders_;
  std::vector<Trigger2DEvent> events_;
  bool stepping_ = false;
};

}  // namespace rw
