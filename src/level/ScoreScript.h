#pragma once
// The level's coin counter on screen: a new count starts when it starts, and
// every frame it shows the count and mirrors it into "Coins", from which the
// result panels read the level's reward. The count itself is the World's
// LevelRun, so it outlives the scene until the next ScoreScript starts.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class Text;

class ScoreScript final : public Component {
 public:
  // The coin counter of the level being played in the current World (0 when
  // no World is alive).
  static int coins();

  Ref<Text> text;

  void start() override;
  void update() override;
};

}  // namespace rw
