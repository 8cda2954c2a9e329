#pragma once
// What a zombie says: it groans now and then while it walks, snarls when it
// turns on the player and roars as it strikes. It speaks on its brain's
// voice, so the voice falls silent when it dies. Its timing comes from the
// zombie's own id, not from the game's random draws, so a zombie's voice
// changes nothing of how a level plays.
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class ZombieBrain;

class ZombieVoice final : public Component {
 public:
  Ref<ZombieBrain> brain;  // its own unless set
  AudioClip groan;
  AudioClip snarl;
  AudioClip attackCry;
  float groanSeconds = 7;  // a groan about this often, give or take half

  void start() override;
  void update() override;

 private:
  void say(const AudioClip& clip);
  double nextGroan_ = 0;
  bool hunting_ = false;
  bool attacking_ = false;
  unsigned groans_ = 0;
};

}  // namespace rw
