#pragma once
// Every gun's art as it is held: its model (built once per process, from a
// fixed seed, the same on every run) and the figures of how it sits in the
// hands, moves when it fires and reloads. The gun catalogue's rows name
// these; the view model plays them, the showroom turns them.
#include "combat/HeldGunLook.h"
#include "platform/render/Mesh.h"

namespace rw::content {

// The framework set's guns.
const HeldGunLook& mp5Art();
const HeldGunLook& ak47Art();
const HeldGunLook& shotgunArt();
const HeldGunLook& m4Art();
const HeldGunLook& scarArt();
const HeldGunLook& pistolArt();
const HeldGunLook& knifeArt();
const HeldGunLook& grenadeArt();  // a grenade held ready in the right hand
// The game's own guns.
const HeldGunLook& railGunArt();
const HeldGunLook& beamGunArt();
const HeldGunLook& flameGunArt();
const HeldGunLook& launcherArt();

// A thrown grenade's body, as it flies and lies (its middle at the origin).
MeshHandle grenadeMesh();

}  // namespace rw::content
