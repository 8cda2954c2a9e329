#pragma once
// The hunt of one zombie, beside its ZombieBrain, ZombieSenses and NavAgent.
//
// Without a target the zombie idles and now and then wanders to a point near
// where it woke. It notices the player when it sees him (view cone, range
// and a clear ray) or hears gunfire, and from then on it is after the
// player (the brain's huntPlayer) until it dies: it chases him on the
// navmesh, stops in reach, turns to face him and attacks through the
// brain's attack routine, one attack and then a pause. A target set from
// outside (combat's retaliation turns a hurt zombie on its attacker) is
// chased the same way; a zombie target is dropped when it dies, and one
// out of sight is given up after a while. A zombie near its target that
// the crowd in front holds back waits a moment where it stands instead of
// pressing on. Every frame the hunt keeps the
// brain's target, last-seen position, target eye height and player-behind
// flag current. When the zombie's hit points are gone the hunt stops its
// agent and ends.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace rw {

class DamageReceiver;
class NavAgent;
class Transform;
class ZombieBrain;
class ZombieSenses;

enum class HuntState { Idle, Wander, Chase, Attack, Dead };

class ZombieHunt final : public Component {
 public:
  // The player is aimed at this share of his capsule's height above his
  // feet, as combat's retaliation aims.
  static constexpr float kPlayerAimShare = 0.25f;

  float walkSpeed = 1.2f;       // wandering
  float runSpeed = 3.5f;        // chasing
  float attackRange = 1.6f;     // ground distance to the target from which it attacks
  float attackAngle = 30;       // it attacks once it faces the target this closely, degrees
  float attackCooldown = 0.8f;  // seconds from the end of one attack to the next
  float turnSpeed = 360;        // degrees per second
  bool wanders = true;
  float wanderRadius = 8;       // around the place where it woke
  float idleMin = 2;            // seconds of idling between two walks
  float idleMax = 5;
  float senseInterval = 0.2f;   // seconds between two looks; zombies look at staggered times
  float giveUpTime = 10;        // a target that is not the player, out of sight this long, is dropped
  float crowdWaitDistance = 4;  // this near its target and held back by the crowd, it waits
  // Each zombie walks at its own side of the target, this share of its
  // reach away, so a horde closes round its prey instead of piling on one
  // point.
  float approachShare = 0.75f;

  HuntState state() const { return state_; }
  // The last look found the target in plain sight.
  bool seesTarget() const { return seesTarget_; }
  int attacksStarted() const { return attacksStarted_; }

  // After the player from now on, as if it had seen him at `where`.
  void huntPlayer(const Vec3& where);

  void onEnable() override;
  void update() override;

 private:
  bool dying() const;
  void die();
  void linkPlayer(ZombieBrain& brain);
  Transform* liveTarget(ZombieBrain& brain);
  bool targetIsPlayer(const ZombieBrain& brain, const Transform& target) const;
  Vec3 sightPoint(const ZombieBrain& brain, const Transform& target) const;
  void sense(ZombieBrain& brain, double now);
  void chase(ZombieBrain& brain, Transform& target, float dt, double now);
  void roam(float dt, double now);
  void face(const Vec3& direction, float dt);
  void dropTarget(ZombieBrain& brain);
  void takeNewTarget(ZombieBrain& brain, double now);
  bool playerBehind(const ZombieBrain& brain) const;

  Ref<ZombieBrain> brain_;
  Ref<ZombieSenses> senses_;
  Ref<NavAgent> agent_;
  Ref<DamageReceiver> receiver_;
  Ref<Transform> lastTarget_;   // the target of the previous frame
  HuntState state_ = HuntState::Idle;
  Vec3 home_{0, 0, 0};
  Vec3 approachSide_{0, 0, 1};  // unit vector on the ground, drawn when it wakes
  bool seesTarget_ = false;
  double nextLook_ = 0;
  double idleUntil_ = 0;
  double wanderUntil_ = 0;
  double nextAttack_ = 0;
  double waitUntil_ = 0;
  float heldBackFor_ = 0;   // seconds it has been near its target and barely moving
  double lostSince_ = -1;   // game time the target went out of sight; -1 while seen
  bool wasAttacking_ = false;
  int attacksStarted_ = 0;
};

}  // namespace rw
