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
// Decals, shaped by their textures' alpha: holes in plaster and concrete and
// in metal, blood, the scorch a blast leaves.
Material bulletHoleDecalMaterial();
Material metalHoleDecalMaterial();
Material bloodDecalMaterial();
Material scorchDecalMaterial();
Material metalMaterial();
PhysicMaterialRef metalSurface();

}  // namespace rw::content
