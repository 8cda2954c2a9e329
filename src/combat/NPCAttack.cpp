/*
 * Carries out a zombie's attacks as single ray casts, with optional bursts and a muzzle flash. The
 * brain's fireAttack hook or the "Fire" message enters Fire(), which holds the rate and calls
 * FireOneShot(); that aims, casts and passes the struck object to deliver(). update() repeats
 * Fire() while a burst lasts, and lateUpdate() lights and darkens the flash. Both frame hooks rest
 * when idle, so whatever starts an attack has to wake them.
 */
#include "combat/NPCAttack.h"

#include "combat/CharacterDamage.h"
#include "level/GameManager.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "platform/shooter/BreakableProp.h"
#include "platform/shooter/ExplosiveProp.h"
#include "platform/shooter/FallingProp.h"
#include "platform/shooter/HitZone.h"
#include "platform/shooter/ImpactEffects.h"
#include "platform/shooter/LandMine.h"
#include "platform/shooter/LeanHitZone.h"
#include "platform/shooter/PlayerBody.h"
#include "platform/shooter/PlayerMover.h"
#include "platform/shooter/ZombieBrain.h"

namespace rw {

Ref<NPCAttack> NPCAttack::GlobalRefrence;

NPCAttack* NPCAttack::instance() { return findCached(GlobalRefrence); }

const MessageTable* NPCAttack::messages() const {
  static const MessageTable table{{"Fire", bindMessage(&NPCAttack::Fire)}};
  return &table;
}

void NPCAttack::onEnable() {
  myTransform = Ref<Transform>(transform());
  AIComponent = Ref<ZombieBrain>(sceneObject().getComponent<ZombieBrain>());
  if (GameManager* level = GameManager::instance())
    if (PlayerBody* player = level->Player.get()) {
      playerObj = Ref<SceneObject>(player->sceneObject());
      MoverComponent =
          Ref<PlayerMover>(player->transform().root().sceneObject().getComponentInChildren<PlayerMover>(true));
    }
  if (ZombieBrain* brain = AIComponent.get()) {
    // The hook captures a Ref and checks it at each call, so a brain that outlives this component
    // calls nothing.
    Ref<NPCAttack> self(this);
    brain->fireAttack = [self] {
      if (NPCAttack* attack = self.get()) attack->Fire();
    };
    if (!brain->playerBody)
      if (GameManager* level = GameManager::instance()) brain->linkPlayer(level->Player.get());
    // The brain's own links fill in what the level did not supply, so this has to follow
    // linkPlayer().
    if (!MoverComponent) MoverComponent = brain->playerMover;
    if (!playerObj) playerObj = brain->playerObject;
  }
  // Set back by two intervals so that nothing looks recently fired. With a fireRate of 0.097 the
  // value is -0.194, and even at time 0 both the rate limit and the flash window have passed.
  shootStartTime = -2.0 * fireRate;
  wake(kHookUpdate | kHookLateUpdate);
}

// --- bursts ------------------------------------------------------------------

bool NPCAttack::burstTargetValid() const {
  // A burst goes on only against the player's body, the player's lean collider or an enemy brain
  // that is still active. Losing the target ends the burst at the next update().
  const ZombieBrain* brain = AIComponent.get();
  if (!brain) return false;
  const Transform* target = brain->target.get();
  if (target) {
    if (const SceneObject* player = playerObj.get(); player && target == &player->transform()) return true;
    if (const PlayerMover* mover = MoverComponent.get())
      if (const SceneObject* lean = mover->leanCollider.get(); lean && target == &lean->transform()) return true;
  }
  const ZombieBrain* enemy = brain->targetBrain.get();
  return enemy && enemy->isActiveAndEnabled();
}

void NPCAttack::update() {
  const double now = world().time().time();
  // Clearing the flag before the burst check lets the Fire() below shoot in this same frame.
  if (shootStartTime + fireRate < now) shooting = false;
  // The shot that started the attack counts as well: with burstShots at 3 and no random extra, one
  // comes from the caller and two from here. With burstShots at 0 the test fails at once and the
  // attack stays a single shot.
  if (!doneShooting && shotsFired < burstShots + randShotsAmt && burstTargetValid()) {
    Fire();
    if (!randBurstState) {
      // The extra is rolled once per burst, guarded by randBurstState, which the other branch
      // clears. The upper end is left out, so a randomShots of 3 adds 0, 1 or 2.
      randShotsAmt = randomShots > 0 ? world().random().range(0, randomShots) : 0;
      randBurstState = true;
    }
  } else {
    shotsFired = 0;
    doneShooting = true;
    randBurstState = false;
  }
  // Between attacks there is nothing to do until the next Fire.
  if (doneShooting && !shooting) rest(kHookUpdate);
}

void NPCAttack::Fire() {
  // Woken before the early returns, since update() has to run for shooting to clear once the
  // interval is over.
  wake(kHookUpdate | kHookLateUpdate);
  const double now = world().time().time();
  if (reloading) {
    shooting = false;
    return;
  }
  if (shooting) {
    // A call that finds the interval over only clears the flag; the next one shoots. During a
    // burst update() has cleared it already.
    if (shootStartTime + fireRate < now) shooting = false;
    return;
  }
  FireOneShot();
  shootStartTime = now;
  shooting = true;
  doneShooting = false;
}

// --- one attack --------------------------------------------------------------

Vec3 NPCAttack::aimPoint() {
  // The brain is used unchecked, so callers must have tested AIComponent first, as FireOneShot()
  // does.
  const ZombieBrain& brain = *AIComponent;
  const Vec3 seen = brain.lastSeenTargetPosition;
  const float d = glm::distance(transform().position(), seen);
  if (d <= kPointBlank) return seen;
  Random& random = world().random();
  Vec3 spread;
  spread.x = random.range(-inaccuracy, inaccuracy);
  spread.y = random.range(-inaccuracy, inaccuracy);
  spread.z = random.range(-inaccuracy, inaccuracy);
  // The eye-height raise is for a standing player. Another zombie, or a player who is crouched or
  // prone, is aimed at around the seen position itself, with up to 0.5 of default spread on each
  // axis.
  if (brain.targetBrain) return seen + spread;
  const PlayerMover* mover = MoverComponent.get();
  if (mover && (mover->crouched || mover->prone)) return seen + spread;
  const SceneObject* player = playerObj.get();
  const Vec3 up = player ? player->transform().up() : math::kUp;
  return seen + spread + up * brain.targetEyeHeight;
}

void NPCAttack::FireOneShot() {
  if (ZombieBrain* brain = AIComponent.get()) {
    targetPos = aimPoint();
    rayOrigin = transform().position() + Vec3(0, brain->eyeHeight, 0);
    const Vec3 toTarget = targetPos - rayOrigin;
    const float length = glm::length(toTarget);
    // A target exactly at the eyes has no direction, and dividing by the zero length would give
    // invalid numbers.
    targetDir = length > 0 ? toTarget / length : transform().forward();
    // The ray ends at the aim point, so a target that has moved further away since it was seen is
    // not reached.
    hits = Physics::raycastAll(world(), rayOrigin, targetDir, length, brain->searchMask);

    // The first hit that is not the zombie itself.
    const PhysicsHit* struck = nullptr;
    // Takes the first suitable entry without comparing distances, so it relies on the order
    // raycastAll() gives.
    for (const PhysicsHit& h : hits) {
      if (!h.transform || h.transform->isChildOf(transform())) continue;
      struck = &h;
      break;
    }
    hitObject = struck != nullptr;
    if (struck) deliver(*struck);
  }
  wake(kHookUpdate | kHookLateUpdate);
  // Tells lateUpdate() that a new flash is waiting to be lit.
  mFlashState = true;
  shotsFired += 1;
  setEnabled(true);
}

void NPCAttack::deliver(const PhysicsHit& hit) {
  // A shorter physics step gets a larger force: 20 / (0.02 * 100) is 10, and at a step of 0.01 it
  // is 20.
  if (hit.rigidbody)
    hit.rigidbody->addForceAtPosition(targetDir * force / (world().time().fixedDeltaTime() * 100), hit.point);
  if (!hit.collider) return;
  SceneObject& object = hit.collider->sceneObject();
  const int layer = object.layer();
  // The player's own colliders show no impact effect.
  if (layer != kPlayerLayer && layer != kPlayerLeanLayer)
    if (ImpactEffects* effects = ImpactEffectsComponent.get())
      effects->emit(hit.collider, hit.point, true, isMeleeAttack, hit.normal);
  // Rolled once, so all receivers on the struck object get the same amount; the default damage of
  // 10 gives 10 to 20.
  damageAmt = world().random().range(damage, 2 * damage);

  const Vec3 myPosition = transform().position();
  switch (layer) {
    case kPropLayer:
      // A falling prop is hurt in addition to the chain below, where just the first kind found
      // takes the damage.
      if (FallingProp* falling = object.getComponent<FallingProp>()) falling->applyDamage(damageAmt);
      if (BreakableProp* breakable = object.getComponent<BreakableProp>())
        breakable->applyDamage(damageAmt);
      else if (ExplosiveProp* explosive = object.getComponent<ExplosiveProp>())
        explosive->applyDamage(damageAmt);
      else if (LandMine* mine = object.getComponent<LandMine>())
        mine->applyDamage(damageAmt);
      break;
    case kPlayerLayer:
    case kPlayerLeanLayer:
      if (PlayerBody* player = object.getComponent<PlayerBody>())
        player->applyDamage(damageAmt, &transform(), isMeleeAttack);
      if (LeanHitZone* lean = object.getComponent<LeanHitZone>()) lean->applyDamage(damageAmt);
      break;
    case kZombieLayer:
      if (CharacterDamage* zombie = object.getComponent<CharacterDamage>())
        zombie->ApplyDamage(damageAmt, Vec3(0), myPosition, &transform(), false, false, nullptr, 0);
      if (HitZone* zone = object.getComponent<HitZone>())
        zone->ApplyDamage(damageAmt, Vec3(0), myPosition, &transform(), false, false);
      break;
    default:
      break;
  }
}

// --- muzzle flash ------------------------------------------------------------

void NPCAttack::lateUpdate() {
  Renderer* flash = muzzleFlash.get();
  // The flash lasts a third of the interval, about 0.032 seconds at a fireRate of 0.097.
  const bool flashing = world().time().time() - shootStartTime < 0.33 * fireRate;
  if (flash) {
    if (flashing) {
      // mFlashState is true from the shot until the flash is lit, so the renderer is switched on
      // once per shot and is switched off only after having been lit.
      if (mFlashState) {
        flash->setEnabled(true);
        mFlashState = false;
      }
    } else if (!mFlashState) {
      flash->setEnabled(false);
    }
  }
  // The flash is out (or there is none) until the next shot.
  if (!flashing && (!flash || !mFlashState)) rest(kHookLateUpdate);
}

}  // namespace rw
