#pragma once
// Removes a corpse once it has lain for `stayTime` seconds. The clock starts
// when the remover is switched on; a switched-off remover removes nothing.
#include "platform/core/Component.h"

namespace rw {

class CorpseRemover final : public Component {
 public:
  float stayTime = 15;
  float elapsed() const { return elapsed_; }

  void onEnable() override { elapsed_ = 0; }
  void update() override;

 private:
  float elapsed_ = 0;
};

}  // namespace rw
