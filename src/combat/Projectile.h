#pragma once
// A projectile of a projectile gun. It flies by its launch force (or at a
// constant speed when launched without force), can seek the tagged object
// most nearly ahead of it, and on impact or at the end of its life leaves
// its explosion, releases its cluster bombs and goes. A direct hit hurts
// what it struck; an explosive one leaves that to its explosion.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/scene/SpawnTemplate.h"

namespace rw {

class Rigidbody;
class SceneObject;
struct Collision;

enum class ProjectileType { Standard = 0, Seeker = 1, ClusterBomb = 2 };
enum class DamageType { Direct = 0, Explosion = 1 };

class Projectile final : public Component {
 public:
  // How far ahead a seeker aims when nothing is in sight.
  static constexpr float kNoTargetAimDistance = 1000;

  ProjectileType projectileType = ProjectileType::Standard;
  DamageType damageType = DamageType::Direct;
  float damage = 100;
  float speed = 10;
  float initialForce = 1000;
  float lifetime = 30;
  float seekRate = 1;
  std::string seekTag = "Enemy";
  SpawnTemplate explosion;
  float targetListUpdateRate = 1;
  SpawnTemplate clusterBomb;
  int clusterBombNum = 6;
  int weaponType = 0;
  float lifeTimer = 0;
  float targetListUpdateTimer = 0;
  std::vector<Ref<SceneObject>> enemyList;

  void MultiplyDamage(float amount) { damage *= amount; }
  void MultiplyInitialForce(float amount) { initialForce *= amount; }
  void UpdateEnemyList();
  void Explode(Vec3 position);
  void Hit(const Collision& collision);
  bool exploded() const { return exploded_; }

  void start() override;
  void update() override;
  void onCollisionEnter(const Collision& collision) override { Hit(collision); }
  const MessageTable* messages() const override;

 private:
  Rigidbody* body() const;
  void seek(float dt);
  bool exploded_ = false;
};

}  // namespace rw
