#pragma once
// The zombie: a kinematic capsule body on the zombies' layer, a body of
// rigid parts on an animated skeleton (content/art), hit zones riding the
// bones of its limbs (the head carries the head-shot clip), a floating
// health bar, its brain, attack and hit points, and a jointed ragdoll copy
// that takes its place at death.
#include "content/sound/SoundLibrary.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/SpawnTemplate.h"

namespace rw::content {

struct ZombieOptions {
  float hitPoints = 100;
  int coins = 10;
  int faction = 0;
  float headMultiplier = 2;
  float limbMultiplier = 1;
  float sloMoDeathChance = 0;
  float headSloMoChance = 0;
  bool deadReplacement = true;  // false: the zombie stays and dissolves
  bool removeCorpse = true;
  float bodyStayTime = 15;
  float attackDamage = 10;
  bool meleeAttack = true;
  float attackDelay = 0.5f;
  // The hunt: sight, hearing, chasing and attacking on its own, as the
  // level's zombies do. Off, the zombie stands where it is put and attacks
  // only when told to (combat's own scenarios).
  bool hunts = false;
  float sightRange = 30;
  float runSpeed = 3.5f;  // chasing
  float attackRange = 1.6f;
  AudioClip headShotClip = sound::clip("HeadShot");
  // Each limb a kinematic body of its own, ready for CharacterDamage's
  // in-place ragdoll switch. Off (the levels' zombies), the limbs are shapes
  // of the zombie's one kinematic body: a moving zombie is then one object
  // to the physics instead of eight, which is what lets a horde of hundreds
  // chase at frame rate.
  bool limbBodies = false;
  // Which of the deck's looks it wears; -1 deals the next one.
  int look = -1;
};

// Layers of the scene that zombies use and see.
inline constexpr int kZombieLayer = 13;
inline constexpr int kPlayerLayer = 11;
inline constexpr int kPlayerLeanLayer = 20;

SpawnTemplate zombieTemplate(const ZombieOptions& options = {});
// The dead replacement: the same parts as jointed dynamic bodies.
SpawnTemplate zombieRagdollTemplate();

}  // namespace rw::content
