#pragma once
// Holds this object's Rigidbody to a connected one (the part nearer the
// root), as a ball joint in a cone or a hinge (see JointTypes.h). The joint
// is made when it is enabled, in the pose both bodies have then (their rest
// pose, the zero of its angles), so add it after both bodies; it goes when
// it is disabled or when either body goes.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/JointTypes.h"

namespace rw {

class Rigidbody;

class Joint final : public Component {
 public:
  JointKind kind = JointKind::ConeTwist;
  Ref<Rigidbody> connectedBody;
  // In this object's frame: the point both bodies turn about, the axis
  // (cone: along the limb, the twist; hinge: what it turns about), and a
  // second axis square to it (cone: what swing1 turns about; hinge: where
  // its angle counts from).
  Vec3 anchor{0};
  Vec3 axis{0, -1, 0};
  Vec3 secondaryAxis{1, 0, 0};
  JointLimits limits;

  JointId physicsId() const { return id_; }
  bool holds() const;
  JointReading reading() const;
  // Within its limits, give or take `slack` degrees (the limits are soft).
  bool withinLimits(float slack) const;

  void onEnable() override;
  void onDisable() override;

 private:
  JointId id_;
};

}  // namespace rw
