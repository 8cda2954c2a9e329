#pragma once
// The scene's broadphase: Bullet's dynamic tree, with one difference for a
// horde. Static and kinematic solids (Bullet's static group) never need a
// pair between themselves, so when one of them moves it does not look for
// pairs through the whole tree, where a crowd of zombies would meet every
// neighbour only to turn each away; it looks only among the objects that
// can pair with it (dynamic bodies and triggers), kept in a small tree of
// their own. Those objects still find everything on their own moves.
// Pairs found this way are the ones the pair filter would have kept: the
// rule of which pairs matter is unchanged.
#include <unordered_map>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

namespace rw {

class SceneBroadphase final : public btDbvtBroadphase {
 public:
  SceneBroadphase() = default;
  SceneBroadphase(const SceneBroadphase&) = delete;
  SceneBroadphase& operator=(const SceneBroadphase&) = delete;

  btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* userPtr,
                                 int collisionFilterGroup, int collisionFilterMask, btDispatcher* dispatcher) override;
  void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
  void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
               btDispatcher* dispatcher) override;

  // In the static group: pairs with others of the group are never needed.
  static bool passive(const btBroadphaseProxy& proxy) {
    return proxy.m_collisionFilterGroup == btBroadphaseProxy::StaticFilter;
  }

 private:
  void pairWithActive(btBroadphaseProxy& proxy);

  btDbvt active_;  // dynamic bodies and triggers, by their exact bounds
  std::unordered_map<const btBroadphaseProxy*, btDbvtNode*> activeLeaves_;
};

}  // namespace rw
