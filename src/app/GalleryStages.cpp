/*
 * Builds small scenes from code-made meshes: a walled yard with props, sky and lamps, a crowd of
 * jointed bodies, and a camera. placeStandIns gives each object a shared model from standInBody
 * and a StandInWalk, whose update writes new matrices into the renderer's bonePose. Model and walk
 * meet only through bone numbers, so kJoints, the mesh order in standInBody and the indices in
 * pose must agree. The yard, the crowd and the camera can be added to a World independently of one
 * another.
 */
#include "app/GalleryStages.h"

#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "content/art/ArtLibrary.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/render/Environment.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/Renderers.h"

namespace rw {
namespace {

// Where each bone's joint sits on a body standing at rest (local units, feet
// at y = 0, facing +Z).
const Vec3 kJoints[kStandInBones] = {
    {0, 0.98f, 0},       {0, 1.12f, 0},      {0, 1.58f, 0.02f},                         // pelvis, chest, head
    {-0.21f, 1.5f, 0},   {-0.24f, 1.2f, 0},  {-0.25f, 0.94f, 0},                         // left arm
    {0.21f, 1.5f, 0},    {0.24f, 1.2f, 0},   {0.25f, 0.94f, 0},                          // right arm
    {-0.1f, 0.95f, 0},   {-0.11f, 0.52f, 0}, {-0.12f, 0.08f, 0},                         // left leg
    {0.1f, 0.95f, 0},    {0.11f, 0.52f, 0},  {0.12f, 0.08f, 0},                          // right leg
};

Color shade(const Color& c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

MeshHandle part(const char* name, const std::function<void(MeshBuilder&)>& build) {
  MeshBuilder b(name);
  build(b);
  return b.build();
}

}  // namespace

// Each model is built on first request and kept in `made`, so bodies of one variant share it. The
// double modulo folds any int into 0..3: 5 gives 1, and -1 gives (-1 + 4) % 4 = 3, where a single
// % would leave a negative index.
RigidModelHandle standInBody(int variant) {
  static std::vector<RigidModelHandle> made(4);
  variant = ((variant % 4) + 4) % 4;
  if (made[std::size_t(variant)]) return made[std::size_t(variant)];
  // Odd variants are 8% wider in the pelvis and chest and wear the reddish shirt; nothing else
  // differs, so 0 looks like 2 and 1 like 3.
  const float build = 1.0f + 0.08f * float(variant % 2);
  const Color skin{0.55f, 0.6f, 0.48f, 1}, shirt = variant % 2 ? Color{0.3f, 0.12f, 0.1f, 1} : Color{0.18f, 0.22f, 0.28f, 1};
  const Color trousers{0.2f, 0.19f, 0.17f, 1}, boots{0.08f, 0.07f, 0.06f, 1};
  auto model = std::make_shared<RigidModel>();
  model->name = "StandIn" + std::to_string(variant);
  model->boneCount = kStandInBones;
  // Each part hangs from its joint in the bone's frame.
  std::vector<MeshHandle> meshes = {
      part("Pelvis", [&](MeshBuilder& b) { b.taperedBox({0, -0.06f, 0}, {0.34f * build, 0.2f, 0.2f}, {1.05f, 1}, trousers); }),
      part("Chest", [&](MeshBuilder& b) {
        b.taperedBox({0, 0.2f, 0}, {0.36f * build, 0.42f, 0.22f}, {1.15f, 1.05f}, shirt);
        b.box({0.08f, 0.12f, 0.115f}, {0.12f, 0.14f, 0.01f}, shade(shirt, 0.6f));  // a torn flap
      }),
      part("Head", [&](MeshBuilder& b) {
        b.taperedBox({0, 0.12f, 0}, {0.2f, 0.24f, 0.22f}, {0.9f, 0.85f}, skin);
        b.box({0, 0.05f, 0.11f}, {0.12f, 0.04f, 0.01f}, {0.2f, 0.05f, 0.04f, 1});  // the mouth
        b.box({-0.05f, 0.14f, 0.11f}, {0.04f, 0.025f, 0.01f}, {0.9f, 0.85f, 0.5f, 1});
        b.box({0.05f, 0.14f, 0.11f}, {0.04f, 0.025f, 0.01f}, {0.9f, 0.85f, 0.5f, 1});
      }),
  };
  for (int side = 0; side < 2; ++side) {
    meshes.push_back(part("UpperArm", [&](MeshBuilder& b) { b.taperedBox({0, -0.15f, 0}, {0.11f, 0.3f, 0.11f}, {1.1f, 1.1f}, shirt); }));
    meshes.push_back(part("LowerArm", [&](MeshBuilder& b) { b.taperedBox({0, -0.13f, 0}, {0.085f, 0.27f, 0.085f}, {1.2f, 1.2f}, skin); }));
    meshes.push_back(part("Hand", [&](MeshBuilder& b) { b.taperedBox({0, -0.06f, 0.01f}, {0.08f, 0.12f, 0.05f}, {1.1f, 1}, shade(skin, 0.85f)); }));
  }
  for (int side = 0; side < 2; ++side) {
    meshes.push_back(part("Thigh", [&](MeshBuilder& b) { b.taperedBox({0, -0.21f, 0}, {0.14f, 0.43f, 0.15f}, {1.15f, 1.1f}, trousers); }));
    meshes.push_back(part("Shin", [&](MeshBuilder& b) { b.taperedBox({0, -0.22f, 0}, {0.11f, 0.44f, 0.12f}, {1.2f, 1.1f}, shade(trousers, 0.85f)); }));
    meshes.push_back(part("Foot", [&](MeshBuilder& b) { b.box({0, -0.04f, 0.05f}, {0.1f, 0.08f, 0.24f}, boots); }));
  }
  // A mesh's place in the list is its bone number: the trunk fills 0 to 2, the arms 3 to 8 and the
  // legs 9 to 14, left side first. The list must therefore hold at least kStandInBones meshes, in
  // the order of kJoints.
  for (int bone = 0; bone < kStandInBones; ++bone) model->parts.push_back({bone, meshes[std::size_t(bone)], glm::mat4(1), 0});
  made[std::size_t(variant)] = model;
  return model;
}

// Every matrix is computed afresh from `stride`, so poses can be asked for in any order. Pelvis,
// chest and thighs are placed in body space; the other bones are multiplied onto their parent,
// which must be computed first. A child's offset is the difference of two rest joints, which works
// because the rest pose has no rotations.
void StandInWalk::pose(float stride, std::vector<glm::mat4>& bones) {
  bones.resize(kStandInBones);
  const float a = stride * 2 * 3.14159265f;
  const float swing = std::sin(a), bob = std::abs(std::cos(a));
  // Moves to the joint before turning, so a bone rotates about its own joint and not the body's
  // origin. Positive pitch tips the upright chest towards +Z but sends a hanging limb backwards,
  // which is why the raised arms have negative angles.
  auto at = [](const Vec3& p, float pitch, float roll = 0) {
    return glm::rotate(glm::rotate(glm::translate(glm::mat4(1), p), glm::radians(pitch), Vec3(1, 0, 0)), glm::radians(roll),
                       Vec3(0, 0, 1));
  };
  const Vec3 lift(0, 0.03f * bob, 0);
  bones[0] = at(kJoints[0] + lift, 0, 3 * swing);
  bones[1] = at(kJoints[1] + lift, 14, -4 * swing);  // a forward hunch
  bones[2] = bones[1] * at(kJoints[2] - kJoints[1], -6 + 5 * swing, 10);
  for (int side = 0; side < 2; ++side) {
    // The opposite signs put the two sides half a stride apart: at stride 0.25 swing is 1, so the
    // left arm pitches to -82 degrees and the right to -58, relative to the chest.
    const float s = side == 0 ? 1.0f : -1.0f;
    // Arms reach forward, out of step with each other.
    const int upper = 3 + side * 3;
    const glm::mat4 shoulder = bones[1] * at(kJoints[upper] - kJoints[1], -70 - 12 * s * swing, 6 * s);
    bones[std::size_t(upper)] = shoulder;
    bones[std::size_t(upper + 1)] = shoulder * at(kJoints[upper + 1] - kJoints[upper], -15);
    bones[std::size_t(upper + 2)] = bones[std::size_t(upper + 1)] * at(kJoints[upper + 2] - kJoints[upper + 1], 0);
    // Legs in step: thigh swings, the knee bends on the way through.
    const int thigh = 9 + side * 3;
    const float legSwing = 24 * s * swing;
    const glm::mat4 hip = at(kJoints[thigh] + lift, -legSwing);
    bones[std::size_t(thigh)] = hip;
    // max keeps the knee at 10 degrees or more, so it never bends the wrong way. The foot then
    // turns back half the bend: 19 degrees at the peak of 10 + 28 = 38.
    const float knee = 10 + 28 * std::max(0.0f, -s * std::cos(a));
    bones[std::size_t(thigh + 1)] = hip * at(kJoints[thigh + 1] - kJoints[thigh], knee);
    bones[std::size_t(thigh + 2)] = bones[std::size_t(thigh + 1)] * at(kJoints[thigh + 2] - kJoints[thigh + 1], -knee * 0.5f);
  }
}

// Without a SkinnedMeshRenderer on the object, phase stays where it is. fmod keeps it below 1, so
// it loses no precision over a long run.
void StandInWalk::update() {
  auto* body = sceneObject().getComponent<SkinnedMeshRenderer>();
  if (!body) return;
  phase = std::fmod(phase + world().time().deltaTime() * stridesPerSecond, 1.0f);
  pose(phase, body->bonePose);
}

// The random draws all come from one local generator, so their order matters: an extra draw inside
// the loop would change every body placed after it for the same seed.
void placeStandIns(World& world, int count, const Vec3& centre, float spacing, std::uint64_t seed) {
  Random random(seed);
  const Color tones[] = {{1, 1, 1, 1}, {0.85f, 0.95f, 0.8f, 1}, {1.1f, 0.9f, 0.85f, 1}, {0.75f, 0.8f, 0.85f, 1}};
  const Material skin = makeMaterial("StandInSkin");
  skin->roughness = 0.9f;
  const int perRow = std::max(1, int(std::ceil(std::sqrt(float(count)))));
  for (int i = 0; i < count; ++i) {
    SceneObject& o = world.createObject("StandIn");
    // Columns are centred on `centre`, while rows start at its z and run back along +Z. Twelve
    // bodies give ceil(3.46) = 4 a row; at spacing 1.6 their x offsets run from -2.4 to 2.4 before
    // the jitter of up to 0.32 either way.
    const float x = (float(i % perRow) - float(perRow - 1) * 0.5f) * spacing + random.range(-0.2f, 0.2f) * spacing;
    const float z = float(i / perRow) * spacing + random.range(-0.2f, 0.2f) * spacing;
    o.transform().setPosition(centre + Vec3(x, 0, z));
    o.transform().setEulerAngles({0, 180 + random.range(-25.0f, 25.0f), 0});
    auto& body = o.addComponent<SkinnedMeshRenderer>();
    body.model = standInBody(random.range(0, 2));
    body.setMaterial(skin);
    body.tint = tones[random.range(0, 4)];
    auto& walk = o.addComponent<StandInWalk>();
    walk.phase = random.value();
    StandInWalk::pose(walk.phase, body.bonePose);
  }
}

namespace {

Material textured(const char* name, const TextureHandle& albedo, const TextureHandle& normal, float scale) {
  Material m = makeMaterial(name);
  m->mainTexture = albedo;
  m->normalMap = normal;
  m->triplanar = true;
  m->textureScale = scale;
  return m;
}

void addBox(World& world, const char* name, const Vec3& at, const Vec3& size, const Material& material, float yaw = 0) {
  SceneObject& o = world.createObject(name);
  o.transform().setPosition(at);
  o.transform().setEulerAngles({0, yaw, 0});
  auto& r = o.addComponent<MeshRenderer>();
  r.size = size;
  r.setMaterial(material);
}

// The mesh is built on the first call and shared by later barrels. It is modelled with its foot at
// y = 0 (middle 0.45, height 0.9), so `at` is a point on the ground, not the middle as in addBox.
void addBarrel(World& world, const Vec3& at, const Material& rust) {
  static const MeshHandle barrel = [] {
    MeshBuilder b("Barrel");
    b.prism({0, 0.45f, 0}, 0.3f, 0.3f, 0.9f, 10);
    b.prism({0, 0.25f, 0}, 0.315f, 0.315f, 0.05f, 10, {0.7f, 0.7f, 0.7f, 1});
    b.prism({0, 0.65f, 0}, 0.315f, 0.315f, 0.05f, 10, {0.7f, 0.7f, 0.7f, 1});
    return b.build();
  }();
  SceneObject& o = world.createObject("Barrel");
  o.transform().setPosition(at);
  auto& r = o.addComponent<MeshRenderer>();
  r.asset = barrel;
  r.setMaterial(rust);
}

}  // namespace

void buildYard(World& world, const YardOptions& options) {
  // The surfaces the levels are made of.
  using content::art::Surface;
  const content::art::ArtLibrary& art = content::art::ArtLibrary::get();
  auto surface = [&](const char* name, Surface s, float scale) {
    return textured(name, art.surface(s).albedo, art.surface(s).normal, scale);
  };
  const Material ground = surface("Concrete", Surface::Concrete, 4);
  const Material brick = surface("Brick", Surface::Brick, 1.4f);
  const Material rust = surface("Rust", Surface::RustedMetal, 2);
  rust->roughness = 0.6f;
  rust->metallic = 0.4f;
  const Material wood = surface("Planks", Surface::Wood, 1.2f);
  const float s = options.size;
  // Boxes are placed by their middle, so the ground's top lies at y = 0 and a wall 4 high sits at
  // y = 2. The -Z side has no wall. Only the ground and walls follow `size`; the props have fixed
  // places, and at size 20 the north wall would cut through the shed.
  addBox(world, "Ground", {0, -0.5f, 0}, {s, 1, s}, ground);
  addBox(world, "WallNorth", {0, 2, s * 0.5f}, {s, 4, 0.5f}, brick);
  addBox(world, "WallWest", {-s * 0.5f, 1.5f, 0}, {0.5f, 3, s}, brick);
  addBox(world, "WallEast", {s * 0.5f, 1.5f, 0}, {0.5f, 3, s}, brick);
  addBox(world, "Shed", {-8, 1.75f, 10}, {6, 3.5f, 4}, brick, 8);
  addBox(world, "Container", {9, 1.3f, 8}, {2.4f, 2.6f, 6}, rust, -12);
  // Crates 0 to 2 form the bottom layer and 3 and 4 go on top: crate 4 has column 1 and layer 1,
  // so x = -1.7 and y = 1.8.
  for (int i = 0; i < 5; ++i) addBox(world, "Crate", {-3.0f + float(i % 3) * 1.3f, 0.6f + float(i / 3) * 1.2f, 4 + float(i % 2) * 0.3f}, {1.2f, 1.2f, 1.2f}, wood, float(i * 13));
  for (int i = 0; i < 4; ++i) addBarrel(world, {4.0f + float(i % 2) * 0.75f, 0, 3.0f + float(i / 2) * 0.8f}, rust);

  SceneObject& look = world.createObject("Look");
  auto& env = look.addComponent<Environment>();
  // Clouds and fog are adjusted after applyTimeOfDay, so these values stand whatever it has set.
  // There is no default case, so a new Time needs its own.
  switch (options.time) {
    case YardOptions::Time::Afternoon: env.applyTimeOfDay(16.3f, 35); env.clouds = 0.5f; break;
    case YardOptions::Time::Dusk: env.applyTimeOfDay(17.9f, 20); env.fogDensity = 0.02f; break;
    case YardOptions::Time::Night: env.applyTimeOfDay(1.0f, 20); env.fogDensity = 0.028f; env.clouds = 0.2f; break;
  }
  if (options.lamps) {
    for (int i = 0; i < 2; ++i) {
      SceneObject& lamp = world.createObject("Lamp");
      lamp.transform().setPosition({i == 0 ? -5.0f : 6.0f, 5.5f, i == 0 ? 5.0f : 2.0f});
      lamp.transform().setEulerAngles({80, i == 0 ? 20.0f : -30.0f, 0});
      auto& l = lamp.addComponent<Light>();
      l.kind = Light::Kind::Spot;
      l.range = 16;
      l.spotAngle = 70;
      l.intensity = options.time == YardOptions::Time::Afternoon ? 1.2f : 6.0f;
      l.color = {1, 0.78f, 0.5f, 1};
      l.shadows = true;
    }
  }
}

// Each call adds another camera with the same tag, so call it once per scene. `position` and
// `target` must differ, because their difference is the viewing direction.
void placeCamera(World& world, const Vec3& position, const Vec3& target, float fieldOfView) {
  SceneObject& eyes = world.createObject("MainCamera");
  eyes.setTag("MainCamera");
  eyes.transform().setPosition(position);
  eyes.transform().setForward(target - position);
  eyes.addComponent<Camera>().fieldOfView = fieldOfView;
}

}  // namespace rw
