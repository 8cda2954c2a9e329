#include "level/ScoreScript.h"

#include <climits>
#include <string>

#include "platform/core/World.h"
#include "platform/store/ProgressStore.h"
#include "platform/ui/Graphic.h"

namespace rw {

int ScoreScript::coins = 0;
int ScoreScript::banked = 0;

void ScoreScript::addCoins(int value) {
  const long long sum = static_cast<long long>(coins) + value;
  coins = sum > INT_MAX ? INT_MAX : sum < 0 ? 0 : static_cast<int>(sum);
}

void ScoreScript::start() {
  text = Ref<Text>(sceneObject().getComponent<Text>());
  coins = 0;
  banked = 0;
}

void ScoreScript::update() {
  if (text) text->text = std::to_string(coins);
  // The store skips a set that changes nothing, so this costs nothing while
  // the count holds still.
  world().get<ProgressStore>().setInt("Coins", coins);
}

}  // namespace rw
