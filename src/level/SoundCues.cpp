/*
 * Rebuilds the on-screen sound marks from scratch each frame. Zombies whose voice is playing are
 * turned into a distance and a bearing relative to the camera, those out of reach or in view are
 * dropped, and the rest are sorted so the nearest get the marks. With cues switched off the list
 * stays empty, which hides the marks.
 */
#include "level/SoundCues.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/shooter/HordeRoster.h"
#include "platform/shooter/ZombieBrain.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/HudSettings.h"
#include "platform/ui/RectTransform.h"

namespace rw {
namespace {

struct Heard {
  float distance;
  float bearing;  // degrees clockwise from straight ahead
};

}  // namespace

void SoundCues::lateUpdate() {
  const HudSettings* hud = world().tryGet<HudSettings>();
  std::vector<Heard> heard;
  const Camera* eye = Camera::main(world());
  if (!roster_) roster_ = Ref<HordeRoster>(world().findFirst<HordeRoster>());
  if (hud && hud->soundCues && eye && roster_) {
    const Transform& view = eye->transform();
    // Half the horizontal view angle for a 16:9 picture: a fieldOfView of 60 gives about 45.7
    // degrees, so cues begin beyond roughly 41.
    const float halfWide = std::atan(std::tan(glm::radians(eye->fieldOfView) * 0.5f) * 16.0f / 9.0f);
    for (ZombieBrain* zombie : roster_->npcs()) {
      const AudioSource* voice = zombie->voice.get();
      if (!voice || !voice->isPlaying()) continue;
      // The inverse camera rotation brings the offset into view space, where x is right and z is
      // ahead.
      const Vec3 local = glm::conjugate(view.rotation()) * (zombie->transform().position() - view.position());
      const float distance = glm::length(local);
      if (distance > Reach || distance < 1e-3f) continue;
      const float bearing = std::atan2(local.x, local.z);
      if (std::abs(bearing) < halfWide * 0.9f) continue;  // in sight: no cue needed
      heard.push_back({distance, glm::degrees(bearing)});
    }
    std::sort(heard.begin(), heard.end(), [](const Heard& a, const Heard& b) { return a.distance < b.distance; });
  }
  for (std::size_t i = 0; i < Marks.size(); ++i) {
    RectTransform* mark = Marks[i].get();
    if (!mark) continue;
    const bool on = i < heard.size();
    mark->sceneObject().setActive(on);
    if (!on) continue;
    const float a = glm::radians(heard[i].bearing);
    mark->anchoredPosition = {Radius * std::sin(a), Radius * std::cos(a)};
    // The bearing grows clockwise but a positive z rotation turns counterclockwise, hence the
    // minus.
    mark->setRotationZ(-heard[i].bearing);
    if (Image* image = mark->sceneObject().getComponent<Image>())
      image->color.a = std::clamp(1.2f - heard[i].distance / Reach, 0.35f, 1.0f);
  }
}

}  // namespace rw
