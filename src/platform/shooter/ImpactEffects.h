#pragma once
// Hit effects by surface: a decal or particle effect and a sound chosen by
// the struck object's tag, with a fallback, and their own for melee blows.
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/scene/SpawnTemplate.h"

namespace rw {

class Collider;

class ImpactEffects final : public Component {
 public:
  struct Surface {
    std::string tag;
    SpawnTemplate effect;
    AudioClip sound;
  };
  std::vector<Surface> surfaces;
  SpawnTemplate defaultEffect;
  AudioClip defaultSound;
  SpawnTemplate meleeEffect;  // when set, melee blows use it on every surface
  AudioClip meleeSound;

  // One impact; fromNpc marks a zombie's blow (no decal on the player's view).
  void emit(Collider* collider, const Vec3& point, bool fromNpc, bool melee, const Vec3& normal);
  int emitted() const { return emitted_; }

 private:
  int emitted_ = 0;
};

}  // namespace rw
