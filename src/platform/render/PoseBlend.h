#pragma once
// Where things stand in the picture. The window simulates on a fixed step
// and draws whenever its display is ready, so a picture mostly falls between
// two steps: it shows every mesh, body and the camera blended between where
// each stood before the last step and after it (blend 0 and 1). Motion stays
// smooth at any display rate for the price of one step's delay. A jump
// longer than kLongestBlend (a respawn, a teleport) is not blended, nor is
// anything that did not exist before the step.
//
// The picture may also look through a free camera (a replay being watched)
// in place of the game's; the World knows nothing of it.
//
// Headless runs never make one; without it, or at blend 1, a pose is the
// model's own.
#include <optional>
#include <unordered_map>

#include "platform/core/FrameSystem.h"
#include "platform/core/Math.h"

namespace rw {

class Transform;
class World;

class PoseBlend final : public FrameSystem {
 public:
  static constexpr float kLongestBlend = 3;  // scene units in one step

  struct Pose {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
  };

  static PoseBlend& of(World& world);
  static const PoseBlend* find(const World& world);

  // First in a frame, before anything moves: where everything drawn stands.
  int order() const override { return -1000; }
  void sampleInput(World& world) override;

  // How far the picture is from the step before the last (0) to the last (1).
  void setBlend(float t);
  float blend() const { return blend_; }

  // The object's world matrix in the picture.
  glm::mat4 worldMatrix(const Transform& t) const;
  Pose pose(const Transform& t) const;

  // Null: the game's camera.
  void setFreeCamera(std::optional<Pose> camera) { freeCamera_ = camera; }
  const std::optional<Pose>& freeCamera() const { return freeCamera_; }

 private:
  std::unordered_map<const Transform*, Pose> before_;
  float blend_ = 1;
  std::optional<Pose> freeCamera_;
};

// The pose a picture draws `t` at: blended when the World has a PoseBlend.
glm::mat4 pictureMatrix(const World& world, const Transform& t);
PoseBlend::Pose picturePose(const World& world, const Transform& t);
// Where the picture looks from: the free camera, else `camera` blended.
PoseBlend::Pose viewPose(const World& world, const Transform& camera);

}  // namespace rw
