/*
 * Checks the component layer over the physics engine, where colliders and rigidbodies sit on scene
 * objects and follow their transforms. Tests build small scenes, move transforms, then either run
 * frames or call Physics::syncTransforms so that the engine sees the change before a query.
 * ContactRecorder components on several objects write into one shared log, which shows both which
 * hooks ran and in what order. Expected ray distances come from the sizes and positions set in
 * each scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/SphereCollider.h"

namespace rw {
namespace {

// Writes every contact hook it receives as "<receiver> <hook> <other>".
class ContactRecorder : public Component {
 public:
  // Several recorders can share one log, which puts hooks on different objects into a single
  // order. While it is null no lines are written, though collisions are still stored.
  std::vector<std::string>* log = nullptr;
  // Copies, because the reference a hook receives is not relied on after the call. Tests read
  // contacts and velocities from here once the frames have run.
  std::vector<Collision> collisions;
  void onTriggerEnter(Collider& other) override { write("enter", other.sceneObject().name()); }
  void onTriggerStay(Collider& other) override { write("stay", other.sceneObject().name()); }
  void onTriggerExit(Collider& other) override { write("exit", other.sceneObject().name()); }
  void onCollisionEnter(const Collision& c) override {
    collisions.push_back(c);
    write("hit", c.sceneObject->name());
  }
  void onCollisionExit(const Collision& c) override { write("left", c.sceneObject->name()); }
  void onTriggerEnter2D(Collider2D& other) override { write("enter2D", other.sceneObject().name()); }

 private:
  // The receiver comes first: "Zone enter Crate" means that Zone's hook ran with Crate as the
  // other side.
  void write(const char* hook, const std::string& other) {
    if (log) log->push_back(sceneObject().name() + " " + hook + " " + other);
  }
};

// Runs whole frames of 1/50 s, so each frame is exactly one physics step.
void frames(World& world, int n) {
  for (int i = 0; i < n; ++i) world.step(0.02);
}

// Creates an object with a box collider and no rigidbody, so it counts as static until a caller
// adds one. The collider is therefore there before the body in each scene that uses this helper.
SceneObject& box(World& world, const char* name, const Vec3& at, const Vec3& size, bool trigger = false) {
  SceneObject& o = world.createObject(name);
  o.transform().setPosition(at);
  auto& c = o.addComponent<BoxCollider>();
  c.setSize(size);
  c.setTrigger(trigger);
  return o;
}

// Collapses repeated lines into "line x N" for readable sequences.
std::vector<std::string> squeeze(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  int repeat = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    ++repeat;
    // A line is written at the end of its run, once the next line differs or there is none. The
    // input a, a, b gives "a x2" and then "b".
    if (i + 1 < lines.size() && lines[i + 1] == lines[i]) continue;
    out.push_back(repeat > 1 ? lines[i] + " x" + std::to_string(repeat) : lines[i]);
    repeat = 0;
  }
  return out;
}

TEST(PhysicsComponents, QueriesReturnColliderBodyAndTransform) {
  World world;
  SceneObject& crate = box(world, "Crate", {0, 0, 5}, Vec3(1));
  auto& crateBody = crate.addComponent<Rigidbody>();
  crateBody.setKinematic(true);
  box(world, "Wall", {0, 0, 10}, Vec3(4, 4, 1));
  SceneObject& zombie = world.createObject("Zombie");
  zombie.transform().setPosition({3, 0, 5});
  auto& zombieBody = zombie.addComponent<Rigidbody>();
  zombieBody.setKinematic(true);
  // The head carries the collider and its parent the body, so hits on it have to find the
  // rigidbody further up the hierarchy.
  SceneObject& head = world.createObject("Head", &zombie.transform());
  head.transform().setLocalPosition({0, 1.6f, 0});
  auto& headCollider = head.addComponent<SphereCollider>();
  headCollider.setRadius(0.25f);

  auto hit = Physics::raycast(world, {0, 0, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, crate.getComponent<BoxCollider>());
  EXPECT_EQ(hit->rigidbody, &crateBody);
  EXPECT_EQ(hit->transform, &crate.transform());
  // The crate is 1 deep and centred at z = 5, so its front face is at 4.5.
  EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);

  auto onHead = Physics::raycast(world, {3, 1.6f, 0}, {0, 0, 1});
  ASSERT_TRUE(onHead);
  EXPECT_EQ(onHead->collider, &headCollider);
  EXPECT_EQ(onHead->rigidbody, &zombieBody);
  EXPECT_EQ(onHead->transform, &zombie.transform());  // the body's transform
  EXPECT_EQ(headCollider.attachedRigidbody(), &zombieBody);

  auto all = Physics::raycastAll(world, {0, 0, 0}, {0, 0, 1});
  // Hits come back from near to far: the crate first, then the wall behind it.
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1].collider, world.find("Wall")->getComponent<BoxCollider>());
  // Without a body there is no rigidbody to report, and the transform is that of the collider's
  // own object.
  EXPECT_FALSE(all[1].rigidbody);
  EXPECT_EQ(all[1].transform, &world.find("Wall")->transform());
  EXPECT_EQ(Physics::overlapSphere(world, {3, 1.6f, 5}, 0.1f), std::vector<Collider*>{&headCollider});
  EXPECT_TRUE(Physics::sphereCast(world, {3, 1.6f, 0}, 0.2f, {0, 0, 1}));
}

// A limb shape on a turning, scaled body stays where the hierarchy puts it,
// and one taken out from under its body belongs to whatever it joins.
TEST(PhysicsComponents, ChildCollidersFollowTheirBodyAndLeaveItWhenTakenOut) {
  World world;
  SceneObject& zombie = world.createObject("Zombie");
  // The scale sits on the body's object, so it has to reach the offsets and radii of colliders two
  // levels below.
  zombie.transform().setLocalScale(Vec3(2));
  auto& zombieBody = zombie.addComponent<Rigidbody>();
  zombieBody.setKinematic(true);
  SceneObject& arm = world.createObject("Arm", &zombie.transform());
  arm.transform().setLocalPosition({0.5f, 1, 0});
  SceneObject& hand = world.createObject("Hand", &arm.transform());
  hand.transform().setLocalPosition({0, 0, 0.5f});
  auto& handCollider = hand.addComponent<SphereCollider>();
  handCollider.setRadius(0.1f);  // 0.2 at the zombie's scale

  for (int step = 1; step <= 9; ++step) {
    // Turned in steps of 10 degrees with a frame after each, so the child's shape must follow
    // through repeated small updates and not just one jump.
    zombie.transform().setRotation(math::euler(0, 10.0f * static_cast<float>(step), 0));
    frames(world, 1);
  }
  // Turned 90 degrees: the hand's offset (1, 2, 1) now points along (1, 2, -1).
  const Vec3 handAt = zombie.transform().transformPoint(hand.transform().localPosition() + Vec3(0.5f, 1, 0));
  EXPECT_NEAR(handAt.x, 1, 1e-4f);
  EXPECT_NEAR(handAt.z, -1, 1e-4f);
  auto onHand = Physics::raycast(world, handAt + Vec3(0, 5, 0), {0, -1, 0});
  ASSERT_TRUE(onHand);
  EXPECT_EQ(onHand->collider, &handCollider);
  // The ray starts 5 above the hand's centre and meets its scaled radius of 0.2 after 4.8.
  EXPECT_NEAR(onHand->distance, 4.8f, 1e-3f);

  // The arm swings out: the hand leaves the body's old bounds and is hit there.
  arm.transform().setLocalPosition({3, 1, 0});
  Physics::syncTransforms(world);  // seen at once, before any step
  // The hand's offset is now (3, 1, 0.5), doubled to (6, 2, 1) and turned to (1, 2, -6), far from
  // where it was.
  const Vec3 swungTo = zombie.transform().transformPoint({3, 1, 0.5f});
  auto onSwung = Physics::raycast(world, swungTo + Vec3(0, 5, 0), {0, -1, 0});
  ASSERT_TRUE(onSwung);
  EXPECT_EQ(onSwung->collider, &handCollider);
  // The old place must be empty, or a stale copy of the shape would still be answering queries.
  EXPECT_FALSE(Physics::raycast(world, handAt + Vec3(0, 5, 0), {0, -1, 0}));

  SceneObject& shelf = world.createObject("Shelf");
  shelf.transform().setPosition({10, 0, 0});
  // Passing false keeps the local position instead of the world one, so the hand lands at (10, 0,
  // 0.5). It also leaves the zombie's scale behind, which brings its radius back to 0.1 and the
  // hit distance to 4.9.
  hand.transform().setParent(&shelf.transform(), false);
  frames(world, 1);
  // The shelf has no rigidbody yet, so the collider must let go of the zombie's body and not keep
  // the last one it had.
  EXPECT_FALSE(handCollider.attachedRigidbody());
  auto onShelf = Physics::raycast(world, {10, 5, 0.5f}, {0, -1, 0});
  ASSERT_TRUE(onShelf);
  EXPECT_EQ(onShelf->collider, &handCollider);
  EXPECT_NEAR(onShelf->distance, 4.9f, 1e-3f);
  EXPECT_FALSE(Physics::raycast(world, swungTo + Vec3(0, 5, 0), {0, -1, 0}));

  // A body added above an existing collider has to claim it, even though the collider sits on a
  // child object.
  auto& crate = shelf.addComponent<Rigidbody>();
  crate.setKinematic(true);
  frames(world, 1);
  EXPECT_EQ(handCollider.attachedRigidbody(), &crate);
}

// A collider is pushed again only when something above it moved: a parent
// that carries it, or the scale of the body it sits on.
TEST(PhysicsComponents, MovesOfParentsAndBodyScalesReachColliders) {
  World world;
  SceneObject& cart = world.createObject("Cart");
  SceneObject& crate = box(world, "Crate", {0, 0, 5}, Vec3(1));
  crate.transform().setParent(&cart.transform());
  SceneObject& zombie = world.createObject("Zombie");
  zombie.transform().setPosition({20, 0, 0});
  zombie.addComponent<Rigidbody>().setKinematic(true);
  SceneObject& head = world.createObject("Head", &zombie.transform());
  head.transform().setLocalPosition({0, 1, 0});
  head.addComponent<SphereCollider>().setRadius(0.1f);
  // Frames run first so that the initial setup is already in the engine. What the queries below
  // find can then only come from the two moves that follow.
  frames(world, 2);

  cart.transform().setPosition({10, 0, 0});
  zombie.transform().setLocalScale(Vec3(2));  // the head now at 2 up, 0.2 round
  Physics::syncTransforms(world);
  // The crate has moved with its cart from x = 0 to x = 10, so nothing may be left in its old
  // column.
  EXPECT_FALSE(Physics::raycast(world, {0, 5, 5}, {0, -1, 0}));
  const auto onCrate = Physics::raycast(world, {10, 5, 5}, {0, -1, 0});
  ASSERT_TRUE(onCrate);
  EXPECT_NEAR(onCrate->distance, 4.5f, 1e-4f);
  const auto onHead = Physics::raycast(world, {20, 5, 0}, {0, -1, 0});
  ASSERT_TRUE(onHead);
  // The head's top is at 2 + 0.2 = 2.2, and 5 - 2.2 gives 2.8. Had the scale not arrived, its top
  // would be at 1.1 and the distance 3.9.
  EXPECT_NEAR(onHead->distance, 2.8f, 1e-4f);
}

TEST(PhysicsComponents, LayerOfTheObjectAndScaleOfTheTransformCount) {
  World world;
  SceneObject& wall = box(world, "Wall", {0, 0, 10}, Vec3(1));
  wall.transform().setLocalScale({4, 4, 2});  // now 2 thick: front face at 9
  wall.setLayer(8);
  Physics::syncTransforms(world);
  // At x = 1.5 the ray misses the unscaled wall, which reaches just 0.5 to each side, but hits the
  // scaled one, which reaches 2. The mask holds layer 8 alone, so a hit also proves that the
  // object's layer arrived.
  auto hit = Physics::raycast(world, {1.5f, 0, 0}, {0, 0, 1}, kInfiniteDistance, layerBit(8));
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 9.0f, 1e-4f);
  wall.setLayer(kIgnoreRaycastLayer);
  Physics::syncTransforms(world);
  // No mask is given here, and the default one must leave this layer out.
  EXPECT_FALSE(Physics::raycast(world, {1.5f, 0, 0}, {0, 0, 1}));
}

TEST(PhysicsComponents, DynamicBodiesMoveTheirTransformsAndMovedStaticsAreSeen) {
  World world;
  box(world, "Ground", {0, -0.5f, 0}, Vec3(20, 1, 20));
  SceneObject& crate = box(world, "Crate", {0, 3, 0}, Vec3(1));
  crate.addComponent<Rigidbody>();
  // The crate falls 2.5 units in well under a second and has the rest of the two seconds to
  // settle, with its centre half its height above the ground.
  frames(world, 100);
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f);

  SceneObject& door = box(world, "Door", {0, 1, 5}, Vec3(2, 2, 0.2f));
  // Moved after its collider was made, so the engine has to pick up the new place of an object
  // without a body. The door is 0.2 thick, which puts its front face at 8 - 0.1 = 7.9.
  door.transform().setPosition({0, 1, 8});
  frames(world, 1);
  auto hit = Physics::raycast(world, {0, 1, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 7.9f, 1e-4f);

  // Game code picks the crate up: the body goes where the transform went.
  crate.transform().setPosition({0, 10, 0});
  frames(world, 1);
  // One frame of falling costs only a few thousandths, so a height above 9.9 means that the body
  // took over the new position.
  EXPECT_GT(crate.getComponent<Rigidbody>()->position().y, 9.9f);
  EXPECT_LT(crate.transform().position().y, 10.0f);  // and falls from there
}

TEST(PhysicsComponents, KinematicTransformMovesPushAndTrigger) {
  World world;
  // Without gravity the crate stays on the line along which the zombie walks, and no ground is
  // needed.
  Physics::setGravity(world, {0, 0, 0});
  std::vector<std::string> log;
  SceneObject& zone = box(world, "Zone", {3, 0, 0}, Vec3(1, 2, 2), true);
  zone.addComponent<ContactRecorder>().log = &log;
  SceneObject& zombie = world.createObject("Zombie");
  zombie.addComponent<CapsuleCollider>().setRadius(0.4f);
  zombie.addComponent<Rigidbody>().setKinematic(true);
  zombie.addComponent<ContactRecorder>().log = &log;
  SceneObject& crate = box(world, "Crate", {1, 0, 0}, Vec3(0.6f));
  crate.addComponent<Rigidbody>();
  for (int i = 1; i <= 60; ++i) {
    // 0.1 per frame of 0.02 seconds is a walk at 5 units a second from x = 0.1 to x = 6. The
    // zombie's side reaches the crate's near face at x = 0.7 early on, and the zone from 2.5 to
    // 3.5 lies further along.
    zombie.transform().setPosition({0.1f * static_cast<float>(i), 0, 0});
    frames(world, 1);
  }
  EXPECT_GT(crate.transform().position().x, 4.0f);  // shoved through the zone and on
  // Stay hooks repeat from frame to frame, so the runs are collapsed before single positions are
  // checked.
  const std::vector<std::string> seen = squeeze(log);
  ASSERT_GE(seen.size(), 6u);
  // The crate meets the zone first; both sides hear of each contact.
  EXPECT_EQ(seen[0], "Zombie hit Crate");
  EXPECT_EQ(seen[1], "Zone enter Crate");
  // The later lines are searched for rather than checked by position, because stays and enters of
  // different pairs are mixed there.
  EXPECT_NE(std::find(seen.begin(), seen.end(), "Zombie enter Zone"), seen.end());
  EXPECT_NE(std::find(seen.begin(), seen.end(), "Zone enter Zombie"), seen.end());
  EXPECT_NE(std::find(seen.begin(), seen.end(), "Zone exit Crate"), seen.end());
}

// A crate that has come to rest (and sleeps) is still met and shoved by a
// kinematic body walking into it.
TEST(PhysicsComponents, AKinematicBodyShovesACrateThatFellAsleep) {
  World world;
  box(world, "Ground", {0, -0.5f, 0}, Vec3(20, 1, 20));
  // Its centre is half its height above the ground, so it starts at rest and has no fall to
  // recover from.
  SceneObject& crate = box(world, "Crate", {1.5f, 0.3f, 0}, Vec3(0.6f));
  auto& body = crate.addComponent<Rigidbody>();
  SceneObject& zombie = world.createObject("Zombie");
  zombie.transform().setPosition({-2, 0.9f, 0});
  zombie.addComponent<CapsuleCollider>().setRadius(0.4f);
  zombie.addComponent<Rigidbody>().setKinematic(true);
  frames(world, 250);  // five seconds at rest
  // Checked with ASSERT because pushing a crate that is still awake would say nothing about waking
  // one.
  ASSERT_TRUE(body.isSleeping());
  // The walk starts 3.5 units from the crate's centre and ends at x = 4, so the crate must have
  // been pushed well past 3.
  for (int i = 1; i <= 60; ++i) {
    zombie.transform().setPosition({-2 + 0.1f * static_cast<float>(i), 0.9f, 0});
    frames(world, 1);
  }
  EXPECT_GT(crate.transform().position().x, 3.0f);
}

TEST(PhysicsComponents, CollisionSeenFromEachSide) {
  World world;
  std::vector<std::string> log;
  SceneObject& ground = box(world, "Ground", {0, -0.5f, 0}, Vec3(20, 1, 20));
  auto& groundRecorder = ground.addComponent<ContactRecorder>();
  groundRecorder.log = &log;
  SceneObject& crate = box(world, "Crate", {0, 2, 0}, Vec3(1));
  crate.addComponent<Rigidbody>();
  auto& crateRecorder = crate.addComponent<ContactRecorder>();
  crateRecorder.log = &log;
  frames(world, 60);
  // The exact list shows that each side is told once, the ground first, and that the crate doesn't
  // bounce clear, which would add "left" lines.
  EXPECT_EQ(squeeze(log), (std::vector<std::string>{"Ground hit Crate", "Crate hit Ground"}));
  ASSERT_EQ(crateRecorder.collisions.size(), 1u);
  const Collision& onCrate = crateRecorder.collisions[0];
  EXPECT_EQ(onCrate.collider, ground.getComponent<BoxCollider>());
  EXPECT_EQ(onCrate.rigidbody, nullptr);
  EXPECT_EQ(onCrate.transform, &ground.transform());
  ASSERT_FALSE(onCrate.contacts.empty());
  EXPECT_NEAR(onCrate.contacts[0].normal.y, 1.0f, 1e-3f);  // from the ground towards the crate
  // A fall of 1.5 units ends at about 5.4 units a second, so 4 is a cautious bound.
  EXPECT_LT(onCrate.relativeVelocity.y, -4.0f);              // the crate was falling
  const Collision& onGround = groundRecorder.collisions[0];
  EXPECT_EQ(onGround.rigidbody, crate.getComponent<Rigidbody>());
  // Seen from the ground, the normal and the relative velocity both have the opposite sign, and
  // the rigidbody is now the crate's.
  EXPECT_NEAR(onGround.contacts[0].normal.y, -1.0f, 1e-3f);
  EXPECT_GT(onGround.relativeVelocity.y, 4.0f);
}

// Destroys the other object when touched.
class Crusher : public Component {
 public:
  // Destroying from inside a hook is the point of this class: other contacts of the same step may
  // still be waiting to be delivered to the destroyed object.
  void onTriggerEnter(Collider& other) override { world().destroy(other.sceneObject()); }
};

TEST(PhysicsComponents, HooksRecheckTheirRefsAndIgnoredPairsStaySilent) {
  World world;
  Physics::setGravity(world, {0, 0, 0});
  std::vector<std::string> log;
  SceneObject& crusher = box(world, "Crusher", {0, 0, 0}, Vec3(2), true);
  crusher.addComponent<Crusher>();
  SceneObject& victim = box(world, "Victim", {0, 0, 0}, Vec3(0.5f));
  victim.addComponent<Rigidbody>();
  victim.addComponent<ContactRecorder>().log = &log;
  // The ghost is inside the crusher's volume too, and its near face at z = 0.25 meets the victim's
  // far face, so a contact between those two can arise in the same step.
  SceneObject& ghost = box(world, "Ghost", {0, 0, 0.5f}, Vec3(0.5f));
  ghost.addComponent<Rigidbody>();
  ghost.addComponent<ContactRecorder>().log = &log;
  Physics::ignoreCollision(*crusher.getComponent<BoxCollider>(), *ghost.getComponent<BoxCollider>());
  // Asked with the two colliders swapped, since an ignored pair must hold in either order.
  EXPECT_TRUE(Physics::getIgnoreCollision(*ghost.getComponent<BoxCollider>(), *crusher.getComponent<BoxCollider>()));
  frames(world, 3);
  // The crusher's contact comes first (its object showed a collider first)
  // and destroys the victim: neither the victim's trigger hook nor either
  // side of the victim's collision with the ghost is called after that, and
  // the ghost never hears of the crusher.
  EXPECT_EQ(world.find("Victim"), nullptr);
  EXPECT_EQ(log, std::vector<std::string>{});
}

TEST(PhysicsComponents, RigidbodyEnabledLateOrDisabledMovesItsColliders) {
  World world;
  SceneObject& crate = box(world, "Crate", {0, 0, 5}, Vec3(1));
  // Before there is a body the collider belongs to none, which is the state that it must return to
  // when the body is disabled.
  EXPECT_EQ(crate.getComponent<BoxCollider>()->attachedRigidbody(), nullptr);
  auto& body = crate.addComponent<Rigidbody>();
  body.setKinematic(true);
  // Checked without running a frame: the collider changes hands as soon as the component is added.
  EXPECT_EQ(crate.getComponent<BoxCollider>()->attachedRigidbody(), &body);
  EXPECT_EQ(Physics::raycast(world, {0, 0, 0}, {0, 0, 1})->rigidbody, &body);
  body.setEnabled(false);
  EXPECT_EQ(crate.getComponent<BoxCollider>()->attachedRigidbody(), nullptr);
  // The collider outlives its body's disabling and is still hit, now as static geometry. Making
  // the whole object inactive is what takes it out of queries.
  auto hit = Physics::raycast(world, {0, 0, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->rigidbody, nullptr);
  crate.setActive(false);
  EXPECT_FALSE(Physics::raycast(world, {0, 0, 0}, {0, 0, 1}));
}

TEST(PhysicsComponents, Sensor2DCallsTriggerEnter2D) {
  World world;
  std::vector<std::string> log;
  SceneObject& sensor = world.createObject("Sensor");
  sensor.addComponent<BoxCollider2D>().setSize({4, 1});
  // As a trigger the sensor reports the coin without stopping it, which is why the coin can end up
  // below y = 0.
  sensor.getComponent<BoxCollider2D>()->setTrigger(true);
  sensor.addComponent<ContactRecorder>().log = &log;
  SceneObject& coin = world.createObject("Coin");
  coin.transform().setPosition({0, 2, 0});
  coin.addComponent<CircleCollider2D>().setRadius(0.25f);
  coin.addComponent<Rigidbody2D>();
  coin.addComponent<ContactRecorder>().log = &log;
  // One second is enough: the coin's lower edge starts at 1.75 and the sensor's top is at 0.5, a
  // drop of 1.25.
  frames(world, 50);
  EXPECT_EQ(log, (std::vector<std::string>{"Sensor enter2D Coin", "Coin enter2D Sensor"}));
  EXPECT_LT(coin.transform().position().y, 0.0f);  // the transform follows the 2D body
}

// Plays one fixed scene in a world of its own and returns the hook lines followed by the final
// positions. Nothing carries over between calls, so two runs can be compared.
std::vector<std::string> scriptedRun() {
  World world;
  std::vector<std::string> log;
  box(world, "Ground", {0, -0.5f, 0}, Vec3(20, 1, 20));
  box(world, "Zone", {0, 1, 0}, Vec3(3, 2, 3), true).addComponent<ContactRecorder>().log = &log;
  std::vector<SceneObject*> crates;
  for (int i = 0; i < 6; ++i) {
    SceneObject& crate = box(world, ("Crate" + std::to_string(i)).c_str(),
                             {static_cast<float>(i % 3) - 1.0f, 1.0f + static_cast<float>(i), 0.2f * i}, Vec3(0.7f));
    crate.addComponent<Rigidbody>();
    crate.addComponent<ContactRecorder>().log = &log;
    crates.push_back(&crate);
  }
  frames(world, 40);
  // The blast comes after 40 frames, when the crates have already been falling and touching, so it
  // acts on a state that the earlier steps produced.
  crates[2]->getComponent<Rigidbody>()->addExplosionForce(40.0f, {0, 0, 0}, 5.0f, 1.0f, ForceMode::Impulse);
  frames(world, 60);
  for (SceneObject* crate : crates) {
    const Vec3 p = crate->transform().position();
    // std::to_string writes six decimals, so positions are compared as text to that precision.
    log.push_back(std::to_string(p.x) + " " + std::to_string(p.y) + " " + std::to_string(p.z));
  }
  return log;
}

TEST(PhysicsComponents, IdenticalRunsGiveIdenticalHooksAndPoses) {
  const std::vector<std::string> first = scriptedRun();
  // Six of the lines are the final positions, so more than 12 means that at least seven hook lines
  // were written and the comparison covers contacts as well.
  EXPECT_GT(first.size(), 12u);
  EXPECT_EQ(first, scriptedRun());
}

}  // namespace
}  // namespace rw
