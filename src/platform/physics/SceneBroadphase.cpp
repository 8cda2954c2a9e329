#include "platform/physics/SceneBroadphase.h"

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

}  // namespace

btBroadphaseProxy* SceneBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                                void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                                btDispatcher* dispatcher) {
  btBroadphaseProxy* proxy = btDbvtBroadphase::createProxy(aabbMin, aabbMax, shapeType, userPtr, collisionFilterGroup,
                                                           collisionFilterMask, dispatcher);
  if (!passive(*proxy)) activeLeaves_[proxy] = active_.insert(btDbvtVolume::FromMM(aabbMin, aabbMax), proxy);
  return proxy;
}

void SceneBroadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  if (const auto leaf = activeLeaves_.find(proxy); leaf != activeLeaves_.end()) {
    active_.remove(leaf->second);
    activeLeaves_.erase(leaf);
  }
  btDbvtBroadphase::destroyProxy(proxy, dispatcher);
}

void SceneBroadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                              btDispatcher* dispatcher) {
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
