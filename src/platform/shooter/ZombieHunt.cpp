#include "platform/shooter/ZombieHunt.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/anim/Animator.h"
#include "platform/core/World.h"
#include "platform/navigation/LevelNavigation.h"
#include "platform/shooter/CameraRig.h"
#include "platform/shooter/DamageReceiver.h"
#include "platform/shooter/NavAgent.h"
#include "platform/shooter/PlayerBody.h"
#include "platform/shooter/PlayerLocator.h"
#include "platform/shooter/PlayerMover.h"
#include "platform/shooter/ZombieBrain.h"
#include "platform/shooter/ZombieSenses.h"

namespace rw {

namespace {

// A wander walk ends this close to its point, or after this long.
constexpr float kArrivalDistance = 0.5f;
constexpr double kLongestWanderSeconds = 15.0;
// How far from a drawn wander point the navmesh may lie.
const Vec3 kWanderSearchExtent{2.0f, 4.0f, 2.0f};
// Below this speed a zombie is standing, and keeps the way it faces.
constexpr float kStandingSpeed = 0.1f;
// Turned this near its way, a zombie faces it (no turn too small to see).
constexpr float kFacedDegrees = 0.05f;
// Without a camera rig, the player's eyes are this share up his capsule.
constexpr float kPlayerEyeShare = 0.9f;
// A zombie after the player knows where he is: its look only matters for
// its blows, so it looks only once it is within this much of its reach
// (at one look every senseInterval, in time for the first blow).
constexpr float kLookBeyondReach = 1.0f;
// Slower than this share of its run speed for this long, near its target,
// a zombie is held back by the crowd; it then waits a while.
constexpr float kHeldBackSpeedShare = 0.25f;
constexpr float kHeldBackSeconds = 0.5f;
constexpr float kWaitMin = 0.5f;
constexpr float kWaitMax = 1.0f;
// A blow that a fellow zombie stands in the way of waits this long.
constexpr double kBlockedBlowPause = 0.3;

float groundDistance(const Vec3& a, const Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

float yawOf(const Vec3& direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

const PlayerBody* livePlayer(const ZombieBrain& brain) {
  const PlayerBody* player = brain.playerBody.get();
  return player && !player->dead() && player->sceneObject().activeInHierarchy() ? player : nullptr;
}

}  // namespace

void ZombieHunt::onEnable() {
  SceneObject& self = sceneObject();
  brain_ = Ref<ZombieBrain>(self.getComponent<ZombieBrain>());
  senses_ = Ref<ZombieSenses>(self.getComponent<ZombieSenses>());
  agent_ = Ref<NavAgent>(self.getComponent<NavAgent>());
  receiver_ = Ref<DamageReceiver>(self.getComponent<DamageReceiver>());
  home_ = transform().position();
  const double now = world().time().time();
  Random& random = world().random();
  // Looks are spread over the interval, so a horde does not cast all its rays in one frame.
  nextLook_ = now + random.range(0.0f, std::max(senseInterval, 0.0f));
  idleUntil_ = now + random.range(idleMin, std::max(idleMin, idleMax));
  const float side = random.range(0.0f, 2.0f * glm::pi<float>());
  approachSide_ = Vec3(std::sin(side), 0, std::cos(side));
  state_ = HuntState::Idle;
  seesTarget_ = false;
  lostSince_ = -1;
}

bool ZombieHunt::dying() const {
  const DamageReceiver* receiver = receiver_.get();
  return receiver && receiver->currentHitPoints() <= 0;
}

void ZombieHunt::die() {
  state_ = HuntState::Dead;
  seesTarget_ = false;
  if (NavAgent* agent = agent_.get()) agent->stop();
  // A swing under way when the hit points ran out lands no more.
  if (ZombieBrain* brain = brain_.get()) brain->stopAllRoutines();
  setEnabled(false);
}

void ZombieHunt::update() {
  ZombieBrain* brain = brain_.get();
  if (!brain) return;
  if (dying()) {
    die();
    return;
  }
  if (!brain->isActiveAndEnabled()) return;
  const double now = world().time().time();
  const float dt = world().time().deltaTime();
  // An attack has ended: the pause before the next one starts now.
  const bool attacking = brain->attacking();
  if (wasAttacking_ && !attacking) nextAttack_ = now + attackCooldown;
  linkPlayer(*brain);
  liveTarget(*brain);
  takeNewTarget(*brain, now);
  sense(*brain, now);
  if (Transform* target = liveTarget(*brain)) {
    chase(*brain, *target, dt, now);
  } else {
    roam(dt, now);
  }
  brain->playerIsBehind = playerBehind(*brain);
  wasAttacking_ = brain->attacking();
  if (Animator* animator = brain->animator.get()) {
    const NavAgent* agent = agent_.get();
    animator->setFloat("Speed", agent ? glm::length(agent->velocity()) : 0.0f);
  }
}

void ZombieHunt::linkPlayer(ZombieBrain& brain) {
  const PlayerBody* linked = brain.playerBody.get();
  if (linked && linked->sceneObject().activeInHierarchy()) return;
  PlayerBody* found = PlayerLocator::of(world()).player(world());
  if (found && found != linked) brain.linkPlayer(found);
}

bool ZombieHunt::targetIsPlayer(const ZombieBrain& brain, const Transform& target) const {
  const Transform* player = brain.playerTransform.get();
  return player && target.isChildOf(*player);
}

Transform* ZombieHunt::liveTarget(ZombieBrain& brain) {
  // A zombie it fights is dropped once that zombie is dead.
  if (ZombieBrain* enemy = brain.targetBrain.get()) {
    const DamageReceiver* hitPoints = enemy->sceneObject().getComponent<DamageReceiver>();
    if (!enemy->isActiveAndEnabled() || (hitPoints && hitPoints->currentHitPoints() <= 0)) dropTarget(brain);
  }
  Transform* target = brain.target.get();
  if (target && !target->sceneObject().activeInHierarchy()) target = nullptr;
  if (!target) {
    if (brain.target || brain.targetBrain) dropTarget(brain);
    // After the player: he is the target again whenever there is no other.
    const PlayerBody* player = livePlayer(brain);
    if (!brain.huntPlayer || !player) return nullptr;
    target = &player->transform();
    brain.target = Ref<Transform>(target);
    lastTarget_ = brain.target;
    brain.lastSeenTargetPosition = target->position();
    lostSince_ = -1;
  }
  if (targetIsPlayer(brain, *target)) {
    brain.huntPlayer = true;
    if (!livePlayer(brain)) return nullptr;  // a dead player is left alone
  }
  return target;
}

Vec3 ZombieHunt::sightPoint(const ZombieBrain& brain, const Transform& target) const {
  if (targetIsPlayer(brain, target)) {
    if (CameraRig* rig = PlayerLocator::of(world()).cameraRig(world())) return rig->transform().position();
    const PlayerMover* mover = brain.playerMover.get();
    return target.position() + math::kUp * (kPlayerEyeShare * (mover ? mover->capsuleHeight() : 2.0f));
  }
  if (const ZombieBrain* enemy = brain.targetBrain.get()) return target.position() + math::kUp * enemy->eyeHeight;
  return target.position() + math::kUp * brain.targetEyeHeight;
}

void ZombieHunt::huntPlayer(const Vec3& where) {
  ZombieBrain* brain = brain_.get();
  if (!brain) return;
  brain->huntPlayer = true;
  const PlayerBody* player = livePlayer(*brain);
  if (!player) return;  // the next frame with a player makes him the target
  brain->target = Ref<Transform>(player->transform());
  lastTarget_ = brain->target;  // its own choice, not one set from outside
  brain->targetBrain.reset();
  brain->lastSeenTargetPosition = where;
  seesTarget_ = false;
  lostSince_ = world().time().time();
}

void ZombieHunt::sense(ZombieBrain& brain, double now) {
  ZombieSenses* senses = senses_.get();
  if (!senses) return;
  const PlayerBody* player = livePlayer(brain);
  // A zombie in a fight with another zombie has no ear for the player.
  const bool fighting = static_cast<bool>(brain.targetBrain);
  const Transform* current = brain.target.get();
  if (std::optional<Vec3> heard = senses->hearNoise(); heard && player && !fighting) {
    if (!current || !targetIsPlayer(brain, *current)) {
      huntPlayer(*heard);
    } else if (!seesTarget_) {
      brain.lastSeenTargetPosition = *heard;
    }
  }
  if (now < nextLook_) return;
  nextLook_ = now + senseInterval;
  if (Transform* target = brain.target.get(); target && target->sceneObject().activeInHierarchy()) {
    if (brain.huntPlayer && targetIsPlayer(brain, *target) &&
        groundDistance(transform().position(), target->position()) > attackRange + kLookBeyondReach)
      return;
    seesTarget_ = senses->sees(*target, sightPoint(brain, *target));
    return;
  }
  seesTarget_ = false;
  if (player && senses->sees(player->transform(), sightPoint(brain, player->transform()))) {
    huntPlayer(player->transform().position());
    seesTarget_ = true;
    lostSince_ = -1;
  }
}

void ZombieHunt::chase(ZombieBrain& brain, Transform& target, float dt, double now) {
  const bool isPlayer = targetIsPlayer(brain, target);
  if (isPlayer) {
    if (const PlayerMover* mover = brain.playerMover.get()) brain.targetEyeHeight = kPlayerAimShare * mover->capsuleHeight();
  } else if (const ZombieBrain* enemy = brain.targetBrain.get()) {
    brain.targetEyeHeight = enemy->eyeHeight;
  }
  const Vec3 targetPosition = target.position();
  if (seesTarget_) {
    brain.lastSeenTargetPosition = targetPosition;
    lostSince_ = -1;
  } else if (lostSince_ < 0) {
    lostSince_ = now;
  }
  // A zombie after the player always knows where he is; any other target
  // is followed to where it was last seen.
  const bool knows = seesTarget_ || (isPlayer && brain.huntPlayer);
  const Vec3 here = transform().position();
  NavAgent* agent = agent_.get();
  const bool inReach = seesTarget_ && groundDistance(here, targetPosition) <= attackRange;
  if (inReach || brain.attacking()) {
    state_ = HuntState::Attack;
    if (agent) agent->stop();
    const Vec3 toTarget = targetPosition - here;
    face(toTarget, dt);
    const float off = std::fabs(math::deltaAngle(yawOf(transform().forward()), yawOf(toTarget)));
    if (inReach && !brain.attacking() && now >= nextAttack_ && off <= attackAngle) {
      // The blow goes where it last saw the target; with a fellow zombie in
      // between it would land on that one, so it holds the blow a moment.
      ZombieSenses* senses = senses_.get();
      if (!senses || senses->clearShot(target, brain.lastSeenTargetPosition)) {
        if (brain.attack()) ++attacksStarted_;
      } else {
        nextAttack_ = now + kBlockedBlowPause;
      }
    }
    return;
  }
  state_ = HuntState::Chase;
  // Pressing into a crowd that lets nobody through only jostles it; a
  // zombie held back waits its turn, stopped, facing its target.
  const float speed = agent ? glm::length(agent->velocity()) : runSpeed;
  if (groundDistance(here, targetPosition) <= crowdWaitDistance && speed < kHeldBackSpeedShare * runSpeed &&
      !(agent && agent->isStopped)) {
    heldBackFor_ += dt;
  } else {
    heldBackFor_ = 0;
  }
  if (heldBackFor_ >= kHeldBackSeconds) {
    heldBackFor_ = 0;
    waitUntil_ = now + world().random().range(kWaitMin, kWaitMax);
  }
  if (now < waitUntil_) {
    if (agent) agent->stop();
    face(targetPosition - here, dt);
    return;
  }
  // A target it knows it closes on from its own side; a lost one it looks for where it was last seen.
  const Vec3 goal = knows ? targetPosition + approachSide_ * (approachShare * attackRange) : brain.lastSeenTargetPosition;
  if (agent) {
    agent->resume();
    agent->speed = runSpeed;
    agent->setDestination(goal);
    const Vec3 velocity = agent->velocity();
    face(glm::length(velocity) > kStandingSpeed ? velocity : goal - here, dt);
  } else {
    face(goal - here, dt);
  }
  if (!knows && lostSince_ >= 0 && now - lostSince_ >= giveUpTime) dropTarget(brain);
}

void ZombieHunt::roam(float dt, double now) {
  NavAgent* agent = agent_.get();
  Random& random = world().random();
  if (state_ != HuntState::Idle && state_ != HuntState::Wander) {
    state_ = HuntState::Idle;
    idleUntil_ = now + random.range(idleMin, std::max(idleMin, idleMax));
    if (agent) {
      agent->resume();
      agent->clearDestination();
    }
  }
  const Vec3 here = transform().position();
  if (state_ == HuntState::Wander && agent &&
      (groundDistance(here, agent->destination) <= kArrivalDistance || now >= wanderUntil_)) {
    state_ = HuntState::Idle;
    idleUntil_ = now + random.range(idleMin, std::max(idleMin, idleMax));
    agent->clearDestination();
  }
  if (state_ == HuntState::Idle && wanders && agent && now >= idleUntil_) {
    const float angle = random.range(0.0f, 2.0f * glm::pi<float>());
    const float distance = wanderRadius * std::sqrt(random.value());
    Vec3 point = home_ + Vec3(std::sin(angle), 0, std::cos(angle)) * distance;
    bool found = true;
    if (Navigation* navigation = LevelNavigation::of(world()).navigation()) {
      const std::optional<Vec3> onMesh = navigation->nearestPoint(point, kWanderSearchExtent);
      found = onMesh.has_value();
      if (found) point = *onMesh;
    }
    if (found) {
      state_ = HuntState::Wander;
      wanderUntil_ = now + kLongestWanderSeconds;
      agent->resume();
      agent->speed = walkSpeed;
      agent->setDestination(point);
    } else {
      idleUntil_ = now + random.range(idleMin, std::max(idleMin, idleMax));
    }
  }
  if (agent) face(agent->velocity(), dt);
}

void ZombieHunt::face(const Vec3& direction, float dt) {
  if (std::hypot(direction.x, direction.z) < kStandingSpeed * 0.5f) return;
  const float current = yawOf(transform().forward());
  const float delta = math::deltaAngle(current, yawOf(direction));
  if (std::fabs(delta) < kFacedDegrees) return;
  const float turn = std::max(turnSpeed, 0.0f) * dt;
  transform().setRotation(math::angleAxis(current + std::clamp(delta, -turn, turn), math::kUp));
}

void ZombieHunt::takeNewTarget(ZombieBrain& brain, double now) {
  Transform* target = brain.target.get();
  if (target == lastTarget_.get()) return;
  lastTarget_ = brain.target;
  if (!target) return;
  // Set from outside (a hit turned it on its attacker): it knows where the
  // target stands now and looks at once.
  if (!seesTarget_) brain.lastSeenTargetPosition = target->position();
  lostSince_ = now;
  seesTarget_ = false;
  nextLook_ = now;
}

void ZombieHunt::dropTarget(ZombieBrain& brain) {
  brain.target.reset();
  brain.targetBrain.reset();
  seesTarget_ = false;
  lostSince_ = -1;
}

bool ZombieHunt::playerBehind(const ZombieBrain& brain) const {
  const Transform* player = brain.playerTransform.get();
  if (!player) return false;
  Vec3 toPlayer = player->position() - transform().position();
  toPlayer.y = 0;
  Vec3 forward = transform().forward();
  forward.y = 0;
  return glm::dot(toPlayer, forward) < 0;
}

}  // namespace rw
