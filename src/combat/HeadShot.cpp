#include "combat/HeadShot.h"

#include "platform/core/SceneObject.h"
#include "platform/shooter/HitZone.h"

namespace rw {

Ref<HeadShot> HeadShot::instance;

void HeadShot::awake() {
  instance = Ref<HeadShot>(this);
  HitZone::headShotBanner = [] {
    if (HeadShot* banner = instance.get()) banner->HeadShotPanel();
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
