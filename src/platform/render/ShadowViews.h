#pragma once
// Where the shadow maps are drawn from. The sun's map covers the stretch of
// the camera's view nearest the camera (a sphere around it, so turning the
// camera does not change the map's size) and moves in whole texels, so
// shadow edges hold still as the player walks; a spot light's map is its
// cone. Headless maths; the GL backend draws and samples the maps.
#include "platform/core/Math.h"
#include "platform/render/FrameLook.h"
#include "platform/render/RenderView.h"

namespace rw {

struct ShadowView {
  RenderView view;
  // World to the map's [0, 1] texture coordinates and depth.
  glm::mat4 toMap{1.0f};
  float texelWorld = 0;  // one texel's width in the world at the map's centre
};

class ShadowViews {
 public:
  // The sun's map for a camera: covering its view out to `distance`, with
  // `mapSize` texels a side; casters up to `reach` behind the covered
  // stretch (towards the sun) still cast into it.
  static ShadowView sun(const RenderView& camera, float fovDegrees, float aspect, float nearClip, float distance,
                        const Vec3& towardsSun, int mapSize, float reach = 60);
  // A spot light's map: its cone, out to its range.
  static ShadowView spot(const LocalLight& light);
  // The same map placed in a tile of an atlas (offset and scale in 0..1).
  static glm::mat4 intoTile(const glm::mat4& toMap, const Vec2& offset, const Vec2& scale);
};

}  // namespace rw
