#pragma once
// The hit points of a zombie. Everything that hurts a zombie ends here: the
// player's guns, projectiles and blasts, other zombies' attacks, the hit
// zones on its limbs and the framework's mines, props and arrows. A hit
// lowers the hit points and the floating health bar and plays the hit
// reaction; a bad hit turns the zombie on its attacker; a melee hit from
// behind is a backstab. The hit that reaches zero unregisters the zombie and,
// with a dead replacement, swaps it for a ragdoll in the same pose and
// throws it. The animated death reports the kill and pays the coins, each at
// most once. A hit through a limb makes the zombie flinch there; a killing
// head shot from the player takes the head off (the corpse's, or its own
// when it stays).
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/scene/SpawnTemplate.h"
#include "platform/shooter/DamageReceiver.h"
#include "platform/ui/Selectable.h"

namespace rw {

class CorpseRemover;
class Image;
class Rigidbody;
class SceneObject;
class Slider;
class Transform;
class ZombieBrain;

class CharacterDamage final : public DamageReceiver {
 public:
  // Below this share of its starting hit points a zombie turns on whoever hurt it.
  static constexpr float kRetaliationRatio = 0.65f;
  // A backstab deals this many times the hit's damage.
  static constexpr float kBackstabMultiplier = 32;
  static constexpr std::uint32_t kZombieLayerMask = 1u << 13;
  // A corpse that is removed dissolves over this long before it goes (a
  // DissolveMaterial from 1 at half-second steps of 0.05).
  static constexpr float kCorpseFadeSeconds = 10;

  static Ref<CharacterDamage> GlobalRefrence;
  static CharacterDamage* instance();

  Ref<Slider> slider;
  Ref<SceneObject> ScoreImage;
  Ref<Image> CanvasScore;
  int Coins = 0;
  bool isBullet = false;
  UiEvent<> onDie;
  Ref<ZombieBrain> AIComponent;
  Ref<CorpseRemover> CorpseRemoverComponent;
  float hitPoints = 100;
  float initialHitPoints = 0;
  SpawnTemplate gunItem;
  Ref<Transform> gunObj;
  Ref<SceneObject> gunInst;
  Vec3 gunItemRotation{0, 180, 180};
  std::vector<Ref<Rigidbody>> bodies;
  bool ragdollActive = false;
  bool ragdollState = false;
  SpawnTemplate deadReplacement;
  Ref<Transform> dead;
  bool notParent = false;
  bool removeCorpse = false;
  float bodyStayTime = 15;
  float gunStayTime = -1;
  float sloMoDeathChance = 0;
  bool sloMoBackstab = true;
  float sloMoDeathTime = 0.9f;
  float sloMoBackstabTime = 0.9f;
  Vec3 attackerPos2{0, 0, 0};
  Vec3 attackDir2{0, 0, 0};
  Ref<Transform> myTransform;
  bool explosionCheck = false;
  std::uint32_t raymask = kZombieLayerMask;

  void ApplyDamage(float damage, Vec3 attackDir, Vec3 attackerPos, Transform* attacker, bool isPlayer,
                   bool isExplosion, Rigidbody* hitBody = nullptr, float bodyForce = 0) override;
  float currentHitPoints() const override { return hitPoints; }
  void DieWithAnimation();
  void Die();
  static void CopyTransformsRecurse(Transform& src, Transform& dst);

  void awake() override;
  void onEnable() override;
  void start() override;
  void update() override;
  const MessageTable* messages() const override;

 private:
  void retaliate(Transform* attacker, bool isPlayer);
  bool backstab(bool isPlayer) const;
  void startBulletTime(float seconds);
  void detachArrows();
  // A killing head shot takes the head off: the bones it hides.
  std::uint64_t severedBones() const;
  void hideSeveredLimb();
  void dressCorpse(SceneObject& corpse);
  void fadeBeforeRemoval(SceneObject& corpse);
  void pushRagdoll();
  void updateRagdoll();
  Routine removeAfterDeath();
  Routine flashCash();
  bool reported_ = false;  // the kill report's latch when the zombie has no animator
  Ref<Transform> severed_;  // the limb the killing hit took off, if it did
};

}  // namespace rw
