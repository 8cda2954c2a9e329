/*
 * On waking, casts one ray down and puts a decal on a new object of its own at the hit; with no
 * hit it leaves nothing.
 */
#include "effects/GroundMark.h"

#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/render/Decal.h"
#include "platform/shooter/SurfaceRotation.h"

namespace rw {

void GroundMark::awake() {
  // Starting half a unit up finds ground the object already touches; the ray is lengthened to
  // match, so reach 2 casts 2.5.
  const Vec3 from = transform().position() + Vec3(0, 0.5f, 0);
  const auto ground = Physics::raycast(world(), from, {0, -1, 0}, reach + 0.5f);
  if (!ground) return;
  SceneObject& mark = world().createObject("GroundMark");
  mark.transform().setPositionAndRotation(ground->point + ground->normal * 0.01f, surfaceRotation(ground->normal));
  auto& decal = mark.addComponent<Decal>();
  decal.size = Vec2(size);
  decal.setMaterial(material);
  decal.castShadows = false;
  world().destroyAfter(mark, seconds);
}

}  // namespace rw
