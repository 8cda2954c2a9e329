#include "effects/MarkerFPS.h"

#include <cstdio>

#include "platform/core/World.h"
#include "platform/sdk/ScreenMarkerLocation.h"
#include "platform/ui/Graphic.h"

namespace rw {

void MarkerFPS::start() { timeleft = updateInterval; }

void MarkerFPS::update() {
  const Time& time = world().time();
  const float dt = time.deltaTime();
  // A paused frame has no length: it would make the rate 0 / 0 and spoil
  // the next report, so it is not counted.
  if (dt <= 0) return;
  timeleft -= dt;
  accum += time.timeScale() / dt;  // one over the real frame time
  ++frames;
  if (timeleft > 0) return;
  const float fps = accum / static_cast<float>(frames);
  char label[32];
  std::snprintf(label, sizeof label, "%.2f FPS", static_cast<double>(fps));
  if (ScreenMarkerLocation* location = LocationScript.get()) location->setFirstText(label);
  if (Text* text = sceneObject().getComponent<Text>())
    text->color = fps < 10 ? Color::red() : fps < 30 ? Color::yellow() : Color::green();
  accum = 0;
  frames = 0;
  timeleft = updateInterval;
}

}  // namespace rw
