#pragma once
// The joints of a PhysicsWorld: a slot table of Bullet constraints between
// two bodies of its scene. Internal to the physics module. A joint goes
// when either of its bodies goes, before Bullet forgets the body.
#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/JointTypes.h"

namespace rw {

class PhysicsScene;

class PhysicsJoints {
 public:
  explicit PhysicsJoints(PhysicsScene& scene) : scene_(scene) {}
  ~PhysicsJoints();
  PhysicsJoints(const PhysicsJoints&) = delete;
  PhysicsJoints& operator=(const PhysicsJoints&) = delete;

  // Invalid when either body is missing or both are one.
  JointId create(const JointDesc& desc);
  void destroy(JointId id);
  bool isValid(JointId id) const { return slot(id) != nullptr; }
  // Every joint on the body goes (the body is about to).
  void dropJointsOf(BodyId body);
  JointReading reading(JointId id) const;
  const JointDesc* desc(JointId id) const;

 private:
  struct Slot {
    std::uint32_t generation = 0;
    bool alive = false;
    JointDesc desc;
    std::unique_ptr<btTypedConstraint> constraint;
  };
  Slot* slot(JointId id);
  const Slot* slot(JointId id) const;
  void release(Slot& s, std::uint32_t index);

  PhysicsScene& scene_;
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
};

}  // namespace rw
