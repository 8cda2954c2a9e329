#pragma once
// What a component's onCollisionEnter / onCollisionExit receives: the other
// side of the contact, seen from the receiver.
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/PhysicsTypes.h"

namespace rw {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

struct Collision {
  Collider* collider = nullptr;      // the other collider
  Rigidbody* rigidbody = nullptr;    // its body, if any
  Transform* transform = nullptr;    // the body's transform, else the collider's
  SceneObject* sceneObject = nullptr;  // the other collider's object
  // Enter only: normals point from the other collider towards the receiver.
  std::vector<ContactPoint> contacts;
  Vec3 relativeVelocity{0.0f};  // the receiver's velocity minus the other's
};

}  // namespace rw
