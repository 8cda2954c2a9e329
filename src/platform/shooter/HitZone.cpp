/*
 * Routes a hit on a limb to the DamageReceiver on the brain's object, then tells the feedback
 * hooks what came of it. What is needed afterwards is taken before the damage is applied, and
 * comparing the hit points on both sides of that call shows whether this hit was the killing one.
 */
#include "platform/shooter/HitZone.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "platform/shooter/DamageReceiver.h"
#include "platform/shooter/FeedbackHooks.h"
#include "platform/shooter/PlayClipAt.h"
#include "platform/shooter/PlayerBody.h"
#include "platform/shooter/ZombieBrain.h"

namespace rw {

void HitZone::awake() {
  if (!brain) brain = Ref<ZombieBrain>(sceneObject().getComponentInParent<ZombieBrain>());
}

void HitZone::ApplyDamage(float damage, Vec3 attackDir, Vec3 attackerPos, Transform* attacker, bool isPlayer,
                          bool isExplosion) {
  ZombieBrain* zombie = brain.get();
  DamageReceiver* receiver = zombie ? zombie->sceneObject().getComponent<DamageReceiver>() : nullptr;
  if (!receiver) {
    Log::error("HitZone " + name() + " has no zombie brain with a CharacterDamage; the hit is lost");
    return;
  }
  Rigidbody* ownBody = body.get();
  // The zone's place before the hit: a kill may take the zombie away.
  const Vec3 zonePosition = transform().position();
  // Keeps a hit on a zombie already down from being reported as another kill.
  const bool aliveBefore = receiver->currentHitPoints() > 0;
  // With a multiplier of 3, a player's 20 becomes 60, while 20 from anyone else stays 20.
  const float dealt = isPlayer ? damage * damageMultiplier : damage;
  Ref<PlayerBody> player = zombie->playerBody;
  receiver->struckZone = this;
  receiver->ApplyDamage(dealt, attackDir, attackerPos, attacker, isPlayer, isExplosion, ownBody, damageForce);
  // Cleared at once, so that a later hit on the body itself is not taken for one on this limb.
  receiver->struckZone = nullptr;
  const bool killed = aliveBefore && receiver->currentHitPoints() <= 0;
  if (const auto& report = FeedbackHooks::of(world()).limbHit)
    report(LimbHit{*this, zonePosition, attackDir, attackerPos, dealt, isPlayer, isExplosion, killed,
                   killed && takesOff(isPlayer, isExplosion)});
  if (!isPlayer) return;
  if (!isHead() || headShotLatch || receiver->currentHitPoints() > 0 || isExplosion) return;
  if (glm::distance(zonePosition, attackerPos) >= kHeadShotRange) return;
  if (sloMoKillChance >= world().random().value())
    if (PlayerBody* p = player.get()) p->bulletTime(sloMoTime);
  // Holds off further head-shot feedback from this zone until it is enabled again.
  headShotLatch = true;
  playClipAt(world(), headShotClip, zonePosition);
  if (const auto& banner = FeedbackHooks::of(world()).headShotBanner) banner();
  Log::info("HeadShot");
}

}  // namespace rw
