// What the level scene gives the player's eyes in a fight, as content: each
// control set's camera holds its guns in a view model, a blast near the
// player shakes the camera he looks through, and the HUD carries the
// marker, the hurt edge and the framework guns' rounds.
#include <gtest/gtest.h>

#include "combat/AmmoCounter.h"
#include "combat/GunViewModel.h"
#include "combat/HitMarker.h"
#include "content/combat/CombatEffects.h"
#include "platform/render/Camera.h"
#include "platform/shooter/PlayerBody.h"
#include "player/HurtScreen.h"
#include "support/LevelScene.h"

namespace rw::test {
namespace {

TEST(LevelCombatLook, EachControlSetHoldsItsGunsAndTheHudCarriesTheMarksOfAFight) {
  TestWorld tw;
  playLevelScene(tw, "MissionMode", 2);
  tw.frames(30);
  const auto views = tw.world().findAll<GunViewModel>(true);
  ASSERT_EQ(views.size(), 2u) << "one for the framework set, one for the game's own";
  const GunViewModel* shown = tw.world().findFirst<GunViewModel>();
  ASSERT_TRUE(shown);
  ASSERT_NE(shown->drawnGun(), nullptr) << "the gun the level starts with is in hand";
  EXPECT_EQ(shown->drawnGun()->gun->name(), "MP5");
  EXPECT_NE(tw.world().findFirst<HitMarker>(), nullptr);
  EXPECT_NE(tw.world().findFirst<HurtScreen>(), nullptr);
  EXPECT_NE(tw.world().findFirst<AmmoCounter>(), nullptr);
  EXPECT_NE(tw.world().find("Ammo"), nullptr);
}

TEST(LevelCombatLook, ABlastNearThePlayerShakesTheCameraHeLooksThrough) {
  TestWorld tw;
  playLevelScene(tw, "MissionMode", 2);
  tw.frames(10);
  SceneObject* player = tw.world().findWithTag("Player");
  Camera* camera = Camera::main(tw.world());
  ASSERT_TRUE(player && camera);
  const Quat steady = camera->transform().rotation();
  content::explosionEffectTemplate().instantiate(tw.world(), player->transform().position() + Vec3(2, 0, 3),
                                                 math::identity());
  tw.frames(3);
  EXPECT_GT(math::angle(steady * math::kForward, camera->transform().rotation() * math::kForward), 0.2f)
      << "shaken";
  tw.run(1.0);
  EXPECT_LT(math::angle(steady * math::kForward, camera->transform().rotation() * math::kForward), 0.01f)
      << "and steady again";
}

}  // namespace
}  // namespace rw::test
