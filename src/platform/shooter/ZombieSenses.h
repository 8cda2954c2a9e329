#pragma once
// What a zombie sees and hears. Sight: a point within the view cone and the
// sight range that a ray from the zombie's eyes, cast against the brain's
// search mask, reaches with nothing but the target (or fellow zombies, who
// do not block the view of a horde) in between. Fellow zombies stand on the
// zombie's own layer and its parts ride its own body, so one nearest-hit
// ray that passes over both answers, however dense the horde. Hearing: a
// reported noise whose radius reaches the zombie, each noise heard once.
#include <cstdint>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace rw {

class Rigidbody;
class Transform;
class ZombieBrain;

class ZombieSenses final : public Component {
 public:
  float sightRange = 30;   // scene units
  float fieldOfView = 120; // full width of the view cone on the ground plane, degrees

  // The zombie's eyes: its position raised by the brain's eye height.
  Vec3 eyes() const;
  // `point` lies within the sight range and the view cone.
  bool inView(const Vec3& point) const;
  // Nothing on the search mask stands between the eyes and `point` but
  // `target` itself, fellow zombies and the zombie's own body (range and
  // cone aside).
  bool lineOfSight(const Transform& target, const Vec3& point) const;
  bool sees(const Transform& target, const Vec3& point) const { return inView(point) && lineOfSight(target, point); }
  // As lineOfSight, but a fellow zombie in the way blocks it: an attack
  // along it would land on that zombie.
  bool clearShot(const Transform& target, const Vec3& point) const;
  // Where the newest noise that reached the zombie since the last call was
  // made, or none. Noises from before the zombie woke are not heard.
  std::optional<Vec3> hearNoise();

  void onEnable() override;

 private:
  ZombieBrain* brain() const;
  bool clearRay(const Transform& target, const Vec3& point, bool zombiesBlock) const;
  mutable Ref<ZombieBrain> brain_;
  Ref<Rigidbody> body_;  // the body its parts ride on, which its rays pass over
  std::uint64_t lastNoise_ = 0;
};

}  // namespace rw
