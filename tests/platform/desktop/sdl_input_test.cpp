// Keyboard, mouse and pad events to the game's input names. The events are
// built by hand: no window or SDL start-up is needed to read them.
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/desktop/KeyNames.h"
#include "platform/desktop/SdlInput.h"

namespace rw {
namespace {

SDL_Event key(Uint32 type, SDL_Keycode sym, SDL_Scancode code) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.keysym.scancode = code;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  return e;
}

SDL_Event mouseButton(Uint32 type, Uint8 button) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  return e;
}

InputState sample(SdlInput& input, double t = 0) {
  InputState s;
  input.sample(s, t);
  return s;
}

TEST(SdlInput, KeysBecomeButtonsAndNamedKeys) {
  struct Case {
    SDL_Keycode sym;
    SDL_Scancode code;
    const char* keyName;
    const char* button;  // null: a key only
  };
  const Case cases[] = {
      {SDLK_SPACE, SDL_SCANCODE_SPACE, "Space", "Jump"},
      {SDLK_r, SDL_SCANCODE_R, "R", "Reload"},
      {SDLK_c, SDL_SCANCODE_C, "C", "Crouch"},
      {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, "LeftShift", "Run"},
      {SDLK_LCTRL, SDL_SCANCODE_LCTRL, "LeftControl", "Fire1"},
      {SDLK_g, SDL_SCANCODE_G, "G", "Grenade"},
      {SDLK_3, SDL_SCANCODE_3, "Alpha3", "Weapon 3"},
      {SDLK_9, SDL_SCANCODE_9, "Alpha9", "Weapon 9"},
      {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, "Escape", "Cancel"},
      {SDLK_RETURN, SDL_SCANCODE_RETURN, "Return", "Submit"},
      {SDLK_q, SDL_SCANCODE_Q, "Q", nullptr},
      {SDLK_UP, SDL_SCANCODE_UP, "UpArrow", nullptr},
      {SDLK_F3, SDL_SCANCODE_F3, "F3", nullptr},
  };
  for (const Case& c : cases) {
    SdlInput input;
    input.handleEvent(key(SDL_KEYDOWN, c.sym, c.code));
    const InputState s = sample(input);
    EXPECT_EQ(keyName(c.sym), c.keyName);
    EXPECT_TRUE(s.keys.count(c.keyName)) << c.keyName;
    if (c.button) {
      EXPECT_TRUE(s.buttons.count(c.button)) << c.keyName;
    }
    input.handleEvent(key(SDL_KEYUP, c.sym, c.code));
    const InputState after = sample(input);
    EXPECT_TRUE(after.keys.empty() && after.buttons.empty()) << c.keyName;
  }
}

TEST(SdlInput, MovementAxesFromWasdAndArrows) {
  SdlInput input;
  input.handleEvent(key(SDL_KEYDOWN, SDLK_w, SDL_SCANCODE_W));
  input.handleEvent(key(SDL_KEYDOWN, SDLK_RIGHT, SDL_SCANCODE_RIGHT));
  InputState s = sample(input);
  EXPECT_EQ(s.axes["Vertical"], 1);
  EXPECT_EQ(s.axes["Horizontal"], 1);
  input.handleEvent(key(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A));  // left and right cancel
  input.handleEvent(key(SDL_KEYUP, SDLK_w, SDL_SCANCODE_W));
  input.handleEvent(key(SDL_KEYDOWN, SDLK_DOWN, SDL_SCANCODE_DOWN));
  s = sample(input);
  EXPECT_EQ(s.axes.count("Horizontal"), 0u);
  EXPECT_EQ(s.axes["Vertical"], -1);
}

TEST(SdlInput, ATapInsideOneFrameStillReachesTheGame) {
  World world;
  TouchInput& touch = TouchInput::of(world);
  SdlInput input;
  input.attach(&touch, nullptr);
  touch.addSource(&input);
  world.step(1.0 / 60);
  input.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT));
  input.handleEvent(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT));
  input.handleEvent(key(SDL_KEYDOWN, SDLK_SPACE, SDL_SCANCODE_SPACE));
  input.handleEvent(key(SDL_KEYUP, SDLK_SPACE, SDL_SCANCODE_SPACE));
  world.step(1.0 / 60);
  EXPECT_TRUE(touch.getButtonDown("Fire1"));
  EXPECT_TRUE(touch.getButtonDown("Jump"));
  EXPECT_TRUE(touch.getKeyDown("Space"));
  world.step(1.0 / 60);
  EXPECT_TRUE(touch.getButtonUp("Fire1"));
  EXPECT_FALSE(touch.getButton("Jump"));
  touch.removeSource(&input);
}

TEST(SdlInput, MouseButtonsAndTheWheel) {
  SdlInput input;
  input.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT));
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = -2;
  input.handleEvent(wheel);
  InputState s = sample(input);
  EXPECT_TRUE(s.buttons.count("Fire2"));
  EXPECT_FALSE(s.buttons.count("Fire1"));
  EXPECT_FLOAT_EQ(s.axes["Mouse ScrollWheel"], -0.2f);
  s = sample(input);  // the wheel is a per-frame amount
  EXPECT_EQ(s.axes.count("Mouse ScrollWheel"), 0u);
  EXPECT_TRUE(s.buttons.count("Fire2"));
}

TEST(SdlInput, EscapeFreesTheCursorAndLosingFocusDropsWhatWasHeld) {
  World world;
  TouchInput& touch = TouchInput::of(world);
  SdlInput input;
  input.attach(&touch, nullptr);
  touch.setCursorLocked(true);
  input.handleEvent(key(SDL_KEYDOWN, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE));
  EXPECT_FALSE(touch.cursorLocked());
  // Without the lock, mouse motion is no look input.
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.xrel = 30;
  input.handleEvent(motion);
  input.handleEvent(key(SDL_KEYDOWN, SDLK_w, SDL_SCANCODE_W));
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  input.handleEvent(focus);
  const InputState s = sample(input);
  EXPECT_EQ(s.axes.count("Mouse X"), 0u);
  EXPECT_EQ(s.axes.count("Vertical"), 0u);
  EXPECT_TRUE(s.keys.empty());
}

}  // namespace
}  // namespace rw
