#pragma once
// Makes the light of its object flicker smoothly: the intensity follows
// two-dimensional Perlin noise along game time, between a low and a high
// value. Each light starts at its own random place in the noise, so lights
// side by side flicker differently.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class Light;

class Lightflicker final : public Component {
 public:
  float minFlickerIntensity = 0.5f;
  float maxFlickerIntensity = 2.5f;
  Ref<Light> mylight;  // taken from its own object every frame
  float randomintensity = 0;

  void start() override;
  void update() override;
};

}  // namespace rw
