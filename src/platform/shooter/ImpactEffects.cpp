/*
 * Picks one effect and one sound for a hit, starting from the defaults, letting the struck
 * object's tag override both and a melee blow override each separately.
 */
#include "platform/shooter/ImpactEffects.h"

#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/shooter/PlayClipAt.h"
#include "platform/shooter/SurfaceRotation.h"

namespace rw {

void ImpactEffects::emit(Collider* collider, const Vec3& point, bool, bool melee, const Vec3& normal) {
  ++emitted_;
  const SpawnTemplate* effect = &defaultEffect;
  const AudioClip* sound = &defaultSound;
  if (collider) {
    const std::string& tag = collider->sceneObject().tag();
    // The first entry with the tag wins, even when its effect or clip is empty; the defaults do
    // not fill in.
    for (const Surface& s : surfaces)
      if (s.tag == tag) {
        effect = &s.effect;
        sound = &s.sound;
        break;
      }
  }
  if (melee && meleeEffect) effect = &meleeEffect;
  if (melee && meleeSound) sound = &meleeSound;
  if (*effect) effect->instantiate(world(), point, surfaceRotation(normal));
  playClipAt(world(), *sound, point);
}

}  // namespace rw
