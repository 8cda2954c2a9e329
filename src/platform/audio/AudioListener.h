#pragma once
// The ears of the scene, on the camera the player looks through. With
// several, the one switched on last hears; with none, the world origin
// looking along +Z does.
#include "platform/core/Component.h"

namespace rw {

class AudioListener final : public Component {
 public:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace rw
