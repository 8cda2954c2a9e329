/*
 * Compares the brain's state with the previous frame's, so a snarl or attack cry plays once when
 * hunting or attacking begins, while groans run on a timer. All three sounds go through one audio
 * source, and without a brain nothing plays.
 */
#include "combat/ZombieVoice.h"

#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/shooter/ZombieBrain.h"

namespace rw {
namespace {

// A fraction in [0, 1) that differs from zombie to zombie and groan to groan.
float spread(std::uint64_t id, unsigned n) {
  const double golden = 0.6180339887498949;
  const double x = static_cast<double>(id * 7919u + n * 104729u) * golden;
  return static_cast<float>(x - std::floor(x));
}

}  // namespace

void ZombieVoice::start() {
  if (!brain) brain = Ref<ZombieBrain>(sceneObject().getComponent<ZombieBrain>());
  // At 7 seconds the first groan falls between 1.4 and 8.4 seconds after the start.
  nextGroan_ = world().time().time() + groanSeconds * (0.2 + spread(id(), 0));
}

void ZombieVoice::say(const AudioClip& clip) {
  ZombieBrain* b = brain.get();
  AudioSource* voice = b ? b->voice.get() : nullptr;
  if (!voice || !clip) return;
  voice->clip = clip;
  voice->loop = false;
  voice->play();
}

void ZombieVoice::update() {
  ZombieBrain* b = brain.get();
  if (!b) return;
  if (b->huntPlayer && !hunting_) say(snarl);
  hunting_ = b->huntPlayer;
  const bool attacking = b->attacking();
  if (attacking && !attacking_) say(attackCry);
  attacking_ = attacking;
  const double now = world().time().time();
  if (now >= nextGroan_) {
    ++groans_;
    // The timer moves on even if the voice is busy, so a groan that would interrupt another sound
    // is dropped, not postponed.
    nextGroan_ = now + groanSeconds * (0.5 + spread(id(), groans_));
    AudioSource* voice = b->voice.get();
    if (voice && !voice->isPlaying()) say(groan);
  }
}

}  // namespace rw
