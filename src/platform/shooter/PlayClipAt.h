#pragma once
// A sound played once at a point in the world, from an object of its own that
// goes when the clip has ended.
#include "platform/audio/AudioClip.h"
#include "platform/core/Math.h"

namespace rw {

class World;
class AudioSource;

// Null when there is no clip.
AudioSource* playClipAt(World& world, const AudioClip& clip, const Vec3& position, float volume = 1);

}  // namespace rw
