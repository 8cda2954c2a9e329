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
//
// Queries ask by layer, and a ray after the player through a dense horde
// would walk every limb's leaf only to turn each away on its layer. So each
// object also sits in a tree of the objects on the same layers, and a ray
// walks only the trees of the layers it asks for: it finds the same objects,
// the horde costing nothing to a ray that passes over it.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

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

  // Calls back every object on a layer of `layerMask` whose bounds the ray
  // (grown by the box) may touch, as rayTest does for all of them.
  void rayTestOnLayers(const btVector3& from, const btVector3& to, std::uint32_t layerMask,
                       btBroadphaseRayCallback& callback, const btVector3& aabbMin, const btVector3& aabbMax);

  // In the static group: pairs with others of the group are never needed.
  static bool passive(const btBroadphaseProxy& proxy) {
    return proxy.m_collisionFilterGroup == btBroadphaseProxy::StaticFilter;
  }

 private:
  void pairWithActive(btBroadphaseProxy& proxy);

  btDbvt active_;  // dynamic bodies and triggers, by their exact bounds
  std::unordered_map<const btBroadphaseProxy*, btDbvtNode*> activeLeaves_;

  // The objects on one set of layers (an object's layer bits are set before
  // it joins the world and it joins again when they change).
  struct LayerTree {
    std::uint32_t layers = 0;
    btDbvt tree;
  };
  struct LayerLeaf {
    LayerTree* tree = nullptr;
    btDbvtNode* node = nullptr;
  };
  LayerTree& layerTree(std::uint32_t layers);
  std::vector<std::unique_ptr<LayerTree>> layerTrees_;
  std::unordered_map<const btBroadphaseProxy*, LayerLeaf> layerLeaves_;
  btAlignedObjectArray<const btDbvtNode*> rayStack_;
};

}  // namespace rw
