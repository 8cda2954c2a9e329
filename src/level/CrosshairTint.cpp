/*
 * Copies the chosen red, green and blue onto the image in lateUpdate, or does nothing if settings
 * or image are absent.
 */
#include "level/CrosshairTint.h"

#include "platform/core/World.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/HudSettings.h"

namespace rw {

void CrosshairTint::lateUpdate() {
  const HudSettings* hud = world().tryGet<HudSettings>();
  Image* image = sceneObject().getComponent<Image>();
  if (!hud || !image) return;
  image->color = {hud->crosshair.r, hud->crosshair.g, hud->crosshair.b, image->color.a};
}

}  // namespace rw
