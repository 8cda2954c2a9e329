#include "combat/HeadShot.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/shooter/FeedbackHooks.h"

namespace rw {

namespace {
// The registered banner, kept by each World for itself.
struct HeadShotInstance {
  Ref<HeadShot> instance;
};

HeadShot* registeredIn(const World* w) {
  const HeadShotInstance* slot = w ? w->tryGet<HeadShotInstance>() : nullptr;
  return slot ? slot->instance.get() : nullptr;
}
}  // namespace

HeadShot* HeadShot::instance() { return registeredIn(World::current()); }

void HeadShot::awake() {
  world().getOrProvide<HeadShotInstance>().instance = Ref<HeadShot>(this);
  // A head shot in this World shows this World's banner.
  FeedbackHooks::of(world()).headShotBanner = [&w = world()] {
    if (HeadShot* banner = registeredIn(&w)) banner->HeadShotPanel();
  };
}

void HeadShot::HeadShotPanel() { startRoutine(showBanner()); }

Routine HeadShot::showBanner() {
  co_await waitSeconds(0);
  if (SceneObject* banner = headshot.get()) banner->setActive(true);
  co_await waitSeconds(1);
  if (SceneObject* banner = headshot.get()) banner->setActive(false);
}

}  // namespace rw
