/*
 * Creates the speakers through which library clips are heard in a scene, and sets how each one
 * competes for a voice. Music and ambience each get a looping speaker on an object of their own.
 * The player's steps and grunts share one speaker on the player, while the heartbeat has another
 * on a child object.
 */
#include "content/sound/SceneSounds.h"

#include <string>
#include <vector>

#include "content/sound/SoundLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/shooter/PlayerBody.h"
#include "player/FootstepSounds.h"
#include "player/LowHealthHeartbeat.h"

namespace rw::content::sound {

AudioSource& addAmbience(World& world, Transform* parent, std::string_view bed) {
  SceneObject& o = world.createObject("Ambience", parent);
  auto& s = o.addComponent<AudioSource>();
  s.clip = clip(bed);
  s.loop = true;
  s.playOnAwake = true;
  s.volume = 0.55f;
  s.priority = kMusicPriority;
  return s;
}

AudioSource& addMusic(World& world, Transform* parent, std::string_view name) {
  SceneObject& o = world.createObject("Music", parent);
  auto& s = o.addComponent<AudioSource>();
  s.clip = clip(name);
  s.loop = true;
  s.playOnAwake = true;
  s.volume = 0.5f;
  s.priority = kMusicPriority;
  return s;
}

void makePlayerSpeaker(AudioSource& source) { source.priority = kPlayerPriority; }

void addPlayerSounds(World& world, SceneObject& player, PlayerBody& body) {
  auto& feet = player.addComponent<AudioSource>();
  makePlayerSpeaker(feet);
  auto& steps = player.addComponent<FootstepSounds>();
  steps.defaultStep = clip("FootstepConcrete");
  steps.surfaces = {{"Metal", clip("FootstepMetal")}, {"Wood", clip("FootstepWood")}, {"Dirt", clip("FootstepDirt")}};
  steps.landing = clip("Land");
  // Pain: the three grunts in turn, each in its own variations.
  auto before = body.onDamaged;
  // The counter lives inside the handler, so hits play Hurt1, Hurt2, Hurt3, then Hurt1 again. An
  // earlier handler is kept and runs first, even for zero damage. Calling this function twice on
  // one body would chain two grunts to each hit.
  body.onDamaged = [before, voice = Ref<AudioSource>(feet), hurt = std::vector<AudioClip>{clip("Hurt1"), clip("Hurt2"), clip("Hurt3")},
                    n = std::size_t(0)](float damage, Transform* attacker) mutable {
    if (before) before(damage, attacker);
    if (AudioSource* s = voice.get(); s && damage > 0) s->playOneShot(hurt[n++ % hurt.size()]);
  };
  // A speaker of its own keeps the beat's settings apart from those of the steps and grunts.
  SceneObject& heart = world.createObject("Heartbeat", &player.transform());
  makePlayerSpeaker(heart.addComponent<AudioSource>());
  auto& beat = heart.addComponent<LowHealthHeartbeat>();
  beat.body = Ref<PlayerBody>(body);
  beat.beat = clip("Heartbeat");
}

void makeZombieVoice(AudioSource& source) {
  source.spatial = true;
  source.minDistance = 2;
  source.maxDistance = 45;
  source.priority = kZombiePriority;
}

}  // namespace rw::content::sound
