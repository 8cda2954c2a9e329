/*
 * Creates several Worlds at once and checks which one counts as current, and that a static cached
 * reference respects that choice. Lookups without a named World go by the current one, so creating
 * or ending a World changes their answer.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/World.h"

namespace rw {
namespace {

// A component reached through a static accessor, as the game's are.
struct Reachable : Component {
  static Ref<Reachable> GlobalRefrence;
  static Reachable* instance() { return findCached(GlobalRefrence); }
};
Ref<Reachable> Reachable::GlobalRefrence;

TEST(Worlds, TheCurrentWorldIsTheNewestAliveWhateverOrderTheyEndIn) {
  EXPECT_EQ(World::current(), nullptr);
  auto first = std::make_unique<World>();
  auto second = std::make_unique<World>();
  auto third = std::make_unique<World>();
  EXPECT_EQ(World::current(), third.get());
  // Ending the middle one leaves the current World alone, but it must also drop out of the
  // succession: when the third ends, the first takes over.
  second.reset();
  EXPECT_EQ(World::current(), third.get());
  third.reset();
  EXPECT_EQ(World::current(), first.get()) << "never a World that has gone";
  first.reset();
  EXPECT_EQ(World::current(), nullptr);
}

TEST(Worlds, AStaticAccessorNeverHandsOutAnotherWorldsInstance) {
  World older;
  Reachable& own = older.createObject("Own").addComponent<Reachable>();
  ASSERT_EQ(Reachable::instance(), &own);
  {
    World newer;
    EXPECT_EQ(Reachable::instance(), nullptr) << "the cached one lives, but in another World";
    Reachable& other = newer.createObject("Other").addComponent<Reachable>();
    EXPECT_EQ(Reachable::instance(), &other);
    EXPECT_EQ(findCached(Reachable::GlobalRefrence, &older), &own) << "a caller that names its World";
  }
  // With the inner World gone, the older one is current again and its own component is found.
  EXPECT_EQ(Reachable::instance(), &own);
}

}  // namespace
}  // namespace rw
