#include "platform/shooter/PlayerLocator.h"

#include "platform/core/World.h"
#include "platform/shooter/CameraRig.h"
#include "platform/shooter/PlayerBody.h"

namespace rw {

namespace {

template <class T>
bool usable(const Ref<T>& ref) {
  const T* t = ref.get();
  return t && t->sceneObject().activeInHierarchy();
}

template <class T>
T* lookUp(World& world, Ref<T>& cache, std::int64_t& searchFrame, const std::function<T*()>& hook) {
  if (usable(cache)) return cache.get();
  const std::int64_t frame = world.time().frameCount();
  if (searchFrame == frame) return nullptr;
  searchFrame = frame;
  T* found = hook ? hook() : world.findFirst<T>();
  cache = Ref<T>(found);
  return usable(cache) ? found : nullptr;
}

}  // namespace

PlayerLocator& PlayerLocator::of(World& world) {
  if (auto* l = world.tryGet<PlayerLocator>()) return *l;
  return world.provide(std::make_unique<PlayerLocator>());
}

PlayerBody* PlayerLocator::player(World& world) { return lookUp(world, player_, playerSearchFrame_, locate); }

CameraRig* PlayerLocator::cameraRig(World& world) { return lookUp(world, camera_, cameraSearchFrame_, locateCamera); }

void PlayerLocator::refresh() {
  player_.reset();
  camera_.reset();
  playerSearchFrame_ = -1;
  cameraSearchFrame_ = -1;
}

}  // namespace rw
