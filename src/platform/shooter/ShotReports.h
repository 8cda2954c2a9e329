#pragma once
// What each of the player's rounds did, told to whatever shows it: the
// tracer from the gun in hand, the impact on the surface it met, blood on
// the zombie it struck, the marker at the crosshair. A gun reports every ray
// once its damage is dealt; listeners only look. Each World keeps its own.
#include <functional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace rw {

class Collider;
class Component;
class DamageReceiver;
class SceneObject;
class Transform;
class World;

struct PhysicsHit;

struct ShotReport {
  const SceneObject* gun = nullptr;  // the gun that fired it
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};
  Vec3 end{0};               // where it stopped: its hit, or the end of its range
  bool hit = false;          // it met something
  Vec3 point{0}, normal{0};  // where, and the surface's normal there
  Ref<Collider> collider;    // what it met (empty once that is gone)
  bool beam = false;         // one frame of a beam, not a round
  bool melee = false;        // a blade's stroke, not a round
  bool placesOwnHoles = false;  // the gun chose and placed its bullet hole itself
  // On a zombie: it hurt one, on its head, and brought it down.
  bool zombie = false;
  bool head = false;
  bool killed = false;
  Ref<Transform> limb;       // the limb it came through, if it did

  // A report of the ray from `origin` along `direction` that met `hit`
  // (none: it flew all its `range`), taken before its damage is dealt, with
  // the zombie it is about to hurt: its limb, or its body.
  static ShotReport aimed(const SceneObject& gun, const Vec3& origin, const Vec3& direction, float range,
                          const PhysicsHit* hit);
  Ref<DamageReceiver> victim;  // the zombie's hit points, to tell a kill
  bool victimStanding = false;
};

class ShotReports {
 public:
  using Listener = std::function<void(const ShotReport&)>;
  static ShotReports& of(World& world);

  // `listener` hears every report while `owner` lives.
  void listen(Component& owner, Listener listener);
  // Once the shot's damage is dealt: whether it brought its zombie down,
  // then every listener hears it.
  void report(ShotReport shot);
  int reported() const { return reported_; }

 private:
  struct Entry {
    Ref<Component> owner;
    Listener listener;
  };
  std::vector<Entry> listeners_;
  int reported_ = 0;
};

}  // namespace rw
