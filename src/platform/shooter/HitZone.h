#pragma once
// A damage receiver on one limb of a zombie. Hits on the limb go to the
// zombie's DamageReceiver, scaled by the limb's multiplier when they come
// from the player. The head carries the head-shot clip: a killing player hit
// on it from closer than 15 units shows the level's head-shot banner once
// (FeedbackHooks::headShotBanner). Every hit through a zone is reported to
// FeedbackHooks::limbHit, and the zombie learns which limb it came through
// (DamageReceiver::struckZone): it flinches there, and a killing head shot
// takes the head off.
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace rw {

class Rigidbody;
class Transform;
class ZombieBrain;

class HitZone final : public Component {
 public:
  // Head shots count from closer than this.
  static constexpr float kHeadShotRange = 15.0f;

  Ref<ZombieBrain> brain;
  float damageMultiplier = 1.0f;
  float damageForce = 2.75f;
  AudioClip headShotClip;  // set on the head only
  bool headShotLatch = false;
  float sloMoKillChance = 0;
  float sloMoTime = 0.9f;
  Ref<Rigidbody> body;

  void ApplyDamage(float damage, Vec3 attackDir, Vec3 attackerPos, Transform* attacker, bool isPlayer,
                   bool isExplosion);
  bool isHead() const { return static_cast<bool>(headShotClip); }
  // A killing hit with these flags takes this limb off: the player's shot,
  // not a blast, on the head.
  bool takesOff(bool isPlayer, bool isExplosion) const { return isHead() && isPlayer && !isExplosion; }

  void awake() override;
  void onEnable() override { headShotLatch = false; }
};

}  // namespace rw
