#pragma once
// The rounds of the framework gun in hand, on the HUD as the game's own guns
// show theirs in the overlay ("Ammo: " and the rounds in the magazine), or
// that it is reloading; nothing for a blade or a grenade.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class PlayerArsenal;
class Text;

class AmmoCounter final : public Component {
 public:
  Ref<PlayerArsenal> arsenal;
  Ref<Text> text;

  void update() override;
};

}  // namespace rw
