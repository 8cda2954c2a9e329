#pragma once
// A zombie's attack. The brain calls Fire() once per attack; the attack aims
// at where the brain last saw its target (with a random spread, raised to
// the player's eyes from afar), casts from the zombie's eyes to that point
// and deals a random amount between damage and twice that to the first thing
// it meets that is not the zombie itself, through the receiver that thing's
// layer calls for. It can add a burst of further attacks and shows a muzzle
// flash.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/Physics.h"

namespace rw {

class ImpactEffects;
class PlayerMover;
class Renderer;
class SceneObject;
class Transform;
class ZombieBrain;

class NPCAttack final : public Component {
 public:
  // Layers of the scene: props, the player's colliders, the zombies.
  static constexpr int kPropLayer = 0;
  static constexpr int kPlayerLayer = 11;
  static constexpr int kZombieLayer = 13;
  static constexpr int kPlayerLeanLayer = 20;
  // Closer than this to where it saw its target, a zombie aims straight at it.
  static constexpr float kPointBlank = 2.5f;

  static Ref<NPCAttack> GlobalRefrence;
  static NPCAttack* instance();

  Ref<ZombieBrain> AIComponent;
  Ref<ImpactEffects> ImpactEffectsComponent;
  Ref<PlayerMover> MoverComponent;
  Ref<SceneObject> playerObj;
  Ref<Transform> myTransform;
  Vec3 targetPos{0, 0, 0};
  float inaccuracy = 0.5f;
  float fireRate = 0.097f;
  int burstShots = 0;
  int randomShots = 0;
  float force = 20;
  float damage = 10;
  bool isMeleeAttack = false;
  float damageAmt = 0;
  bool doneShooting = true;
  int shotsFired = 0;
  bool randBurstState = false;
  int randShotsAmt = 0;
  bool shooting = false;
  bool reloading = false;
  bool mFlashState = false;
  Vec3 rayOrigin{0, 0, 0};
  Vec3 targetDir{0, 0, 0};
  std::vector<PhysicsHit> hits;  // of the latest attack; its pointers hold for that frame only
  bool hitObject = false;
  Ref<Renderer> muzzleFlash;
  double shootStartTime = 0;

  void Fire();
  void FireOneShot();

  void onEnable() override;
  void update() override;
  void lateUpdate() override;
  const MessageTable* messages() const override;

 private:
  bool burstTargetValid() const;
  Vec3 aimPoint();
  void deliver(const PhysicsHit& hit);
};

}  // namespace rw
