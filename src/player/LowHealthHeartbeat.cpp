/*
 * Starts, shapes and stops a looping heartbeat on one speaker according to the body's hit points.
 */
#include "player/LowHealthHeartbeat.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/shooter/PlayerBody.h"

namespace rw {

void LowHealthHeartbeat::start() {
  if (!speaker) speaker = Ref<AudioSource>(sceneObject().getComponent<AudioSource>());
}

void LowHealthHeartbeat::update() {
  AudioSource* s = speaker.get();
  PlayerBody* b = body.get();
  if (!s || !b || !beat) return;
  const bool low = !b->dead() && b->hitPoints > 0 && b->hitPoints < below;
  if (!low) {
    // Only the heartbeat clip is stopped, so another sound on the same speaker plays on.
    if (s->clip == beat && s->isPlaying()) s->stop();
    return;
  }
  // With below at 35, 17.5 hit points give danger 0.5, volume 0.675 and pitch 1.225.
  const float danger = 1 - std::clamp(b->hitPoints / below, 0.0f, 1.0f);  // 0 just under, 1 at death's door
  s->volume = 0.35f + 0.65f * danger;
  s->pitch = 1 + 0.45f * danger;
  if (!s->isPlaying()) {
    s->clip = beat;
    s->loop = true;
    s->play();
  }
}

}  // namespace rw
