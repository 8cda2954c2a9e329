#include "platform/sdk/NetworkReachability.h"

#include "platform/core/World.h"

namespace rw {

NetworkReachability& NetworkReachability::of(World& world) {
  if (auto* n = world.tryGet<NetworkReachability>()) return *n;
  return world.provide(std::make_unique<NetworkReachability>());
}

}  // namespace rw
