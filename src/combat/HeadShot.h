#pragma once
// The level's head-shot banner: shown for one second when a head hit kills a
// zombie. The one in the level registers itself with its World when it is
// created.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class SceneObject;

class HeadShot final : public Component {
 public:
  // The current World's banner, the last one created there (none when no
  // World is alive or none was created).
  static HeadShot* instance();
  Ref<SceneObject> headshot;

  void HeadShotPanel();
  void awake() override;

 private:
  Routine showBanner();
};

}  // namespace rw
