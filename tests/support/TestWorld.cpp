/*
 * Builds a quiet world on an in-memory store and drives it by fixed steps, so tests decide how
 * much time passes.
 */
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace rw::test {

TestWorld::TestWorld(std::uint64_t seed) : store_(ProgressStore::inMemory()), world_(std::make_unique<World>(seed)) {
  Log::setEcho(false);
  world_->provide<ProgressStore>(*store_);
  world_->setOverlay(&canvas_);
}

TestWorld::~TestWorld() {
  // Goes first, so teardown logging is not echoed.
  world_.reset();
  Log::setEcho(true);
}

void TestWorld::run(double seconds, double dt) {
  // Rounds to the nearest step: 2.4 s at 1/60 is 144 frames.
  const auto n = static_cast<long>(seconds / dt + 0.5);
  for (long i = 0; i < n; ++i) world_->step(dt);
}

void TestWorld::frames(int n, double dt) {
  for (int i = 0; i < n; ++i) world_->step(dt);
}

bool TestWorld::click(std::string_view objectName) {
  const bool ok = EventSystem::click(*world_, objectName);
  EXPECT_TRUE(ok) << "no usable button named " << objectName;
  return ok;
}

}  // namespace rw::test
