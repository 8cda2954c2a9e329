#pragma once
// A level's look: its sun (or moon), the light of its sky, the sky itself,
// its fog and its exposure. A level carries one on an object that is active
// while the level is on; the renderer takes the one enabled last. Colours
// are written as everywhere in the game (sRGB, as a colour picker shows
// them); the renderer lights in linear light and tone-maps to the screen.
//
// Without an Environment a scene keeps the plain look it always had: the
// strongest directional Light is the sun, the camera's background fills the
// screen behind everything, and fog runs towards it. With one, this is the
// sun and the scene's directional Lights are not used.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace rw {

class Environment final : public Component {
 public:
  // The main light. `sunDirection` points towards it; it need not be unit
  // length. A night look puts the moon here (dim and blue) and sets `moon`.
  Vec3 sunDirection{-0.35f, 0.55f, -0.75f};
  Color sunColor{1.0f, 0.93f, 0.82f, 1};
  float sunIntensity = 2.6f;
  bool sunShadows = true;
  bool moon = false;  // the disc in the sky is the moon's (and the stars are out)

  // Light from the sky on faces turned up, bounce from the ground on faces
  // turned down.
  Color ambientSky{0.42f, 0.46f, 0.52f, 1};
  Color ambientGround{0.22f, 0.2f, 0.18f, 1};
  float ambientIntensity = 0.9f;

  // The sky from straight up to the horizon, and below the horizon.
  Color skyZenith{0.16f, 0.22f, 0.32f, 1};
  Color skyHorizon{0.5f, 0.5f, 0.5f, 1};
  Color skyGround{0.12f, 0.12f, 0.12f, 1};
  float sunSize = 1.0f;   // the disc's radius in degrees
  float stars = 0;        // 0 none .. 1 a clear night
  float clouds = 0.35f;   // 0 clear .. 1 overcast
  Color cloudColor{0.55f, 0.55f, 0.58f, 1};

  // Fog: exponential squared, half the light gone at about 0.83 / density.
  Color fogColor{0.45f, 0.46f, 0.48f, 1};
  float fogDensity = 0.012f;

  float exposure = 1;
  float saturation = 0.85f;  // the grade: under one drains the colour, gritty
  float timeOfDay = 14;  // hours, 0..24 (set with applyTimeOfDay, or kept for show)

  // Sets the sun or moon, the sky, the ambient light and the fog's colour for
  // an hour of the day, the sun rising in the east (+X) and passing to the
  // south (-Z) turned by `headingDegrees`. Sun and fog density are left for
  // the level to tune after.
  void applyTimeOfDay(float hours, float headingDegrees = 0);

  void onEnable() override;
  void onDisable() override;
};

}  // namespace rw
