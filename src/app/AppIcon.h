#pragma once
// The game's icon, drawn in code like all of its art: a low-poly skull in
// the sick grey-green of the game's dead, red-lit eye sockets, and the red
// pulse line of the "wave" beneath it, on a dark tile. Any size from 16 up;
// the same size gives the same bytes.
#include "platform/desktop/PngWriter.h"

namespace rw {

RgbaImage drawAppIcon(int size);

}  // namespace rw
