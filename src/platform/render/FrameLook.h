#pragma once
// How a frame is lit and what fills it behind the scene, worked out from the
// render scene once a frame, in linear light (the colours the game writes
// are sRGB): the main directional light (the sun), the light of the sky and
// the ground, the point and spot lights nearest the camera (a forward
// renderer lights every pixel with a fixed handful), the fog, the sky and the
// exposure. Headless like the rest of the model.
#include <vector>

#include "platform/core/Math.h"

namespace rw {

class Camera;
class Light;
class RenderScene;

// sRGB to linear light and back, per channel.
float srgbToLinear(float c);
float linearToSrgb(float c);
Vec3 linearColor(const Color& srgb);

struct LocalLight {
  Vec3 position{0};
  float range = 10;
  Vec3 color{1};            // linear, times the intensity
  Vec3 direction{0, 0, 1};  // a spot's axis
  float cosOuter = -2;      // below -1: a point light
  float cosInner = -2;
  const Light* source = nullptr;  // null for a flash
  int shadowMap = -1;       // which spot shadow map it reads, if any
};

struct FrameLook {
  static constexpr int kMaxLocal = 8;
  // Spot lights that ask for shadows get a map each, nearest first.
  static constexpr int kMaxSpotShadows = 2;

  Vec3 sunDirection{0.3f, 0.8f, -0.5f};  // towards the sun, unit length
  Vec3 sunColor{0};                      // linear, times the intensity
  bool hasSun = false;
  bool sunShadows = false;
  Vec3 ambientSky{0.1f}, ambientGround{0.08f};
  std::vector<LocalLight> local;  // nearest first, at most kMaxLocal

  Vec3 fogColor{0};
  float fogDensity = 0;
  float exposure = 1;
  float saturation = 1;

  // With a sky the renderer draws it behind everything; without, the
  // camera's background colour fills the screen, exactly as given.
  bool sky = false;
  Vec3 background{0};  // linear
  Vec3 skyZenith{0}, skyHorizon{0}, skyGround{0}, cloudColor{0};
  float sunSize = 1, stars = 0, clouds = 0;
  bool moon = false;

  // The film curve the renderer maps light to the screen with (per
  // channel, 0..1), and the light that comes out as `screen` after it at
  // this exposure: a plain scene's background is drawn as that, so the
  // camera's colour reaches the screen exactly.
  static float toneMap(float light);
  static Vec3 beforeToneMap(const Vec3& screen, float exposure);

  // The look of a frame seen by `camera` from `eye` at game time `now`.
  static FrameLook of(RenderScene& scene, const Camera& camera, const Vec3& eye, double now);
  int lightCount() const { return int(local.size()) + (hasSun ? 1 : 0); }
};

}  // namespace rw
