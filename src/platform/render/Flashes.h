#pragma once
// Effects that last a moment and need no object: a light that flashes and
// fades (a muzzle flash lighting the wall beside the player, an explosion
// lighting the street) and a tracer streaking from a gun to where its round
// went. Game code calls these; the render scene keeps them until they are
// over (in game time, so a paused game holds them).
#include "platform/core/Math.h"

namespace rw {

class World;

// A point light at `position` that starts at `intensity` and fades out over
// `seconds`.
void flashLight(World& world, const Vec3& position, const Color& color, float intensity, float range, float seconds);
// A bright streak that runs from `from` to `to` over `seconds`.
void fireTracer(World& world, const Vec3& from, const Vec3& to, const Color& color, float width, float seconds);

}  // namespace rw
