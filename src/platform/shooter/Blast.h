#pragma once
// The blast of a framework explosive (a barrel, a mine): everything within
// the radius takes damage falling off linearly to nothing at the edge, each
// zombie, player and prop once (mines and barrels go off in turn), and
// whatever keeps hit points of its own is told by the "ChangeHealth"
// message; every body is thrown by an explosion force.
#include "platform/audio/AudioClip.h"
#include "platform/core/Math.h"

namespace rw {

class SceneObject;
class SpawnTemplate;
class Transform;
class World;

struct BlastSettings {
  float radius = 6;
  float damage = 150;  // at the centre
  float force = 12;
};

class Blast {
 public:
  // attacker may be null (a mine). Colliders of `source` are left out.
  static void detonate(World& world, const Vec3& centre, const BlastSettings& blast, Transform* attacker,
                       const SceneObject* source);
  static float damageAt(const BlastSettings& blast, float distance);
  // An explosive going off where it stands: its effect and sound there, the
  // blast, and the explosive gone.
  static void explodeAndRemove(SceneObject& explosive, const SpawnTemplate& effect, const AudioClip& sound,
                               const BlastSettings& blast, Transform* attacker);
};

}  // namespace rw
