#pragma once
// What the level shows over the play: the player's crosshair, pain fade
// and health; the counters, pause, grenade and sound buttons; each control
// set's on-screen controls and the switch between the sets; the wave
// banner, alert, fade and health top-up; the damage arrow and head-shot
// banner.
#include "platform/core/Math.h"

namespace rw {
class GameManager;
class PlayerBody;
class Text;
class Transform;
class playercontroller;
}  // namespace rw

namespace rw::content {

class MenuBuilder;
struct PlayerParts;

// Where the on-screen controls stand (the tutorial points at them there).
inline constexpr Vec2 kMoveStickAt{-500, -250};
inline constexpr Vec2 kFireButtonAt{540, -290};
inline constexpr Vec2 kReloadButtonAt{405, -315};
inline constexpr Vec2 kGrenadeButtonAt{560, -150};
inline constexpr Vec2 kAmmoAt{250, -315};  // the rounds, beside the reload button

// The player's own marks: crosshair, pain fade and health.
void buildPlayerHud(MenuBuilder& ui, Transform* canvas, PlayerBody& body);
// The rest, wired to the level controller. The sound switch goes on the
// controller's object.
void buildLevelHud(MenuBuilder& ui, Transform* canvas, GameManager& gm, const PlayerParts& player);
// The game's own player controller's health in tenths and its pain overlay.
void buildControllerHealth(MenuBuilder& ui, Transform* parent, playercontroller& walker);
// The frame-rate meter's label under the health (MarkerFPS writes into a
// screen-marker location whose first line the label shows).
Text& buildFrameRateLabel(MenuBuilder& ui, Transform* parent);

}  // namespace rw::content
