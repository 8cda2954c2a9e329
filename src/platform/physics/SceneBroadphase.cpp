#include "platform/physics/SceneBroadphase.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace rw {

namespace {

// Hands every active object whose bounds the moved solid's bounds touch to
// the pair cache, which asks the pair filter as always.
struct PairWithLeaves : btDbvt::ICollide {
  PairWithLeaves(btOverlappingPairCache& pairs, btBroadphaseProxy& proxy) : pairs_(pairs), proxy_(proxy) {}
  void Process(const btDbvtNode* leaf) override {
    auto* other = static_cast<btBroadphaseProxy*>(leaf->data);
    if (other != &proxy_) pairs_.addOverlappingPair(&proxy_, other);
  }
  btOverlappingPairCache& pairs_;
  btBroadphaseProxy& proxy_;
};

// Hands each leaf the ray reaches to the query's callback.
struct RayToCallback : btDbvt::ICollide {
  explicit RayToCallback(btBroadphaseRayCallback& callback) : callback_(callback) {}
  void Process(const btDbvtNode* leaf) override { callback_.process(static_cast<btBroadphaseProxy*>(leaf->data)); }
  btBroadphaseRayCallback& callback_;
};

// A limb moving with its zombie leaves its leaf in the layer tree only
// once it has moved this far out of it; the ray's exact test comes after.
constexpr btScalar kLayerLeafMargin = 0.1f;

std::uint32_t layersOf(const void* userPtr) {
  return static_cast<std::uint32_t>(static_cast<const btCollisionObject*>(userPtr)->getUserIndex2());
}

}  // namespace

SceneBroadphase::LayerTree& SceneBroadphase::layerTree(std::uint32_t layers) {
  for (const auto& t : layerTrees_)
    if (t->layers == layers) return *t;
  layerTrees_.push_back(std::make_unique<LayerTree>());
  layerTrees_.back()->layers = layers;
  return *layerTrees_.back();
}

void SceneBroadphase::rayTestOnLayers(const btVector3& from, const btVector3& to, std::uint32_t layerMask,
                                      btBroadphaseRayCallback& callback, const btVector3& aabbMin,
                                      const btVector3& aabbMax) {
  RayToCallback collide(callback);
  for (const auto& t : layerTrees_)
    if ((t->layers & layerMask) != 0 && t->tree.m_root)
      t->tree.rayTestInternal(t->tree.m_root, from, to, callback.m_rayDirectionInverse, callback.m_signs,
                              callback.m_lambda_max, aabbMin, aabbMax, rayStack_, collide);
}

btBroadphaseProxy* SceneBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                                void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                                btDispatcher* dispatcher) {
  btBroadphaseProxy* proxy = btDbvtBroadphase::createProxy(aabbMin, aabbMax, shapeType, userPtr, collisionFilterGroup,
                                                           collisionFilterMask, dispatcher);
  if (!passive(*proxy)) activeLeaves_[proxy] = active_.insert(btDbvtVolume::FromMM(aabbMin, aabbMax), proxy);
  LayerTree& tree = layerTree(userPtr ? layersOf(userPtr) : 0);
  layerLeaves_[proxy] = {&tree, tree.tree.insert(btDbvtVolume::FromMM(aabbMin, aabbMax), proxy)};
  return proxy;
}

void SceneBroadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  if (const auto leaf = activeLeaves_.find(proxy); leaf != activeLeaves_.end()) {
    active_.remove(leaf->second);
    activeLeaves_.erase(leaf);
  }
  if (const auto leaf = layerLeaves_.find(proxy); leaf != layerLeaves_.end()) {
    leaf->second.tree->tree.remove(leaf->second.node);
    layerLeaves_.erase(leaf);
  }
  btDbvtBroadphase::destroyProxy(proxy, dispatcher);
}

void SceneBroadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                              btDispatcher* dispatcher) {
  {
    const LayerLeaf& leaf = layerLeaves_.at(proxy);
    btDbvtVolume volume = btDbvtVolume::FromMM(aabbMin, aabbMax);
    leaf.tree->tree.update(leaf.node, volume, kLayerLeafMargin);
  }
  if (!passive(*proxy)) {
    btDbvtBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
    btDbvtVolume volume = btDbvtVolume::FromMM(aabbMin, aabbMax);
    active_.update(activeLeaves_.at(proxy), volume);
    return;
  }
  // The tree keeps its bounds for queries; the search for pairs goes to the
  // few that can have one with it.
  m_deferedcollide = true;
  btDbvtBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
  m_deferedcollide = false;
  pairWithActive(*proxy);
}

void SceneBroadphase::pairWithActive(btBroadphaseProxy& proxy) {
  if (!active_.m_root) return;
  PairWithLeaves collide(*m_paircache, proxy);
  active_.collideTV(active_.m_root, btDbvtVolume::FromMM(proxy.m_aabbMin, proxy.m_aabbMax), collide);
}

}  // namespace rw
