/*
 * Gathers the links combat needs and runs one attack at a time as a routine. awake() fills in the
 * parts left unset, start() joins the roster, and linkPlayer() finds the player's parts from his
 * body. attack() keeps the routine's id, by which attacking() refuses a second attack until the
 * first ends.
 */
#include "platform/shooter/ZombieBrain.h"

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/shooter/HordeRoster.h"
#include "platform/shooter/NavAgent.h"
#include "platform/shooter/PlayerArsenal.h"
#include "platform/shooter/PlayerBody.h"
#include "platform/shooter/PlayerMover.h"

namespace rw {

void ZombieBrain::awake() {
  SceneObject& self = sceneObject();
  if (!animator) animator = Ref<Animator>(self.getComponentInChildren<Animator>(true));
  if (!agent) agent = Ref<NavAgent>(self.getComponent<NavAgent>());
  if (!voice) voice = Ref<AudioSource>(self.getComponent<AudioSource>());
  collectColliders();
}

void ZombieBrain::start() {
  if (!roster) roster = Ref<HordeRoster>(world().findFirst<HordeRoster>());
  if (HordeRoster* r = roster.get()) r->registerNpc(*this);
}

void ZombieBrain::linkPlayer(PlayerBody* body) {
  playerBody = Ref<PlayerBody>(body);
  if (!body) return;
  // The mover and arsenal may sit beside or above the body, so the search starts at the root.
  SceneObject& root = body->transform().root().sceneObject();
  playerObject = Ref<SceneObject>(body->sceneObject());
  playerTransform = Ref<Transform>(body->transform());
  playerMover = Ref<PlayerMover>(root.getComponentInChildren<PlayerMover>(true));
  playerArsenal = Ref<PlayerArsenal>(root.getComponentInChildren<PlayerArsenal>(true));
}

void ZombieBrain::collectColliders() {
  if (!colliders.empty()) return;
  for (Collider* c : sceneObject().getComponentsInChildren<Collider>(true)) colliders.emplace_back(c);
}

bool ZombieBrain::attack() {
  if (attacking()) return false;
  attackId_ = startRoutine(attackRoutine());
  return true;
}

// Id 0 means no attack was ever started.
bool ZombieBrain::attacking() const { return attackId_ != 0 && world().routines().running(attackId_); }

Routine ZombieBrain::attackRoutine() {
  if (Animator* a = animator.get()) a->setTrigger("Attack");
  // Stopping the routine during this wait, as the hunt does at death, keeps the blow from landing.
  co_await waitSeconds(attackDelay);
  if (fireAttack) fireAttack();
}

}  // namespace rw
