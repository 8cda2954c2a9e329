/*
 * start picks a random noise coordinate, and update samples the noise there against game time to
 * set the light's intensity.
 */
#include "effects/Lightflicker.h"

#include "platform/core/Math.h"
#include "platform/core/World.h"
#include "platform/render/Renderers.h"

namespace rw {

void Lightflicker::start() { randomintensity = world().random().range(0.0f, 6.0f); }

void Lightflicker::update() {
  mylight = Ref<Light>(sceneObject().getComponent<Light>());
  Light* light = mylight.get();
  if (!light) return;
  const float noise = math::perlinNoise(randomintensity, static_cast<float>(world().time().time()));
  // Noise of 0.5 between 0.5 and 2.5 gives 1.5.
  light->intensity = math::lerp(minFlickerIntensity, maxFlickerIntensity, noise);
}

}  // namespace rw
