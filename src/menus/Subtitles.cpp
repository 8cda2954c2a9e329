#include "menus/Subtitles.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/HudSettings.h"

namespace rw {

void Subtitles::lateUpdate() {
  Text* shown = Shown.get();
  if (!shown) return;
  const double now = world().time().realtimeSinceStartup();
  const std::int64_t frame = world().time().frameCount();
  for (const AudioSystem::Play& play : AudioSystem::of(world()).recentPlays()) {
    if (play.frame != frame) continue;
    for (const Line& line : Lines)
      if (play.clip == line.clip) {
        shown->text = line.words;
        until_ = now + Seconds;
      }
  }
  const HudSettings* hud = world().tryGet<HudSettings>();
  const bool wanted = hud ? hud->subtitles : HudSettings{}.subtitles;
  shown->sceneObject().setActive(wanted && now < until_);
}

}  // namespace rw
