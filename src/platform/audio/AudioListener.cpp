/*
 * Registers the listener with its world's AudioSystem while enabled and removes it when disabled.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"

namespace rw {

void AudioListener::onEnable() { AudioSystem::of(world()).addListener(this); }

void AudioListener::onDisable() { AudioSystem::of(world()).removeListener(this); }

}  // namespace rw
