#pragma once
// One of the framework's player weapons (guns and the grenade). The level
// sets the grenade's ammunition count at start.
//
// A gun fires while "Fire1" is held (once per press when semi-automatic):
// one round a shot, `pellets` rays a round, each ray cast from `aim` along
// its forward with a random spread that widens as it fires and settles when
// it rests. A ray that meets a zombie's limb hurts it through the limb's
// HitZone, one that meets the zombie's body through its DamageReceiver;
// damage-taking props take the hit too. "Reload", or an empty magazine,
// refills the magazine from what is left after `reloadTime`.
//
// A thrown weapon (the grenade) throws one `thrown` object per press of
// `throwButton` (or call of throwOne()): it sends the new object the message "Throw" with the throw's
// velocity, then calls `onThrown` (the level counts grenades there).
#include <cstdint>
#include <functional>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/scene/SpawnTemplate.h"

namespace rw {

class Collider;
class SceneObject;
class Transform;
struct PhysicsHit;

class FrameworkWeapon : public Component {
 public:
  int ammo = 0;          // rounds (or grenades) left in reserve and loaded
  int ammoCount() const { return ammo; }
  void setAmmoCount(int count) {
    ammo = count < 0 ? 0 : count;
    if (loaded > ammo) loaded = ammo;
  }
  // Melee: a swing delay above 0 makes the weapon a melee weapon.
  float meleeSwingDelay = 0;
  bool meleeActive = false;
  // The player this weapon belongs to (read from the level before the first frame).
  Ref<SceneObject> playerObject;

  // --- gun
  enum class Kind { Gun, Thrown };
  Kind kind = Kind::Gun;
  std::string weaponName;           // as the shop calls it ("MP5")
  Ref<Transform> aim;               // where rays start and which way they go; own transform when unset
  float damage = 20;                // per ray
  float rateOfFire = 10;            // rounds per second
  bool semiAutomatic = false;       // one round per press of "Fire1"
  float range = 150;
  int pellets = 1;                  // rays per round
  float spread = 0.01f;             // per-axis offset of a unit forward, at rest
  float spreadPerShot = 0.004f;     // added by every round
  float maxSpread = 0.06f;
  float spreadRecovery = 0.08f;     // spread regained per second
  int magazineSize = 30;
  int loaded = 0;                   // rounds in the magazine (part of `ammo`)
  bool infiniteReserve = false;     // reloads never use up `ammo`
  float reloadTime = 2;
  float hitForce = 0.25f;           // push on a hit dynamic body, per unit of damage
  std::uint32_t hitMask = kDefaultQueryMask;
  float noiseRadius = 35;           // how far zombies hear a round (NoiseEvents)
  AudioClip fireSound;
  AudioClip reloadSound;
  AudioClip dryFireSound;

  // --- thrown
  SpawnTemplate thrown;
  float throwSpeed = 14;
  float throwLift = 4;              // upward speed added to the throw
  float throwInterval = 1;          // seconds between two throws
  std::string throwButton = "Grenade";
  std::function<void()> onThrown;

  // Fires one round now if the gun may (loaded, not reloading); false otherwise.
  bool fireOnce();
  // Starts a reload when the magazine is not full and rounds are left.
  bool reload();
  bool reloading() const { return reloadLeft_ > 0; }
  // How far the reload under way has come, 0 to 1 (0 when none is).
  float reloadProgress() const;
  float currentSpread() const { return currentSpread_; }
  int roundsFired() const { return roundsFired_; }
  int hitsLanded() const { return hitsLanded_; }
  // Throws one object; false when none is left or the last throw was too recent.
  bool throwOne();

  void start() override;
  void update() override;

 private:
  void castRay(const Vec3& origin, const Vec3& direction);
  // What a ray does besides hurting a zombie: props, impact effects, a push.
  void shootAt(SceneObject& struck, const Ref<Collider>& collider, const PhysicsHit& hit, const Vec3& direction);
  void finishReload();
  Transform& aimTransform() const;
  float cooldown_ = 0;       // seconds until the next round may go
  float reloadLeft_ = 0;
  float currentSpread_ = 0;
  float throwCooldown_ = 0;
  int roundsFired_ = 0;
  int hitsLanded_ = 0;
  bool started_ = false;
};

}  // namespace rw
