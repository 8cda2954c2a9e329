/*
 * Remembers where drawn objects stood before a step and blends from there to their present
 * transforms. sampleInput() must run before anything moves, or both ends of the blend would be the
 * same. The free functions at the end are the way in for drawing code: they fall back to the plain
 * transform when the World has no PoseBlend.
 */
#include "platform/render/PoseBlend.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderScene.h"
#include "platform/render/Renderers.h"

namespace rw {

PoseBlend& PoseBlend::of(World& world) { return world.getOrProvide<PoseBlend>(); }

const PoseBlend* PoseBlend::find(const World& world) { return world.tryGet<PoseBlend>(); }

void PoseBlend::sampleInput(World& world) {
  // Rebuilt every step, so nothing of an object that has gone is kept.
  before_.clear();
  const RenderScene* scene = RenderScene::find(world);
  if (!scene) return;
  // The address serves only as a key for lookup; the stored pointer is not followed.
  auto remember = [this](const Transform& t) { before_[&t] = {t.position(), t.rotation()}; };
  for (const MeshRenderer* r : scene->meshes()) remember(r->transform());
  for (const SkinnedMeshRenderer* r : scene->skinned()) remember(r->transform());
  for (const Camera* c : scene->cameras()) remember(c->transform());
}

void PoseBlend::setBlend(float t) { blend_ = std::clamp(t, 0.0f, 1.0f); }

PoseBlend::Pose PoseBlend::pose(const Transform& t) const {
  const Pose now{t.position(), t.rotation()};
  if (blend_ >= 1) return now;
  const auto it = before_.find(&t);
  // With blend 0.25, a move from x = 0 to x = 2 shows 0.5, while a move to x = 5 is longer than
  // the limit and shows 5 at once.
  if (it == before_.end() || glm::length(now.position - it->second.position) > kLongestBlend) return now;
  return {glm::mix(it->second.position, now.position, blend_), glm::slerp(it->second.rotation, now.rotation, blend_)};
}

glm::mat4 PoseBlend::worldMatrix(const Transform& t) const {
  const glm::mat4 now = t.localToWorldMatrix();
  if (blend_ >= 1 || !before_.count(&t)) return now;
  // Only the rigid motion is blended; the scale (and any shear of scaled
  // parents) stays the model's.
  const Pose shown = pose(t);
  // Takes the present translation and then rotation off the matrix, leaving scale and shear, so
  // the shown pose can be put on instead. If the shown pose equals the present one, the product is
  // the present matrix again.
  const glm::mat4 undo = glm::mat4_cast(glm::conjugate(t.rotation())) * glm::translate(glm::mat4(1), -t.position());
  return glm::translate(glm::mat4(1), shown.position) * glm::mat4_cast(shown.rotation) * undo * now;
}

glm::mat4 pictureMatrix(const World& world, const Transform& t) {
  const PoseBlend* blend = PoseBlend::find(world);
  return blend ? blend->worldMatrix(t) : t.localToWorldMatrix();
}

PoseBlend::Pose picturePose(const World& world, const Transform& t) {
  const PoseBlend* blend = PoseBlend::find(world);
  return blend ? blend->pose(t) : PoseBlend::Pose{t.position(), t.rotation()};
}

PoseBlend::Pose viewPose(const World& world, const Transform& camera) {
  const PoseBlend* blend = PoseBlend::find(world);
  // Returned as it was set, with no blending between steps.
  if (blend && blend->freeCamera()) return *blend->freeCamera();
  return picturePose(world, camera);
}

}  // namespace rw
