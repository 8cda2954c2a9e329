#pragma once
// On the root of one of the player's control sets: while the set is active,
// its own movers walk the player and the other set's are held off; when the
// set goes, the other set's movers take over again. So the framework's mover
// and the game's own player controller never both move the one body.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class ControlSetMovers final : public Component {
 public:
  std::vector<Ref<Component>> own;
  std::vector<Ref<Component>> others;

  void onEnable() override;
  void onDisable() override;

 private:
  void hand(bool toOwn);
};

}  // namespace rw
