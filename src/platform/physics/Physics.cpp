/*
 * Mirrors scene components into a 3D and a 2D physics world and carries the results back. Adding a
 * component creates its body or collider there and files an entry under the handle's index, with
 * the pose last exchanged and the transform's stamp. A fixed step pushes changed transforms in,
 * steps both worlds, pulls body poses out and then calls the hooks. Push and pull both record what
 * they wrote, so that neither takes the other's work for a new move. Bodies and colliders may be
 * added in either order, since a body's arrival or departure attaches the colliders below it
 * afresh.
 */
#include "platform/physics/Physics.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Rigidbody2D.h"

namespace rw {

namespace {

// Scale is a plain product per axis down the chain, so the shear of a turned child under an uneven
// scale has no place here.
struct WorldPose {
  Vec3 position{0.0f};
  Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  Vec3 scale{1.0f};
};

// `t` placed in the frame `p` of its parent (the same sums as
// Transform::transformPoint).
WorldPose childPose(const WorldPose& p, const Transform& t) {
  // With a parent at (10, 0, 0), unturned and scaled by 2, a child at local (1, 0, 0) lands at 10
  // + 2 * 1 = 12 on x.
  return {p.position + p.rotation * (p.scale * t.localPosition()), p.rotation * t.localRotation(),
          p.scale * t.localScale()};
}

// Position, rotation and scale in one walk up the hierarchy.
WorldPose worldPoseOf(const Transform& t) {
  if (!t.parent()) return {t.localPosition(), t.localRotation(), t.localScale()};
  return childPose(worldPoseOf(*t.parent()), t);
}

// `t` in the frame of `base`, an ancestor (or `t` itself), scaled by base's
// world scale. Built from the local poses below `base` alone, so a collider
// that did not move on its body gives the very same pose every step, however
// the body turned: no rounding from going through world space and back.
WorldPose poseUnder(const Transform& t, const Transform& base) {
  // The base gives its scale but no place or turn, so offsets below it come out in world units
  // along the body's own axes.
  if (&t == &base) return {Vec3(0.0f), Quat(1.0f, 0.0f, 0.0f, 0.0f), worldPoseOf(base).scale};
  // The walk ends only at `base`, so `base` must be `t` or an ancestor of it; otherwise this would
  // run past the root into a null parent.
  return childPose(poseUnder(*t.parent(), base), t);
}

Pose poseOf(const WorldPose& p) { return Pose{p.position, p.rotation}; }

// Exact, with no tolerance: a stored pose came from the same sums, so unchanged input compares
// equal, and even the smallest real move counts.
bool samePose(const Pose& a, const Pose& b) { return a.position == b.position && a.rotation == b.rotation; }

// The collider's own pose: its transform moved by its scaled centre.
Pose colliderPose(const WorldPose& pose, const Vec3& center) {
  return Pose{pose.position + pose.rotation * (pose.scale * center), pose.rotation};
}

// In degrees, as the 2D world takes its angles; any turn about x or y is lost to it.
float angleAboutZ(const Quat& rotation) { return math::eulerAngles(rotation).z; }

// A root counts 0, its child 1. pullBodies sorts by this.
int depthOf(const Transform& t) {
  int depth = 0;
  for (const Transform* p = t.parent(); p; p = p->parent()) ++depth;
  return depth;
}

// Grows the table until the index fits: index 5 in a table of 3 makes it 6 long, the new slots
// empty. The reference holds only until the next growth.
template <class Entries, class Id>
auto& slotFor(Entries& entries, Id id) {
  if (entries.size() <= id.index) entries.resize(id.index + 1);
  return entries[id.index];
}

// The components that hear about a collider's contacts: those on its own
// object, then those on its body's object when that is another one.
template <class Body>
std::vector<Ref<Component>> receiversOf(Component& collider, Body* body) {
  // A snapshot of weak references: a hook may add components or destroy later receivers while the
  // list is being walked, and the caller checks each one just before calling it.
  std::vector<Ref<Component>> out;
  for (const auto& c : collider.sceneObject().components()) out.emplace_back(c.get());
  if (body && &body->sceneObject() != &collider.sceneObject()) {
    for (const auto& c : body->sceneObject().components()) out.emplace_back(c.get());
  }
  return out;
}

}  // namespace

Physics::Physics() = default;
Physics::~Physics() = default;

Physics& Physics::of(World& world) {
  return world.getOrProvide<Physics>();
}

// --- registry

Collider* Physics::collider(ColliderId id) const {
  // The index alone does not prove a handle current, since its slot may have been cleared or
  // filled again. The entry must hold the very same id.
  if (!id || id.index >= colliders_.size() || colliders_[id.index].id != id) return nullptr;
  return colliders_[id.index].component.get();
}

Rigidbody* Physics::rigidbody(BodyId id) const {
  if (!id || id.index >= bodies_.size() || bodies_[id.index].id != id) return nullptr;
  return bodies_[id.index].component.get();
}

Rigidbody* Physics::bodyFor(const SceneObject& object) {
  // The nearest body wins, starting at the object itself. One that is disabled or not registered
  // is passed over, so the collider falls to a body further up, or to none.
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    for (Rigidbody* body : t->sceneObject().getComponents<Rigidbody>()) {
      if (body->enabled() && body->physicsId()) return body;
    }
  }
  return nullptr;
}

Rigidbody2D* Physics::body2DFor(const SceneObject& object) {
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    for (Rigidbody2D* body : t->sceneObject().getComponents<Rigidbody2D>()) {
      if (body->enabled() && body->physicsId()) return body;
    }
  }
  return nullptr;
}

std::uint64_t Physics::ownerOf(const SceneObject& object) {
  // A 3D or 2D collider on the object that already has a number lends it to the others, so they
  // count as one owner. Numbers start at 1, which leaves 0 to mean none yet.
  for (const Collider* c : object.getComponents<Collider>()) {
    if (c->owner_) return c->owner_;
  }
  for (const Collider2D* c : object.getComponents<Collider2D>()) {
    if (c->owner_) return c->owner_;
  }
  return nextOwner_++;
}

void Physics::add(Collider& c) {
  if (c.id_) return;
  // remove leaves the number in place, so a collider that goes out and comes back keeps its rank
  // in the contact order.
  if (!c.owner_) c.owner_ = ownerOf(c.sceneObject());
  const WorldPose pose = worldPoseOf(c.transform());
  Rigidbody* body = bodyFor(c.sceneObject());
  ColliderDesc desc;
  desc.shape = c.shapeFor(pose.scale);
  desc.owner = c.owner_;
  desc.layer = c.sceneObject().layer();
  desc.isTrigger = c.isTrigger_;
  desc.material = c.material_;
  Pose pushed;
  if (body) {
    desc.body = body->id_;
    // On a body the scaled centre is already part of the local pose, and the body's own place does
    // not enter into it.
    desc.local = colliderPose(poseUnder(c.transform(), body->transform()), c.center_);
    pushed = desc.local;
  } else {
    // Without a body, the transform's world pose and the scaled centre are handed over apart, so a
    // later move needs only a new owner pose.
    desc.ownerPose = poseOf(pose);
    desc.local = Pose{pose.scale * c.center_, Quat(1, 0, 0, 0)};
    pushed = desc.ownerPose;
  }
  const ColliderId id = world_.addCollider(desc);
  // With no handle given, the component stays unregistered and no entry is filed; a later add
  // starts over.
  if (!id) return;
  c.id_ = id;
  // On a body only changes between the collider and that body matter, so its stamp is taken below
  // the body. pushTransforms must ask for the same kind of stamp, or the two could not be
  // compared.
  const std::uint64_t stamp = body ? c.transform().poseStampUnder(body->transform()) : c.transform().poseStamp();
  slotFor(colliders_, id) = ColliderEntry{Ref<Collider>(c), id, desc.body, pushed, pose.scale, desc.layer, stamp,
                                          body && &body->sceneObject() == &c.sceneObject(), &c.transform(), c.center_};
}

void Physics::remove(Collider& c) {
  if (!c.id_) return;
  world_.removeCollider(c.id_);
  // The empty entry has a false id, so the push loops skip it and lookups by the old handle give
  // null.
  colliders_[c.id_.index] = ColliderEntry{};
  c.id_ = ColliderId{};
}

void Physics::add(Rigidbody& rb) {
  if (rb.id_) return;
  const WorldPose pose = worldPoseOf(rb.transform());
  BodyDesc desc;
  desc.type = rb.isKinematic_ ? BodyType::Kinematic : BodyType::Dynamic;
  desc.mass = rb.mass_;
  desc.pose = poseOf(pose);
  desc.owner = ownerOf(rb.sceneObject());
  desc.linearDamping = rb.drag_;
  desc.angularDamping = rb.angularDrag_;
  desc.useGravity = rb.useGravity_;
  const BodyId id = world_.createBody(desc);
  rb.id_ = id;
  rb.target_ = desc.pose;
  // The body's pose is read back from the world instead of copied from the description, so that
  // any rounding done there is not taken by pullBodies for motion.
  slotFor(bodies_, id) =
      BodyEntry{Ref<Rigidbody>(rb), id, desc.pose, world_.pose(id), rb.transform().poseStamp(), &rb.transform()};
  // Colliders registered earlier stood on no body or on one further up. Those that now find this
  // one nearest move over to it.
  rebuildAttached(rb.transform());
}

void Physics::remove(Rigidbody& rb) {
  if (!rb.id_) return;
  world_.destroyBody(rb.id_);
  bodies_[rb.id_.index] = BodyEntry{};
  // Cleared before the rebuild, so that bodyFor passes this body over and its colliders go to the
  // next one up, or stand alone.
  rb.id_ = BodyId{};
  rebuildAttached(rb.transform());
}

// Colliders at and below `root` whose body changed go out and back in.
void Physics::rebuildAttached(const Transform& root) {
  for (Collider* c : root.sceneObject().getComponentsInChildren<Collider>()) {
    if (!c->id_) continue;
    const Rigidbody* body = bodyFor(c->sceneObject());
    const BodyId wanted = body ? body->id_ : BodyId{};
    // Left alone only when the entry and the world both name the wanted body. If either differs,
    // the collider is added again, which also works out its local pose for the new carrier.
    if (colliders_[c->id_.index].body == wanted && world_.colliderBody(c->id_) == wanted) continue;
    remove(*c);
    add(*c);
  }
}

void Physics::add(Collider2D& c) {
  if (c.id_) return;
  if (!c.owner_) c.owner_ = ownerOf(c.sceneObject());
  const WorldPose pose = worldPoseOf(c.transform());
  Collider2DEntry entry;
  entry.component = Ref<Collider2D>(c);
  entry.position = pose.position;
  entry.angle = angleAboutZ(pose.rotation);
  Collider2DDesc desc;
  desc.shape = c.shapeFor(pose.scale);
  desc.owner = c.owner_;
  desc.isTrigger = c.isTrigger_;
  const Vec2 scaledOffset = c.offset_ * Vec2(pose.scale.x, pose.scale.y);
  if (Rigidbody2D* body = body2DFor(c.sceneObject())) {
    desc.body = body->id_;
    // The offset, and the collider object's place, in the body's frame.
    const Vec3 fromBody = pose.position - worldPoseOf(body->transform()).position;
    // Turning by the negative angle takes a world offset into the body's frame. For a body turned
    // 90 degrees and a collider one unit above it, (0, 1) becomes (1, 0).
    const float turn = -glm::radians(world2D_.angleDegrees(body->id_));
    const Vec2 place(fromBody.x * std::cos(turn) - fromBody.y * std::sin(turn),
                     fromBody.x * std::sin(turn) + fromBody.y * std::cos(turn));
    desc.offset = place + scaledOffset;
  } else {
    // With no Rigidbody2D to carry it, the collider gets a static body at its transform. Later
    // moves then shift that body, and the offset stays as it is.
    Body2DDesc own;
    own.type = BodyType::Static;
    own.position = Vec2(pose.position.x, pose.position.y);
    own.angleDegrees = entry.angle;
    own.owner = desc.owner;
    entry.ownBody = world2D_.createBody(own);
    desc.body = entry.ownBody;
    desc.offset = scaledOffset;
  }
  const Collider2DId id = world2D_.addCollider(desc);
  if (!id) {
    // The static body was made for this collider alone, so it must not outlive the failed add.
    if (entry.ownBody) world2D_.destroyBody(entry.ownBody);
    return;
  }
  c.id_ = id;
  entry.id = id;
  entry.stamp = c.transform().poseStamp();
  slotFor(colliders2D_, id) = entry;
}

void Physics::remove(Collider2D& c) {
  if (!c.id_) return;
  Collider2DEntry& entry = colliders2D_[c.id_.index];
  world2D_.removeCollider(c.id_);
  // The entry holds the only handle to this static body, so it is destroyed before the entry is
  // wiped.
  if (entry.ownBody) world2D_.destroyBody(entry.ownBody);
  entry = Collider2DEntry{};
  c.id_ = Collider2DId{};
}

void Physics::add(Rigidbody2D& rb) {
  if (rb.id_) return;
  const WorldPose pose = worldPoseOf(rb.transform());
  Body2DDesc desc;
  desc.type = rb.bodyType;
  desc.position = Vec2(pose.position.x, pose.position.y);
  desc.angleDegrees = angleAboutZ(pose.rotation);
  desc.owner = ownerOf(rb.sceneObject());
  desc.gravityScale = rb.gravityScale;
  const Body2DId id = world2D_.createBody(desc);
  rb.id_ = id;
  // Position and angle are the values that the next push compares with, so a body that has not
  // moved since is not set again.
  slotFor(bodies2D_, id) =
      Body2DEntry{Ref<Rigidbody2D>(rb), id, pose.position, desc.angleDegrees, rb.transform().poseStamp()};
  rebuildAttached2D(rb.transform());
}

void Physics::remove(Rigidbody2D& rb) {
  if (!rb.id_) return;
  // Its colliders go with the Box2D body; those still enabled come back on
  // their own static bodies (or a body further up).
  std::vector<Collider2D*> carried;
  for (Collider2D* c : rb.sceneObject().getComponentsInChildren<Collider2D>()) {
    // Colliders on another Rigidbody2D further down have no static body either, so they are listed
    // too; they go out and come back on that same body.
    if (c->id_ && !colliders2D_[c->id_.index].ownBody) carried.push_back(c);
  }
  // Taken out while the body still exists, so that their handles are current. They return only
  // after its id is cleared, when body2DFor can no longer choose it.
  for (Collider2D* c : carried) remove(*c);
  world2D_.destroyBody(rb.id_);
  bodies2D_[rb.id_.index] = Body2DEntry{};
  rb.id_ = Body2DId{};
  for (Collider2D* c : carried) add(*c);
}

// Takes each registered collider out and in again without asking whether its body changed, unlike
// the 3D one, so offsets and static bodies are all worked out anew.
void Physics::rebuildAttached2D(const Transform& root) {
  for (Collider2D* c : root.sceneObject().getComponentsInChildren<Collider2D>()) {
    if (!c->id_) continue;
    remove(*c);
    add(*c);
  }
}

// --- queries

PhysicsHit Physics::toHit(const RaycastHit& hit) const {
  PhysicsHit out;
  out.point = hit.point;
  out.normal = hit.normal;
  out.distance = hit.distance;
  out.collider = collider(hit.collider);
  out.rigidbody = rigidbody(hit.body);
  if (out.rigidbody) {
    out.transform = &out.rigidbody->transform();
  } else if (out.collider) {
    out.transform = &out.collider->transform();
  }
  return out;
}

std::optional<PhysicsHit> Physics::toHit(const std::optional<RaycastHit>& hit) const {
  if (!hit) return std::nullopt;
  PhysicsHit out = toHit(*hit);
  // A hit with no live collider component behind it counts as a miss; the search does not go on to
  // what lies beyond.
  if (!out.collider) return std::nullopt;
  return out;
}

std::optional<PhysicsHit> Physics::raycast(World& world, const Vec3& origin, const Vec3& direction, float maxDistance,
                                           std::uint32_t layerMask, QueryTriggers triggers, const Rigidbody* ignored) {
  const Physics& physics = of(world);
  // A body that is not registered gives the empty handle, the same as ignoring none.
  const BodyId ignoredBody = ignored ? ignored->physicsId() : BodyId{};
  return physics.toHit(physics.world_.raycast(origin, direction, maxDistance, layerMask, triggers, ignoredBody));
}

std::vector<PhysicsHit> Physics::raycastAll(World& world, const Vec3& origin, const Vec3& direction,
                                            float maxDistance, std::uint32_t layerMask, QueryTriggers triggers) {
  const Physics& physics = of(world);
  std::vector<PhysicsHit> out;
  for (const RaycastHit& hit : physics.world_.raycastAll(origin, direction, maxDistance, layerMask, triggers)) {
    PhysicsHit h = physics.toHit(hit);
    // The world's order is kept; hits without a live collider component drop out.
    if (h.collider) out.push_back(h);
  }
  return out;
}

std::optional<PhysicsHit> Physics::sphereCast(World& world, const Vec3& origin, float radius, const Vec3& direction,
                                              float maxDistance, std::uint32_t layerMask, QueryTriggers triggers) {
  const Physics& physics = of(world);
  return physics.toHit(physics.world_.sphereCast(origin, radius, direction, maxDistance, layerMask, triggers));
}

std::vector<Collider*> Physics::overlapSphere(World& world, const Vec3& centre, float radius, std::uint32_t layerMask,
                                              QueryTriggers triggers) {
  const Physics& physics = of(world);
  std::vector<Collider*> out;
  for (const OverlapHit& hit : physics.world_.overlapSphere(centre, radius, layerMask, triggers)) {
    if (Collider* c = physics.collider(hit.collider)) out.push_back(c);
  }
  return out;
}

void Physics::ignoreCollision(Collider& a, Collider& b, bool ignore) {
  // Without a handle on both sides this does nothing. Only the World of `a` is asked, so both
  // colliders must belong to it.
  if (a.id_ && b.id_) of(a.world()).world_.ignoreCollision(a.id_, b.id_, ignore);
}

bool Physics::getIgnoreCollision(Collider& a, Collider& b) {
  return a.id_ && b.id_ && of(a.world()).world_.isCollisionIgnored(a.id_, b.id_);
}

void Physics::ignoreLayerCollision(World& world, int layerA, int layerB, bool ignore) {
  of(world).world_.ignoreLayerCollision(layerA, layerB, ignore);
}

bool Physics::getIgnoreLayerCollision(World& world, int layerA, int layerB) {
  return !of(world).world_.layersCollide(layerA, layerB);
}

Vec3 Physics::gravity(World& world) { return of(world).world_.gravity(); }
void Physics::setGravity(World& world, const Vec3& gravity) { of(world).world_.setGravity(gravity); }
void Physics::syncTransforms(World& world) { of(world).pushTransforms(world); }

// --- the step

void Physics::pushLayers() {
  for (ColliderEntry& entry : colliders_) {
    Collider* c = entry.component.get();
    if (!c || !entry.id) continue;
    const int layer = c->sceneObject().layer();
    // The entry remembers the layer last sent, so a change on one object costs a single call to
    // the world, though all entries are looked over.
    if (layer != entry.layer) {
      entry.layer = layer;
      world_.setColliderLayer(entry.id, layer);
    }
  }
}

const Transform* Physics::bodyTransform(BodyId id) const {
  // Answers from the entry without touching the component. Null stands for no body as well as for
  // one that has left, and pushTransforms then treats the collider as standing alone.
  return id && id.index < bodies_.size() && bodies_[id.index].id == id ? bodies_[id.index].transform : nullptr;
}

void Physics::pushTransforms(World& world) {
  // The whole table is scanned only when the World's layer counter has moved since the last look.
  if (world.layerChanges() != layerChangesSeen_) {
    layerChangesSeen_ = world.layerChanges();
    pushLayers();
  }
  // Saved before it is overwritten: the collider loop asks what changed after the previous push,
  // not after this one.
  const std::uint64_t lastPush = pushedAt_;
  pushedAt_ = world.markPoses();
  for (BodyEntry& entry : bodies_) {
    if (!entry.id) continue;
    const std::uint64_t stamp = entry.transform->poseStamp();
    if (stamp == entry.stamp) continue;
    Rigidbody* rb = entry.component.get();
    if (!rb) continue;
    entry.stamp = stamp;
    const Pose now = poseOf(worldPoseOf(*entry.transform));
    // A changed stamp need not mean a changed pose: a transform moved away and put back ends here,
    // and the world is not told.
    if (samePose(now, entry.transformPose)) continue;
    entry.transformPose = now;
    // Game code moved the transform: a kinematic body walks there, a
    // dynamic one is put there.
    if (rb->isKinematic_) {
      rb->target_ = now;
      world_.moveKinematic(entry.id, now.position, now.rotation);
    } else {
      world_.setPose(entry.id, now);
    }
    // Taken after the write, so pullBodies does not mistake this push for motion from the step.
    entry.bodyPose = world_.pose(entry.id);
  }
  for (ColliderEntry& entry : colliders_) {
    // A collider on its body's own object moves with the body.
    if (!entry.id || entry.onBodyObject) continue;
    // Nothing below its body moved since the last push, nor any scale
    // above: the limbs of a zombie that only walks are passed over without
    // a look at them.
    const Transform* carrier = bodyTransform(entry.body);
    if (carrier && carrier->changedBelowAt() <= lastPush && carrier->scaleStamp() <= lastPush) continue;
    // Nothing between it and its body (or the root) moved since its pose was
    // worked out. One taken out from under its body was moved by that, and
    // is attached afresh below.
    const std::uint64_t stamp = carrier ? entry.transform->poseStampUnder(*carrier) : entry.transform->poseStamp();
    if (stamp == entry.stamp) continue;
    entry.stamp = stamp;
    // Worked out from the entry alone: an animated limb costs no look at
    // its collider.
    const Transform& t = *entry.transform;
    const bool onBody = carrier && t.isChildOf(*carrier);
    const WorldPose pose = onBody ? poseUnder(t, *carrier) : worldPoseOf(t);
    // The scale is built into the shape by shapeFor, so a new scale needs a new shape and the
    // collider is added again. A carrier that is no longer an ancestor calls for the same, since
    // the old local pose means nothing without it.
    if (pose.scale != entry.scale || (carrier && !onBody)) {
      if (Collider* c = entry.component.get()) {
        remove(*c);
        add(*c);
      }
      // add has already filed the new pose and stamp.
      continue;
    }
    if (carrier) {
      const Pose local = colliderPose(pose, entry.center);
      if (!samePose(local, entry.pose)) {
        entry.pose = local;
        world_.setLocalPose(entry.id, local);
      }
    } else if (!samePose(poseOf(pose), entry.pose)) {
      // The centre is left out here, because add gave it to the world as the local pose.
      entry.pose = poseOf(pose);
      world_.setOwnerPose(entry.id, entry.pose);
    }
  }
  for (Collider2DEntry& entry : colliders2D_) {
    Collider2D* c = entry.component.get();
    // A collider carried by a Rigidbody2D has no body of its own and is passed over; it keeps the
    // offset worked out in add.
    if (!c || !entry.ownBody) continue;
    const std::uint64_t stamp = c->transform().poseStamp();
    if (stamp == entry.stamp) continue;
    entry.stamp = stamp;
    const WorldPose pose = worldPoseOf(c->transform());
    const float angle = angleAboutZ(pose.rotation);
    if (pose.position == entry.position && angle == entry.angle) continue;
    entry.position = pose.position;
    entry.angle = angle;
    world2D_.setTransform(entry.ownBody, Vec2(pose.position.x, pose.position.y), angle);
  }
  // Static bodies are pushed here as well, although pullBodies passes them over.
  for (Body2DEntry& entry : bodies2D_) {
    Rigidbody2D* rb = entry.component.get();
    if (!rb || !entry.id) continue;
    const std::uint64_t stamp = rb->transform().poseStamp();
    if (stamp == entry.stamp) continue;
    entry.stamp = stamp;
    const WorldPose pose = worldPoseOf(rb->transform());
    const float angle = angleAboutZ(pose.rotation);
    if (pose.position == entry.position && angle == entry.angle) continue;
    entry.position = pose.position;
    entry.angle = angle;
    world2D_.setTransform(entry.id, Vec2(pose.position.x, pose.position.y), angle);
  }
}

void Physics::pullBodies() {
  // Parents before children, so a child's world pose is set last.
  std::vector<std::pair<int, BodyEntry*>> moved;
  for (BodyEntry& entry : bodies_) {
    Rigidbody* rb = entry.component.get();
    if (!rb || !entry.id) continue;
    // A body whose pose is what was last seen is left out, so one at rest neither writes its
    // transform nor changes its stamp.
    if (samePose(world_.pose(entry.id), entry.bodyPose)) continue;
    moved.emplace_back(depthOf(rb->transform()), &entry);
  }
  // Stable, so bodies at the same depth keep their table order.
  std::stable_sort(moved.begin(), moved.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [depth, entry] : moved) {
    Rigidbody& rb = *entry->component;
    entry->bodyPose = world_.pose(entry->id);
    rb.transform().setPositionAndRotation(entry->bodyPose.position, entry->bodyPose.rotation);
    // What the transform now reads, so rounding in the hierarchy is not
    // taken for a move by game code.
    entry->transformPose = poseOf(worldPoseOf(rb.transform()));
    // Read after the write, which itself changes the stamp; an earlier value would send the body
    // through the pose sums again at the next push.
    entry->stamp = rb.transform().poseStamp();
  }
  for (Body2DEntry& entry : bodies2D_) {
    Rigidbody2D* rb = entry.component.get();
    if (!rb || !entry.id || rb->bodyType == BodyType::Static) continue;
    const Vec2 p = world2D_.position(entry.id);
    const float angle = world2D_.angleDegrees(entry.id);
    Transform& t = rb->transform();
    const Vec3 old = t.position();
    if (p.x == old.x && p.y == old.y && angle == entry.angle) continue;
    // The 2D world knows no depth, so the old z is kept. The rotation is replaced whole, leaving
    // only the turn about z.
    t.setPositionAndRotation(Vec3(p.x, p.y, old.z), glm::angleAxis(glm::radians(angle), Vec3(0, 0, 1)));
    // Read back through the hierarchy, so that the next push compares with what the transform
    // really gives.
    const WorldPose now = worldPoseOf(t);
    entry.position = now.position;
    entry.angle = angleAboutZ(now.rotation);
    entry.stamp = t.poseStamp();
  }
}

Collision Physics::collisionFor(const ContactEvent& event, bool forA) const {
  Collision out;
  // The receiver is told of the other side: when A hears, the collider and body are those of B.
  out.collider = collider(forA ? event.colliderB : event.colliderA);
  out.rigidbody = rigidbody(forA ? event.bodyB : event.bodyA);
  if (out.collider) out.sceneObject = &out.collider->sceneObject();
  if (out.rigidbody) {
    out.transform = &out.rigidbody->transform();
  } else if (out.collider) {
    out.transform = &out.collider->transform();
  }
  out.contacts = event.contacts;
  // Events are written from the side of A. For B the velocity and the normals change sign, so a
  // normal of (0, 1, 0) reaches B as (0, -1, 0).
  out.relativeVelocity = forA ? event.relativeVelocity : -event.relativeVelocity;
  if (!forA) {
    for (ContactPoint& point : out.contacts) point.normal = -point.normal;
  }
  return out;
}

void Physics::deliverEvents() {
  // Hooks may add, remove or destroy anything; the step's list is a copy.
  const std::vector<ContactEvent> events = world_.contactEvents();
  for (const ContactEvent& event : events) {
    for (const bool forA : {true, false}) {
      const Ref<Collider> self(collider(forA ? event.colliderA : event.colliderB));
      const Ref<Collider> other(collider(forA ? event.colliderB : event.colliderA));
      // If either collider is gone, nobody hears the rest of this event. An exit whose collider
      // was already removed therefore does not reach the survivor, and if a hook on the side of A
      // removes one, B is not called.
      if (!self || !other) break;
      const std::vector<Ref<Component>> receivers =
          receiversOf(*self, rigidbody(forA ? event.bodyA : event.bodyB));
      // The contact list is copied and turned only for collision events; trigger hooks get just
      // the other collider.
      const bool collision =
          event.type == ContactEventType::CollisionEnter || event.type == ContactEventType::CollisionExit;
      const Collision seen = collision ? collisionFor(event, forA) : Collision{};
      for (const Ref<Component>& receiver : receivers) {
        Component* target = receiver.get();
        if (!target || !self || !other) continue;
        switch (event.type) {
          case ContactEventType::TriggerEnter:
            target->onTriggerEnter(*other);
            break;
          case ContactEventType::TriggerStay:
            target->onTriggerStay(*other);
            break;
          case ContactEventType::TriggerExit:
            target->onTriggerExit(*other);
            break;
          case ContactEventType::CollisionEnter:
            target->onCollisionEnter(seen);
            break;
          case ContactEventType::CollisionExit:
            target->onCollisionExit(seen);
            break;
        }
      }
    }
  }
}

void Physics::deliver2DEvents() {
  const std::vector<Trigger2DEvent> events = world2D_.triggerEvents();
  auto find = [this](Collider2DId id) -> Collider2D* {
    if (!id || id.index >= colliders2D_.size() || colliders2D_[id.index].id != id) return nullptr;
    return colliders2D_[id.index].component.get();
  };
  for (const Trigger2DEvent& event : events) {
    // Only entering is passed on; the other 2D trigger events end here.
    if (event.type != Trigger2DEventType::Enter) continue;
    for (const bool forA : {true, false}) {
      const Ref<Collider2D> self(find(forA ? event.colliderA : event.colliderB));
      const Ref<Collider2D> other(find(forA ? event.colliderB : event.colliderA));
      if (!self || !other) break;
      // The body is looked up in the hierarchy as it stands now, where the 3D side takes it from
      // the event.
      for (const Ref<Component>& receiver : receiversOf(*self, body2DFor(self->sceneObject()))) {
        Component* target = receiver.get();
        if (target && self && other) target->onTriggerEnter2D(*other);
      }
    }
  }
}

void Physics::fixedStep(World& world, float dt) {
  pushTransforms(world);
  world_.step(dt);
  world2D_.step(dt);
  // Poses are pulled before the hooks run, so a hook reads transforms as they are after the step.
  // Whatever a hook moves reaches the worlds with the next push.
  pullBodies();
  deliverEvents();
  deliver2DEvents();
}

}  // namespace rw
