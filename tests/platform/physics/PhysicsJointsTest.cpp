// Joints between bodies: a limb hung from a fixed body by a hinge or a cone
// swings up to its limits and no further, the zero of its angles is the pose
// it was made in, it goes with either body, and a jointed pair at rest on
// the floor falls asleep.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace rw {
namespace {

void frames(World& world, int n) {
  for (int i = 0; i < n; ++i) world.step(0.02);
}

// A fixed block at (0, 2, 0) and a 0.6 long limb hanging from its underside (at 1.9)
// by `kind`, the joint's axis given in the limb's frame.
struct HungLimb {
  World world;
  Rigidbody* anchor = nullptr;
  Rigidbody* limb = nullptr;
  Joint* joint = nullptr;

  HungLimb(JointKind kind, const Vec3& axis, const Vec3& secondary, const JointLimits& limits) {
    World::BuildScope build(world);  // the joint is made with its settings in place
    SceneObject& a = world.createObject("Block");
    a.transform().setPosition({0, 2, 0});
    a.addComponent<BoxCollider>().setSize({0.4f, 0.2f, 0.4f});
    anchor = &a.addComponent<Rigidbody>();
    anchor->setKinematic(true);
    SceneObject& l = world.createObject("Limb");
    l.transform().setPosition({0, 1.6f, 0});  // a body's mass sits at its origin: the limb's middle
    auto& capsule = l.addComponent<CapsuleCollider>();
    capsule.setRadius(0.06f);
    capsule.setHeight(0.6f);
    limb = &l.addComponent<Rigidbody>();
    limb->setMass(3);
    joint = &l.addComponent<Joint>();
    joint->kind = kind;
    joint->connectedBody = Ref<Rigidbody>(*anchor);
    joint->anchor = {0, 0.3f, 0};
    joint->axis = axis;
    joint->secondaryAxis = secondary;
    joint->limits = limits;
  }

  // Kicks the limb's far end and keeps the lowest and highest reading of
  // each angle, checking the limits every step.
  std::pair<JointReading, JointReading> swingAfterKick(const Vec3& impulse) {
    limb->addForceAtPosition(impulse, limb->position() + Vec3(0, -0.3f, 0), ForceMode::Impulse);
    JointReading lowest, highest;
    for (int i = 0; i < 150; ++i) {
      frames(world, 1);
      const JointReading r = joint->reading();
      for (float JointReading::*angle : {&JointReading::hinge, &JointReading::swing1, &JointReading::swing2, &JointReading::twist}) {
        lowest.*angle = std::min(lowest.*angle, r.*angle);
        highest.*angle = std::max(highest.*angle, r.*angle);
      }
      EXPECT_TRUE(joint->withinLimits(10)) << "frame " << i << " hinge " << r.hinge << " swing " << r.swing1 << "/"
                                           << r.swing2 << " twist " << r.twist;
    }
    return {lowest, highest};
  }
};

TEST(PhysicsJoints, AKickedLimbSwingsToItsLimitAndNoFurther) {
  JointLimits knee;
  knee.low = -5;  // a limit right at the rest pose is met head on every time
  knee.high = 100;
  JointLimits shoulder;
  shoulder.swing1 = 30;
  shoulder.swing2 = 30;
  shoulder.twist = 10;
  struct Case {
    const char* what;
    JointKind kind;
    JointLimits limits;
    Vec3 kick;
    float JointReading::*angle;
    float reaches;  // the reading on the kicked side comes within 8 degrees of this
  };
  const Case cases[] = {
      // A knee bends its shin backwards (the far end goes to -z) up to its
      // high limit, and not at all the other way.
      {"hinge bent back", JointKind::Hinge, knee, {0, 0, -6}, &JointReading::hinge, 100},
      {"hinge pushed forward", JointKind::Hinge, knee, {0, 0, 6}, &JointReading::hinge, -5},
      {"cone swung sideways", JointKind::ConeTwist, shoulder, {4, 0, 0}, &JointReading::swing1, 30},
      {"cone swung forward", JointKind::ConeTwist, shoulder, {0, 0, 4}, &JointReading::swing2, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HungLimb rig(c.kind, c.kind == JointKind::Hinge ? Vec3(1, 0, 0) : Vec3(0, -1, 0), c.kind == JointKind::Hinge ? Vec3(0, -1, 0) : Vec3(0, 0, 1), c.limits);
    frames(rig.world, 1);
    ASSERT_TRUE(rig.joint->holds());
    EXPECT_NEAR(rig.joint->reading().*c.angle, 0, 1) << "the pose it was made in is its zero";
    const auto [lowest, highest] = rig.swingAfterKick(c.kick);
    // A forward kick on the knee goes to the low side; the others to the high side or either way.
    const bool lowSide = c.kind == JointKind::Hinge && c.kick.z > 0;
    const float kicked = lowSide ? lowest.*c.angle : std::max(highest.*c.angle, -(lowest.*c.angle));
    EXPECT_NEAR(kicked, c.reaches, 8);
  }
}

TEST(PhysicsJoints, AJointGoesWithEitherOfItsBodies) {
  HungLimb rig(JointKind::ConeTwist, {0, -1, 0}, {0, 0, 1}, {});
  frames(rig.world, 1);
  ASSERT_TRUE(rig.joint->holds());
  rig.world.destroy(rig.anchor->sceneObject());
  frames(rig.world, 25);
  EXPECT_FALSE(rig.joint->holds());
  EXPECT_LT(rig.limb->position().y, 1.0f) << "the limb falls free";
}

TEST(PhysicsJoints, AJointedPairAtRestOnTheFloorFallsAsleep) {
  World world;
  world.beginBuild();
  SceneObject& floor = world.createObject("Floor");
  floor.transform().setPosition({0, -0.5f, 0});
  floor.addComponent<BoxCollider>().setSize({20, 1, 20});
  auto part = [&world](const char* name, const Vec3& at) -> Rigidbody& {
    SceneObject& o = world.createObject(name);
    o.transform().setPosition(at);
    o.transform().setRotation(math::euler(0, 0, 90));  // lying along x
    auto& c = o.addComponent<CapsuleCollider>();
    c.setRadius(0.08f);
    c.setHeight(0.4f);
    auto& body = o.addComponent<Rigidbody>();
    body.setMass(6);
    body.setAngularDrag(0.8f);
    return body;
  };
  Rigidbody& thigh = part("Thigh", {0, 0.3f, 0});
  Rigidbody& shin = part("Shin", {0.42f, 0.3f, 0});
  Joint& knee = shin.sceneObject().addComponent<Joint>();
  knee.kind = JointKind::Hinge;
  knee.connectedBody = Ref<Rigidbody>(thigh);
  knee.anchor = {0, 0.21f, 0};
  knee.axis = {0, 0, 1};
  knee.secondaryAxis = {0, -1, 0};
  knee.limits.high = 120;
  world.endBuild();
  frames(world, 1);
  ASSERT_TRUE(knee.holds());
  frames(world, 250);
  EXPECT_TRUE(thigh.isSleeping());
  EXPECT_TRUE(shin.isSleeping());
  EXPECT_TRUE(knee.withinLimits(5));
}

}  // namespace
}  // namespace rw
