// What a frame draws, before any GL: the render scene's meshes and bodies as
// draw items, and the per-view lists that cull and batch them.
#include <gtest/gtest.h>

#include <set>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/World.h"
#include "platform/render/DrawGather.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderScene.h"
#include "platform/render/Renderers.h"
#include "platform/render/ShapeMeshes.h"

namespace rw {
namespace {

// A three-bone body: a chest box on bone 0, a head sphere on bone 1, an arm
// box on bone 2.
RigidModelHandle threeBoneBody() {
  auto model = std::make_shared<RigidModel>();
  model->name = "Body";
  model->boneCount = 3;
  // Each part names its bone, its mesh and its transform within the bone's frame. Chest and arm
  // share the box mesh, so tests tell them apart by order.
  model->parts = {{0, ShapeMeshes::box(), glm::translate(glm::mat4(1), Vec3(0, 1.2f, 0)), 0},
                  {1, ShapeMeshes::sphere(), glm::mat4(1), 0},
                  {2, ShapeMeshes::box(), glm::scale(glm::mat4(1), Vec3(0.2f, 0.6f, 0.2f)), 0}};
  return model;
}

// The count goes down only on items with the right mesh, because the mesh is compared first; nth =
// 1 therefore gives the second match. Too few matches give null. The pointer leads into the given
// vector, so use it before the next gather changes the items.
const DrawItem* itemWithMesh(const std::vector<DrawItem>& items, const MeshHandle& mesh, int nth = 0) {
  for (const DrawItem& i : items)
    if (*i.mesh == mesh && nth-- == 0) return &i;
  return nullptr;
}

// A part's matrix is built as object, then bone, then part: the chest ends at (5, 0, 0) + (0, 1.2,
// 0), the head at (5, 0, 0) + (0, 1.8, 0).
TEST(DrawGather, BodyPartsRideTheirBonesAndHiddenBonesAreLeftOut) {
  World world;
  SceneObject& zombie = world.createObject("Zombie");
  zombie.transform().setPosition({5, 0, 0});
  auto& body = zombie.addComponent<SkinnedMeshRenderer>();
  body.model = threeBoneBody();
  body.setMaterial(makeMaterial("Skin", {0.5f, 0.6f, 0.4f, 1}));
  body.tint = {0.5f, 1, 1, 1};
  // Bone 1 (the head) sits 1.8 up; bone 2 has no pose yet: its rest frame.
  body.bonePose = {glm::mat4(1), glm::translate(glm::mat4(1), Vec3(0, 1.8f, 0))};

  DrawGather gather;
  gather.gather(RenderScene::of(world));
  ASSERT_EQ(gather.items().size(), 3u);
  const DrawItem* chest = itemWithMesh(gather.items(), ShapeMeshes::box());
  const DrawItem* head = itemWithMesh(gather.items(), ShapeMeshes::sphere());
  // The second box is the arm only because items follow the order of the model's parts.
  const DrawItem* arm = itemWithMesh(gather.items(), ShapeMeshes::box(), 1);
  ASSERT_TRUE(chest && head && arm);
  EXPECT_NEAR(glm::distance(Vec3(chest->model[3]), Vec3(5, 1.2f, 0)), 0, 1e-5f);
  EXPECT_NEAR(glm::distance(Vec3(head->model[3]), Vec3(5, 1.8f, 0)), 0, 1e-5f);
  // The length of a matrix column is the scale along that axis, here the arm's 0.6 in y; the
  // missing bone pose must not change it.
  EXPECT_NEAR(glm::length(Vec3(arm->model[1])), 0.6f, 1e-5f);
  // Colour: material times tint, per instance.
  EXPECT_NEAR(head->color.r, 0.25f, 1e-6f);
  // Channels multiply one by one: red is 0.5 * 0.5 = 0.25, green 0.6 * 1 = 0.6.
  EXPECT_NEAR(head->color.g, 0.6f, 1e-6f);

  // The mask has one bit per bone, so bit 1 removes the head and leaves chest and arm.
  body.hiddenBones = 1u << 1;  // the head shot off
  gather.gather(RenderScene::of(world));
  EXPECT_EQ(gather.items().size(), 2u);
  EXPECT_EQ(itemWithMesh(gather.items(), ShapeMeshes::sphere()), nullptr);
}

// Covers the sources a MeshRenderer can draw from: a shared mesh asset, a built-in shape stretched
// by its size, and its own triangles. The fourth object has a fully transparent material and must
// yield no item.
TEST(DrawGather, AssetsShapesAndCustomTrianglesBecomeItems) {
  World world;
  auto mesh = std::make_shared<Mesh>("Barrel");
  mesh->vertices = {{{0, 0, 0}}, {{1, 0, 0}}, {{0, 1, 0}}};
  mesh->indices = {0, 1, 2};
  mesh->recomputeBounds();
  SceneObject& barrel = world.createObject("Barrel");
  barrel.transform().setLocalScale({2, 2, 2});
  auto& asset = barrel.addComponent<MeshRenderer>();
  asset.asset = mesh;
  asset.size = {9, 9, 9};  // not used with an asset
  auto& crate = world.createObject("Crate").addComponent<MeshRenderer>();
  crate.size = {2, 1, 3};
  auto& ramp = world.createObject("Ramp").addComponent<MeshRenderer>();
  ramp.shape = RenderShape::Custom;
  ramp.mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  ramp.mesh.indices = {0, 2, 1};
  auto& ghost = world.createObject("Ghost").addComponent<MeshRenderer>();
  ghost.setMaterial(makeMaterial("Clear", Color::clear()));

  DrawGather gather;
  gather.gather(RenderScene::of(world));
  ASSERT_EQ(gather.items().size(), 3u) << "a colour with no alpha draws nothing";
  const DrawItem* a = itemWithMesh(gather.items(), mesh);
  ASSERT_TRUE(a);
  // The scale is the transform's 2, not the 9 of the size field.
  EXPECT_NEAR(glm::length(Vec3(a->model[0])), 2, 1e-5f);
  const DrawItem* box = itemWithMesh(gather.items(), ShapeMeshes::box());
  ASSERT_TRUE(box);
  // A shape's size goes into its matrix: the third column has the crate's depth of 3.
  EXPECT_NEAR(glm::length(Vec3(box->model[2])), 3, 1e-5f);
  EXPECT_EQ(gather.customMeshCount(), 1u);
  // The mesh made for the ramp's own triangles is kept by the gatherer between frames, so it has
  // to be dropped at the first gather after its renderer is gone.
  world.destroy(ramp.sceneObject());
  gather.gather(RenderScene::of(world));
  EXPECT_EQ(gather.customMeshCount(), 0u);
}

// Dissolve runs opposite to the material's progress: 0.25 gives 1 - 0.25 = 0.75, on each of the
// three parts. While no progress has been set, dissolve stays 0 and the body is whole.
TEST(DrawGather, TheFirstMaterialsProgressDissolvesTheWholeBody) {
  World world;
  auto& body = world.createObject("Zombie").addComponent<SkinnedMeshRenderer>();
  body.model = threeBoneBody();
  body.setMaterial(makeMaterial("Skin"));
  DrawGather gather;
  gather.gather(RenderScene::of(world));
  EXPECT_EQ(gather.items().front().dissolve, 0);
  body.instanceMaterial()->setFloat("_Progress", 0.25f);
  gather.gather(RenderScene::of(world));
  for (const DrawItem& i : gather.items()) EXPECT_FLOAT_EQ(i.dissolve, 0.75f);
}

// A camera at the origin looking along +Z.
Frustum aheadView() {
  return Frustum(RenderView::perspective(Vec3(0), math::identity(), 60, 16.0f / 9, 0.1f, 100).viewProjection);
}

// Both crates use one material, but the half-transparent tint makes the second blended, so the
// look depends on material and tint together and the two cannot share a batch.
TEST(DrawGather, OneMaterialFadedOrChangedBetweenFramesShowsTheLookOfItsUse) {
  World world;
  Material paint = makeMaterial("Paint");
  auto& solid = world.createObject("Crate").addComponent<MeshRenderer>();
  solid.setMaterial(paint);
  auto& faded = world.createObject("Ghost").addComponent<MeshRenderer>();
  faded.setMaterial(paint);
  faded.tint = {1, 1, 1, 0.5f};

  DrawGather gather;
  gather.gather(RenderScene::of(world));
  ASSERT_EQ(gather.items().size(), 2u);
  // These references point into the gathered items and are used only before the next gather.
  const DrawItem& a = gather.items()[0];
  const DrawItem& b = gather.items()[1];
  EXPECT_FALSE(a.blended());
  EXPECT_TRUE(b.blended());
  EXPECT_NE(a.batch, b.batch);

  // The shared material turns glossy: the next frame draws it so.
  paint->roughness = 0.1f;
  // With the fade gone, both uses agree again and must fall back into one batch, both with the new
  // roughness.
  faded.tint = Color::white();
  gather.gather(RenderScene::of(world));
  ASSERT_EQ(gather.items().size(), 2u);
  for (const DrawItem& i : gather.items()) {
    EXPECT_FLOAT_EQ(i.look->roughness, 0.1f);
    EXPECT_FALSE(i.blended());
  }
  EXPECT_EQ(gather.items()[0].batch, gather.items()[1].batch);
}

// Colour is stored per instance, so it must not split a batch, while a texture must. The two tone
// indices are one apart, which gives neighbouring bodies different materials and different tints.
TEST(DrawList, InstancesShareADrawWhenMeshAndLookAgreeWhateverTheirColour) {
  World world;
  std::vector<Color> tones = {{0.4f, 0.5f, 0.3f, 1}, {0.6f, 0.5f, 0.4f, 1}, {0.3f, 0.3f, 0.3f, 1}};
  for (int i = 0; i < 30; ++i) {
    SceneObject& z = world.createObject("Zombie");
    z.transform().setPosition({float(i % 6) - 3, 0, 5 + float(i / 6)});
    auto& body = z.addComponent<SkinnedMeshRenderer>();
    body.model = threeBoneBody();
    // Each its own material (as a dissolve makes one), differing in colour only.
    body.setMaterial(makeMaterial("Skin", tones[std::size_t(i) % tones.size()]));
    body.tint = tones[std::size_t(i + 1) % tones.size()];
  }
  auto brick = std::make_shared<Texture>("Brick", 4, 4);
  auto& wall = world.createObject("Wall").addComponent<MeshRenderer>();
  wall.transform().setPosition({0, 0, 20});
  wall.setMaterial(makeMaterial("Brick"));
  wall.material()->mainTexture = brick;

  DrawGather gather;
  gather.gather(RenderScene::of(world));
  DrawList list;
  list.build(gather.items(), aheadView(), Vec3(0), DrawList::Pass::World);
  // Chest and arm boxes, heads, and the textured wall's box.
  std::multiset<std::uint32_t> counts;
  for (const DrawBatch& b : list.opaque()) counts.insert(b.count);
  // Thirty bodies give 30 chests and 30 arms in one batch of 60 boxes, and 30 heads in another.
  // The wall is also a box, but its texture puts it in a batch of its own, making 91 instances in
  // all.
  EXPECT_EQ(counts, (std::multiset<std::uint32_t>{1, 30, 60}));
  EXPECT_EQ(list.instances().size(), 91u);
  // Each batch's stretch holds items of its own mesh.
  for (const DrawBatch& b : list.opaque())
    for (std::uint32_t k = b.first; k < b.first + b.count; ++k)
      EXPECT_EQ(*gather.items()[list.instances()[k]].mesh, *b.sample->mesh);
}

TEST(DrawList, EachPassTakesItsOwnItemsAndCullsWhatItCannotSee) {
  World world;
  // Returns the renderer, so that a caller can set a flag on it in the same statement.
  auto box = [&](const char* name, Vec3 at, Color color) -> MeshRenderer& {
    SceneObject& o = world.createObject(name);
    o.transform().setPosition(at);
    auto& r = o.addComponent<MeshRenderer>();
    r.setMaterial(makeMaterial(name, color));
    return r;
  };
  box("Ahead", {0, 0, 10}, Color::white());
  box("Behind", {0, 0, -10}, Color::white());
  box("FarGlass", {0, 0, 30}, {1, 1, 1, 0.5f});
  box("NearGlass", {0, 0, 8}, {1, 1, 1, 0.5f});
  box("Gun", {0.3f, -0.2f, 0.5f}, Color::white()).firstPerson = true;
  box("Decor", {2, 0, 10}, Color::white()).castShadows = false;
  auto& glow = box("Glow", {-2, 0, 10}, Color::white());
  // Additive blending alone makes an item blended, even though its colour is fully opaque.
  glow.material()->blend = MaterialData::Blend::Additive;

  DrawGather gather;
  gather.gather(RenderScene::of(world));
  // Follows the path a draw takes: a batch marks a stretch of the instance list, and each entry
  // there is an index into the gathered items.
  auto names = [&](const DrawList& list, const std::vector<DrawBatch>& batches) {
    std::string out;
    for (const DrawBatch& b : batches)
      for (std::uint32_t k = b.first; k < b.first + b.count; ++k)
        out += gather.items()[list.instances()[k]].material->name + " ";
    return out;
  };
  DrawList worldList, held, shadow;
  worldList.build(gather.items(), aheadView(), Vec3(0), DrawList::Pass::World);
  EXPECT_EQ(names(worldList, worldList.opaque()), "Ahead Decor ");
  // Blended items go by distance from the eye, 30, then about 10.2, then 8, because each is laid
  // over what is behind it.
  EXPECT_EQ(names(worldList, worldList.blended()), "FarGlass Glow NearGlass ") << "back to front";
  // Only the box behind the camera counts as culled; the gun belongs to another pass and is not
  // counted.
  EXPECT_EQ(worldList.culled(), 1);
  held.build(gather.items(), aheadView(), Vec3(0), DrawList::Pass::FirstPerson);
  EXPECT_EQ(names(held, held.opaque()), "Gun ");
  // The shadow volume reaches 50 both ways, so the box behind the camera is kept: it can still
  // throw a shadow into view. The gun, the blended items and the box with shadows switched off
  // stay out.
  shadow.build(gather.items(), Frustum(glm::ortho(-50.f, 50.f, -50.f, 50.f, -50.f, 50.f)), Vec3(0),
               DrawList::Pass::Shadow);
  EXPECT_EQ(names(shadow, shadow.opaque()), "Ahead Behind ");
  EXPECT_TRUE(shadow.blended().empty());
}

}  // namespace
}  // namespace rw
