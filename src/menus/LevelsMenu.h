#pragma once
// Sits on the level selection panel: when the panel first shows, the level
// grid is set from the locks the progress store holds at that moment.
#include "platform/core/Component.h"

namespace rw {

class LevelsMenu final : public Component {
 public:
  void start() override;
};

}  // namespace rw
