#pragma once
// The brain of one zombie: what it hunts, where it last saw its target, how
// high its eyes sit, which faction it fights for, and the links combat uses
// (player, animator, agent, voice, colliders, roster and spawner). Sight,
// hearing and chasing come with the hunting brain; here live the state and
// the attack routine that plays the attack, waits its delay and then fires
// the zombie's attack once.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/PhysicsTypes.h"

namespace rw {

class Animator;
class AudioSource;
class Collider;
class HordeRoster;
class HordeSpawner;
class NavAgent;
class PlayerArsenal;
class PlayerBody;
class PlayerMover;
class SceneObject;
class Transform;

class ZombieBrain final : public Component {
 public:
  // --- hunting state
  bool damaged = false;             // hurt badly enough to turn on its attacker
  bool huntPlayer = false;          // already after the player
  bool ignoreFriendlyFire = false;  // the player's hits never turn it
  bool playerAttacked = false;      // it turned on the player after a hit
  bool playerIsBehind = false;      // set by the hunt: the player stands behind it
  int faction = 0;                  // zombies of one faction never fight each other
  Ref<Transform> target;
  Ref<ZombieBrain> targetBrain;     // set when the target is another zombie
  float eyeHeight = 1.6f;           // above its feet
  float targetEyeHeight = 0;        // above the target's position
  Vec3 lastSeenTargetPosition{0, 0, 0};
  std::uint32_t searchMask = kDefaultQueryMask;
  double timeLastAttacked = -1;     // game time of the latest hit it took

  // --- the player
  Ref<SceneObject> playerObject;
  Ref<Transform> playerTransform;
  Ref<PlayerBody> playerBody;
  Ref<PlayerMover> playerMover;
  Ref<PlayerArsenal> playerArsenal;

  // --- its own parts (found when it wakes, unless set)
  Ref<Animator> animator;
  Ref<NavAgent> agent;
  Ref<AudioSource> voice;
  std::vector<Ref<Collider>> colliders;

  // --- registry
  Ref<HordeRoster> roster;
  Ref<HordeSpawner> spawner;
  bool spawned = false;

  // --- attack: trigger "Attack", wait attackDelay, then fireAttack once
  float attackDelay = 0.5f;
  std::function<void()> fireAttack;  // the zombie's attack component wires itself here
  // Starts one attack unless one is running; false when refused.
  bool attack();
  bool attacking() const;

  // Fills the player links from the player's body and its object tree.
  void linkPlayer(PlayerBody* body);

  void awake() override;
  void start() override;

 private:
  Routine attackRoutine();
  void collectColliders();
  RoutineId attackId_ = 0;
};

}  // namespace rw
