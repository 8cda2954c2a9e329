/*
 * Gives each World its own hooks, provided on the first request.
 */
#include "platform/shooter/FeedbackHooks.h"

#include "platform/core/World.h"

namespace rw {

FeedbackHooks& FeedbackHooks::of(World& world) { return world.getOrProvide<FeedbackHooks>(); }

}  // namespace rw
