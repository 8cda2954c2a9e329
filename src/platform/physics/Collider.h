#pragma once
// Base of the 3D collider components. A collider belongs to the nearest
// enabled Rigidbody on its object or above it; without one it is static
// geometry that follows its transform. Its layer is its object's layer.
// Changes through the setters take effect at once.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/PhysicsTypes.h"

namespace rw {

class Rigidbody;

class Collider : public Component {
 public:
  bool isTrigger() const { return isTrigger_; }
  void setTrigger(bool trigger);
  const PhysicMaterialRef& sharedMaterial() const { return material_; }
  void setSharedMaterial(PhysicMaterialRef material);
  // Offset of the shape in the object's own (scaled) space.
  const Vec3& center() const { return center_; }
  void setCenter(const Vec3& center);

  Rigidbody* attachedRigidbody() const;
  ColliderId physicsId() const { return id_; }
  // The shape in scene units for a transform of this (lossy) scale.
  virtual ColliderShape shapeFor(const Vec3& scale) const = 0;

  void onEnable() override;
  void onDisable() override;

 protected:
  // Shape or settings changed: rebuild the physics side if it exists.
  void refresh();

 private:
  friend class Physics;
  bool isTrigger_ = false;
  PhysicMaterialRef material_;
  Vec3 center_{0.0f};
  bool live_ = false;  // between onEnable and onDisable
  std::uint64_t owner_ = 0;
  ColliderId id_;
};

}  // namespace rw
