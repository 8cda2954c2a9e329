/*
 * Notes the frame of a button press and decides in lateUpdate whether to play the shared click.
 * Presses within one frame share that note, so they give at most one click.
 */
#include "menus/ButtonClickSound.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"

namespace rw {

void ButtonClickSound::pressed(World& world, const AudioClip& click) {
  ButtonClickSound* self = world.findFirst<ButtonClickSound>();
  if (!self) {
    SceneObject& o = world.createObject("ButtonClicks");
    o.addComponent<AudioSource>();
    self = &o.addComponent<ButtonClickSound>();
  }
  // The first clip given stays; later presses do not replace one already set.
  if (!self->click) self->click = click;
  self->pressedFrame_ = world.time().frameCount();
}

void ButtonClickSound::lateUpdate() {
  const std::int64_t frame = world().time().frameCount();
  if (pressedFrame_ != frame) return;
  pressedFrame_ = -1;
  // A click of the button's own started this frame is among the latest plays.
  const auto& plays = AudioSystem::of(world()).recentPlays();
  // Walks back from the newest play and stops at the first from another frame, so older clicks do
  // not silence this press.
  for (auto it = plays.rbegin(); it != plays.rend() && it->frame == frame; ++it)
    if (std::find(ownClicks.begin(), ownClicks.end(), it->clip) != ownClicks.end()) return;
  if (AudioSource* speaker = sceneObject().getComponent<AudioSource>(); speaker && click) speaker->playOneShot(click);
}

}  // namespace rw
