#pragma once
// A button on a panel calls Exit to hide the panel this component sits on.
#include "platform/core/Component.h"

namespace rw {

class PanelDeactive final : public Component {
 public:
  void Exit();
};

}  // namespace rw
