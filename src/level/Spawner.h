#pragma once
// Creates copies of a template at a fixed interval of game time while it
// moves and turns a fixed amount every frame.
#include "platform/core/Component.h"
#include "platform/scene/SpawnTemplate.h"

namespace rw {

class Spawner final : public Component {
 public:
  SpawnTemplate templateToSpawn;
  float spawnFrequency = 6;
  bool spawnOnStart = false;
  float moveAmount = 5;
  float turnAmount = 5;
  float spawnTimer = 0;

  void Spawn();
  void start() override;
  void update() override;
};

}  // namespace rw
