/*
 * Answers who the player and the camera rig are through one shared lookup, each with its own cache
 * and its own waiting frame.
 */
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

// A usable cached object is returned before the waiting frame is checked, so an object that was
// found inactive serves as soon as it becomes active.
template <class T>
T* lookUp(World& world, Ref<T>& cache, std::int64_t& retryFrame, const std::function<T*()>& hook) {
  if (usable(cache)) return cache.get();
  const std::int64_t frame = world.time().frameCount();
  if (frame < retryFrame) return nullptr;
  T* found = hook ? hook() : world.findFirst<T>();
  cache = Ref<T>(found);
  if (usable(cache)) return found;
  // A miss at frame 100 blocks further searches until frame 130.
  retryFrame = frame + PlayerLocator::kRetryFrames;
  return nullptr;
}

}  // namespace

PlayerLocator& PlayerLocator::of(World& world) {
  return world.getOrProvide<PlayerLocator>();
}

PlayerBody* PlayerLocator::player(World& world) { return lookUp(world, player_, playerRetryFrame_, locate); }

CameraRig* PlayerLocator::cameraRig(World& world) { return lookUp(world, camera_, cameraRetryFrame_, locateCamera); }

// Clears the waiting frames too, so the next request searches at once.
void PlayerLocator::refresh() {
  player_.reset();
  camera_.reset();
  playerRetryFrame_ = 0;
  cameraRetryFrame_ = 0;
}

}  // namespace rw
