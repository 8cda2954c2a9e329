#pragma once
// The rotation that turns the world up axis into a surface normal: bullet
// holes, impact effects and decals stand out of the surface they mark.
#include "platform/core/Math.h"

namespace rw {

// Identity for a zero normal.
Quat surfaceRotation(const Vec3& normal);

}  // namespace rw
