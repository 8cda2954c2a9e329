#pragma once
// The showroom's stage in 3D: a camera and a dark look of its own, in which
// each gun's model turns on its stand, sized to fit between the stage's
// arrows whatever the gun's length. The menu's panels stay drawn over it.
namespace rw {
class SceneObject;
class Transform;
class World;
}  // namespace rw

namespace rw::content {

// The camera ("MainCamera") and the look, off; ShowroomScenery turns them on
// with the guns.
SceneObject& buildShowroomStage(World& world);

// The model of the gun catalogue's row `catalogueName` on the stand, its
// middle on the stand's turning axis and its muzzle to the right at the
// stand's turn 0; null when the catalogue has no such gun or it no model.
SceneObject* standGunModel(World& world, Transform& stand, const char* catalogueName);

}  // namespace rw::content
