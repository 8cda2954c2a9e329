/*
 * Detects speech by comparing each clip's play count with the one from the previous look, then
 * keeps the text object active until a real-time deadline.
 */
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
  const AudioSystem& audio = AudioSystem::of(world());
  played_.resize(Lines.size(), -1);
  for (std::size_t i = 0; i < Lines.size(); ++i) {
    // A line started since the last look (its count of plays went up).
    const int plays = audio.timesPlayed(Lines[i].clip);
    // A stored -1 only records the count, so plays from before the first look show nothing; 2 then
    // 3 shows the words.
    if (played_[i] >= 0 && plays > played_[i]) {
      shown->text = Lines[i].words;
      until_ = now + Seconds;
    }
    played_[i] = plays;
  }
  const HudSettings* hud = world().tryGet<HudSettings>();
  const bool wanted = hud ? hud->subtitles : HudSettings{}.subtitles;
  shown->sceneObject().setActive(wanted && now < until_);
}

}  // namespace rw
