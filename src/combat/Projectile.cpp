/*
 * Flies a launched projectile, steers it if it is a seeker and ends it in an explosion. start()
 * gathers targets and applies the launch force, then update() counts its age, holds its speed and
 * calls seek(). Both a collision, through Hit(), and the end of its lifetime lead to Explode(),
 * which the exploded_ flag lets run once.
 */
#include "combat/Projectile.h"

#include "combat/DirectHit.h"
#include "platform/core/World.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace rw {

const MessageTable* Projectile::messages() const {
  static const MessageTable table{{"MultiplyDamage", bindMessage(&Projectile::MultiplyDamage)},
                                  {"MultiplyInitialForce", bindMessage(&Projectile::MultiplyInitialForce)},
                                  {"UpdateEnemyList", bindMessage(&Projectile::UpdateEnemyList)}};
  return &table;
}

Rigidbody* Projectile::body() const { return sceneObject().getComponent<Rigidbody>(); }

void Projectile::start() {
  UpdateEnemyList();
  targetListUpdateTimer = 0;
  // A force over the next physics step.
  if (Rigidbody* b = body()) b->addForce(transform().forward() * initialForce, ForceMode::Force);
}

void Projectile::UpdateEnemyList() {
  enemyList.clear();
  for (SceneObject* o : world().findAllWithTag(seekTag)) enemyList.emplace_back(o);
}

void Projectile::update() {
  const float dt = world().time().deltaTime();
  lifeTimer += dt;
  if (lifeTimer >= lifetime) {
    Explode(transform().position());
    return;
  }
  // Without a launch force the velocity is set anew each frame along the facing, so a turn made by
  // seek() bends the flight.
  if (initialForce == 0)
    if (Rigidbody* b = body()) b->setVelocity(transform().forward() * speed);
  if (projectileType == ProjectileType::Seeker) seek(dt);
}

void Projectile::seek(float dt) {
  targetListUpdateTimer += dt;
  if (targetListUpdateTimer >= targetListUpdateRate) {
    UpdateEnemyList();
    targetListUpdateTimer = 0;
  }
  if (enemyList.empty()) return;
  const Vec3 position = transform().position();
  const Vec3 forward = transform().forward();
  // Used when the listed objects are gone: a point straight ahead keeps the course.
  Vec3 aim = position + forward * kNoTargetAimDistance;
  // The score is the cosine of the angle off the nose: 1 dead ahead, 0 abeam. A target exactly
  // behind scores -1 and is not chosen.
  float best = -1;
  // The one most nearly straight ahead, however far; the first of equals.
  for (const Ref<SceneObject>& entry : enemyList) {
    const SceneObject* enemy = entry.get();
    if (!enemy) continue;
    const Vec3 to = enemy->transform().position() - position;
    if (glm::length(to) < 1e-6f) continue;
    const float score = glm::dot(glm::normalize(to), forward);
    if (score > best) {
      best = score;
      aim = enemy->transform().position();
    }
  }
  const Quat facing = math::lookRotation(aim - position, math::kUp);
  // Turns by a fraction of the remaining angle: at 0.02 seconds and a seekRate of 1, 2 percent.
  // The cap prevents overshoot in a long frame.
  transform().setRotation(math::slerp(transform().rotation(), facing, std::min(dt * seekRate, 1.0f)));
}

void Projectile::Explode(Vec3 position) {
  if (exploded_) return;
  // Set before anything is spawned or destroyed, so a further collision cannot explode it again.
  exploded_ = true;
  if (explosion) explosion.instantiate(world(), position, math::identity());
  // The loop includes its upper end, so a clusterBombNum of 6 releases 7 bombs, 0 releases one and
  // a negative number none.
  if (projectileType == ProjectileType::ClusterBomb && clusterBomb && clusterBombNum >= 0)
    for (int i = 0; i <= clusterBombNum; ++i)
      clusterBomb.instantiate(world(), transform().position(), transform().rotation());
  world().destroy(sceneObject());
}

void Projectile::Hit(const Collision& collision) {
  if (exploded_) return;
  // Taken before the explosion removes the projectile.
  const Vec3 position = transform().position();
  const Vec3 flight = transform().forward();
  Explode(collision.contacts.empty() ? position : collision.contacts.front().point);
  if (damageType != DamageType::Direct || !collision.sceneObject) return;

  SceneObject& struck = *collision.sceneObject;
  // The message carries a signed change, so harm is negative.
  sendMessageUpwards(struck, "ChangeHealth", -damage);
  hurtExplosiveProp(struck);
  hurtZombieStruck(struck, damage, flight, position, transform());
}

}  // namespace rw
