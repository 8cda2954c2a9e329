#include "platform/shooter/PlayClipAt.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"

namespace rw {

AudioSource* playClipAt(World& world, const AudioClip& clip, const Vec3& position, float volume) {
  if (!clip) return nullptr;
  SceneObject& holder = world.createObject("One shot audio");
  holder.transform().setPosition(position);
  AudioSource& source = holder.addComponent<AudioSource>();
  source.clip = clip;
  source.volume = volume;
  source.spatial = true;  // heard from where it happens
  source.priority = 96;
  source.play();
  world.destroyAfter(holder, source.clipLength());  // the take it plays, not the longest
  return &source;
}

}  // namespace rw
