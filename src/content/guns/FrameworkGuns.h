#pragma once
// The framework guns of the "Assault" control set, built from their rows of
// the gun catalogue under the set's camera.
namespace rw {
class SceneObject;
}

namespace rw::content {

struct GunMount;
struct GunRow;

// A framework gun (FrameworkWeapon) with its model, its sounds and the
// row's firing figures; endless spare magazines.
SceneObject& buildFrameworkGun(const GunMount& mount, const GunRow& gun);

}  // namespace rw::content
