#pragma once
// Holds a panel's close control back for 1.5 seconds of game time each time
// the panel is shown.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class SceneObject;

class CloseButton final : public Component {
 public:
  static constexpr float kDelaySeconds = 1.5f;

  ::rw::Ref<SceneObject> Ref;  // the close control

  void onEnable() override;
  void Activate();
  const MessageTable* messages() const override;
};

}  // namespace rw
