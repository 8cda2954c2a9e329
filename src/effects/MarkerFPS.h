#pragma once
// Measures the frame rate and writes it into a screen-marker label every
// half second ("60.00 FPS"), coloured by speed: red below 10, yellow below
// 30, green from 30 up.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class ScreenMarkerLocation;

class MarkerFPS final : public Component {
 public:
  float updateInterval = 0.5f;
  float accum = 0;
  int frames = 0;
  float timeleft = 0;
  Ref<ScreenMarkerLocation> LocationScript;

  void start() override;
  void update() override;
};

}  // namespace rw
