#pragma once
// What the player plays with: a keyboard and mouse, a game controller, or a
// touch screen. The desktop notes the device of every input it reads.
namespace rw {

enum class InputDevice { KeyboardMouse, Controller, Touch };

}  // namespace rw
