/*
 * Finds the world's one shared reachability flag, creating it when absent.
 */
#include "platform/sdk/NetworkReachability.h"

#include "platform/core/World.h"

namespace rw {

NetworkReachability& NetworkReachability::of(World& world) {
  return world.getOrProvide<NetworkReachability>();
}

}  // namespace rw
