#pragma once
// One of the player's guns. It reads the touch controls every frame and
// fires one of three ways: a ray-cast shot that hits at once, a projectile
// spawned from a template, or a beam that can bounce off mirror surfaces. It
// keeps the ammunition, rate of fire, bursts, warm-up charge, accuracy and
// crosshair spread, hurts and pushes what it hits, places bullet holes and
// spawns impact, muzzle and shell effects. The crosshair and the ammunition
// or heat label are drawn in the overlay pass.
//
// Every hit reports the shot's world-space direction as its attack
// direction, so a killed zombie's body is thrown along the shot.
#include <string>
#include <vector>

#include "combat/SmartBulletHoleGroup.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "platform/scene/SpawnTemplate.h"

namespace rw {

class AudioSource;
class BulletHolePool;
class Collider;
class LineRenderer;
class MeshRenderer;
class SceneObject;
class Transform;
struct PhysicsHit;

enum class WeaponType { Projectile = 0, Raycast = 1, Beam = 2 };
enum class Auto { Full = 0, Semi = 1 };
// The editor's names for the matching rules. A scoped enumerator hides no
// name, but GCC's -Wshadow counts `Material` against the Material type all
// the same; declared in a namespace of its own, it does not.
namespace bullet_holes {
enum class BulletHoleSystem { Tag = 0, Material = 1, Physic_Material = 2 };
}
using bullet_holes::BulletHoleSystem;

class Weapon final : public Component {
 public:
  // Damage a beam hit deals to a zombie, whatever beamPower is.
  static constexpr float kBeamZombieDamage = 100;

  static Ref<Weapon> GlobalRefrence;
  static Weapon* instance();

  WeaponType type = WeaponType::Projectile;
  bool shooterAIEnabled = false;
  bool bloodyMessEnabled = false;
  int weaponType = 0;
  Auto auto_ = Auto::Full;  // `auto` in the editor; a keyword here
  bool playerWeapon = true;
  Ref<SceneObject> weaponModel;
  Ref<Transform> raycastStartSpot;
  float delayBeforeFire = 0;
  bool warmup = false;
  float maxWarmup = 2;
  bool multiplyForce = true;
  bool multiplyPower = false;
  float powerMultiplier = 1;
  float initialForceMultiplier = 1;
  bool allowCancel = false;
  float heat = 0;
  SpawnTemplate projectile;
  Ref<Transform> projectileSpawnSpot;
  bool reflect = true;
  Material reflectionMaterial;
  int maxReflections = 5;
  std::string beamTypeName = "laser_beam";
  float maxBeamHeat = 1;
  bool infiniteBeam = false;
  Material beamMaterial;
  Color beamColor = Color::red();
  float startBeamWidth = 0.5f;
  float endBeamWidth = 1;
  float beamHeat = 0;
  bool coolingDown = false;
  Ref<SceneObject> beamGO;
  bool beaming = false;
  float power = 80;
  float forceMultiplier = 10;
  float beamPower = 1;
  float range = 9999;
  float rateOfFire = 10;
  float actualROF = 0;
  float fireTimer = 0;
  bool infiniteAmmo = false;
  int ammoCapacity = 12;
  int shotPerRound = 1;
  int currentAmmo = 0;
  float reloadTime = 2;
  bool showCurrentAmmo = true;
  bool reloadAutomatically = true;
  float accuracy = 80;
  float currentAccuracy = 0;
  float accuracyDropPerShot = 1;
  float accuracyRecoverRate = 0.1f;
  int burstRate = 3;
  float burstPause = 0;
  int burstCounter = 0;
  float burstTimer = 0;
  bool recoil = true;
  float recoilKickBackMin = 0.1f;
  float recoilKickBackMax = 0.3f;
  float recoilRotationMin = 0.1f;
  float recoilRotationMax = 0.25f;
  float recoilRecoveryRate = 0.01f;
  bool spitShells = false;
  SpawnTemplate shell;
  float shellSpitForce = 1;
  float shellForceRandom = 0.5f;
  float shellSpitTorqueX = 0;
  float shellSpitTorqueY = 0;
  float shellTorqueRandom = 1;
  Ref<Transform> shellSpitPosition;
  bool makeMuzzleEffects = true;
  std::vector<SpawnTemplate> muzzleEffects{SpawnTemplate{}};
  Ref<Transform> muzzleEffectsPosition;
  bool makeHitEffects = true;
  std::vector<SpawnTemplate> hitEffects{SpawnTemplate{}};
  bool makeBulletHoles = true;
  BulletHoleSystem bhSystem = BulletHoleSystem::Tag;
  std::vector<std::string> bulletHolePoolNames;
  std::vector<std::string> defaultBulletHolePoolNames;
  std::vector<SmartBulletHoleGroup> bulletHoleGroups;
  std::vector<Ref<BulletHolePool>> defaultBulletHoles;
  std::vector<SmartBulletHoleGroup> bulletHoleExceptions;
  bool showCrosshair = true;
  std::string crosshairTexture;
  int crosshairLength = 10;
  int crosshairWidth = 4;
  float startingCrosshairSize = 10;
  float currentCrosshairSize = 0;
  AudioClip fireSound;
  AudioClip reloadSound;
  AudioClip dryFireSound;
  bool canFire = true;

  void CheckForUserInput();
  void Fire();
  void Launch();
  void Beam();
  void StopBeam();
  void Reload();
  void DryFire();
  void Recoil();
  static MeshRenderer* FindMeshRenderer(SceneObject& object);
  void AIFiring();
  void RemoteFire();
  Routine DelayFire();
  Routine DelayLaunch();

  // The gun's audio source (added at set-up when the object has none).
  AudioSource* audioSource() const;
  // Shots that left the gun (ray-cast and projectile; not dry clicks), for
  // what the player sees of them.
  int shotsFired() const { return shotsFired_; }

  void start() override;
  void update() override;
  void onGui(OverlayCanvas& canvas) override;
  const MessageTable* messages() const override;

 private:
  void reportGunfire();
  bool fireGateOpen() const;
  void countShot();
  void restAfterBurst(float dt);
  void beamStep(bool wanted);
  // Counts the shot and spends a round: false, with the dry click, when the
  // magazine is empty.
  bool takeRound();
  void afterShot();
  void hurtHitObject(const PhysicsHit& hit, float damage, const Vec3& attackDir, bool beamHit);
  void placeBulletHole(const PhysicsHit& hit);
  bool groupMatches(const SmartBulletHoleGroup& group, const PhysicsHit& hit) const;
  void spawnHitEffects(const PhysicsHit& hit);
  void spawnMuzzleEffect();
  void spitShell();
  void recoverFromRecoil();
  void updateCoolDown();
  const SpawnTemplate* pickMuzzleEffect();
  LineRenderer& beamLine();
  int shotsFired_ = 0;
};

}  // namespace rw
