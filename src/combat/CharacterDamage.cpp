/*
 * Takes a zombie from its first wound to its removal. ApplyDamage lowers hitPoints, stores the
 * hit's origin and direction, and on the killing hit fires onDie and calls Die, which unregisters
 * the zombie and swaps in a corpse if there is a replacement. A hit on a zombie already at zero
 * goes to DieWithAnimation instead, which can also be called by message. The severed limb and the
 * stored hit must be set before Die, because the corpse's look and push are built from them. Apart
 * from that, update switches the zombie's own bodies between animation and ragdoll as
 * ragdollActive changes.
 */
#include "combat/CharacterDamage.h"

#include <algorithm>

#include "combat/DissolveMaterial.h"
#include "level/GameManager.h"
#include "level/LevelRun.h"
#include "platform/anim/Animator.h"
#include "platform/anim/RagdollPose.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/shooter/CorpseRemover.h"
#include "platform/shooter/DroppedWeapon.h"
#include "platform/shooter/FrameworkArrow.h"
#include "platform/shooter/HitZone.h"
#include "platform/shooter/HordeRoster.h"
#include "platform/shooter/HordeSpawner.h"
#include "platform/shooter/NavAgent.h"
#include "platform/shooter/PlayerArsenal.h"
#include "platform/shooter/PlayerBody.h"
#include "platform/shooter/PlayerMover.h"
#include "platform/shooter/ZombieBrain.h"
#include "platform/ui/Graphic.h"

namespace rw {

namespace {

// A direction this short counts as none.
constexpr float kNoDirection = 0.00001f;

// Normalises v, but gives zero when it is no longer than kNoDirection, where the division would
// yield NaN or noise. A shot from the zombie's very position then adds no push in pushRagdoll.
Vec3 unitOrZero(const Vec3& v) {
  const float length = glm::length(v);
  return length <= kNoDirection ? Vec3(0) : v / length;
}

}  // namespace

Ref<CharacterDamage> CharacterDamage::GlobalRefrence;

CharacterDamage* CharacterDamage::instance() { return findCached(GlobalRefrence); }

const MessageTable* CharacterDamage::messages() const {
  // Built on the first call and shared by all zombies; DieWithAnimation is the one method it
  // offers by name.
  static const MessageTable table{{"DieWithAnimation", bindMessage(&CharacterDamage::DieWithAnimation)}};
  return &table;
}

// --- life cycle --------------------------------------------------------------

void CharacterDamage::awake() {
  if (SceneObject* marker = ScoreImage.get()) marker->setActive(false);
}

void CharacterDamage::onEnable() {
  myTransform = Ref<Transform>(transform());
  CorpseRemoverComponent = Ref<CorpseRemover>(sceneObject().getComponent<CorpseRemover>());
  // A brain that is already assigned is kept; the lookup only fills an empty reference.
  if (!AIComponent) AIComponent = Ref<ZombieBrain>(sceneObject().getComponent<ZombieBrain>());
  bodies.clear();
  for (Rigidbody* body : sceneObject().getComponentsInChildren<Rigidbody>()) bodies.emplace_back(body);
  // Taken again at each enabling, so the retaliation ratio is measured from the hit points held at
  // that moment.
  initialHitPoints = hitPoints;
  if (removeCorpse)
    if (CorpseRemover* remover = CorpseRemoverComponent.get()) remover->setEnabled(false);
}

void CharacterDamage::start() {
  slider = Ref<Slider>(sceneObject().getComponentInChildren<Slider>(true));
  if (Slider* bar = slider.get()) {
    bar->maxValue = hitPoints;
    bar->setValue(hitPoints);
  }
  GameManager* level = GameManager::instance();
  if (level) CanvasScore = level->image;
  // This is the coin latch: DieWithAnimation pays while it is false and then sets it.
  isBullet = false;
  // The brain finds the player through the level controller.
  if (ZombieBrain* brain = AIComponent.get(); brain && !brain->playerBody && level)
    brain->linkPlayer(level->Player.get());
}

// --- one hit -----------------------------------------------------------------

void CharacterDamage::ApplyDamage(float damage, Vec3 attackDir, Vec3 attackerPos, Transform* attacker,
                                  bool isPlayer, bool isExplosion, Rigidbody*, float) {
  // A body at zero can still be struck. Such hits change no hit points and only run the animated
  // death, whose kill report and coins are latched.
  if (hitPoints <= 0) {
    DieWithAnimation();
    if (Slider* bar = slider.get()) bar->setValue(0);
    return;
  }

  ZombieBrain* brain = AIComponent.get();
  // Judged on the hit points before this hit.
  if (brain && !brain->damaged && !brain->huntPlayer && hitPoints / initialHitPoints < kRetaliationRatio &&
      attacker && !isExplosion)
    retaliate(attacker, isPlayer);

  // Tested with the plain damage, before the backstab multiplier. A backstab of 10 takes 320: from
  // 500 hit points it leaves 180, from 100 it leaves -220. Death is therefore tested again below
  // rather than handled in the else branch.
  if (hitPoints - damage > 0) {
    if (backstab(isPlayer)) {
      hitPoints -= kBackstabMultiplier * damage;
      if (sloMoBackstab) startBulletTime(sloMoBackstabTime);
    } else {
      hitPoints -= damage;
      if (Slider* bar = slider.get()) bar->setValue(bar->value() - damage);
      if (brain)
        if (Animator* animator = brain->animator.get()) {
          // It flinches on the limb the hit came through.
          animator->noteHit(struckZone ? &struckZone->transform() : nullptr);
          animator->setTrigger("Hit");
        }
    }
  } else {
    hitPoints = 0;
  }

  // Kept for pushRagdoll, which runs inside Die, so they have to be stored before that call.
  explosionCheck = isExplosion;
  attackerPos2 = attackerPos;
  attackDir2 = attackDir;
  if (brain) brain->timeLastAttacked = world().time().time();

  if (hitPoints <= 0) {
    // Settled before onDie and Die because severedBones reads it. A hit without a zone, or one
    // whose zone takes nothing off, clears it.
    severed_ = struckZone && struckZone->takesOff(isPlayer, isExplosion) ? Ref<Transform>(struckZone->transform()) : Ref<Transform>();
    // With no replacement the zombie's own mesh stays on view and loses the limb here; otherwise
    // dressCorpse does it on the corpse.
    if (!deadReplacement) hideSeveredLimb();
    onDie.invoke();
    if (brain)
      if (AudioSource* voice = brain->voice.get()) voice->stop();
    // The roll is made at every killing hit, but only the player's kills can slow time. A chance
    // of 0.25 accepts rolls up to 0.25.
    const float roll = world().random().value();
    if (sloMoDeathChance >= roll && isPlayer) startBulletTime(sloMoDeathTime);
    Die();
  }
}

// Sets the brain's target and its damaged flag, which ApplyDamage tests, so the zombie does not
// pick a new target at each hit. The early returns leave the flag unset and a later hit may try
// again. AIComponent must be set; ApplyDamage has checked it.
void CharacterDamage::retaliate(Transform* attacker, bool isPlayer) {
  ZombieBrain& brain = *AIComponent;
  if (isPlayer) {
    if (brain.ignoreFriendlyFire) return;
    SceneObject* player = brain.playerObject.get();
    brain.target = player ? Ref<Transform>(player->transform()) : Ref<Transform>();
    PlayerMover* mover = brain.playerMover.get();
    // A quarter of the capsule's height: 2.0 gives 0.5, which is also the result without a mover.
    brain.targetEyeHeight = 0.25f * (mover ? mover->capsuleHeight() : 2.0f);
    brain.playerAttacked = true;
    // The target is now the player, so the brain of an earlier zombie target must not linger
    // beside it.
    brain.targetBrain.reset();
    brain.damaged = true;
    return;
  }
  // Another zombie of another faction; an attacker without a brain (a
  // stray object) is not worth turning on.
  ZombieBrain* enemy = attacker->sceneObject().getComponent<ZombieBrain>();
  if (!enemy || enemy->faction == brain.faction) return;
  brain.target = Ref<Transform>(attacker);
  brain.targetBrain = Ref<ZombieBrain>(enemy);
  brain.targetEyeHeight = enemy->eyeHeight;
  brain.damaged = true;
}

bool CharacterDamage::backstab(bool isPlayer) const {
  // Only the player stabs: another zombie's blow or a blast is never
  // multiplied because the player happens to stand behind with a knife.
  const ZombieBrain* brain = AIComponent.get();
  // Whether the player is behind is known only to the brain, so a zombie without one cannot be
  // backstabbed.
  if (!isPlayer || !brain || !brain->playerIsBehind) return false;
  const PlayerArsenal* arsenal = brain->playerArsenal.get();
  return arsenal && arsenal->meleeInHand();
}

// The player is reached through the brain; with no brain, or none linked to a player, nothing
// happens.
void CharacterDamage::startBulletTime(float seconds) {
  if (ZombieBrain* brain = AIComponent.get())
    if (PlayerBody* player = brain->playerBody.get()) player->bulletTime(seconds);
}

// --- the animated death ------------------------------------------------------

void CharacterDamage::DieWithAnimation() {
  ZombieBrain* brain = AIComponent.get();
  if (brain)
    if (NavAgent* agent = brain->agent.get()) agent->stop();
  startRoutine(removeAfterDeath());
  if (SceneObject* marker = ScoreImage.get()) marker->setActive(true);
  startRoutine(flashCash());

  Animator* animator = brain ? brain->animator.get() : nullptr;
  // The animator's "death" flag is the latch for the kill report when there is an animator, and
  // reported_ when there is none. Either is set before CheckZombie runs, so a repeated call does
  // not report again.
  const bool reportedBefore = animator ? animator->getBool("death") : reported_;
  if (!reportedBefore) {
    if (animator) animator->setBool("death", true);
    reported_ = true;
    if (GameManager* level = GameManager::instance()) level->CheckZombie();
  }
  // A latch of its own, apart from the report's, so the coins are paid even if "death" was already
  // set elsewhere.
  if (!isBullet) {
    isBullet = true;
    LevelRun::of(world()).addCoins(Coins);
  }
}

// The health bar goes after one second and the whole object after nine (1 + 8). The bar is looked
// up after the wait, since it may be gone by then.
Routine CharacterDamage::removeAfterDeath() {
  co_await waitSeconds(1);
  if (Slider* bar = slider.get()) bar->sceneObject().setActive(false);
  co_await waitSeconds(8);
  world().destroy(sceneObject());
}

// Shows the cash image for one second. The reference is resolved again after the wait because the
// image may have been destroyed meanwhile.
Routine CharacterDamage::flashCash() {
  co_await waitSeconds(0);
  if (Image* cash = CanvasScore.get()) cash->sceneObject().setActive(true);
  co_await waitSeconds(1);
  if (Image* cash = CanvasScore.get()) cash->sceneObject().setActive(false);
}

// --- the death of the killing hit --------------------------------------------

void CharacterDamage::Die() {
  if (ZombieBrain* brain = AIComponent.get()) {
    // Unregistering happens at every death, with or without a replacement body; the spawner is
    // told only of zombies marked as spawned.
    if (HordeRoster* roster = brain->roster.get()) roster->unregisterNpc(*brain);
    if (brain->spawned)
      if (HordeSpawner* spawner = brain->spawner.get()) spawner->unregisterSpawnedNpc(*brain);
    brain->stopAllRoutines();
  }
  // Without a replacement Die removes nothing, and the object lasts until DieWithAnimation's
  // removal routine destroys it.
  if (!deadReplacement) return;

  // Arrows stuck in the zombie are its children and would be destroyed with it, so they are freed
  // first.
  detachArrows();
  Transform& self = transform();
  SceneObject& corpse = deadReplacement.instantiate(world(), self.position(), self.rotation());
  dead = Ref<Transform>(corpse.transform());
  // From here on the reference means the corpse's remover, no longer the zombie's own, which
  // onEnable may have switched off.
  CorpseRemoverComponent = Ref<CorpseRemover>(corpse.getComponentInChildren<CorpseRemover>(true));
  CopyTransformsRecurse(self, corpse.transform());
  dressCorpse(corpse);
  ZombieBrain* brain = AIComponent.get();
  PlayerMover* mover = brain ? brain->playerMover.get() : nullptr;
  // The corpse's parts must not block or shove the player who walks through them.
  if (Collider* capsule = mover ? mover->capsule.get() : nullptr)
    for (Collider* part : corpse.getComponentsInChildren<Collider>())
      if (part->isActiveAndEnabled()) Physics::ignoreCollision(*part, *capsule);

  // The dying zombie's own colliders go now, not at the end of the frame,
  // so the push cast finds the ragdoll part along the shot rather than a
  // limb of the body it replaces.
  for (Collider* own : sceneObject().getComponentsInChildren<Collider>(true)) own->setEnabled(false);
  // The corpse was just posed and the colliders just switched off; the cast in pushRagdoll has to
  // see both changes.
  Physics::syncTransforms(world());
  pushRagdoll();

  if (CorpseRemover* remover = CorpseRemoverComponent.get()) {
    if (removeCorpse) {
      // The stay time is set before the remover is enabled, so it starts with the right figure.
      // The fade is timed from the same bodyStayTime.
      remover->stayTime = bodyStayTime;
      remover->setEnabled(true);
      fadeBeforeRemoval(corpse);
    } else {
      remover->setEnabled(false);
    }
  }
  // With notParent set, the zombie's parent object is destroyed, and the zombie with it; without a
  // parent only the zombie goes.
  Transform* parent = self.parent();
  world().destroy(notParent && parent ? parent->sceneObject() : sceneObject());
}

// --- the body the corpse wears ----------------------------------------------------

std::uint64_t CharacterDamage::severedBones() const {
  // Finds the bone linked to the severed limb and returns a mask of it and its descendants, one
  // bit per bone. Zero means nothing is hidden: no limb, no skeleton, or a limb linked to no bone.
  const Transform* limb = severed_.get();
  const ZombieBrain* brain = AIComponent.get();
  const Animator* animator = brain ? brain->animator.get() : nullptr;
  if (!limb || !animator || !animator->controller || !animator->controller->skeleton) return 0;
  const Skeleton& skeleton = *animator->controller->skeleton;
  int bone = -1;
  for (const BoneLink& link : animator->links)
    if (link.part.get() == limb) bone = link.bone;
  if (bone < 0) return 0;
  // The limb and everything on it.
  std::uint64_t mask = 0;
  // The mask has 64 bits, so bones from 64 up are left out; shifting by that much would be
  // undefined. A limb at bone 5 with bones 6 and 7 on it gives 32 + 64 + 128 = 224.
  for (int b = 0; b < skeleton.boneCount() && b < 64; ++b)
    if (skeleton.isWithin(b, bone)) mask |= std::uint64_t{1} << b;
  return mask;
}

void CharacterDamage::hideSeveredLimb() {
  if (auto* renderer = sceneObject().getComponent<SkinnedMeshRenderer>()) renderer->hiddenBones |= severedBones();
}

void CharacterDamage::dressCorpse(SceneObject& corpse) {
  // The same body in the same pose: its look, its bones' places, and what
  // a head shot took off.
  const auto* own = sceneObject().getComponent<SkinnedMeshRenderer>();
  auto* worn = corpse.getComponent<SkinnedMeshRenderer>();
  if (own && worn) {
    worn->model = own->model;
    worn->materials = own->materials;
    worn->tint = own->tint;
    // Bones hidden before the killing hit stay hidden on the corpse too.
    worn->hiddenBones = own->hiddenBones | severedBones();
    worn->bonePose = own->bonePose;
  }
  const ZombieBrain* brain = AIComponent.get();
  if (const Animator* animator = brain ? brain->animator.get() : nullptr)
    if (auto* pose = corpse.getComponent<RagdollPose>()) pose->takeOver(*animator);
  // Hiding bones only changes the mesh; the ragdoll's part of the same name is destroyed so that
  // no unseen limb is left.
  if (const Transform* limb = severed_.get())
    if (Transform* part = corpse.transform().find(limb->sceneObject().name())) world().destroy(part->sceneObject());
}

void CharacterDamage::fadeBeforeRemoval(SceneObject& corpse) {
  // A corpse dissolves in its last seconds rather than blinking out: the
  // dissolve takes kCorpseFadeSeconds to eat it whole.
  DissolveMaterial* fade = corpse.getComponent<DissolveMaterial>();
  if (!fade) return;
  Ref<DissolveMaterial> ref(*fade);
  // With the default stay of 15 the fade starts after 5 seconds; a stay under 10 starts it at
  // once. The callback holds a Ref, since the corpse may be gone by then.
  world().routines().after(Ref<Object>(&corpse), std::max(0.0f, bodyStayTime - kCorpseFadeSeconds), [ref] {
    if (DissolveMaterial* d = ref.get()) d->_dissolveMaterial();
  });
}

void CharacterDamage::detachArrows() {
  for (FrameworkArrow* arrow : sceneObject().getComponentsInChildren<FrameworkArrow>(true)) {
    arrow->transform().setParent(nullptr);
    // Once loose, the arrow needs a moving body and a solid box to drop and come to rest on the
    // ground.
    if (Rigidbody* body = arrow->body.get()) body->setKinematic(false);
    if (BoxCollider* box = arrow->box.get()) box->setTrigger(false);
    arrow->sceneObject().setTag("Usable");
    arrow->falling = true;
  }
}

void CharacterDamage::pushRagdoll() {
  Transform* corpse = dead.get();
  if (!corpse) return;
  // First choice is the single ragdoll part along the shot, searched with a 0.2 wide sphere over
  // 750 units on the layers in raymask.
  const std::optional<PhysicsHit> along = Physics::sphereCast(world(), attackerPos2, 0.2f, attackDir2, 750, raymask);
  if (along && along->rigidbody && attackDir2.x != 0) {
    along->rigidbody->addForce(attackDir2 * 10.0f, ForceMode::Impulse);
    return;
  }
  const Vec3 zombiePosition = transform().position();
  for (Rigidbody* body : corpse->sceneObject().getComponentsInChildren<Rigidbody>()) {
    // The fallback: a blast throws each body with its own random strength, while any other hit
    // pushes only the part named "Chest".
    if (explosionCheck) {
      // Thrown away from a point below the blast, so bodies fly up and out.
      const Vec3 from = attackerPos2 - 2.5f * math::kUp;
      body->addForce(unitOrZero(zombiePosition - from) * world().random().range(4.5f, 7.5f), ForceMode::Impulse);
    } else if (body->sceneObject().name() == "Chest") {
      body->addForce(unitOrZero(zombiePosition - attackerPos2) * 10.0f, ForceMode::Impulse);
    }
  }
}

// Poses dst like src, matching children by name. A parent is placed before its children, since
// moving it afterwards would carry them off. A child without a namesake is left as it is, along
// with all below it.
void CharacterDamage::CopyTransformsRecurse(Transform& src, Transform& dst) {
  dst.setPosition(src.position());
  dst.setRotation(src.rotation());
  for (Transform* child : dst.children()) {
    for (Transform* namesake : src.children()) {
      if (namesake->sceneObject().name() != child->sceneObject().name()) continue;
      CopyTransformsRecurse(*namesake, *child);
      // Only the first child of that name counts.
      break;
    }
  }
}

// --- the ragdoll switch in place ---------------------------------------------

void CharacterDamage::update() { updateRagdoll(); }

void CharacterDamage::updateRagdoll() {
  // One body or none is no ragdoll, so there is nothing to switch.
  if (bodies.size() <= 1) return;
  ZombieBrain* brain = AIComponent.get();
  Animator* animator = brain ? brain->animator.get() : nullptr;
  // ragdollState is true while the animated setup is applied, so each branch runs once per change
  // of ragdollActive. Both flags start false, so the first update makes the bodies kinematic.
  if (!ragdollActive && !ragdollState) {
    for (const auto& body : bodies)
      if (Rigidbody* b = body.get()) b->setKinematic(true);
    if (animator) animator->setEnabled(true);
    if (Transform* gun = gunObj.get()) {
      gun->sceneObject().setActive(true);
      // Back under animation, the gun in hand is shown again and the dropped copy must go, or
      // there would be two.
      if (SceneObject* dropped = gunInst.get()) world().destroy(*dropped);
    }
    ragdollState = true;
  } else if (ragdollActive && ragdollState) {
    if (animator) animator->setEnabled(false);
    PlayerMover* mover = brain ? brain->playerMover.get() : nullptr;
    Collider* capsule = mover && mover->sceneObject().activeSelf() ? mover->capsule.get() : nullptr;
    // Done before the bodies are released, so the limbs do not start out pushing against the
    // player.
    if (brain && capsule)
      for (const auto& part : brain->colliders)
        if (Collider* c = part.get()) Physics::ignoreCollision(*c, *capsule);
    for (const auto& body : bodies)
      if (Rigidbody* b = body.get()) b->setKinematic(false);
    if (Transform* gun = gunObj.get(); gun && gunItem) {
      gun->sceneObject().setActive(false);
      SceneObject& dropped = gunItem.instantiate(world(), gun->position(), gun->rotation());
      gunInst = Ref<SceneObject>(dropped);
      if (Collider* gunCollider = dropped.getComponentInChildren<Collider>(); brain && gunCollider)
        for (const auto& part : brain->colliders)
          if (Collider* c = part.get()) Physics::ignoreCollision(*c, *gunCollider);
      dropped.transform().rotate(gunItemRotation);
      // Moved 0.45 forward in world space, because the rotation just applied has turned the gun's
      // own axes.
      dropped.transform().translate(transform().forward() * 0.45f, Space::World);
      // The default gunStayTime of -1 sets no removal, so the gun stays.
      if (DroppedWeapon* weapon = dropped.getComponent<DroppedWeapon>(); weapon && gunStayTime > 0)
        weapon->removeAfter(gunStayTime);
    }
    ragdollState = false;
  }
}

}  // namespace rw
