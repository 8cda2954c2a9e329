// Health: hit points from "ChangeHealth" messages, clamping, one death with
// its wreck, explosion and death camera.
#include <gtest/gtest.h>

#include "combat/Health.h"
#include "platform/core/World.h"
#include "support/TestWorld.h"

namespace rw {
namespace {

// The name is copied into the factory but `made` is held by reference, so the counter must outlive
// the template.
SpawnTemplate namedTemplate(const std::string& name, int& made) {
  return SpawnTemplate(name, [name, &made](World& w) -> SceneObject& {
    ++made;
    return w.createObject(name);
  });
}

TEST(Health, ClampsAtMaximumAndDiesOnce) {
  test::TestWorld tw;
  SceneObject& crate = tw.world().createObject("Crate");
  SceneObject& lid = tw.world().createObject("Lid", &crate.transform());
  Health& h = crate.addComponent<Health>();
  int wrecks = 0, blasts = 0;
  h.replaceWhenDead = true;
  h.deadReplacement = namedTemplate("Wreck", wrecks);
  h.makeExplosion = true;
  h.explosion = namedTemplate("Blast", blasts);
  tw.frames(1);
  ASSERT_FLOAT_EQ(h.currentHealth, 100);

  h.currentHealth = 50;
  // The lid has no Health, so the message has to climb to the crate: 50 + 80 = 130 is held at 100.
  sendMessageUpwards(lid, "ChangeHealth", 80.0f);  // through a child, as a gun's hit would
  EXPECT_FLOAT_EQ(h.currentHealth, 100);

  h.currentHealth = 10;
  // 10 - 30 = -20 takes the death path, and the wreck and blast are counted before another frame
  // runs.
  sendMessage(crate, "ChangeHealth", -30.0f);
  EXPECT_TRUE(h.dead);
  EXPECT_FLOAT_EQ(h.currentHealth, -20) << "no clamping on death";
  EXPECT_EQ(wrecks, 1);
  EXPECT_EQ(blasts, 1);
  EXPECT_FALSE(crate.alive());
  // The crate is already dead here, so a second hit must not build a second wreck.
  sendMessage(crate, "ChangeHealth", -30.0f);
  EXPECT_EQ(wrecks, 1);
  EXPECT_NE(tw.world().find("Wreck"), nullptr);
}

TEST(Health, AnObjectThatCannotDieGoesBelowZero) {
  test::TestWorld tw;
  Health& h = tw.world().createObject("Wall").addComponent<Health>();
  h.canDie = false;
  tw.frames(1);
  // 100 - 150 = -50: without death, the value is not clamped at zero either.
  h.ChangeHealth(-150);
  EXPECT_FLOAT_EQ(h.currentHealth, -50);
  EXPECT_FALSE(h.dead);
  EXPECT_TRUE(h.sceneObject().alive());
}

TEST(Health, PlayerDeathShowsTheDeathCamera) {
  test::TestWorld tw;
  SceneObject& cam = tw.world().createObject("DeathCam");
  // The camera starts switched off, so finding it active later proves that the death turned it on.
  cam.setActive(false);
  Health& h = tw.world().createObject("Player").addComponent<Health>();
  h.isPlayer = true;
  h.deathCam = Ref<SceneObject>(cam);
  h.replaceWhenDead = true;  // no template set: nothing spawned, no failure
  tw.frames(1);
  // Exactly the full 100 is taken away, which shows that zero counts as dead.
  h.ChangeHealth(-100);
  EXPECT_TRUE(cam.activeSelf());
  EXPECT_TRUE(h.dead);
}

}  // namespace
}  // namespace rw
