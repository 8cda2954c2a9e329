#include "content/menus/ShowroomStage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "combat/HeldGunLook.h"
#include "content/guns/GunCatalogue.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Environment.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"

namespace rw::content {
namespace {

// The camera looks along +Z at the stands' axis from this far, with a
// narrow lens so a gun keeps its proportions.
constexpr float kViewDistance = 1.3f;
constexpr float kViewDegrees = 30;
constexpr float kViewFromAbove = 14;  // degrees
// The stage's picture stands this far over the screen's middle (the UI's
// stage is 45 pixels up on a 720-pixel screen).
constexpr float kStageRaise = 0.044f;
// A gun fits this box (metres at the axis; about 410 x 145 pixels at 720p):
// long guns are shrunk to it, short ones grown.
constexpr float kStageLength = 0.40f;
constexpr float kStageHeight = 0.14f;

const GunRow* catalogueRow(const char* name) {
  for (const GunRow& row : gunCatalogue())
    if (name && std::string(row.name) == name) return &row;
  return nullptr;
}

// The box around what shows of a model at rest: its parts on their bones at
// home, without the bones the showroom hides.
void restingBounds(const RigidModel& model, std::uint64_t hiddenBones, Vec3& low, Vec3& high) {
  low = Vec3(1e9f);
  high = Vec3(-1e9f);
  for (const RigidModelPart& part : model.parts) {
    if (!part.mesh || (hiddenBones >> part.bone) & 1u) continue;
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 local{corner & 1 ? part.mesh->boundsMax.x : part.mesh->boundsMin.x,
                       corner & 2 ? part.mesh->boundsMax.y : part.mesh->boundsMin.y,
                       corner & 4 ? part.mesh->boundsMax.z : part.mesh->boundsMin.z};
      const Vec3 p = Vec3(part.offset * Vec4(local, 1));
      low = glm::min(low, p);
      high = glm::max(high, p);
    }
  }
  if (low.x > high.x) low = high = Vec3(0);
}

}  // namespace

SceneObject& buildShowroomStage(World& world) {
  SceneObject& stage = world.createObject("ShowroomStage");
  SceneObject& eye = world.createObject("ShowroomCamera", &stage.transform());
  eye.setTag("MainCamera");
  // A little from above, so a gun turned end-on still shows its top.
  const Vec3 aimedAt{0, -kStageRaise, 0};
  const float above = glm::radians(kViewFromAbove);
  const Vec3 from = aimedAt + kViewDistance * Vec3(0, std::sin(above), -std::cos(above));
  eye.transform().setPositionAndRotation(from, math::lookRotation(aimedAt - from, math::kUp));
  Camera& camera = eye.addComponent<Camera>();
  camera.fieldOfView = kViewDegrees;
  camera.nearClip = 0.1f;
  camera.farClip = 20;
  // A dark room: a dim blue-grey behind the gun, a warm key light from the
  // upper left and in front, a cool fill from the sky, no fog.
  Environment& look = stage.addComponent<Environment>();
  look.sunDirection = {-0.5f, 0.7f, -0.6f};
  look.sunColor = {1.0f, 0.92f, 0.8f, 1};
  look.sunIntensity = 3.2f;
  look.sunShadows = false;
  look.ambientSky = {0.45f, 0.5f, 0.6f, 1};
  look.ambientGround = {0.12f, 0.11f, 0.1f, 1};
  look.ambientIntensity = 0.8f;
  look.skyZenith = {0.05f, 0.055f, 0.07f, 1};
  look.skyHorizon = {0.13f, 0.135f, 0.155f, 1};
  look.skyGround = look.skyHorizon;  // no hard line where a floor would be
  look.sunSize = 0;
  look.clouds = 0;
  look.fogDensity = 0;
  look.saturation = 0.9f;
  // A rim light from behind and above picks the gun's edges out of the dark.
  SceneObject& rim = world.createObject("ShowroomRimLight", &stage.transform());
  rim.transform().setPosition({0.4f, 0.6f, 0.7f});
  Light& rimLight = rim.addComponent<Light>();
  rimLight.intensity = 2.5f;
  rimLight.range = 3;
  rimLight.color = {0.75f, 0.85f, 1.0f, 1};
  stage.setActive(false);
  return stage;
}

SceneObject* standGunModel(World& world, Transform& stand, const char* catalogueName) {
  const GunRow* gun = catalogueRow(catalogueName);
  if (!gun || !gun->model || !gun->model().model) return nullptr;
  SceneObject& object = world.createObject(stand.sceneObject().name() + "Model", &stand);
  const SkinnedMeshRenderer& shown = showGunModel(object, *gun);
  Vec3 low, high;
  restingBounds(*gun->model().model, shown.hiddenBones, low, high);
  const Vec3 size = high - low;
  const float scale = std::min(kStageLength / std::max(size.z, 0.01f), kStageHeight / std::max(size.y, 0.01f));
  // The bore (+Z) to the right (+X) at turn 0, the right side to the eye.
  const Quat muzzleRight = glm::angleAxis(glm::radians(90.0f), Vec3(0, 1, 0));
  object.transform().setLocalRotation(muzzleRight);
  object.transform().setLocalScale(Vec3(scale));
  object.transform().setLocalPosition(-(muzzleRight * ((low + high) * 0.5f * scale)));
  return &object;
}

}  // namespace rw::content
