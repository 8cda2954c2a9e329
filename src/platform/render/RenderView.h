#pragma once
// Where a picture is taken from: the view and projection of a camera or a
// light, in the scene's left-handed frame (+Z forward, +Y up, +X right), and
// the volume it sees for culling.
#include "platform/core/Math.h"

namespace rw {

struct RenderView {
  Vec3 eye{0};
  Quat rotation = math::identity();
  glm::mat4 view{1.0f}, projection{1.0f}, viewProjection{1.0f};

  // GL's view space looks down -Z; the scene's frame is left-handed, so the
  // view mirrors, and outward faces that wind counter-clockwise in the scene
  // reach the screen clockwise.
  static glm::mat4 viewMatrix(const Vec3& eye, const Quat& rotation);
  static RenderView perspective(const Vec3& eye, const Quat& rotation, float fovDegrees, float aspect, float nearClip,
                                float farClip);
  // An orthographic box around the view axis: `halfWidth`/`halfHeight` to
  // the sides, from `nearClip` to `farClip` ahead (a sun's shadow view).
  static RenderView orthographic(const Vec3& eye, const Quat& rotation, float halfWidth, float halfHeight,
                                 float nearClip, float farClip);

  Vec3 forward() const { return rotation * math::kForward; }
};

// The six planes of a view volume, normals inwards.
class Frustum {
 public:
  Frustum() = default;
  explicit Frustum(const glm::mat4& viewProjection);
  // Is any of the sphere inside? (Conservative: true near the corners.)
  bool sees(const Vec3& centre, float radius) const {
    for (const Vec4& p : planes_)
      if (p.x * centre.x + p.y * centre.y + p.z * centre.z + p.w < -radius) return false;
    return true;
  }

 private:
  Vec4 planes_[6]{Vec4(0, 0, 0, 1), Vec4(0, 0, 0, 1), Vec4(0, 0, 0, 1),
                  Vec4(0, 0, 0, 1), Vec4(0, 0, 0, 1), Vec4(0, 0, 0, 1)};
};

}  // namespace rw
