#include "platform/shooter/SurfaceRotation.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/quaternion.hpp>

namespace rw {

Quat surfaceRotation(const Vec3& normal) {
  const float length = glm::length(normal);
  if (length < 1e-6f) return math::identity();
  // glm picks a sensible axis for the half turn onto a downward normal.
  return glm::normalize(glm::rotation(math::kUp, normal / length));
}

}  // namespace rw
