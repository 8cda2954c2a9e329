#pragma once
// The player's hurt, on the screen's edges: they flush red when he takes a
// hit (more for a bigger one) and fade, and below a share of his hit points
// they pulse, faster as he nears death. It follows the body's hit points,
// whoever or whatever took them.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class Image;
class PlayerBody;

class HurtScreen final : public Component {
 public:
  Ref<PlayerBody> body;
  Ref<Image> edge;
  float fadeSeconds = 0.7f;
  float lowHealth = 0.3f;  // of the maximum: below it the edges pulse

  // How red the edges are this frame, 0..1.
  float redness() const { return redness_; }

  void update() override;

 private:
  float lastHitPoints_ = -1;
  float flush_ = 0;
  float beat_ = 0;
  float redness_ = 0;
};

}  // namespace rw
