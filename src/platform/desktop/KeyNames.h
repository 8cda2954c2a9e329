#pragma once
// The names the game asks for keys by ("Escape", "R", "Space", "LeftShift",
// "Alpha1", "UpArrow", "F3", ...), from SDL key codes. Letters are named by
// the key's label, so "R" is the key marked R on any layout.
#include <SDL_keycode.h>

#include <string>

namespace rw {

// Empty for keys the game has no name for.
std::string keyName(SDL_Keycode key);

}  // namespace rw
