#pragma once
// Turns Bullet's contact manifolds after a step into the game's contact
// events: which collider pairs touch now, compared with the last step.
// Events come sorted by the pair's owners (then collider ids), so their
// order never depends on Bullet's pair storage.
#include <vector>

#include "platform/physics/PhysicsScene.h"
#include "platform/physics/PhysicsTypes.h"

namespace rw {

class ContactTracker {
 public:
  // Rebuilds the event list from the scene's current manifolds.
  void update(const PhysicsScene& scene);
  const std::vector<ContactEvent>& events() const { return events_; }
  void clearEvents() { events_.clear(); }

 private:
  struct Touch {
    ColliderId a;  // a < b by collider id
    ColliderId b;
    bool trigger = false;
    std::vector<ContactPoint> contacts;  // normals from b towards a
    friend bool operator<(const Touch& x, const Touch& y) {
      if (x.a != y.a) return x.a < y.a;
      if (x.b != y.b) return x.b < y.b;
      return x.trigger < y.trigger;
    }
  };

  std::vector<Touch> collect(const PhysicsScene& scene) const;
  void emit(const PhysicsScene& scene, ContactEventType type, const Touch& touch);

  std::vector<Touch> previous_;
  std::vector<ContactEvent> events_;
};

}  // namespace rw
