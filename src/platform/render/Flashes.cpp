/*
 * Turns requests for one-off effects into records held by the world's render scene, stamped with
 * the current game time so their age can be worked out later. Requests without a positive duration
 * are dropped.
 */
#include "platform/render/Flashes.h"

#include "platform/core/World.h"
#include "platform/render/RenderScene.h"

namespace rw {

void flashLight(World& world, const Vec3& position, const Color& color, float intensity, float range, float seconds) {
  if (seconds <= 0 || intensity <= 0) return;
  RenderScene::of(world).addFlash({position, color, intensity, range, world.time().time(), seconds});
}

void fireTracer(World& world, const Vec3& from, const Vec3& to, const Color& color, float width, float seconds) {
  if (seconds <= 0) return;
  RenderScene::of(world).addTracer({from, to, color, width, world.time().time(), seconds});
}

}  // namespace rw
