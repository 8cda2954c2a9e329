#pragma once
// The level's coin counter: dying zombies raise it, it is shown on screen and
// mirrored every frame into "Coins", from which the result panels read the
// level's reward.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class Text;

class ScoreScript final : public Component {
 public:
  // The coin counter of the level being played; it outlives scenes until the
  // next ScoreScript starts.
  static int coins;
  // How much of `coins` is already in "TotalCash", so that each coin is
  // banked exactly once however often the level controller banks.
  static int banked;

  Ref<Text> text;

  // Adds a dying zombie's coin value; stops at the 32-bit maximum.
  static void addCoins(int value);

  void start() override;
  void update() override;
};

}  // namespace rw
