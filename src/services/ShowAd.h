#pragma once
// The level's way to ask for an interstitial advert: shown only when the
// advertising SDK has one ready; nothing waits for one.
#include "platform/core/Component.h"

namespace rw {

class ShowAd final : public Component {
 public:
  void reklamGoster();
};

}  // namespace rw
