#pragma once
// A fixed set of bullet holes placed in the scene beforehand: each new hit
// moves the oldest one, so the number of holes in a level never grows. A
// hole that has been destroyed is replaced from the template when its turn
// comes round.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/scene/SpawnTemplate.h"

namespace rw {

class SceneObject;

class BulletHolePool final : public Component {
 public:
  std::vector<Ref<SceneObject>> bulletHoles;
  SpawnTemplate replacementBulletHole;
  int currentIndex = 0;

  void PlaceBulletHole(Vec3 position, Quat rotation);
  void VerifyBulletHole();
  void IncrementIndex();

  void start() override;
};

}  // namespace rw
