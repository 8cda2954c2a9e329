#pragma once
// The screen markers' pictures, drawn from shapes in the game's dark, hard
// style: an outlined diamond over a place ("marker_location"), an outlined
// arrow at the view's edge pointing the way ("marker_arrow"), and the dark
// plate its words sit on ("marker_plate"). The tint is the marker's colour
// and its fade.
#include <string_view>

#include "platform/core/Math.h"

struct ImDrawList;

namespace rw {

class MarkerArt {
 public:
  static bool draws(std::string_view name);
  // Into `rect` (screen pixels, y down), turned by `degrees` counter-
  // clockwise about its centre.
  static void draw(ImDrawList& list, const Rect& rect, std::string_view name, const Color& tint, float degrees);
};

}  // namespace rw
