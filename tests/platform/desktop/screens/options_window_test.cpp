// The options screen in the window: a faster look turns the view farther
// for the same mouse move, and a key rebound by pressing it does the
// action from then on.
#include "ScreensWindow.h"
#include "platform/desktop/SdlInput.h"
#include "platform/input/TouchInput.h"
#include "platform/sdk/GameSettings.h"
#include "platform/ui/Selectable.h"

namespace rw::test {
namespace {

// Plays a level in the real window and works the options screen through its named buttons. The
// order matters: playLevel comes before openOptions, which starts from the level's own pause
// button, and closeOptions goes back the same way before input is tried.
class OptionsWindowTest : public ScreensWindow {
 protected:
  void playLevel() {
    store().setString("Mode", "MissionMode");
    store().setInt("level", 1);
    store().setString("NextLevel2", "Click");
    load("GameScene");
    frames(20);
  }
  void openOptions(const char* tab) {
    click("pause");
    click("PauseOptions");
    click(std::string("OptionsTab") + tab);
    shot(std::string("options-") + tab);
  }
  void closeOptions() {
    click("OptionsBack");
    click("Resume");
    // The mouse look needs the window in front, so it is raised again and given a few frames to
    // take that in.
    SDL_RaiseWindow(session().window().sdl());
    frames(3);
  }
  // How far the view turns for ten mouse moves of 15 pixels to the right.
  float turnOfTenMoves() {
    SceneObject* eyes = world().findWithTag("MainCamera");
    const Vec3 before = eyes->transform().forward();
    // One move a frame, 150 pixels in all and none of them vertical.
    for (int i = 0; i < 10; ++i) {
      pushMouseMove(15, 0);
      frames(1);
    }
    return math::angle(before, eyes->transform().forward());
  }
};

TEST_F(OptionsWindowTest, AFasterLookTurnsTheViewFartherForTheSameMouseMove) {
  playLevel();
  SDL_RaiseWindow(session().window().sdl());
  frames(3);
  if (!session().input().relativeMode()) GTEST_SKIP() << "no pointer grab on this display";
  const float slow = turnOfTenMoves();
  // A view that did not turn at all would pass the last check, since twice nothing is nothing.
  ASSERT_GT(slow, 1.0f);
  openOptions("Controls");
  // Each click adds 0.1, which is where the factor of two below comes from.
  for (int i = 0; i < 10; ++i) click("LookSensitivityUp");  // 1.0 to 2.0
  closeOptions();
  EXPECT_TRUE(std::filesystem::exists(GameSettings::of(world()).path())) << "saved in the test's own folder";
  if (!session().input().relativeMode()) GTEST_SKIP() << "the pointer grab was not given back";
  EXPECT_NEAR(turnOfTenMoves(), 2 * slow, 0.15f * slow);
}

TEST_F(OptionsWindowTest, AKeyReboundByPressingItDoesTheActionFromThenOn) {
  playLevel();
  openOptions("Keys");
  click("KeyJump");
  // The row clicked above is waiting for a key, so this press becomes the binding.
  pushKey(SDLK_f, SDL_SCANCODE_F, true);
  pushKey(SDLK_f, SDL_SCANCODE_F, false);
  frames(3);
  shot("options-rebound");
  closeOptions();
  TouchInput& input = TouchInput::of(world());
  SceneObject* player = world().findWithTag("Player");
  const float ground = player->transform().position().y;
  bool jumped = false;
  pushKey(SDLK_f, SDL_SCANCODE_F, true);
  // F stays down while the loop waits, and the first frame with the jump ends it.
  for (int i = 0; i < 20 && !jumped; ++i) {
    frames(1);
    jumped = input.getButton("Jump");
  }
  EXPECT_TRUE(jumped) << "F gives the jump";
  // Ten more frames give the player time to rise before the height is compared.
  frames(10);
  pushKey(SDLK_f, SDL_SCANCODE_F, false);
  EXPECT_GT(player->transform().position().y, ground + 0.1f) << "and the player is in the air";
  pushKey(SDLK_SPACE, SDL_SCANCODE_SPACE, true);
  frames(2);
  EXPECT_FALSE(input.getButton("Jump")) << "Space no longer does";
  pushKey(SDLK_SPACE, SDL_SCANCODE_SPACE, false);
}

}  // namespace
}  // namespace rw::test
