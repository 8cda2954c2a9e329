// Keyboard, mouse and pad events to the game's input names. The events are
// built by hand: no window or SDL start-up is needed to read them.
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/desktop/KeyNames.h"
#include "platform/desktop/SdlInput.h"

namespace rw {
namespace {

// A key event with the fields set by hand; the state follows the type, so the two cannot disagree.
SDL_Event key(Uint32 type, SDL_Keycode sym, SDL_Scancode code) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.keysym.scancode = code;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  return e;
}

// The device id stays zero, so this counts as a real mouse; a test that wants a finger's click
// sets the id itself.
SDL_Event mouseButton(Uint32 type, Uint8 button) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  return e;
}

// One call stands for one frame. Sampling uses up the wheel's amount and the list of presses, so a
// second call can give a different answer with no event between.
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
  // The number row is named Alpha3 and so on, and picks the weapon of that number. The rows with a
  // null button must still show up as named keys.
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
    // A new input for each case, so a key left down by one cannot show in the next.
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
    // The press was already sampled while it was down, so the release empties the state at once,
    // unlike a tap that begins and ends between two samples.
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
  // Right is still down from above, so A brings the sum to zero, and a zero axis is left out of
  // the map. It is counted rather than read, because reading with [] would insert it.
  EXPECT_EQ(s.axes.count("Horizontal"), 0u);
  EXPECT_EQ(s.axes["Vertical"], -1);
}

TEST(SdlInput, ATapInsideOneFrameStillReachesTheGame) {
  World world;
  TouchInput& touch = TouchInput::of(world);
  SdlInput input;
  input.attach(&touch, nullptr);
  // From here on each world step samples the input, so the test does not call sample itself.
  touch.addSource(&input);
  world.step(1.0 / 60);
  // Both the press and the release arrive before the next step. The press has to be kept for one
  // frame, with the release showing in the frame after; otherwise a quick click would be lost.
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
  // The input is destroyed before the world, so it is taken off the list of sources first.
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
  // Each wheel notch counts 0.1, and down is negative: two notches down give -0.2.
  EXPECT_FLOAT_EQ(s.axes["Mouse ScrollWheel"], -0.2f);
  s = sample(input);  // the wheel is a per-frame amount
  EXPECT_EQ(s.axes.count("Mouse ScrollWheel"), 0u);
  // The right button was never let go, so unlike the wheel it lasts into the next sample.
  EXPECT_TRUE(s.buttons.count("Fire2"));
}

TEST(SdlInput, EscapeFreesTheCursorAndLosingFocusDropsWhatWasHeld) {
  World world;
  TouchInput& touch = TouchInput::of(world);
  SdlInput input;
  input.attach(&touch, nullptr);
  // Locked first, so that Escape has something to free.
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
  // W and Escape are both still down here. Their releases may never reach a window without focus,
  // so they are dropped now, or the player would walk on.
  input.handleEvent(focus);
  const InputState s = sample(input);
  EXPECT_EQ(s.axes.count("Mouse X"), 0u);
  EXPECT_EQ(s.axes.count("Vertical"), 0u);
  EXPECT_TRUE(s.keys.empty());
}

// The player's bindings and modes reach the game's names at once.
TEST(SdlInput, AReboundKeyFiresAndTheOldOneNoLonger) {
  ControlSettings controls;
  SdlInput input;
  // The settings are handed over before they are changed, so the input has to read them as they
  // stand at each event, not from a copy taken here. They are declared first and so outlive the
  // input that points to them.
  input.useSettings(&controls);
  controls.bind("Reload", InputDevice::KeyboardMouse, "F");
  input.handleEvent(key(SDL_KEYDOWN, SDLK_f, SDL_SCANCODE_F));
  EXPECT_TRUE(sample(input).buttons.count("Reload"));
  input.handleEvent(key(SDL_KEYUP, SDLK_f, SDL_SCANCODE_F));
  input.handleEvent(key(SDL_KEYDOWN, SDLK_r, SDL_SCANCODE_R));
  EXPECT_FALSE(sample(input).buttons.count("Reload"));
  input.handleEvent(key(SDL_KEYUP, SDLK_r, SDL_SCANCODE_R));
  controls.setFromText("MoveForward", InputDevice::KeyboardMouse, "Z");
  input.handleEvent(key(SDL_KEYDOWN, SDLK_z, SDL_SCANCODE_Z));
  // A rebound movement key has to drive its axis too, not just a button.
  EXPECT_EQ(sample(input).axes["Vertical"], 1);
}

TEST(SdlInput, AimingSwitchedAndCrouchingHeldAreMadeOfPresses) {
  ControlSettings controls;
  controls.holdToAim = false;
  controls.holdToCrouch = true;
  SdlInput input;
  input.useSettings(&controls);
  // Sends one edge of the right button and samples one frame, telling whether the game sees aiming
  // in it.
  const auto aim = [&](bool down) {
    input.handleEvent(mouseButton(down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT));
    return sample(input).buttons.count("Fire2") != 0;
  };
  EXPECT_TRUE(aim(true));
  EXPECT_TRUE(aim(false)) << "a press switches aiming on";
  EXPECT_FALSE(aim(true)) << "and the next one off";
  EXPECT_FALSE(aim(false));

  // The game switches the stance on each press of "Crouch": held, the key
  // gives one press going down and one coming up, with a frame between.
  std::string crouch;
  // Adds one digit a frame, so the whole run can be compared as a single string.
  const auto frame = [&] { crouch += sample(input).buttons.count("Crouch") ? '1' : '0'; };
  input.handleEvent(key(SDL_KEYDOWN, SDLK_c, SDL_SCANCODE_C));
  frame();
  frame();
  input.handleEvent(key(SDL_KEYUP, SDLK_c, SDL_SCANCODE_C));
  frame();
  frame();
  input.handleEvent(key(SDL_KEYDOWN, SDLK_c, SDL_SCANCODE_C));
  input.handleEvent(key(SDL_KEYUP, SDLK_c, SDL_SCANCODE_C));  // a tap inside a frame
  // The tap's two presses, down and up, are both waiting by now. They go out as 1, 0, 1 over three
  // frames, because without the gap the game would see one long press and switch the stance only
  // once. With 10 for the key going down and 10 for it coming up, that makes 1010101.
  frame();
  frame();
  frame();
  EXPECT_EQ(crouch, "1010101");
}

TEST(SdlInput, EveryInputNotesItsDeviceAndPressesGoOutByName) {
  World world;
  TouchInput& touch = TouchInput::of(world);
  SdlInput input;
  input.attach(&touch, nullptr);
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  input.handleEvent(finger);
  EXPECT_EQ(touch.lastDevice(), InputDevice::Touch);
  SDL_Event pad{};
  pad.type = SDL_CONTROLLERBUTTONDOWN;
  pad.cbutton.button = SDL_CONTROLLER_BUTTON_X;
  input.handleEvent(pad);
  EXPECT_EQ(touch.lastDevice(), InputDevice::Controller);
  input.handleEvent(key(SDL_KEYDOWN, SDLK_f, SDL_SCANCODE_F));
  EXPECT_EQ(touch.lastDevice(), InputDevice::KeyboardMouse);
  SDL_Event tapAsMouse = mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
  // SDL marks the mouse events it makes from touches with this id, the only thing that tells them
  // from real clicks.
  tapAsMouse.button.which = SDL_TOUCH_MOUSEID;
  input.handleEvent(tapAsMouse);
  EXPECT_EQ(touch.lastDevice(), InputDevice::Touch) << "a finger's tap comes as a mouse click too";
  const InputState s = sample(input);
  using P = std::pair<InputDevice, std::string>;
  // Presses wait in order of arrival until sampled. Neither the finger nor its click is among
  // them, though both changed the last device.
  EXPECT_EQ(s.presses, (std::vector<P>{{InputDevice::Controller, "X"}, {InputDevice::KeyboardMouse, "F"}}));
  EXPECT_TRUE(sample(input).presses.empty()) << "a press is heard once";
}

}  // namespace
}  // namespace rw
