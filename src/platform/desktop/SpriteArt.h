#pragma once
// Pictures for the game's named sprites, drawn from shapes: the game ships
// no image files, so every sprite the HUD and the menus use has a drawing
// here, chosen by the words in its name ("fire", "reload", "prize_cash_3",
// "gun_MP5", ...). A name without a drawing gets a plain framed panel.
//
// The image's tint colours a drawing that the game tints (the red alert,
// the green health cross); a white tint leaves each drawing its own colours.
#include <string_view>

#include "platform/core/Math.h"

struct ImDrawList;

namespace rw {

class SpriteArt {
 public:
  // Draws the sprite into `rect` (screen pixels, y down), turned by
  // `rotation` degrees counter-clockwise about `pivot`. Returns the words
  // the picture carries (a banner's "HEADSHOT"), empty for none; the caller
  // writes them, since the fonts are its own.
  static std::string_view draw(ImDrawList& list, const Rect& rect, std::string_view name, const Color& tint,
                               float rotation = 0, Vec2 pivot = {0, 0});

  // The drawing a name gets, by its words (exposed for tests).
  enum class Kind {
    Panel, Crosshair, Stick, Fire, Reload, Arrow, DamageArrow, HealthPlus, Alert, Blood, WaveBanner,
    HeadShotBanner, BarFrame, BarFill, PowerGauge, Background, PrizeCard, Coin, Gun, Badge, Backdrop, Padlock, KeyCap, SoundWave, HitMarker
  };
  static Kind kindOf(std::string_view name);
};

}  // namespace rw
