#pragma once
// The shared render and surface materials of the combat templates. Guns and
// pools match surfaces by material identity, so each is made once.
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/Material.h"

namespace rw::content {

Material zombieSkinMaterial();
Material mirrorMaterial();     // the beam bounces off surfaces that use it
Material laserBeamMaterial();
Material flameMaterial();
Material bulletHoleDecalMaterial();
Material metalMaterial();
PhysicMaterialRef metalSurface();

}  // namespace rw::content
