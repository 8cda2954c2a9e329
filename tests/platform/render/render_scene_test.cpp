// What is drawn joins the render scene when enabled on an active object and
// leaves when disabled, deactivated or destroyed; the main camera is the
// first-made enabled camera tagged "MainCamera".
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/World.h"
#include "platform/render/RenderScene.h"
#include "platform/render/Renderers.h"

namespace rw {
namespace {

// Compares addresses, so it finds this very component and not one that merely looks alike.
template <class T>
bool listed(const std::vector<T*>& list, const T& item) {
  return std::find(list.begin(), list.end(), &item) != list.end();
}

TEST(RenderScene, RenderablesJoinOnEnableAndLeaveOnDisableDeactivationAndDestruction) {
  World world;
  SceneObject& zombie = world.createObject("Zombie");
  auto& body = zombie.addComponent<SkinnedMeshRenderer>();
  auto& mesh = world.createObject("Crate").addComponent<MeshRenderer>();
  auto& beam = world.createObject("Beam").addComponent<LineRenderer>();
  auto& smoke = world.createObject("Smoke").addComponent<ParticleEffect>();
  // The lamp hangs below the zombie, so that switching the zombie off later has to reach a child
  // as well as the object's own component.
  auto& lamp = world.createObject("Lamp", &zombie.transform()).addComponent<Light>();
  const RenderScene& scene = RenderScene::of(world);
  // Just the crate: the skinned body is kept in a list of its own and does not count as a mesh.
  EXPECT_EQ(scene.meshes().size(), 1u);
  EXPECT_TRUE(listed(scene.skinned(), body));
  EXPECT_TRUE(listed(scene.lines(), beam));
  EXPECT_TRUE(listed(scene.particles(), smoke));
  EXPECT_TRUE(listed(scene.lights(), lamp));

  mesh.setEnabled(false);
  EXPECT_TRUE(scene.meshes().empty());
  mesh.setEnabled(true);
  EXPECT_TRUE(listed(scene.meshes(), mesh));

  // Deactivating a parent takes its children's renderables out too.
  zombie.setActive(false);
  EXPECT_TRUE(scene.skinned().empty());
  EXPECT_TRUE(scene.lights().empty());
  // Both come back without being enabled again, since deactivation left their own enabled setting
  // as it was.
  zombie.setActive(true);
  EXPECT_TRUE(listed(scene.skinned(), body));
  EXPECT_TRUE(listed(scene.lights(), lamp));

  // Destruction takes effect at once, not at the end of the frame.
  world.destroy(beam.sceneObject());
  EXPECT_TRUE(scene.lines().empty());
  // Destroys the component alone, where the beam went together with its whole object. Both ways
  // must take it off its list, and neither reference may be used afterwards.
  world.destroy(smoke);
  EXPECT_TRUE(scene.particles().empty());
  // The end of a frame must not disturb the lists again: the crate, which nobody destroyed, is
  // still there once.
  world.step(1.0 / 60);
  EXPECT_EQ(scene.meshes().size(), 1u);
}

TEST(RenderScene, AnObjectBuiltInactiveJoinsOnlyWhenShown) {
  World world;
  SceneObject& flame = world.createObject("Flame");
  // Comes before the components are added, so they are never enabled on an active object and have
  // no reason to join until the object is shown.
  flame.setActive(false);
  flame.addComponent<ParticleEffect>();
  flame.addComponent<MeshRenderer>();
  const RenderScene& scene = RenderScene::of(world);
  EXPECT_TRUE(scene.particles().empty());
  EXPECT_TRUE(scene.meshes().empty());
  flame.setActive(true);
  EXPECT_EQ(scene.particles().size(), 1u);
  EXPECT_EQ(scene.meshes().size(), 1u);
}

// Checks membership and not order, so the list is free to close a gap in whatever way it likes, as
// long as nobody else is lost or listed twice.
TEST(RenderScene, LeavingKeepsEveryOtherMemberListed) {
  World world;
  std::vector<MeshRenderer*> crates;
  for (int i = 0; i < 6; ++i) crates.push_back(&world.createObject("Crate").addComponent<MeshRenderer>());
  const RenderScene& scene = RenderScene::of(world);
  // Takes out the first, one from the middle and the last, the places where closing a gap is
  // easiest to get wrong.
  for (int gone : {0, 3, 5}) crates[std::size_t(gone)]->setEnabled(false);
  ASSERT_EQ(scene.meshes().size(), 3u);
  for (int kept : {1, 2, 4}) EXPECT_TRUE(listed(scene.meshes(), *crates[std::size_t(kept)])) << kept;
  // They return in the opposite order to the one they left in. Crate 3 stays out, which makes five
  // of six.
  for (int back : {5, 0}) crates[std::size_t(back)]->setEnabled(true);
  EXPECT_EQ(scene.meshes().size(), 5u);
}

TEST(RenderScene, TheMainCameraIsTheFirstMadeEnabledTaggedOne) {
  World world;
  // The tag is set before the camera is added, so a camera already carries it when it joins.
  // Retagging later counts too, as the end of the test shows.
  auto camera = [&](const char* name, const char* tag) -> Camera& {
    SceneObject& o = world.createObject(name);
    o.setTag(tag);
    return o.addComponent<Camera>();
  };
  EXPECT_EQ(Camera::main(world), nullptr);
  // Made before the tagged ones and enabled throughout, so picking simply the first camera would
  // return this one.
  Camera& untagged = camera("Spectator", "Untagged");
  Camera& menu = camera("MenuCamera", "MainCamera");
  Camera& level = camera("LevelCamera", "MainCamera");
  // Both tagged cameras are enabled here, and the earlier made wins.
  EXPECT_EQ(Camera::main(world), &menu);
  menu.setEnabled(false);
  EXPECT_EQ(Camera::main(world), &level);
  menu.setEnabled(true);  // joins after the level camera, but was made first
  EXPECT_EQ(Camera::main(world), &menu);
  // Two more ways to drop out: the menu camera keeps its tag but its object is inactive, and the
  // level camera stays enabled but loses its tag. The spectator is still enabled, yet it is not
  // used as a fallback, so the answer is null.
  menu.sceneObject().setActive(false);
  level.sceneObject().setTag("Untagged");
  EXPECT_EQ(Camera::main(world), nullptr);
  (void)untagged;
}

}  // namespace
}  // namespace rw
